// Clone of the complete Functional Viewpoint that the Physical and Organisational Viewpoints are built
// on (the way to edit such a Viewpoint), at both scales: the copy alone, and the Clone window's OK as
// one user action: the copy, its message, the window closed and the User Needs step on the copy
// filled, shown, laid out and idle. The floor of both is the least bare SQLite write of the same rows:
// the Viewpoint's row and one INSERT ... SELECT per selection table, in one transaction; the OK's floor
// adds the User Needs step's fill for the copy. Every copy is deleted again outside the timing, so that
// each iteration starts from the same database.
#include "benchSupport.h"
#include "benchmarks.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "functional/check/frmFassOverviewErrors.h"
#include "functional/management/fassManagement.h"
#include "functional/management/frmFassClonation.h"
#include "functional/steps/selectionStepWindow.h"
#include "platform/ports.h"
#include "secondHalfGenerator.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <sqlite3.h>

#include <stdexcept>

using benchSupport::Kind;
using benchSupport::Measure;
using benchSupport::Scale;

namespace {

const QString kCopyName = QStringLiteral("Bench clone");
// Shaped as the identifiers that the program makes, so that the floor's rows go to the same places in
// the tables' keys as the clone's.
const QString kFloorCopyId = QStringLiteral("Arch01/01/2000-00:00:00-0");

struct SelectionTable {
    const char* table;
    const char* elementField;
};

constexpr SelectionTable kSelectionTables[] = {
    {"RelationArchitectureUserNeed", "userNeedID"},     {"RelationArchitectureFunction", "functionID"},
    {"RelationArchitectureDataflow", "dataflowID"},     {"RelationArchitectureDatastore", "datastoreID"},
    {"RelationArchitectureTerminator", "terminatorID"}, {"RelationArchitectureActor", "actorID"},
};

[[noreturn]] void bareFailure(sqlite3* handle, const QByteArray& sql) {
    throw std::runtime_error(std::string("bare SQLite: ") + sqlite3_errmsg(handle) +
                             " in: " + sql.toStdString());
}

// Statements prepared once on the scale's bare connection; each run binds ?1 (the copy) and ?2 (the
// source) and steps once. run() returns the rows changed, all statements in one transaction.
class PreparedWrite {
public:
    PreparedWrite(sqlite3* handle, const QList<QByteArray>& sqls) : m_handle(handle), m_sqls(sqls) {
        for (const QByteArray& sql : m_sqls) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v3(handle, sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &statement,
                                   nullptr) != SQLITE_OK)
                bareFailure(handle, sql);
            m_statements.append(statement);
        }
    }
    ~PreparedWrite() {
        for (sqlite3_stmt* statement : std::as_const(m_statements))
            sqlite3_finalize(statement);
    }
    PreparedWrite(const PreparedWrite&) = delete;
    PreparedWrite& operator=(const PreparedWrite&) = delete;

    int run(const QString& copy, const QString& source) {
        const QByteArray copyText = copy.toUtf8();
        const QByteArray sourceText = source.toUtf8();
        benchSupport::bareExec(m_handle, "BEGIN IMMEDIATE");
        int changed = 0;
        for (qsizetype i = 0; i < m_statements.size(); ++i) {
            sqlite3_stmt* statement = m_statements.at(i);
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            sqlite3_bind_text(statement, 1, copyText.constData(), int(copyText.size()), SQLITE_STATIC);
            if (sqlite3_bind_parameter_count(statement) >= 2)
                sqlite3_bind_text(statement, 2, sourceText.constData(), int(sourceText.size()),
                                  SQLITE_STATIC);
            if (sqlite3_step(statement) != SQLITE_DONE) {
                sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
                bareFailure(m_handle, m_sqls.at(i));
            }
            changed += sqlite3_changes(m_handle);
            sqlite3_reset(statement);
        }
        benchSupport::bareExec(m_handle, "COMMIT");
        return changed;
    }

private:
    sqlite3* m_handle;
    QList<QByteArray> m_sqls;
    QList<sqlite3_stmt*> m_statements;
};

// The floor of a clone: the new Viewpoint's row and one INSERT ... SELECT per selection table.
QList<QByteArray> cloneFloorSql() {
    QList<QByteArray> sqls{"INSERT INTO ArchitectureSubset (architectureSubsetID, name, description, status) "
                           "SELECT ?1, 'Floor clone', '', status FROM ArchitectureSubset "
                           "WHERE architectureSubsetID = ?2"};
    for (const SelectionTable& t : kSelectionTables)
        sqls.append(QByteArray("INSERT INTO ") + t.table + " (architectureSubsetID, " + t.elementField +
                    ") SELECT ?1, " + t.elementField + " FROM " + t.table +
                    " WHERE architectureSubsetID = ?2");
    return sqls;
}

// What takes a copy out again (not timed): its selection rows and its row.
QList<QByteArray> removeCopySql() {
    QList<QByteArray> sqls;
    for (const SelectionTable& t : kSelectionTables)
        sqls.append(QByteArray("DELETE FROM ") + t.table + " WHERE architectureSubsetID = ?1");
    sqls.append("DELETE FROM ArchitectureSubset WHERE architectureSubsetID = ?1");
    return sqls;
}

