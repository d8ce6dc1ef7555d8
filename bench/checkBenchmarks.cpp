// The consistency check with its report (logic, and the check window as the user meets it), and the
// dotted ordering of identifiers, at both scales.
#include "benchSupport.h"
#include "benchmarks.h"

#include "architectureGenerator.h"
#include "data/Database.h"
#include "data/tools.h"
#include "functional/check/consistencyCheck.h"
#include "functional/check/frmFassOverviewErrors.h"
#include "functional/richText/textRunRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

using benchSupport::Kind;
using benchSupport::Measure;
using benchSupport::Scale;

namespace {

// The floor of the check: the bare read of the Viewpoint's chosen Data Flows with their two ends,
// which every class of the check is about.
const char* const checkFloor =
    "SELECT d.dataflowID, d.name, d.parentID, d.parentType, d.targetID, d.targetType FROM "
    "RelationArchitectureDataflow r JOIN Dataflow d ON d.dataflowID = r.dataflowID "
    "WHERE r.architectureSubsetID = ?1";

} // namespace

// The floor of the check window: every chosen Data Flow with its two ends, and every chosen
// Function, Data Store, Terminator and Actor with its name.
extern const char* const checkWindowFloor =
    "SELECT d.dataflowID, d.name, d.parentID, d.parentType, d.targetID, d.targetType FROM "
    "RelationArchitectureDataflow r JOIN Dataflow d ON d.dataflowID = r.dataflowID "
    "WHERE r.architectureSubsetID = ?1 "
    "UNION ALL SELECT r.functionID, f.name, NULL, NULL, NULL, NULL FROM RelationArchitectureFunction r "
    "LEFT JOIN Function f ON f.functionID = r.functionID WHERE r.architectureSubsetID = ?1 "
    "UNION ALL SELECT r.datastoreID, s.name, NULL, NULL, NULL, NULL FROM RelationArchitectureDatastore r "
    "LEFT JOIN Datastore s ON s.datastoreID = r.datastoreID WHERE r.architectureSubsetID = ?1 "
    "UNION ALL SELECT r.terminatorID, t.name, NULL, NULL, NULL, NULL FROM RelationArchitectureTerminator r "
    "LEFT JOIN Terminator t ON t.terminatorID = r.terminatorID WHERE r.architectureSubsetID = ?1 "
    "UNION ALL SELECT r.actorID, a.name, NULL, NULL, NULL, NULL FROM RelationArchitectureActor r "
    "LEFT JOIN Actor a ON a.actorID = r.actorID WHERE r.architectureSubsetID = ?1";

