/*
 * Copies each generated architecture to a working file, opens it through both the program's
 * database class and the bare SQLite API, and gathers the times of actions and floors into one
 * table that is judged at the end. A Measure collects the times of one benchmark call; its
 * destructor merges them into a static list of rows, which printSummary reads. Scales are held as
 * pointers in a second static list, so a Scale keeps its address while others are added.
 * Benchmarks that loop over scales() must be registered after addScale, and none may run after
 * closeScales, which deletes the Scale objects.
 */
#include "benchSupport.h"

#include "data/Database.h"
#include "data/sharedVars.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace benchSupport {

namespace {

QList<Scale*>& scaleList() {
    static QList<Scale*> list;
    return list;
}

// The medians are worked out anew from the full lists whenever a Measure ends, because the median
// of two repetitions cannot be had from their separate medians. measured stays false while no
// action time has arrived.
struct Figure {
    Kind kind = Kind::Information;
    double actionNs = 0;
    double floorNs = 0;
    int rows = 0;
    bool measured = false;
    // Every iteration of every repetition (--benchmark_repetitions): the figure is their median.
    std::vector<double> allActionNs;
    std::vector<double> allFloorNs;
};

// subject -> action -> scale -> figure, in the order of registration.
struct Row {
    QString subject;
    QString action;
    QMap<QString, Figure> byScale;
};

QList<Row>& rows() {
    static QList<Row> list;
    return list;
}

// Finds the row by a linear search or appends it, so the table keeps the order of first use. The
// reference points into the list and may dangle after the next append; use it before calling this
// again.
Row& rowFor(const QString& subject, const QString& action) {
    for (Row& row : rows()) {
        if (row.subject == subject && row.action == action)
            return row;
    }
    rows().append(Row{subject, action, {}});
    return rows().last();
}

// Takes a copy because sorting must not reorder the caller's times. With an even count it averages
// the middle two: 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5. An empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The message is that of the handle's latest failed call, so this must run before another call on
// the handle replaces it.
[[noreturn]] void bareFailure(sqlite3* handle, const char* sql) {
    throw std::runtime_error(std::string("bare SQLite: ") + sqlite3_errmsg(handle) + " in: " + sql);
}

// SQLite counts parameters from 1, so params[0] goes to ?1. More texts than the statement has
// parameters is an error and throws; parameters without a text keep what they held, which is NULL
// in a new statement.
void bindTexts(sqlite3* handle, sqlite3_stmt* statement, const QStringList& params, const char* sql) {
    for (int i = 0; i < params.size(); ++i) {
        const QByteArray utf8 = params.at(i).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once: utf8 is destroyed at the end of
        // each pass, before the statement is stepped.
        if (sqlite3_bind_text(statement, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            bareFailure(handle, sql);
    }
}

void exec(sqlite3* handle, const char* sql) {
    if (sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        bareFailure(handle, sql);
}

QString fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

} // namespace

Scale& addScale(const QString& name, const QString& source) {
    auto* scale = new Scale;
    scale->name = name;
    // The process id keeps the working files of two simultaneous runs apart.
    scale->workingPath = QDir::temp().filePath(
        QStringLiteral("tavik-bench-%1-%2.sqlite").arg(name).arg(QCoreApplication::applicationPid()));
    // QFile::copy does not overwrite, so a file left under the same name would make the copy fail.
    QFile::remove(scale->workingPath);
    if (!QFile::copy(source, scale->workingPath))
        throw std::runtime_error("cannot copy " + source.toStdString());
    scale->database = db::Database::open(scale->workingPath);
    // The floors' connection is opened as the program opens its own: read/write, without the
    // engine's locking of the connection, extended result codes, and the same wait for a lock.
    if (sqlite3_open_v2(scale->workingPath.toUtf8().constData(), &scale->bare,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + scale->workingPath.toStdString());
    sqlite3_extended_result_codes(scale->bare, 1);
    sqlite3_busy_timeout(scale->bare, scale->database->busyTimeoutMs());
    scaleList().append(scale);
    return *scale;
}

const QList<Scale*>& scales() {
    return scaleList();
}

void closeScales() {
    // Lets go of the program's own reference first, so that it does not outlive the scale's
    // database.
    sharedVars::currentDatabase.reset();
    for (Scale* scale : std::as_const(scaleList())) {
        if (scale->database)
            scale->database->close();
        scale->database.reset();
        // The statements cached in bareCommitOneRow live in a static until the program exits, so
        // they can still be open here. sqlite3_close would refuse with SQLITE_BUSY; the v2 call
        // puts off the real close until they are finalized.
        sqlite3_close_v2(scale->bare); // once the prepared floors are finalized too
        QFile::remove(scale->workingPath);
        delete scale;
    }
    scaleList().clear();
}

void makeCurrent(const Scale& scale, const QString& viewpoint) {
    sharedVars::currentDatabase = scale.database;
    sharedVars::setCurrentFass(viewpoint, viewpoint);
}

int bareRead(sqlite3* handle, const char* sql, const QStringList& params) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK)
        bareFailure(handle, sql);
    bindTexts(handle, statement, params, sql);
    int count = 0;
    const int columns = sqlite3_column_count(statement);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        // Fetching the text makes SQLite decode and convert each value, and DoNotOptimize keeps
        // the compiler from dropping the otherwise unused results.
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
        ++count;
    }
    // The loop also ends on an error such as a busy database. That throws, so a partial count is
    // never returned as if the read were whole.
    if (rc != SQLITE_DONE) {
        sqlite3_finalize(statement);
        bareFailure(handle, sql);
    }
    sqlite3_finalize(statement);
    return count;
}

// Counts runs, not changed rows: a DELETE that removes five rows in one run adds 1, and so does an
// UPDATE that matches none. A statement that yields a result row is treated as a failure, since
// each run must end in SQLITE_DONE.
int bareWrite(sqlite3* handle, const QList<BareStatement>& statements) {
    int written = 0;
    exec(handle, "BEGIN");
    for (const BareStatement& s : statements) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, s.sql, -1, &statement, nullptr) != SQLITE_OK)
            bareFailure(handle, s.sql);
        for (const QStringList& params : s.rows) {
            bindTexts(handle, statement, params, s.sql);
            if (sqlite3_step(statement) != SQLITE_DONE) {
                sqlite3_finalize(statement);
                bareFailure(handle, s.sql);
            }
            ++written;
            // SQLite refuses to bind to a statement that has been stepped and not reset. The reset
            // keeps the old bindings, so each list of parameters should be complete.
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
    }
    exec(handle, "COMMIT");
    return written;
}