// Lets the clone's own confirmation through unrecorded while a clone benchmark runs, and hands every
// other message to the run's port, which lists it as a sign of a suspect figure.
class CloneMessages : public ports::MessagePort {
public:
    explicit CloneMessages(ports::MessagePort& run) : m_run(run) {}
    ports::Answer show(const QString& text, ports::Buttons buttons, ports::Icon icon,
                       const QString& title) override {
        if (expecting && text == QStringLiteral("Added new Functional Viewpoint ") + kCopyName) {
            ++confirmations;
            return ports::Answer::Ok;
        }
        return m_run.show(text, buttons, icon, title);
    }
    bool expecting = false;
    int confirmations = 0;

private:
    ports::MessagePort& m_run;
};

CloneMessages& cloneMessages() {
    static std::shared_ptr<CloneMessages> port = [] {
        auto made = std::make_shared<CloneMessages>(ports::messages());
        ports::setMessagePort(made);
        return made;
    }();
    return *port;
}

int iterationsFor(const Scale& scale, int large, int one) {
    return scale.name == QLatin1String("large") ? large : one;
}

// Closes the wizard's windows without a save or a question, as the end of the program does.
void closeWizardWindows() {
    sharedVars::exitMode = sharedVars::exitSessionEnd;
    for (selectionStepWindow* window : selectionStepWindow::openStepWindows())
        window->close();
    if (frmFassOverviewErrors* check = frmFassOverviewErrors::openInstance())
        check->close();
    sharedVars::exitMode = sharedVars::exitClosed;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct CloneCase {
    const Scale* scale;
    QString source;
    std::shared_ptr<PreparedWrite> floorCopy;
    std::shared_ptr<PreparedWrite> removeCopy;
    std::shared_ptr<benchSupport::PreparedRead> userNeedsFill;
};

// The floor of one clone, its rows taken out again afterwards (not timed).
int timedFloor(Measure& m, const CloneCase& c, bool withUserNeeds) {
    int rows = 0;
    m.floor([&] {
        rows = c.floorCopy->run(kFloorCopyId, c.source);
        if (withUserNeeds)
            rows += c.userNeedsFill->run({kFloorCopyId});
        return rows;
    });
    c.removeCopy->run(kFloorCopyId, {});
    return rows;
}

void registerClone(const CloneCase& c) {
    const QString prefix = c.scale->name + QStringLiteral("/Clone/");

    benchSupport::registerBenchmark(
        prefix + QStringLiteral("copy.logic"), iterationsFor(*c.scale, 5, 20), [=](benchmark::State& state) {
            Measure m(state, c.scale->name, QStringLiteral("Clone"), QStringLiteral("copy.logic"),
                      Kind::Logic);
            for (auto _ : state) {
                benchSupport::makeCurrent(*c.scale, c.source);
                QString copy;
                m.action([&] { copy = fassManagement::cloneViewpoint(c.source, kCopyName, QString()); });
                c.removeCopy->run(copy, {});
                timedFloor(m, c, false);
            }
        });

    // OK of the Clone window, which the Open window's question has opened on the source.
    benchSupport::registerBenchmark(
        prefix + QStringLiteral("ok.window"), iterationsFor(*c.scale, 5, 20), [=](benchmark::State& state) {
            CloneMessages& messages = cloneMessages();
            Measure m(state, c.scale->name, QStringLiteral("Clone"), QStringLiteral("ok.window"),
                      Kind::Action);
            for (auto _ : state) {
                benchSupport::makeCurrent(*c.scale, c.source);
                closeWizardWindows();
                frmFassClonation* window = frmFassClonation::instance();
                window->initForm(c.source);
                window->findChild<QLineEdit*>(QStringLiteral("txtFassName"))->setText(kCopyName);
                benchSupport::untilIdle();
                auto* ok = window->findChild<QPushButton*>(QStringLiteral("btnOk"));
                messages.expecting = true;
                messages.confirmations = 0;
                m.action([&] {
                    ok->click();
                    benchSupport::untilIdle();
                });
                messages.expecting = false;
                const QString copy = sharedVars::currentFassOid;
                const bool handedOver = messages.confirmations == 1 && copy != c.source &&
                                        selectionStepWindow::openStepWindow(QStringLiteral("frmFassSelUN"));
                closeWizardWindows();
                if (copy != c.source)
                    c.removeCopy->run(copy, {});
                if (!handedOver) {
                    state.SkipWithError("the clone did not hand over to the User Needs step");
                    return;
                }
                timedFloor(m, c, true);
            }
            closeWizardWindows();
        });
}

} // namespace

void registerManagementBenchmarks() {
    for (const Scale* scale : benchSupport::scales()) {
        CloneCase c;
        c.scale = scale;
        c.source = QString::fromLatin1(secondHalfGenerator::kCompleteViewpointId);
        c.floorCopy = std::make_shared<PreparedWrite>(scale->bare, cloneFloorSql());
        c.removeCopy = std::make_shared<PreparedWrite>(scale->bare, removeCopySql());
        c.userNeedsFill = std::make_shared<benchSupport::PreparedRead>(scale->bare, userNeedsFillFloor);
        registerClone(c);
    }
}