namespace {

// A floor read prepared once, outside the timed loop, on a connection of its own opened as the
// program opens its own (one thread, extended result codes, the same busy timeout): each run binds
// the texts, steps through every row reading every column as text, and resets.
class PreparedRead {
public:
    PreparedRead(const Scale& scale, const char* sql, const QStringList& params) : m_sql(sql) {
        if (sqlite3_open_v2(scale.workingPath.toUtf8().constData(), &m_handle,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
            fail();
        sqlite3_extended_result_codes(m_handle, 1);
        sqlite3_busy_timeout(m_handle, 3000);
        if (sqlite3_prepare_v2(m_handle, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            fail();
        for (const QString& param : params)
            m_params.append(param.toUtf8());
    }
    ~PreparedRead() {
        sqlite3_finalize(m_statement);
        sqlite3_close_v2(m_handle);
    }
    PreparedRead(const PreparedRead&) = delete;
    PreparedRead& operator=(const PreparedRead&) = delete;

    int operator()() {
        for (int i = 0; i < m_params.size(); ++i)
            sqlite3_bind_text(m_statement, i + 1, m_params.at(i).constData(), int(m_params.at(i).size()),
                              SQLITE_STATIC);
        const int columns = sqlite3_column_count(m_statement);
        int count = 0;
        int rc;
        while ((rc = sqlite3_step(m_statement)) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(m_statement, c));
            ++count;
        }
        if (rc != SQLITE_DONE)
            fail();
        sqlite3_reset(m_statement);
        return count;
    }

private:
    [[noreturn]] void fail() const {
        throw std::runtime_error(std::string("floor: ") +
                                 (m_handle ? sqlite3_errmsg(m_handle) : "no handle") + " in: " + m_sql);
    }

    const char* m_sql;
    sqlite3* m_handle = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    QList<QByteArray> m_params;
};

int iterationsFor(const Scale& scale, int large, int one) {
    return scale.name == QLatin1String("large") ? large : one;
}

QTextEdit* reportBox(frmFassOverviewErrors* window) {
    return window->findChild<QTextEdit*>(QStringLiteral("rtxtErrors"));
}

// Whether the box's document is laid out to its last paragraph (a paragraph not yet laid out has
// no lines; an empty one that is laid out has one).
bool laidOut(const QTextEdit& box) {
    const QTextBlock last = box.document()->lastBlock();
    return last.layout() && last.layout()->lineCount() > 0;
}

// Whether the box's scroll bar has taken the length of what its document has laid out.
bool rangeTaken(const QTextEdit& box) {
    const int length = box.document()->documentLayout()->documentSize().toSize().height();
    return box.verticalScrollBar()->maximum() == std::max(0, length - box.viewport()->height());
}

// One turn of the events loop. The loops that turn it until a state is reached give up after a
// while: the state was never reached, and the figure would be no figure.
void turn() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
}

template <class Until> void turnUntil(Until until, double* longest = nullptr) {
    QDeadlineTimer deadline(30000);
    while (!until()) {
        if (deadline.hasExpired())
            throw std::runtime_error("the check window never reached the state waited for");
        const double ns = benchSupport::timeNs(turn);
        if (longest)
            *longest = std::max(*longest, ns);
    }
}

// The window shown and answering input: every posted event delivered (layouts, the paint of what
// is shown) and what the box holds laid out. A layout that the box leaves to its own timer counts:
// the events loop runs until it is done. Writing that the report leaves to later steps does not
// (the longest of those steps is counted apart), nor the scroll bar taking the new length.
void untilAnswering(const QTextEdit& box) {
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents();
    turnUntil([&] { return laidOut(box); });
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents();
}

// The whole report written, laid out and its end in view, with the longest single turn of the
// event loop on the way (the longest that input would have waited).
double untilEndShown(const QTextEdit& box) {
    double longest = 0;
    const QScrollBar* bar = box.verticalScrollBar();
    turnUntil(
        [&] {
            return !textRunRenderer::renderingInSteps(box) && laidOut(box) && rangeTaken(box) &&
                   bar->value() == bar->maximum();
        },
        &longest);
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents();
    return longest;
}

// Leaves nothing of one iteration for the next to do.
void settle(frmFassOverviewErrors* window) {
    QTextEdit* box = reportBox(window);
    textRunRenderer::finishRendering(*box);
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    turnUntil([&] { return laidOut(*box) && rangeTaken(*box); });
}

} // namespace

void untilCheckWindowAnswers(frmFassOverviewErrors& window) {
    untilAnswering(*reportBox(&window));
}

void settleCheckWindow(frmFassOverviewErrors& window) {
    settle(&window);
}

namespace {

void registerFor(const Scale* scale) {
    const QString prefix = scale->name + u'/';
    for (const char* id :
         {architectureGenerator::kViewpointWithErrors, architectureGenerator::kViewpointId}) {
        const QString vp = QString::fromLatin1(id);
        const QString subject = vp == QLatin1String(architectureGenerator::kViewpointId)
                                    ? QStringLiteral("Check(status6)")
                                    : QStringLiteral("Check(errors)");
        // The check's ten queries vary more from run to run than one read: more iterations at the
        // large scale keep the median steady.
        benchSupport::registerBenchmark(
            prefix + subject + QStringLiteral("/check.logic"), iterationsFor(*scale, 11, 30),
            [=](benchmark::State& state) {
                PreparedRead floorRead(*scale, checkFloor, {vp});
                Measure m(state, scale->name, subject, QStringLiteral("check.logic"), Kind::Logic);
                for (auto _ : state) {
                    benchSupport::makeCurrent(*scale, vp);
                    consistencyCheck::CheckOutcome outcome;
                    m.action([&] { outcome = consistencyCheck::checkFassConsistency(); });
                    if (!outcome.completed) {
                        state.SkipWithError("the check failed");
                        return;
                    }
                    m.floor([&] { return floorRead(); });
                }
            });
        // The check window as the user meets it, one action: the check run into the report box, the
        // window shown and painted, what the box holds laid out and the events loop free for the
        // user's input.
        benchSupport::registerBenchmark(prefix + subject + QStringLiteral("/check.window"),
                                        iterationsFor(*scale, 9, 30), [=](benchmark::State& state) {
                                            PreparedRead floorRead(*scale, checkWindowFloor, {vp});
                                            benchSupport::makeCurrent(*scale, vp);
                                            frmFassOverviewErrors* window = frmFassOverviewErrors::instance();
                                            Measure m(state, scale->name, subject,
                                                      QStringLiteral("check.window"), Kind::Window);
                                            double longestWait = 0;
                                            for (auto _ : state) {
                                                benchSupport::makeCurrent(*scale, vp);
                                                QTextEdit* box = nullptr;
                                                m.action([&] {
                                                    window->initForm();
                                                    box = reportBox(window);
                                                    untilAnswering(*box);
                                                });
                                                if (!window->lastOutcome().completed) {
                                                    state.SkipWithError("the check failed");
                                                    return;
                                                }
                                                // Untimed: the rest of the report written on while the window
                                                // stands open, and the longest that input waited for one of
                                                // its steps.
                                                turnUntil(
                                                    [&] {
                                                        return !textRunRenderer::renderingInSteps(*box) &&
                                                               laidOut(*box) && rangeTaken(*box);
                                                    },
                                                    &longestWait);
                                                settle(window);
                                                m.floor([&] { return floorRead(); });
                                            }
                                            state.counters["longest_wait_ms"] = longestWait / 1e6;
                                        });
        // Then the user goes to the end of the report at once (the End key, or the scroll bar to its
        // end): the rest of the report written and laid out, the end shown. Also the longest that
        // input waited on the way.
        benchSupport::registerBenchmark(
            prefix + subject + QStringLiteral("/check.toEnd"), iterationsFor(*scale, 9, 30),
            [=](benchmark::State& state) {
                PreparedRead floorRead(*scale, checkWindowFloor, {vp});
                benchSupport::makeCurrent(*scale, vp);
                frmFassOverviewErrors* window = frmFassOverviewErrors::instance();
                Measure m(state, scale->name, subject, QStringLiteral("check.toEnd"), Kind::Information);
                double longestWait = 0;
                for (auto _ : state) {
                    benchSupport::makeCurrent(*scale, vp);
                    window->initForm();
                    QTextEdit* box = reportBox(window);
                    untilAnswering(*box);
                    m.action([&] {
                        box->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
                        longestWait = std::max(longestWait, untilEndShown(*box));
                    });
                    settle(window);
                    m.floor([&] { return floorRead(); });
                }
                state.counters["longest_wait_ms"] = longestWait / 1e6;
            });
    }

    // The ordering of every Function identifier (10,000 at the large scale), in the order in which
    // the database gives them.
    benchSupport::registerBenchmark(
        prefix + QStringLiteral("sortByDottedID/sort.logic"), iterationsFor(*scale, 10, 50),
        [=](benchmark::State& state) {
            QStringList ids;
            db::Recordset rs = scale->database->openRecordset(
                QStringLiteral("SELECT functionID FROM Function"), db::RecordsetType::ForwardOnly);
            for (; !rs.eof(); rs.moveNext())
                ids.append(rs.text(0));
            rs.close();
            PreparedRead floorRead(*scale, "SELECT functionID FROM Function", {});
            Measure m(state, scale->name, QStringLiteral("sortByDottedID"), QStringLiteral("sort.logic"),
                      Kind::Logic);
            for (auto _ : state) {
                QStringList sorted;
                m.action([&] { sorted = tools::sortByDottedID(ids, tools::DottedVariant::Functions); });
                benchmark::DoNotOptimize(sorted);
                m.floor([&] { return floorRead(); });
            }
        });
}

} // namespace

void registerCheckBenchmarks() {
    for (const Scale* scale : benchSupport::scales())
        registerFor(scale);
}