// Keeps the pointer to the SQL and not a copy, for use in error messages, so the text must outlive
// the object, as a string literal does.
PreparedRead::PreparedRead(sqlite3* handle, const char* sql) : m_handle(handle), m_sql(sql) {
    if (sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr) != SQLITE_OK)
        bareFailure(handle, sql);
}

PreparedRead::~PreparedRead() {
    sqlite3_finalize(m_statement);
}

int PreparedRead::run(const QStringList& params) {
    sqlite3_reset(m_statement);
    // A reset leaves the bindings in place; without this, a run with fewer texts than the one
    // before would reuse the old values instead of NULL.
    sqlite3_clear_bindings(m_statement);
    bindTexts(m_handle, m_statement, params, m_sql);
    int count = 0;
    const int columns = sqlite3_column_count(m_statement);
    int rc;
    while ((rc = sqlite3_step(m_statement)) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(m_statement, c));
        ++count;
    }
    // Reset at once, so that no read stays open on the file between the runs.
    sqlite3_reset(m_statement);
    // sqlite3_reset reports the failure of the last step again, so the handle's message still
    // belongs to that step here.
    if (rc != SQLITE_DONE)
        bareFailure(m_handle, m_sql);
    return count;
}

// PreparedRead serves for an UPDATE too: it yields no rows and steps straight to SQLITE_DONE, so
// run returns 0 and the count of 1 is fixed here, even when no row has the given id.
int bareCommitOneRow(sqlite3* handle, const QString& viewpoint) {
    static QHash<sqlite3*, std::shared_ptr<PreparedRead>> updates;
    std::shared_ptr<PreparedRead>& update = updates[handle];
    if (!update)
        update = std::make_shared<PreparedRead>(
            handle, "UPDATE ArchitectureSubset SET status = status WHERE architectureSubsetID = ?1");
    // IMMEDIATE takes the write lock at the start, so any wait for another connection, up to the
    // busy timeout, happens here and not at the UPDATE.
    exec(handle, "BEGIN IMMEDIATE");
    update->run({viewpoint});
    exec(handle, "COMMIT");
    return 1;
}

