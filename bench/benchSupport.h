#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {
class Database;
}

// What every benchmark shares: the two generated architectures, the bare SQLite connection that
// times the floor of an action, and the table of figures that the run prints at its end.
namespace benchSupport {

// One generated architecture, copied to a working file so that the saves may write to it: the
// program's own connection to it, and a bare one for the floors.
struct Scale {
    QString name; // "one" or "large"
    QString workingPath;
    std::shared_ptr<db::Database> database;
    sqlite3* bare = nullptr;
};

// Opens a copy of the generated file at `source` as the scale `name`. Throws std::runtime_error.
Scale& addScale(const QString& name, const QString& source);
const QList<Scale*>& scales();
void closeScales();

// Makes the scale's database the program's current one, with the Viewpoint as the current
// Functional Viewpoint.
void makeCurrent(const Scale& scale, const QString& viewpoint);

// A bare read through the sqlite3 C API alone: prepare, step through every row reading every column
// as text, finalize. `?1`, `?2` ... take the texts of params. Returns the number of rows.
int bareRead(sqlite3* handle, const char* sql, const QStringList& params = {});
// A bare write: the statements run in one transaction, each with its own rows of parameters
// (prepared once, run once per row). Returns the number of runs (rows written or deleted).
struct BareStatement {
    const char* sql;
    QList<QStringList> rows; // one list of parameter texts per run
};
int bareWrite(sqlite3* handle, const QList<BareStatement>& statements);

// A bare read prepared once, outside the timed loop, and run as often as needed: bind, step through
// every row reading every column as text, reset. `?1`, `?2` ... take the texts of params. Made on the
// scale's bare connection; finalized on destruction.
class PreparedRead {
public:
    PreparedRead(sqlite3* handle, const char* sql);
    ~PreparedRead();
    PreparedRead(const PreparedRead&) = delete;
    PreparedRead& operator=(const PreparedRead&) = delete;
    // Returns the number of rows.
    int run(const QStringList& params = {});

private:
    sqlite3* m_handle;
    const char* m_sql;
    sqlite3_stmt* m_statement = nullptr;
};

// The least write that a save which changes one row must do: one row written and committed (the
// Viewpoint's status set to what it is). Prepared once per connection.
int bareCommitOneRow(sqlite3* handle, const QString& viewpoint);

// Runs one statement without parameters on a bare connection (BEGIN, COMMIT). Throws on failure.
void bareExec(sqlite3* handle, const char* sql);

// Processes what the event loop has pending, posted events, deferred deletes, layouts and paints
// included, until nothing is left: the state in which the program waits for the user.
void untilIdle();

// A JSON array of the texts, for `IN (SELECT value FROM json_each(?1))`.
QString jsonArray(const QStringList& texts);

// Nanoseconds of one run of f.
template <class F> double timeNs(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return double(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
            .count());
}

// What kind of action a figure belongs to; it decides the target of its ratio: a logic action
// and a window's fill have one, the other window actions (Add, Remove, a tick: the widgets' own
// work on top of the logic) are shown beside their floor and judged on their growth only.
// An Action is a whole user action (an OK or a Back: the save, the close, the next window filled,
// shown, laid out and idle), judged against its floor like a window's fill. InMemory is an action
// that runs no SQL of its own (a tick, an Add or Remove within the lists), judged on growth only.
enum class Kind { Logic, Window, WindowAction, Information, Action, InMemory };

// Collects the per-iteration times of an action and of its floor, and reports both to Google
// Benchmark (manual time = the action; counters floor_ms, ratio and rows) and to the summary.
class Measure {
public:
    Measure(benchmark::State& state, QString scale, QString subject, QString action, Kind kind);
    // Times the action once: the benchmark's iteration time.
    void action(const std::function<void()>& f);
    // Times the floor once, outside the benchmark's time.
    void floor(const std::function<int()>& f);
    // The rows that the action handles (the floor's rows, unless set).
    void setRows(int rows) { m_rows = rows; }
    ~Measure();

private:
    benchmark::State& m_state;
    QString m_scale, m_subject, m_action;
    Kind m_kind;
    std::vector<double> m_actionNs, m_floorNs;
    int m_rows = -1;
    int m_floorRows = 0;
};

// The figures of the run: for every subject and action, both scales side by side, the ratios and the
// targets that they meet or miss. Returns the number of missed targets.
int printSummary();

// Registers a benchmark that runs a fixed number of iterations with manual time.
void registerBenchmark(const QString& name, int iterations, std::function<void(benchmark::State&)> body);

} // namespace benchSupport