void bareExec(sqlite3* handle, const char* sql) {
    exec(handle, sql);
}

void untilIdle() {
    // A layout or a paint may post another; so may a deferred delete.
    for (int round = 0; round < 100; ++round) {
        QCoreApplication::sendPostedEvents();
        // Deferred deletes posted while no event loop is running are not delivered by the general
        // call above, so they are asked for by type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Does not block; false means that nothing was handled. The limit of 100 rounds ends the
        // wait even if some widget or timer keeps producing events.
        if (!QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents))
            break;
    }
}

// The texts a and b give ["a","b"], with quotes inside a text escaped. An empty list gives [],
// from which json_each yields no rows, so the IN matches nothing.
QString jsonArray(const QStringList& texts) {
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

Measure::Measure(benchmark::State& state, QString scale, QString subject, QString action, Kind kind)
    : m_state(state), m_scale(std::move(scale)), m_subject(std::move(subject)), m_action(std::move(action)),
      m_kind(kind) {}

void Measure::action(const std::function<void()>& f) {
    const double ns = timeNs(f);
    m_actionNs.push_back(ns);
    // Google Benchmark expects seconds: 2,500,000 ns becomes 0.0025. With manual time it measures
    // nothing itself, so each iteration must call action once.
    m_state.SetIterationTime(ns / 1e9);
}

void Measure::floor(const std::function<int()>& f) {
    int rowsRead = 0;
    m_floorNs.push_back(timeNs([&] { rowsRead = f(); }));
    // Each run replaces the count, so the last floor run decides the rows reported.
    m_floorRows = rowsRead;
}

// Reports when the benchmark's body ends, an early return included, so the Measure must be
// declared outside the iteration loop. The counters describe this call alone, while the table
// merges all repetitions: times of 10 and 12 followed by a repetition of 20 show medians of 11 and
// 20 in the counters, but 12 in the table.
Measure::~Measure() {
    const double actionNs = median(m_actionNs);
    const double floorNs = median(m_floorNs);
    // The initial -1 means that setRows was not called; an explicit 0 is kept.
    const int rowsHandled = m_rows >= 0 ? m_rows : m_floorRows;
    m_state.counters["floor_ms"] = floorNs / 1e6;
    m_state.counters["median_ms"] = actionNs / 1e6;
    m_state.counters["ratio"] = floorNs > 0 ? actionNs / floorNs : 0;
    m_state.counters["rows"] = rowsHandled;
    Figure& figure = rowFor(m_subject, m_action).byScale[m_scale];
    figure.allActionNs.insert(figure.allActionNs.end(), m_actionNs.begin(), m_actionNs.end());
    figure.allFloorNs.insert(figure.allFloorNs.end(), m_floorNs.begin(), m_floorNs.end());
    figure.kind = m_kind;
    figure.actionNs = median(figure.allActionNs);
    figure.floorNs = median(figure.allFloorNs);
    figure.rows = rowsHandled;
    figure.measured = !figure.allActionNs.empty();
}

int printSummary() {
    // Targets: a logic action at most 3 times its floor at the large scale (the consistency check,
    // which runs the database's ten stored queries against one read of the chosen flows, at most 10
    // times), a window's fill and a whole user action at most 10 times; from one to large, time
    // growing at most 1.5 times as fast as the rows handled.
    const double logicTarget = 3.0;
    const double checkTarget = 10.0;
    const double windowTarget = 10.0;
    const double actionTarget = 10.0;
    const double growthTarget = 1.5;
    int missed = 0;
    std::printf("\n%-22s %-14s | %10s %10s %7s %6s | %10s %10s %7s %6s | %6s %6s  %s\n", "subject", "action",
                "one ms", "floor ms", "ratio", "rows", "large ms", "floor ms", "ratio", "rows", "growth",
                "rows x", "verdict");
    std::printf("%s\n", std::string(150, '-').c_str());
    for (const Row& row : std::as_const(rows())) {
        const Figure one = row.byScale.value(QStringLiteral("one"));
        const Figure large = row.byScale.value(QStringLiteral("large"));
        if (!one.measured && !large.measured)
            continue;
        const Kind kind = large.measured ? large.kind : one.kind;
        // Without a floor time the ratio is 0, which exceeds no target.
        auto ratio = [](const Figure& f) { return f.floorNs > 0 ? f.actionNs / f.floorNs : 0.0; };
        QStringList verdict;
        if (large.measured && (kind == Kind::Logic || kind == Kind::Window || kind == Kind::Action)) {
            const bool isCheck = row.action == QLatin1String("check.logic");
            const double target = kind == Kind::Logic    ? (isCheck ? checkTarget : logicTarget)
                                  : kind == Kind::Action ? actionTarget
                                                         : windowTarget;
            // An action of 12 ms over a floor of 3 ms has the ratio 4: a miss for a logic action,
            // within the target for a window.
            if (ratio(large) > target) {
                verdict.append(QStringLiteral("ratio>%1").arg(target));
                ++missed;
            }
        }
        double growth = 0;
        double rowGrowth = 0;
        // The checks on one.actionNs and one.rows also guard the two divisions. If time grows from
        // 2 to 40 ms and rows from 100 to 1000, growth is 20 and rows x is 10; the limit is 1.5 x
        // 10 = 15, so the target is missed. A row can therefore add two misses, one for its ratio
        // and one for its growth.
        if (one.measured && large.measured && one.actionNs > 0 && one.rows > 0) {
            growth = large.actionNs / one.actionNs;
            rowGrowth = double(large.rows) / double(one.rows);
            // Below a millisecond the user sees nothing and the timer's noise and fixed costs decide.
            if (kind != Kind::Information && large.actionNs >= 1e6 && growth > growthTarget * rowGrowth) {
                verdict.append(QStringLiteral("growth>%1xrows").arg(growthTarget));
                ++missed;
            }
        }
        // "ok" says that no target was missed, which includes rows where none could be judged,
        // such as a tick measured at one scale.
        if (verdict.isEmpty())
            verdict.append(kind == Kind::Information ? QStringLiteral("(no target)") : QStringLiteral("ok"));
        // Both forms must keep the widths 10, 10, 7 and 6 of the heading, or the columns shift.
        auto cells = [&](const Figure& f) {
            if (!f.measured)
                return QStringLiteral("%1 %2 %3 %4")
                    .arg(QString(10, u'-'), QString(10, u'-'), QString(7, u'-'), QString(6, u'-'));
            return QStringLiteral("%1 %2 %3 %4")
                .arg(fixed(f.actionNs / 1e6, 3), 10)
                .arg(fixed(f.floorNs / 1e6, 3), 10)
                .arg(fixed(ratio(f), 2), 7)
                .arg(f.rows, 6);
        };
        std::printf("%-22s %-14s | %s | %s | %6s %6s  %s\n", qPrintable(row.subject), qPrintable(row.action),
                    qPrintable(cells(one)), qPrintable(cells(large)),
                    qPrintable(growth > 0 ? fixed(growth, 1) : QStringLiteral("-")),
                    qPrintable(rowGrowth > 0 ? fixed(rowGrowth, 1) : QStringLiteral("-")),
                    qPrintable(verdict.join(u' ')));
    }
    std::printf(
        "\nratio = action / floor (medians over the iterations of all repetitions); growth = large / one "
        "time;\n"
        "rows x = large rows / one rows. Targets: logic ratio <= %.0f, window fill ratio <= %.0f and whole\n"
        "action (ok, back: until idle) ratio <= %.0f at the large scale (other window actions and actions\n"
        "without SQL: growth only); growth <= %.1f x rows x (judged from 1 ms at the large scale).\n"
        "Targets missed: %d\n",
        logicTarget, windowTarget, actionTarget, growthTarget, missed);
    std::fflush(stdout);
    return missed;
}

// The fixed count keeps Google Benchmark from calling the body several times to find one, and the
// times of such trial calls would enter the table through Measure. The lambda holds its own copy
// of body, since it runs long after this returns.
void registerBenchmark(const QString& name, int iterations, std::function<void(benchmark::State&)> body) {
    benchmark::RegisterBenchmark(name.toStdString().c_str(), [body](benchmark::State& state) { body(state); })
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace benchSupport
