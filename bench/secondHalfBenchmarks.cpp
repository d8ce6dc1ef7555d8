// The Physical and Organisational wizards and the reports, at both scales, on the Viewpoints that
// secondHalfGenerator adds: each step's opening as one action (the window built, filled, shown, laid
// out and idle) and its main edit through the window; the allocation grids' fill; a paste into 1,000
// rows; both flow rebuilds; every report, and the speed of the largest against copying its bytes;
// the export. Every figure has its floor: the least bare SQLite work that reads (for a write, writes)
// the same rows, prepared once outside the timed loop on a connection opened as the program opens its
// own.
#include "benchSupport.h"
#include "benchmarks.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "organisational/allocation/frmOrgAllocToOrganisations.h"
#include "organisational/allocation/organisationAllocation.h"
#include "organisational/duplicates/frmOrgAllocateDuplicates.h"
#include "organisational/flows/frmOrgNamingOrgDF.h"
#include "organisational/flows/organisationDataflows.h"
#include "organisational/organisations/frmOrgDefineOrganisations.h"
#include "viewpointWizard/allocation/allocationGrid.h"
#include "viewpointWizard/allocation/allocationStep.h"
#include "physical/allocation/frmPassOvwAllocSubSys.h"
#include "viewpointWizard/duplicates/duplicateCopy.h"
#include "physical/duplicates/frmPassAllocateDuplicates.h"
#include "physical/flows/frmPassNamingPhysDF.h"
#include "physical/flows/physicalDataflows.h"
#include "physical/modules/frmPassOvwModules.h"
#include "physical/modulesAllocation/frmOvwAllocModules.h"
#include "physical/modulesAllocation/moduleAllocation.h"
#include "physical/subsystems/frmPassOverviewSubSys.h"
#include "viewpointWizard/wizard/viewpointWizardWindow.h"
#include "reports/export/exportCopy.h"
#include "reports/frmRep.h"
#include "reports/reportWriter.h"
#include "secondHalfGenerator.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <sqlite3.h>

#include <stdexcept>

using benchSupport::Kind;
using benchSupport::Measure;
using benchSupport::Scale;

namespace {

// The most rows that one paste benchmark writes. A grid with fewer suitable rows gives fewer
// targets, and the measure is told the actual number.
constexpr int kPasted = 1000;

// The Viewpoints of a scale, read once.
struct Viewpoints {
    // The identifier of the Functional Viewpoint is text, while the two Viewpoints built on it
    // have numbers. The -1 marks a number not read yet; viewpointsOf() accepts 1 and above.
    QString base;
    qint64 pass = -1;
    qint64 org = -1;
};

// Throws if either number is below 1, so callers need no check of their own. It is called from the
// benchmark bodies and not while they are registered, so a database without the second half is
// noticed when such a benchmark runs.
Viewpoints viewpointsOf(const Scale& scale) {
    Viewpoints v;
    v.base = QString::fromLatin1(secondHalfGenerator::kCompleteViewpointId);
    v.pass = secondHalfGenerator::physicalSystemId(*scale.database);
    v.org = secondHalfGenerator::organisationSystemId(*scale.database);
    if (v.pass < 1 || v.org < 1)
        throw std::runtime_error("the architecture of scale " + scale.name.toStdString() +
                                 " has no second half: generate it again");
    return v;
}

// The program's state while a wizard of either kind is open on the scale's Viewpoints.
void makeCurrent(const Scale& scale, const Viewpoints& v) {
    // The Functional Viewpoint has to be made current first: the two calls below take its
    // identifier and name from sharedVars as the base of the Physical and the Organisational
    // Viewpoint. In another order they would pass on whatever was current before.
    benchSupport::makeCurrent(scale, v.base);
    sharedVars::setCurrentPass(v.pass, QString::fromLatin1(secondHalfGenerator::kPhysicalViewpointId),
                               sharedVars::currentFassOid, sharedVars::currentFassName);
    sharedVars::setCurrentOrg(v.org, QString::fromLatin1(secondHalfGenerator::kOrganisationalViewpointId),
                              sharedVars::currentFassOid, sharedVars::currentFassName);
}

// ?1 the base Functional Viewpoint, ?2 the Physical Viewpoint, ?3 the Organisational one; a floor
// binds only the parameters that its text has.
QStringList params(const Viewpoints& v) {
    // The position in this list is the parameter's number in the SQL, so the order is fixed: index
    // 0 goes to ?1, index 1 to ?2, index 2 to ?3. A new parameter can only be added at the end.
    return {v.base, QString::number(v.pass), QString::number(v.org)};
}

// A floor read prepared once, outside the timed loop, with the parameters that its text takes.
class Floor {
public:
    // The statement prepared here serves to count the parameters and is finalized at once; the
    // runs use the one inside m_read. A mistake in the SQL or a missing table therefore shows as
    // an exception while the benchmark is set up, outside the timing.
    Floor(sqlite3* handle, const char* sql, const QStringList& all) : m_read(handle, sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("bare SQLite: ") + sqlite3_errmsg(handle) + " in: " + sql);
        // SQLite reports the highest parameter number and not how many different ones occur. A
        // text with ?2 alone gives 2, so the base and the Physical Viewpoint are both kept and ?2
        // still meets its own value. A text with ?1 alone keeps the base.
        m_params = all.mid(0, sqlite3_bind_parameter_count(statement));
        sqlite3_finalize(statement);
    }
    int run() { return m_read.run(m_params); }
    int run(const QStringList& params) { return m_read.run(params); }

private:
    benchSupport::PreparedRead m_read;
    QStringList m_params;
};

using benchSupport::untilIdle;

// Closes every wizard window as the end of a session does (asking nothing), and lets them go.
void closeWizardWindows() {
    // The mode is set before the first close() and put back after the last event, so that a window
    // which reacts late still sees the end of a session. The wizard windows are found as
    // descendants of the top-level widgets. Callers use this both before a benchmark and after it,
    // so that no window of one run is there in the next.
    sharedVars::exitMode = sharedVars::exitSessionEnd;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        for (auto* window : widget->findChildren<viewpointWizardWindow*>())
            window->close();
    }
    // Delivers the pending deleteLater() requests, after both loops have finished with the window
    // pointers. Left in the queue, they could fall into the next timed action.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    untilIdle();
    sharedVars::exitMode = sharedVars::exitClosed;
}

// Answers the modal dialog that the next action shows with its OK, as the user would.
void okWhenDialogShows() {
    // The function schedules itself again, so it has to reach itself. It holds just a weak
    // pointer, since a strong one would be a cycle that is not freed. The waiting timer owns the
    // strong pointer, which keeps the function alive between attempts and lets it go after the
    // last.
    auto attempt = std::make_shared<std::function<void(int)>>();
    *attempt = [weak = std::weak_ptr<std::function<void(int)>>(attempt)](int left) {
        // A modal dialog runs its own event loop inside the click that opened it, and this attempt
        // runs in that loop. A dialog without a cmdOK button is rejected, since otherwise the
        // click would not return and the benchmark would hang.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")))
                ok->click();
            else
                dialog->reject();
            return;
        }
        // Tries again after a millisecond while attempts remain. Starting from 2000 this makes at
        // most 2001 attempts, after which the function gives up without a word, so an action that
        // shows no dialog is not held up.
        if (left > 0) {
            // The lock succeeds during an attempt, because the timer callback that is calling
            // still owns the function. The new callback takes its own share before the old one
            // ends.
            if (auto next = weak.lock())
                QTimer::singleShot(1, [next, left] { (*next)(left - 1); });
        }
    };
    // Just queues the first attempt and returns. The caller must therefore call this before the
    // click, as the click does not come back until the dialog is closed.
    QTimer::singleShot(0, [attempt] { (*attempt)(2000); });
}

// sendEvent() delivers at once and does not take ownership, so the events can live on the stack
// and the widget's key handlers have run on return. Work that they post for later is left to
// untilIdle(). The events go straight to the target, whichever widget has the focus.
void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &release);
}

// The scale named "large" gets the first number and any other scale the second. With 5 and 15, for
// example, the large scale runs 5 iterations and the other 15, as its shorter actions need more
// repeats.
int iterationsFor(const Scale& scale, int large, int one) {
    return scale.name == QLatin1String("large") ? large : one;
}

// The process number keeps two runs at the same time from writing to each other's files. For
// process 4711 and the name export.sqlite the result is tavik-bench-4711-export.sqlite in the
// temporary directory. The file is not created here, and the caller removes it.
QString workFile(const QString& name) {
    return QDir::temp().filePath(
        QStringLiteral("tavik-bench-%1-%2").arg(QCoreApplication::applicationPid()).arg(name));
}

// ---------------------------------------------------------------------------------------------
// Floors

// Every element of the base Viewpoint with its allocations in the Viewpoint (?2 or ?3) and the
// location's name: what both allocation grids show.
QByteArray allocationFloor(const QString& relation, const QString& key, const QString& table,
                           const QString& viewpointKey, const char* viewpointParam) {
    // Two SELECTs are built from one pattern, for Functions and for Data Stores. The location is
    // joined to its relation inside the parentheses, before the outer join, so an element
    // allocated in another Viewpoint alone still gives its row, with nulls for the location. An
    // element at two locations of this Viewpoint gives two rows.
    QString sql;
    for (const auto& [selection, field] :
         {std::pair{QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID")},
          std::pair{QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("datastoreID")}}) {
        // The text is empty on the first pass, so UNION ALL comes between the two SELECTs and not
        // before them.
        if (!sql.isEmpty())
            sql += QStringLiteral(" UNION ALL ");
        // For Functions and Sub-systems the pattern gives e.functionID from
        // RelationArchitectureFunction, joined to RelationSubsystemElement r and SubSystem l on
        // subsystemID, with l.physicalSystemID = ?2. All seven values go in with one arg() call,
        // so a value put in is not searched for markers again.
        sql += QStringLiteral("SELECT e.%1, l.%2, l.name FROM %3 e LEFT JOIN (%4 r JOIN %5 l ON l.%2 = r.%2 "
                              "AND l.%6 = %7) ON r.elementID = e.%1 WHERE e.architectureSubsetID = ?1")
                   .arg(field, key, selection, relation, table, viewpointKey, QLatin1String(viewpointParam));
    }
    return sql.toUtf8();
}

// Built on the first call and kept for the life of the program, so the reference and the
// constData() of its text stay valid for callers.
const QByteArray& subSystemAllocationFloor() {
    static const QByteArray sql =
        allocationFloor(QStringLiteral("RelationSubsystemElement"), QStringLiteral("subsystemID"),
                        QStringLiteral("SubSystem"), QStringLiteral("physicalSystemID"), "?2");
    return sql;
}

// Differs from the Sub-systems' text in its tables and in ?3. Because of that number Floor binds
// all three values, though ?2 does not occur in the text.
const QByteArray& organisationAllocationFloor() {
    static const QByteArray sql =
        allocationFloor(QStringLiteral("RelationOrganisationElement"), QStringLiteral("organisationID"),
                        QStringLiteral("Organisation"), QStringLiteral("organisationSystemID"), "?3");
    return sql;
}

// Every element of a Sub-system with Modules, with the Module that holds it: the rows of the
// allocation to Modules (and of the tree beside it).
const char* const moduleAllocationFloor =
    "SELECT r.elementID, s.name, m.moduleID, m.name FROM RelationSubsystemElement r "
    "JOIN SubSystem s ON s.subsystemID = r.subsystemID "
    "LEFT JOIN RelationModuleElement rm ON rm.elementID = r.elementID "
    "AND rm.moduleID IN (SELECT moduleID FROM Module WHERE subsystemID = r.subsystemID) "
    "LEFT JOIN Module m ON m.moduleID = rm.moduleID WHERE s.physicalSystemID = ?2";

// The elements under the Sub-systems (the tree) and the Modules (the grid).
const char* const modulesFloor =
    "SELECT r.elementID, s.name FROM RelationSubsystemElement r JOIN SubSystem s ON s.subsystemID = "
    "r.subsystemID WHERE s.physicalSystemID = ?2 UNION ALL SELECT m.moduleID, m.name FROM Module m JOIN "
    "SubSystem s ON s.subsystemID = m.subsystemID WHERE s.physicalSystemID = ?2";

// The chosen Data Flows with the locations of their two ends: what a rebuild reads.
const char* const physicalRebuildFloor =
    "SELECT d.dataflowID, d.parentID, d.targetID, p.subsystemID, t.subsystemID, pm.moduleID, tm.moduleID "
    "FROM RelationArchitectureDataflow a JOIN Dataflow d ON d.dataflowID = a.dataflowID "
    "LEFT JOIN RelationSubsystemElement p ON p.elementID = d.parentID "
    "LEFT JOIN RelationSubsystemElement t ON t.elementID = d.targetID "
    "LEFT JOIN RelationModuleElement pm ON pm.elementID = d.parentID "
    "LEFT JOIN RelationModuleElement tm ON tm.elementID = d.targetID "
    "WHERE a.architectureSubsetID = ?1 AND ?2 > 0";

// The parentheses limit each end to the Organisations of ?3 before the outer join, so a flow whose
// end has no Organisation there, such as a Terminator, still gives a row with a null. An end at
// several Organisations multiplies the rows: two at the source and three at the target give six
// pairs for one Data Flow.
const char* const organisationRebuildFloor =
    "SELECT d.dataflowID, d.parentID, d.targetID, p.organisationID, t.organisationID "
    "FROM RelationArchitectureDataflow a JOIN Dataflow d ON d.dataflowID = a.dataflowID "
    "LEFT JOIN (RelationOrganisationElement p JOIN Organisation po ON po.organisationID = p.organisationID "
    "AND po.organisationSystemID = ?3) ON p.elementID = d.parentID "
    "LEFT JOIN (RelationOrganisationElement t JOIN Organisation tt ON tt.organisationID = t.organisationID "
    "AND tt.organisationSystemID = ?3) ON t.elementID = d.targetID "
    "WHERE a.architectureSubsetID = ?1";

// The flows that a naming window shows.
const char* const physicalFlowsFloor =
    "SELECT physicalDataflowID, pdName, parentLocationName, targetLocationName FROM PhysicalDataflow "
    "WHERE physicalSystemID = ?2";
// Reads the flows as they are stored after the rebuild has been committed, so RebuildFloor runs it
// last.
const char* const organisationFlowsFloor =
    "SELECT organisationDataflowID, pdName, parentLocationName, targetLocationName FROM "
    "OrganisationDataflow WHERE organisationSystemID = ?3";

// What a flow rebuild must do at the least, with plain SQL: the Viewpoint's old links and flows
// deleted, the pairs read, and the same flows (with their names) and links written, all in one
// committed change. The flows and links to write are read once, outside the timed loop, from the
// Viewpoint's stored result; each flow is inserted with bound values and its links under the number
// that the database gave it. A naming window's opening reads the shown flows too.
struct FlowTables {
    const char* deleteLinks; // nullptr where the flows' delete takes their links with it
    const char* deleteFlows;
    const char* insertFlow;  // ?1..?4 the locations, ?5 the name, ?6 the Viewpoint
    const char* insertLink;  // ?1 the flow, ?2 the Data Flow
    const char* storedFlows; // ?1 the Viewpoint: id, the locations, the name
    const char* storedLinks; // ?1 the Viewpoint: flow, Data Flow, by flow
};

// The links have to be deleted before the flows, as their statement finds them through the
// PhysicalDataflow rows. The address of this object also tells registerOpening() that a window is
// a physical one, so an Opening must point to this object and not to a copy.
const FlowTables physicalFlowTables{
    "DELETE FROM RelationDataflowPhysicalDataflow WHERE physicalDataflowID IN (SELECT physicalDataflowID "
    "FROM PhysicalDataflow WHERE physicalSystemID = ?1)",
    "DELETE FROM PhysicalDataflow WHERE physicalSystemID = ?1",
    "INSERT INTO PhysicalDataflow (parentLocationID, parentLocationName, targetLocationID, "
    "targetLocationName, "
    "pdName, physicalSystemID) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
    "INSERT INTO RelationDataflowPhysicalDataflow (physicalDataflowID, dataflowID) VALUES (?1, ?2)",
    "SELECT physicalDataflowID, parentLocationID, parentLocationName, targetLocationID, targetLocationName, "
    "pdName FROM PhysicalDataflow WHERE physicalSystemID = ?1 ORDER BY physicalDataflowID",
    "SELECT r.physicalDataflowID, r.dataflowID FROM RelationDataflowPhysicalDataflow r JOIN PhysicalDataflow "
    "p "
    "ON p.physicalDataflowID = r.physicalDataflowID WHERE p.physicalSystemID = ?1 ORDER BY 1, 2",
};

// The columns of storedFlows and the parameters of insertFlow must keep the same order in both
// tables: column 0 is the flow's number and columns 1 to 5 go to ?1 to ?5. RebuildFloor copies
// them by position and knows nothing of their names.
const FlowTables organisationFlowTables{
    nullptr,
    "DELETE FROM OrganisationDataflow WHERE organisationSystemID = ?1",
    "INSERT INTO OrganisationDataflow (parentLocationID, parentLocationName, targetLocationID, "
    "targetLocationName, pdName, organisationSystemID) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
    "INSERT INTO RelationDataflowOrganisationDataflow (organisationDataflowID, dataflowID) VALUES (?1, ?2)",
    "SELECT organisationDataflowID, parentLocationID, parentLocationName, targetLocationID, "
    "targetLocationName, "
    "pdName FROM OrganisationDataflow WHERE organisationSystemID = ?1 ORDER BY organisationDataflowID",
    "SELECT r.organisationDataflowID, r.dataflowID FROM RelationDataflowOrganisationDataflow r JOIN "
    "OrganisationDataflow o ON o.organisationDataflowID = r.organisationDataflowID WHERE "
    "o.organisationSystemID = ?1 ORDER BY 1, 2",
};

// The constructor takes a snapshot of the Viewpoint's flows and links into memory, and run()
// deletes the stored ones and writes the snapshot back. Repeated runs therefore leave the same
// content, though the flows may get other numbers. A Viewpoint without stored flows gives a floor
// that inserts nothing, so the flows must exist before this is constructed.
class RebuildFloor {
public:
    // The handle must stay open for as long as the object lives. pairs is the SQL that reads the
    // Data Flows with their locations, and shown is given by a window's opening alone; a null
    // leaves that last read out, as the rebuilds without a window need.
    RebuildFloor(sqlite3* handle, const FlowTables& tables, qint64 viewpoint, const char* pairs,
                 const QStringList& all, const char* shown = nullptr)
        : m_handle(handle), m_viewpoint(viewpoint), m_pairs(handle, pairs, all) {
        if (shown)
            m_shown = std::make_unique<Floor>(handle, shown, all);
        // Maps a stored flow's number to its place in m_flows. The size before push_back() is the
        // place that the flow will get: if the first flow has number 57, the entry is 57 to 0.
        QHash<qint64, int> index;
        withStatement(tables.storedFlows, [&](sqlite3_stmt* read) {
            sqlite3_bind_int64(read, 1, viewpoint);
            while (sqlite3_step(read) == SQLITE_ROW) {
                index.insert(sqlite3_column_int64(read, 0), int(m_flows.size()));
                StoredFlow flow;
                // Column 0 is the number already used for the index, so text 0 comes from column 1
                // and text 4, the flow's name, from column 5.
                for (int c = 0; c < 5; ++c)
                    flow.texts[c] = column(read, c + 1);
                m_flows.push_back(std::move(flow));
            }
        });
        // Must follow the read of the flows, since each link is put under its flow through the
        // index. The query reaches the links through the flows of the same Viewpoint, so their
        // numbers are in the index; an unknown number would fall back to place 0.
        withStatement(tables.storedLinks, [&](sqlite3_stmt* read) {
            sqlite3_bind_int64(read, 1, viewpoint);
            while (sqlite3_step(read) == SQLITE_ROW)
                m_flows[size_t(index.value(sqlite3_column_int64(read, 0)))].dataflows.push_back(
                    sqlite3_column_int64(read, 1));
        });
        // Stays null where the table set has no such statement, and run() then goes straight to
        // the flows.
        if (tables.deleteLinks)
            m_deleteLinks = prepare(tables.deleteLinks);
        m_deleteFlows = prepare(tables.deleteFlows);
        m_insertFlow = prepare(tables.insertFlow);
        m_insertLink = prepare(tables.insertLink);
    }
    // sqlite3_finalize() does nothing with a null, so m_deleteLinks needs no test here.
    ~RebuildFloor() {
        for (sqlite3_stmt* statement : {m_deleteLinks, m_deleteFlows, m_insertFlow, m_insertLink})
            sqlite3_finalize(statement);
    }
    // A copy would own the same four statements and finalize them a second time.
    RebuildFloor(const RebuildFloor&) = delete;
    RebuildFloor& operator=(const RebuildFloor&) = delete;

    // Returns the number of pairs read.
    int run() {
        // Takes the write lock at the start rather than at the first delete. All the changes up to
        // the COMMIT share one transaction, so the floor pays for a single commit, however many
        // flows it writes.
        benchSupport::bareExec(m_handle, "BEGIN IMMEDIATE");
        // Links first, then flows. The value stays bound after the reset in step(), and is simply
        // bound again in the next run.
        for (sqlite3_stmt* statement : {m_deleteLinks, m_deleteFlows}) {
            if (statement) {
                sqlite3_bind_int64(statement, 1, m_viewpoint);
                step(statement);
            }
        }
        // Runs inside the transaction, after the deletes. Neither pair query looks at the flow
        // tables, so their being empty now does not change the result.
        const int pairs = m_pairs.run();
        for (const StoredFlow& flow : m_flows) {
            for (int c = 0; c < 5; ++c) {
                // A null array stands for a stored NULL, while an empty text is bound as an empty
                // text; isEmpty() would turn both into NULL. SQLite gets the texts without a copy,
                // which holds because m_flows is not changed between the binding and the step.
                if (flow.texts[c].isNull())
                    sqlite3_bind_null(m_insertFlow, c + 1);
                else
                    sqlite3_bind_text(m_insertFlow, c + 1, flow.texts[c].constData(),
                                      int(flow.texts[c].size()), SQLITE_STATIC);
            }
            sqlite3_bind_int64(m_insertFlow, 6, m_viewpoint);
            step(m_insertFlow);
            // Read before the links are inserted, since an insert into the link table may change
            // the connection's last rowid. The numbers in the snapshot cannot be used here, as the
            // flow has just been given a new one.
            const sqlite3_int64 id = sqlite3_last_insert_rowid(m_handle);
            for (const qint64 dataflow : flow.dataflows) {
                sqlite3_bind_int64(m_insertLink, 1, id);
                sqlite3_bind_int64(m_insertLink, 2, dataflow);
                step(m_insertLink);
            }
        }
        // The commit is part of the timed floor, because the program's own rebuild has to commit
        // as well.
        benchSupport::bareExec(m_handle, "COMMIT");
        // Comes after the commit, as a naming window first rebuilds its flows and then lists them.
        // The rows read here are not added to the result.
        if (m_shown)
            m_shown->run();
        return pairs;
    }

private:
    struct StoredFlow {
        // Text 0 to 3 are the source's identifier and name and the target's identifier and name;
        // text 4 is the flow's name. All five are kept as text, whatever type the column has.
        QByteArray texts[5]; // the locations and the name; a Null stays null
        std::vector<qint64> dataflows;
    };

    // The type is asked before the text, as sqlite3_column_text() may convert the value and make a
    // later answer about its type useless. The length is asked after the text, so that it belongs
    // to the converted value. The bytes are copied, since SQLite's pointer is valid just until the
    // next step.
    static QByteArray column(sqlite3_stmt* read, int c) {
        if (sqlite3_column_type(read, c) == SQLITE_NULL)
            return {};
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read, c));
        return QByteArray(text ? text : "", sqlite3_column_bytes(read, c));
    }
    sqlite3_stmt* prepare(const char* sql) {
        // The persistent flag tells SQLite that the statement will be kept and used many times.
        // The caller has to finalize the result: withStatement() does so for the two reads of the
        // snapshot, the destructor for the statements of run().
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(m_handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error(std::string("bare SQLite: ") + sqlite3_errmsg(m_handle) + " in: " + sql);
        return statement;
    }
    // For a statement needed once. It is gone again before the constructor goes on, so no read
    // stays open on the connection when run() begins its transaction.
    template <class F> void withStatement(const char* sql, F&& f) {
        sqlite3_stmt* statement = prepare(sql);
        f(statement);
        sqlite3_finalize(statement);
    }
    // For statements that return no rows: SQLITE_ROW would count as a failure too. The reset comes
    // before the test, so that the statement can be bound again for the next flow. After a failed
    // step sqlite3_reset() reports the same error, so the message still fits.
    void step(sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(std::string("bare SQLite: ") + sqlite3_errmsg(m_handle));
    }

    sqlite3* m_handle;
    qint64 m_viewpoint;
    Floor m_pairs;
    std::unique_ptr<Floor> m_shown;
    // Filled by the constructor and just read by run(), so the bound pointers into its texts stay
    // valid and the runs write equal content.
    std::vector<StoredFlow> m_flows;
    sqlite3_stmt* m_deleteLinks = nullptr;
    sqlite3_stmt* m_deleteFlows = nullptr;
    sqlite3_stmt* m_insertFlow = nullptr;
    sqlite3_stmt* m_insertLink = nullptr;
};

// The base Viewpoint's Functions and Data Stores with their names: the Duplicates step's lists.
const char* const duplicatesFloor =
    "SELECT r.functionID, f.name FROM RelationArchitectureFunction r LEFT JOIN Function f ON f.functionID "
    "= r.functionID WHERE r.architectureSubsetID = ?1 UNION ALL SELECT r.datastoreID, d.name FROM "
    "RelationArchitectureDatastore r LEFT JOIN Datastore d ON d.datastoreID = r.datastoreID WHERE "
    "r.architectureSubsetID = ?1";

// The rows that each report writes, by its key.
const char* reportFloor(const QString& key) {
    // A static list of literals, so the pointer returned stays valid. FassAll joins six reads and
    // fills the shorter ones with NULL up to seven columns, because UNION ALL needs equal numbers.
    // The reads of unselected flows use UNION for their inner list, so that a flow between two
    // selected elements is counted once.
    static const QList<std::pair<const char*, const char*>> floors = {
        {"FassSelectedUN", "SELECT u.userNeedID, u.description FROM RelationArchitectureUserNeed r JOIN "
                           "UserNeed u ON u.userNeedID = r.userNeedID WHERE r.architectureSubsetID = ?1"},
        {"FassSelectedFunctions",
         "SELECT f.functionID, f.name, f.description FROM RelationArchitectureFunction r JOIN Function f ON "
         "f.functionID = r.functionID WHERE r.architectureSubsetID = ?1"},
        {"FassSelectedDatastores",
         "SELECT d.datastoreID, d.name, d.description FROM RelationArchitectureDatastore r JOIN Datastore d "
         "ON d.datastoreID = r.datastoreID WHERE r.architectureSubsetID = ?1"},
        {"FassSelectedDataflows",
         "SELECT d.dataflowID, d.name, d.description, d.parentID, d.parentType, d.targetID, d.targetType "
         "FROM RelationArchitectureDataflow r JOIN Dataflow d ON d.dataflowID = r.dataflowID WHERE "
         "r.architectureSubsetID = ?1"},
        {"FassSelectedTerminatorsAndActors",
         "SELECT a.actorID, a.name, a.description FROM RelationArchitectureActor r JOIN Actor a ON a.actorID "
         "= r.actorID WHERE r.architectureSubsetID = ?1 UNION ALL SELECT t.terminatorID, t.name, "
         "t.description FROM RelationArchitectureTerminator r JOIN Terminator t ON t.terminatorID = "
         "r.terminatorID WHERE r.architectureSubsetID = ?1"},
        {"FassAll",
         "SELECT u.userNeedID, u.description, NULL, NULL, NULL, NULL, NULL FROM RelationArchitectureUserNeed "
         "r JOIN UserNeed u ON u.userNeedID = r.userNeedID WHERE r.architectureSubsetID = ?1 UNION ALL "
         "SELECT f.functionID, f.name, f.description, NULL, NULL, NULL, NULL FROM "
         "RelationArchitectureFunction r JOIN Function f ON f.functionID = r.functionID WHERE "
         "r.architectureSubsetID = ?1 UNION ALL SELECT d.datastoreID, d.name, d.description, NULL, NULL, "
         "NULL, NULL FROM RelationArchitectureDatastore r JOIN Datastore d ON d.datastoreID = r.datastoreID "
         "WHERE r.architectureSubsetID = ?1 UNION ALL SELECT d.dataflowID, d.name, d.description, "
         "d.parentID, d.parentType, d.targetID, d.targetType FROM RelationArchitectureDataflow r JOIN "
         "Dataflow d ON d.dataflowID = r.dataflowID WHERE r.architectureSubsetID = ?1 UNION ALL SELECT "
         "a.actorID, a.name, a.description, NULL, NULL, NULL, NULL FROM RelationArchitectureActor r JOIN "
         "Actor a ON a.actorID = r.actorID WHERE r.architectureSubsetID = ?1 UNION ALL SELECT "
         "t.terminatorID, t.name, t.description, NULL, NULL, NULL, NULL FROM RelationArchitectureTerminator "
         "r JOIN Terminator t ON t.terminatorID = r.terminatorID WHERE r.architectureSubsetID = ?1"},
        {"FassUnselectedDataflowsOfSelectedFunctions",
         "SELECT d.dataflowID, d.name, d.parentID, d.targetID FROM Dataflow d WHERE d.dataflowID IN (SELECT "
         "x.dataflowID FROM RelationArchitectureFunction f JOIN Dataflow x ON x.parentID = f.functionID "
         "WHERE f.architectureSubsetID = ?1 UNION SELECT x.dataflowID FROM RelationArchitectureFunction f "
         "JOIN Dataflow x ON x.targetID = f.functionID WHERE f.architectureSubsetID = ?1) AND d.dataflowID "
         "NOT IN (SELECT dataflowID FROM RelationArchitectureDataflow WHERE architectureSubsetID = ?1)"},
        {"FassUnselectedDataflowsOfSelectedDatastores",
         "SELECT d.dataflowID, d.name, d.parentID, d.targetID FROM Dataflow d WHERE d.dataflowID IN (SELECT "
         "x.dataflowID FROM RelationArchitectureDatastore s JOIN Dataflow x ON x.parentID = s.datastoreID "
         "WHERE s.architectureSubsetID = ?1 UNION SELECT x.dataflowID FROM RelationArchitectureDatastore s "
         "JOIN Dataflow x ON x.targetID = s.datastoreID WHERE s.architectureSubsetID = ?1) AND d.dataflowID "
         "NOT IN (SELECT dataflowID FROM RelationArchitectureDataflow WHERE architectureSubsetID = ?1)"},
        {"PassFunctions",
         "SELECT s.name, m.name, f.functionID, f.name FROM RelationArchitectureFunction e JOIN Function f ON "
         "f.functionID = e.functionID JOIN RelationSubsystemElement r ON r.elementID = e.functionID JOIN "
         "SubSystem s ON s.subsystemID = r.subsystemID AND s.physicalSystemID = ?2 LEFT JOIN "
         "RelationModuleElement rm ON rm.elementID = r.elementID LEFT JOIN Module m ON m.moduleID = "
         "rm.moduleID AND m.subsystemID = s.subsystemID WHERE e.architectureSubsetID = ?1"},
        {"PassDatastores",
         "SELECT s.name, m.name, d.datastoreID, d.name FROM RelationArchitectureDatastore e JOIN Datastore d "
         "ON d.datastoreID = e.datastoreID JOIN RelationSubsystemElement r ON r.elementID = e.datastoreID "
         "JOIN SubSystem s ON s.subsystemID = r.subsystemID AND s.physicalSystemID = ?2 LEFT JOIN "
         "RelationModuleElement rm ON rm.elementID = r.elementID LEFT JOIN Module m ON m.moduleID = "
         "rm.moduleID AND m.subsystemID = s.subsystemID WHERE e.architectureSubsetID = ?1"},
        {"PassDataflows",
         "SELECT p.pdName, p.parentLocationName, p.targetLocationName, d.name FROM PhysicalDataflow p JOIN "
         "RelationDataflowPhysicalDataflow r ON r.physicalDataflowID = p.physicalDataflowID JOIN Dataflow d "
         "ON d.dataflowID = r.dataflowID WHERE p.physicalSystemID = ?2"},
        {"OrgFunctions",
         "SELECT o.name, f.functionID, f.name FROM RelationOrganisationElement r JOIN Organisation o ON "
         "o.organisationID = r.organisationID AND o.organisationSystemID = ?3 JOIN Function f ON "
         "f.functionID "
         "= r.elementID"},
        {"OrgDatastores",
         "SELECT o.name, d.datastoreID, d.name FROM RelationOrganisationElement r JOIN Organisation o ON "
         "o.organisationID = r.organisationID AND o.organisationSystemID = ?3 JOIN Datastore d ON "
         "d.datastoreID = r.elementID"},
        {"OrgDataflows",
         "SELECT p.pdName, p.parentLocationName, p.targetLocationName, d.name FROM OrganisationDataflow p "
         "JOIN "
         "RelationDataflowOrganisationDataflow r ON r.organisationDataflowID = p.organisationDataflowID JOIN "
         "Dataflow d ON d.dataflowID = r.dataflowID WHERE p.organisationSystemID = ?3"},
    };
    // A walk through fifteen or so entries happens once per benchmark, outside the timed loop, so
    // it needs no index. Letter case is ignored in the key.
    for (const auto& [name, sql] : floors) {
        if (key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return sql;
    }
    // A report added with a writer but without an entry above stops here with its key in the
    // message, instead of being measured without a floor.
    throw std::runtime_error("no floor for the report " + key.toStdString());
}

// ---------------------------------------------------------------------------------------------
// Openings

struct Opening {
    // The middle part of the benchmark's name, between the scale and "open.window". The other
    // benchmarks of the same step use the same subject.
    QString subject;
    // Kept as a function, so that listing the openings creates no window; it is called inside the
    // timed action and so includes the making of the window.
    std::function<void()> open; // instance()->initForm()
    QString windowName;
    // Owns its text, so the copy of the Opening captured by the benchmark does not depend on the
    // list that it came from. Where rebuilds is set, this is the query of the pairs and not that
    // of the flows shown.
    QByteArray floor;
    const FlowTables* rebuilds = nullptr; // a naming window, whose floor rebuilds its flows
};

// Returned by value and built anew for each scale. Two entries, PassDataflows and OrgDataflows,
// carry a table set, because their windows write on opening; the other eight have a plain read as
// their floor.
QList<Opening> openings() {
    return {
        {QStringLiteral("PassSubSystems"), [] { frmPassOverviewSubSys::instance()->initForm(); },
         frmPassOverviewSubSys::windowName(),
         "SELECT subsystemID, physicalSystemID, name, location FROM SubSystem WHERE physicalSystemID = ?2"},
        {QStringLiteral("PassAllocSubSys"), [] { frmPassOvwAllocSubSys::instance()->initForm(); },
         frmPassOvwAllocSubSys::windowName(), subSystemAllocationFloor()},
        {QStringLiteral("PassDuplicates"), [] { frmPassAllocateDuplicates::instance()->initForm(); },
         frmPassAllocateDuplicates::windowName(), duplicatesFloor},
        {QStringLiteral("PassModules"), [] { frmPassOvwModules::instance()->initForm(); },
         frmPassOvwModules::windowName(), modulesFloor},
        {QStringLiteral("PassAllocModules"), [] { frmOvwAllocModules::instance()->initForm(); },
         frmOvwAllocModules::windowName(), moduleAllocationFloor},
        {QStringLiteral("PassDataflows"), [] { frmPassNamingPhysDF::instance()->initForm(); },
         frmPassNamingPhysDF::windowName(), physicalRebuildFloor, &physicalFlowTables},
        {QStringLiteral("OrgOrganisations"), [] { frmOrgDefineOrganisations::instance()->initForm(); },
         frmOrgDefineOrganisations::windowName(),
         "SELECT organisationID, organisationSystemID, name, additionalComments FROM Organisation WHERE "
         "organisationSystemID = ?3"},
        {QStringLiteral("OrgAllocation"), [] { frmOrgAllocToOrganisations::instance()->initForm(); },
         frmOrgAllocToOrganisations::windowName(), organisationAllocationFloor()},
        {QStringLiteral("OrgDuplicates"), [] { frmOrgAllocateDuplicates::instance()->initForm(); },
         frmOrgAllocateDuplicates::windowName(), duplicatesFloor},
        {QStringLiteral("OrgDataflows"), [] { frmOrgNamingOrgDF::instance()->initForm(); },
         frmOrgNamingOrgDF::windowName(), organisationRebuildFloor, &organisationFlowTables},
    };
}

// Visibility is tested as well as the name, since a window that was closed may still exist as a
// hidden object. Returns null if none matches. The pointer is good until the window is closed and
// its deferred delete delivered.
viewpointWizardWindow* openWizardWindow(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        for (auto* window : widget->findChildren<viewpointWizardWindow*>()) {
            if (window->objectName() == name && window->isVisible())
                return window;
        }
    }
    return nullptr;
}

// The lambda copies the Opening and the pointer to the scale, because it runs long after the loop
// that registers it has ended. The name comes out as, for example, large/PassModules/open.window.
void registerOpening(const Opening& o, const Scale* scale) {
    benchSupport::registerBenchmark(
        scale->name + u'/' + o.subject + QStringLiteral("/open.window"), iterationsFor(*scale, 5, 15),
        [=](benchmark::State& state) {
            // This and the preparation of the floors happen once per run, before the loop, so
            // neither the lookup nor SQLite's parsing of the SQL is in a figure.
            const Viewpoints v = viewpointsOf(*scale);
            const QStringList p = params(v);
            Floor read(scale->bare, o.floor.constData(), p);
            std::unique_ptr<RebuildFloor> rebuild;
            // The table set also decides which number the floor rewrites and which list it reads
            // afterwards. Passing the wrong one would delete the flows of no Viewpoint or of
            // another one, as both kinds are plain numbers.
            if (o.rebuilds)
                rebuild = std::make_unique<RebuildFloor>(
                    scale->bare, *o.rebuilds, o.rebuilds == &physicalFlowTables ? v.pass : v.org,
                    o.floor.constData(), p,
                    o.rebuilds == &physicalFlowTables ? physicalFlowsFloor : organisationFlowsFloor);
            auto floor = [&] { return rebuild ? rebuild->run() : read.run(); };
            Measure m(state, scale->name, o.subject, QStringLiteral("open.window"), Kind::Action);
            for (auto _ : state) {
                // The state is set and the last iteration's window closed before the timing
                // starts, so that the action covers the whole opening and not the bringing forward
                // of a window already there.
                makeCurrent(*scale, v);
                closeWizardWindows();
                m.action([&] {
                    o.open();
                    untilIdle();
                });
                // Tested after the action and before the floor, so that an opening which did
                // nothing ends the benchmark with an error instead of giving a very good figure.
                if (!openWizardWindow(o.windowName)) {
                    state.SkipWithError("the window did not open");
                    return;
                }
                // Follows the action in the same iteration, so both work on the same state of the
                // database. For a naming window it also writes the flows of the snapshot back,
                // which the next opening then finds.
                m.floor(floor);
            }
            closeWizardWindows();
        });
}

// ---------------------------------------------------------------------------------------------
// Edits

// The grid of an open window by its objectName.
QTableWidget* gridOf(const QString& window, const QString& grid) {
    // Gives null both when the window is not open and when it has no table of that name, so that
    // callers need one test for the two.
    viewpointWizardWindow* w = openWizardWindow(window);
    return w ? w->findChild<QTableWidget*>(grid) : nullptr;
}

// Modify on the first row of a list step, answered with OK as it stands: the row is written again
// and the grid filled again.
void registerListModify(const QString& subject, const Scale* scale, std::function<void()> open,
                        const QString& windowName, const char* floor) {
    // The window is opened once, before the loop, and stays open for all iterations: just the
    // click, the dialog's answer and the refill are timed.
    benchSupport::registerBenchmark(
        scale->name + u'/' + subject + QStringLiteral("/modify.window"), iterationsFor(*scale, 10, 20),
        [=](benchmark::State& state) {
            const Viewpoints v = viewpointsOf(*scale);
            const QStringList p = params(v);
            makeCurrent(*scale, v);
            closeWizardWindows();
            open();
            untilIdle();
            viewpointWizardWindow* window = openWizardWindow(windowName);
            // Searched by type without a name, so this takes the first table found in the window.
            // A step with a second table would need a name here, as registerPaste() uses one.
            QTableWidget* grid = window ? window->findChild<QTableWidget*>() : nullptr;
            auto* modify = window ? window->findChild<QPushButton*>(QStringLiteral("btnModify")) : nullptr;
            // An empty list has no current row to modify, so the dialog would not come and the
            // figure would mean nothing.
            if (!grid || !modify || grid->rowCount() == 0) {
                state.SkipWithError("no row to modify");
                return;
            }
            Floor read(scale->bare, floor, p);
            Measure m(state, scale->name, subject, QStringLiteral("modify.window"), Kind::Action);
            for (auto _ : state) {
                // Set again in each iteration, outside the timing, because filling the grid anew
                // may lose the current cell. The last column is chosen, and the row is what
                // counts.
                grid->setCurrentCell(0, grid->columnCount() - 1);
                // Has to stand before the action: the click blocks in the dialog's own event loop,
                // and the answer must already be waiting there. The dialog's time is thus part of
                // the figure.
                okWhenDialogShows();
                m.action([&] {
                    modify->click();
                    untilIdle();
                });
                m.floor([&] { return read.run(); });
            }
            closeWizardWindows();
        });
}

// A location copied from one row and pasted into the next 1,000 rows of elements that stand at one
// place only, one Ctrl+V after the other, as a user pastes down the grid; every other iteration
// pastes the other location back. The floor writes the same 1,000 rows, one transaction each.
void registerPaste(const QString& subject, const Scale* scale, std::function<void()> open,
                   const QString& windowName, const char* relation, const char* locationKey) {
    benchSupport::registerBenchmark(
        scale->name + u'/' + subject + QStringLiteral("/paste1000.window"), iterationsFor(*scale, 3, 10),
        [=](benchmark::State& state) {
            const Viewpoints v = viewpointsOf(*scale);
            makeCurrent(*scale, v);
            closeWizardWindows();
            open();
            untilIdle();
            QTableWidget* grid = gridOf(windowName, QStringLiteral("dbgFunc"));
            // qobject_cast passes a null through, so the one test below covers a window that is
            // not open, a missing grid and a grid of another class.
            auto* allocationGridOf = qobject_cast<allocationGrid*>(grid);
            if (!allocationGridOf) {
                state.SkipWithError("no Functions grid");
                return;
            }
            // Elements shown once, so that a paste moves their one pair.
            QHash<QString, int> shown;
            // Counts the rows of each element first, because an element with a second row further
            // down can be told just after the whole grid has been seen.
            for (int row = 0; row < grid->rowCount(); ++row)
                ++shown[allocationGridOf->elementId(row)];
            // Collects up to 1,002 rows: the 1,000 targets and the two sources. Rows without a
            // location are left out, since a paste there would add a pair rather than move one,
            // and the UPDATE of the floor could not stand for it.
            QList<int> rows;
            for (int row = 0; row < grid->rowCount() && rows.size() < kPasted + 2; ++row) {
                if (shown.value(allocationGridOf->elementId(row)) == 1 &&
                    allocationGridOf->cellAt(row).allocated())
                    rows.append(row);
            }
            // Three is the least that leaves a target after two sources have been taken away.
            if (rows.size() < 3) {
                state.SkipWithError("too few rows to paste into");
                return;
            }
            // Two sources of different locations.
            int sourceA = rows.first();
            // Stays -1 if all the rows collected have the same location. Each iteration then
            // copies from sourceA, and the pastes repeat a location that is already there.
            int sourceB = -1;
            for (int row : std::as_const(rows)) {
                if (allocationGridOf->cellAt(row).locationId !=
                    allocationGridOf->cellAt(sourceA).locationId) {
                    sourceB = row;
                    break;
                }
            }
            // The sources are left out so that they keep their locations through all iterations; a
            // paste over one would make both the same. With 1,002 rows and two sources exactly
            // 1,000 targets remain, and with 40 rows it is 38.
            QList<int> targets;
            for (int row : std::as_const(rows)) {
                if (row != sourceA && row != sourceB && targets.size() < kPasted)
                    targets.append(row);
            }
            // The row is found by its element and the location just pasted, and the same location
            // is written again. The floor so touches the rows that the pastes wrote and leaves the
            // allocation as the grid shows it, which the next iteration relies on.
            const QString sql = QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE elementID = ?2 AND %2 = ?1")
                                    .arg(QLatin1String(relation), QLatin1String(locationKey));
            const QByteArray floorSql = sql.toUtf8();
            benchSupport::PreparedRead update(scale->bare, floorSql.constData());
            Measure m(state, scale->name, subject, QStringLiteral("paste1000.window"), Kind::Action);
            // Reports the targets actually found, so that a small architecture is not counted as
            // 1,000 rows.
            m.setRows(int(targets.size()));
            bool useA = true;
            for (auto _ : state) {
                // The sources take turns: A in the first iteration, B in the second, A in the
                // third. The targets then stand at the other location when the next round begins,
                // so from the second round on the pastes change them.
                const int source = useA || sourceB < 0 ? sourceA : sourceB;
                useA = !useA;
                // The copy is made outside the timing, as the user copies once and then pastes
                // many times. It is finished with untilIdle(), so that none of its work runs into
                // the first paste.
                grid->setFocus();
                grid->setCurrentCell(source, 1);
                pressKey(grid, Qt::Key_C, Qt::ControlModifier);
                untilIdle();
                // Noted before the pastes, as the expected result for the check and as the value
                // that the floor writes.
                const QString location = allocationGridOf->cellAt(source).locationId;
                m.action([&] {
                    for (int row : std::as_const(targets)) {
                        grid->setCurrentCell(row, 1);
                        pressKey(grid, Qt::Key_V, Qt::ControlModifier);
                        // Waits after each paste and not once at the end. A user sees the grid
                        // settle between two pastes, and events from many pastes could otherwise
                        // be merged into less work.
                        untilIdle();
                    }
                });
                // The last target is looked at, since it shows that the pastes went on to the end
                // of the list.
                if (allocationGridOf->cellAt(targets.last()).locationId != location) {
                    state.SkipWithError("the paste did not reach the grid");
                    return;
                }
                // The pairs are put together before the floor starts, in the order of the
                // parameters: the location for ?1, the element for ?2. Building the strings is not
                // SQLite work and would make the floor too high.
                QList<QStringList> written;
                for (int row : std::as_const(targets))
                    written.append({location, allocationGridOf->elementId(row)});
                // Each paste is a change of its own: one row written and committed.
                m.floor([&] {
                    // BEGIN and COMMIT stand inside the loop, so 1,000 targets cost 1,000 commits,
                    // as they do when a user pastes row by row. One transaction around the loop
                    // would give a much lower floor.
                    for (const QStringList& one : std::as_const(written)) {
                        sqlite3_exec(scale->bare, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                        update.run(one);
                        sqlite3_exec(scale->bare, "COMMIT", nullptr, nullptr, nullptr);
                    }
                    return int(written.size());
                });
            }
            closeWizardWindows();
        });
}

// One Ctrl+V into the allocation to Modules: the stored availability query and the write. The
// Module pasted is always the other one of two rows of the same Sub-system, so every paste writes.
void registerModulePaste(const Scale* scale) {
    benchSupport::registerBenchmark(
        scale->name + QStringLiteral("/PassAllocModules/paste.window"), iterationsFor(*scale, 20, 30),
        [=](benchmark::State& state) {
            const Viewpoints v = viewpointsOf(*scale);
            makeCurrent(*scale, v);
            closeWizardWindows();
            frmOvwAllocModules::instance()->initForm();
            untilIdle();
            viewpointWizardWindow* window = openWizardWindow(frmOvwAllocModules::windowName());
            auto* grid = window ? window->findChild<allocationGrid*>() : nullptr;
            // Two sources and a target are needed, so fewer than three rows cannot do.
            if (!grid || grid->rowCount() < 3) {
                state.SkipWithError("no rows");
                return;
            }
            // Three rows of one Sub-system: two sources in different Modules and the target.
            int sourceA = -1, sourceB = -1, target = -1;
            // Row 0 is taken as the first source, and its Sub-system decides where the other two
            // rows are looked for. Another Sub-system is not tried if this one does not have them.
            const allocation::ElementRow first = grid->rowAt(0);
            for (int row = 1; row < grid->rowCount() && target < 0; ++row) {
                const allocation::ElementRow r = grid->rowAt(row);
                // A Module belongs to one Sub-system, so a row of another group could not take it.
                // A row without a Module has nothing to copy and would make the first paste differ
                // from the later ones.
                if (r.group != first.group || !r.cell.allocated())
                    continue;
                // Rows in the first row's Module are passed over until a different one is found;
                // the next suitable row after it becomes the target, whatever its Module. With
                // rows 0 to 3 in M1, M1, M2, M1, row 2 is the second source and row 3 the target.
                if (sourceB < 0 && r.cell.locationId != first.cell.locationId)
                    sourceB = row;
                else if (sourceB >= 0)
                    target = row;
            }
            sourceA = 0;
            // The loop did not look at row 0 itself, so whether it has a Module is tested here.
            if (!first.cell.allocated() || sourceB < 0 || target < 0) {
                state.SkipWithError("no three rows of one Sub-system in two Modules");
                return;
            }
            // Read once, since the pastes change the target's Module and not its element.
            const QString elementId = grid->elementId(target);
            const QByteArray floorSql =
                "SELECT moduleID FROM RelationModuleElement WHERE elementID = ?1 UNION ALL SELECT moduleID "
                "FROM Module WHERE moduleID = ?2";
            benchSupport::PreparedRead read(scale->bare, floorSql.constData());
            Measure m(state, scale->name, QStringLiteral("PassAllocModules"), QStringLiteral("paste.window"),
                      Kind::Action);
            for (auto _ : state) {
                // Takes the source whose Module the target does not have. A target in M1 gets M2
                // from the second source, then M1 from the first, and so on, which leaves each
                // paste something to change.
                const bool fromA = grid->cellAt(target).locationId != grid->cellAt(sourceA).locationId;
                const int source = fromA ? sourceA : sourceB;
                // Kept for the check after the paste, where the target's cell must show this
                // Module.
                const QString module = grid->cellAt(source).locationId;
                grid->setFocus();
                grid->setCurrentCell(source, 1);
                pressKey(grid, Qt::Key_C, Qt::ControlModifier);
                untilIdle();
                m.action([&] {
                    grid->setCurrentCell(target, 1);
                    pressKey(grid, Qt::Key_V, Qt::ControlModifier);
                    untilIdle();
                });
                // A paste that was refused, for instance because the Module was not available for
                // the element, leaves the old value in the cell and ends the benchmark here.
                if (grid->cellAt(target).locationId != module) {
                    state.SkipWithError("the paste did not reach the grid");
                    return;
                }
                m.floor([&] { return read.run({elementId, module}); });
            }
            closeWizardWindows();
        });
}

// A click on a flow: the Data Flows that it carries.
void registerFlowClick(const QString& subject, const Scale* scale, std::function<void()> open,
                       const QString& windowName, const char* floor) {
    benchSupport::registerBenchmark(
        scale->name + u'/' + subject + QStringLiteral("/click.window"), iterationsFor(*scale, 20, 30),
        [=](benchmark::State& state) {
            const Viewpoints v = viewpointsOf(*scale);
            makeCurrent(*scale, v);
            closeWizardWindows();
            open();
            untilIdle();
            viewpointWizardWindow* window = openWizardWindow(windowName);
            QTableWidget* grid = window ? window->findChild<QTableWidget*>() : nullptr;
            // With a single flow each click would land on the row that is already current.
            if (!grid || grid->rowCount() < 2) {
                state.SkipWithError("no flows");
                return;
            }
            benchSupport::PreparedRead read(scale->bare, floor);
            Measure m(state, scale->name, subject, QStringLiteral("click.window"), Kind::Action);
            int row = 0;
            for (auto _ : state) {
                // Steps of seven spread the clicks over the list instead of going to the
                // neighbour. With 10 rows the order is 7, 4, 1, 8, 5, 2, 9, 6, 3, 0, so all rows
                // are reached before one is repeated.
                row = (row + 7) % grid->rowCount();
                // Column 1 holds the flow's number as text, which the floor binds as ?1 and its
                // SQL casts to an integer. It is read before the click, outside the timing.
                const QString flowId = grid->item(row, 1) ? grid->item(row, 1)->text() : QString();
                m.action([&] {
                    // Moving the current cell from code does not emit cellClicked, so the signal
                    // is emitted by hand afterwards. Both together stand for a mouse click, whose
                    // handlers may listen to either of them.
                    grid->setCurrentCell(row, 2);
                    Q_EMIT grid->cellClicked(row, 2);
                    untilIdle();
                });
                m.floor([&] { return read.run({flowId}); });
            }
            closeWizardWindows();
        });
}

// ---------------------------------------------------------------------------------------------
// Logic

void registerLogic(const Scale* scale) {
    const QString prefix = scale->name + u'/';
    // The fill of both allocation grids, without the widgets.
    for (const bool physical : {true, false}) {
        // The same subjects as the openings of these grids, so that the fill without widgets can
        // be set beside the whole opening. The difference between the two is the cost of the
        // window.
        const QString subject =
            physical ? QStringLiteral("PassAllocSubSys") : QStringLiteral("OrgAllocation");
        benchSupport::registerBenchmark(
            prefix + subject + QStringLiteral("/fill.logic"), iterationsFor(*scale, 10, 30),
            [=](benchmark::State& state) {
                const Viewpoints v = viewpointsOf(*scale);
                const QStringList p = params(v);
                makeCurrent(*scale, v);
                // The Floor keeps the parameters that it needs: the first two for Sub-systems, all
                // three for Organisations.
                Floor floor(
                    scale->bare,
                    (physical ? subSystemAllocationFloor() : organisationAllocationFloor()).constData(), p);
                Measure m(state, scale->name, subject, QStringLiteral("fill.logic"), Kind::Logic);
                for (auto _ : state) {
                    int rows = 0;
                    m.action([&] {
                        // Made anew inside the action, so that whatever the constructor reads is
                        // timed too. Taken out of the loop, it could hand back rows that it had
                        // read before.
                        const allocation::AllocationStep step(
                            physical ? allocation::subSystems() : organisationAllocation::organisations(),
                            physical ? v.pass : v.org, v.base);
                        rows = int(step.allRows().size());
                    });
                    // Keeps the compiler from dropping the count as unused, and the work behind it
                    // with it.
                    benchmark::DoNotOptimize(rows);
                    m.floor([&] { return floor.run(); });
                }
            });
    }
    // The rebuilds as the flow-naming steps run them: rebuilt and named as one change.
    benchSupport::registerBenchmark(
        prefix + QStringLiteral("PassDataflows/rebuild.logic"), iterationsFor(*scale, 5, 15),
        [=](benchmark::State& state) {
            const Viewpoints v = viewpointsOf(*scale);
            const QStringList p = params(v);
            makeCurrent(*scale, v);
            // Constructed before the first rebuild, so its snapshot is what the database holds at
            // the start. No list of shown flows is passed, since the action shows no window; that
            // is the difference from the floor of the opening.
            RebuildFloor floor(scale->bare, physicalFlowTables, v.pass, physicalRebuildFloor, p);
            Measure m(state, scale->name, QStringLiteral("PassDataflows"), QStringLiteral("rebuild.logic"),
                      Kind::Logic);
            for (auto _ : state) {
                m.action([&] { physicalDataflows::refreshPhysicalDataflows(v.pass); });
                // Action and floor rewrite the same Viewpoint's flows in turn, so each finds a
                // full set to delete and does the same amount of work in each iteration.
                m.floor([&] { return floor.run(); });
            }
        });
    benchSupport::registerBenchmark(
        prefix + QStringLiteral("OrgDataflows/rebuild.logic"), iterationsFor(*scale, 5, 15),
        [=](benchmark::State& state) {
            const Viewpoints v = viewpointsOf(*scale);
            const QStringList p = params(v);
            makeCurrent(*scale, v);
            // Takes the Organisational Viewpoint's number together with its own table set and pair
            // query. The three belong together and must be changed together.
            RebuildFloor floor(scale->bare, organisationFlowTables, v.org, organisationRebuildFloor, p);
            Measure m(state, scale->name, QStringLiteral("OrgDataflows"), QStringLiteral("rebuild.logic"),
                      Kind::Logic);
            for (auto _ : state) {
                m.action([&] { organisationDataflows::refreshOrganisationDataflows(v.org); });
                m.floor([&] { return floor.run(); });
            }
        });
}

// ---------------------------------------------------------------------------------------------
// Reports and the export

void registerReports(const Scale* scale) {
    for (const frmRep::ReportKind& kind : frmRep::reportKinds()) {
        // A kind without a writer makes no file, so there is nothing to measure.
        if (!kind.writer)
            continue;
        // The key and the writer are copied into variables of their own, since the lambda is
        // called after this loop and should not reach back to its reference.
        const QString key = kind.key;
        const frmRep::Writer writer = kind.writer;
        benchSupport::registerBenchmark(scale->name + QStringLiteral("/Report/") + key,
                                        iterationsFor(*scale, 5, 20), [=](benchmark::State& state) {
                                            const Viewpoints v = viewpointsOf(*scale);
                                            const QStringList p = params(v);
                                            // Looked up when the benchmark runs. A key without a
                                            // floor therefore throws here and not while the
                                            // benchmarks are registered.
                                            Floor floor(scale->bare, reportFloor(key), p);
                                            const QString file = workFile(key + QStringLiteral(".csv"));
                                            Measure m(state, scale->name, QStringLiteral("Report"), key,
                                                      Kind::Action);
                                            for (auto _ : state) {
                                                makeCurrent(*scale, v);
                                                // Removed outside the timing, so that each iteration
                                                // creates its file rather than writing over the last
                                                // one.
                                                QFile::remove(file);
                                                bool written = false;
                                                reportWriter::FileFailure failure;
                                                m.action([&] { written = writer(file, &failure); });
                                                if (!written) {
                                                    state.SkipWithError("the report was not written");
                                                    return;
                                                }
                                                m.floor([&] { return floor.run(); });
                                            }
                                            // The file of the last iteration is still there, as
                                            // files are removed at the start of an iteration; the
                                            // size has to be read before the removal below.
                                            state.counters["bytes"] = double(QFileInfo(file).size());
                                            QFile::remove(file);
                                        });
    }
    // The largest reports against copying the same bytes from one file to another: the writer's speed
    // in bytes per second is at least a tenth of the copy's when the ratio is at most 10.
    for (const char* key : {"FassSelectedDataflows", "FassAll"}) {
        // A key that is not in the list of reports gives null, and the comparison is then left out
        // without an error.
        const frmRep::ReportKind* kind = frmRep::findReportKind(QString::fromLatin1(key));
        if (!kind || !kind->writer)
            continue;
        const frmRep::Writer writer = kind->writer;
        // The prefix keeps these figures apart from those of the same reports under "Report",
        // which are held against an SQLite read.
        const QString subject = QStringLiteral("Bytes:") + QString::fromLatin1(key);
        benchSupport::registerBenchmark(
            scale->name + u'/' + subject + QStringLiteral("/vs.copy"), iterationsFor(*scale, 5, 20),
            [=](benchmark::State& state) {
                const Viewpoints v = viewpointsOf(*scale);
                const QString file = workFile(QString::fromLatin1(key) + QStringLiteral("-bytes.csv"));
                const QString copy = workFile(QString::fromLatin1(key) + QStringLiteral("-copy.csv"));
                Measure m(state, scale->name, subject, QStringLiteral("vs.copy"), Kind::Action);
                qint64 bytes = 0;
                int lines = 0;
                for (auto _ : state) {
                    makeCurrent(*scale, v);
                    QFile::remove(file);
                    // The writer's result is not looked at here. The file was removed just before,
                    // so being able to open it shows that this iteration made it.
                    m.action([&] { writer(file, nullptr); });
                    QFile written(file);
                    if (!written.open(QIODevice::ReadOnly)) {
                        state.SkipWithError("the report was not written");
                        return;
                    }
                    // The bytes are read into memory before the floor starts, so that the floor
                    // times the creation, writing and closing of a file of the same size.
                    const QByteArray content = written.readAll();
                    written.close();
                    bytes = content.size();
                    // The floor returns its number of rows, and here the lines of the report take
                    // that place. They are counted outside the timing.
                    lines = int(content.count('\n'));
                    m.floor([&] {
                        QFile out(copy);
                        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
                        out.write(content);
                        out.close();
                        return lines;
                    });
                    QFile::remove(copy);
                }
                state.counters["bytes"] = double(bytes);
                QFile::remove(file);
            });
    }
    // The export of the current Functional Viewpoint and its Physical Viewpoints into a new file; its
    // floor is the copy of the database file that it starts from.
    benchSupport::registerBenchmark(
        scale->name + QStringLiteral("/Export/export.logic"), iterationsFor(*scale, 3, 10),
        [=](benchmark::State& state) {
            const Viewpoints v = viewpointsOf(*scale);
            const QString target = workFile(QStringLiteral("export.sqlite"));
            const QString floorCopy = workFile(QStringLiteral("export-floor.sqlite"));
            Measure m(state, scale->name, QStringLiteral("Export"), QStringLiteral("export.logic"),
                      Kind::Window);
            for (auto _ : state) {
                makeCurrent(*scale, v);
                // The export has to make a new file in each iteration, so the one from before is
                // taken away first.
                QFile::remove(target);
                exportCopy::Result result;
                m.action([&] { result = exportCopy::exportDatabase(target); });
                if (!result.exported) {
                    state.SkipWithError(("the export failed: " + result.message.toStdString()).c_str());
                    return;
                }
                // QFile::copy() fails on an existing file, so the old copy is removed first. The
                // result is 1 for the one file copied, or 0 if the copy failed.
                m.floor([&] {
                    QFile::remove(floorCopy);
                    return QFile::copy(scale->workingPath, floorCopy) ? 1 : 0;
                });
            }
            QFile::remove(target);
            QFile::remove(floorCopy);
        });
}

// Copies under a new suffix, as the Duplicates step's Add: the element, then two of its Data Flows.
// They join the base Viewpoint for good, so this runs after everything else has been measured.
void registerDuplicateCopy(const Scale* scale) {
    benchSupport::registerBenchmark(
        scale->name + QStringLiteral("/PassDuplicates/add.logic"), iterationsFor(*scale, 5, 10),
        [=](benchmark::State& state) {
            const Viewpoints v = viewpointsOf(*scale);
            makeCurrent(*scale, v);
            // Read before the loop, so the copies made in it are not in this list and the same
            // element is copied throughout.
            const QList<duplicateCopy::ListedElement> elements =
                duplicateCopy::elements(duplicateCopy::ElementKind::Function, v.base);
            if (elements.isEmpty()) {
                state.SkipWithError("no Function");
                return;
            }
            // The middle of the list, index 4 of 9, rather than an end. A list with one Function
            // gives index 0.
            const QString element = elements.at(elements.size() / 2).id;
            QList<qint64> flows;
            for (const auto& flow :
                 duplicateCopy::relatedDataflows(duplicateCopy::ElementKind::Function, element, v.base)) {
                // The first two related Data Flows are taken, or fewer if the element has no more;
                // an empty list is passed on as it is.
                if (flows.size() < 2)
                    flows.append(flow.dataflowID);
            }
            // The element's row and its Data Flows read, and one row written and committed.
            benchSupport::PreparedRead read(
                scale->bare,
                "SELECT f.functionID, f.name, NULL FROM Function f WHERE f.functionID = ?1 UNION ALL SELECT "
                "d.dataflowID, d.name, d.parentID FROM Dataflow d WHERE d.parentID = ?1 UNION ALL SELECT "
                "d.dataflowID, d.name, d.targetID FROM Dataflow d WHERE d.targetID = ?1");
            Measure m(state, scale->name, QStringLiteral("PassDuplicates"), QStringLiteral("add.logic"),
                      Kind::Action);
            // Counts the copies so that each gets a suffix of its own, Z1, Z2 and so on. The
            // copies stay in the Viewpoint, so a suffix used again would name elements that
            // already exist.
            int n = 0;
            for (auto _ : state) {
                const QString suffix = QStringLiteral("Z%1").arg(++n);
                // The element comes first and its Data Flows follow under the same suffix, because
                // the copied flows belong to the copied element.
                m.action([&] {
                    duplicateCopy::copyElement(duplicateCopy::ElementKind::Function, v.base, element, suffix);
                    duplicateCopy::copyDataflows(duplicateCopy::ElementKind::Function, v.base, element,
                                                 suffix, flows);
                });
                // The result adds the rows read to what the one-row commit returns.
                m.floor([&] {
                    return read.run({element}) + benchSupport::bareCommitOneRow(scale->bare, v.base);
                });
            }
        });
}

} // namespace

// Just registers: no window is opened and no floor prepared until the benchmarks run. The scales
// come one after the other with all their steps, and the copies wait for a loop of their own.
void registerSecondHalfBenchmarks() {
    for (const Scale* scale : benchSupport::scales()) {
        for (const Opening& o : openings())
            registerOpening(o, scale);
        registerListModify(
            QStringLiteral("PassSubSystems"), scale, [] { frmPassOverviewSubSys::instance()->initForm(); },
            frmPassOverviewSubSys::windowName(),
            "SELECT subsystemID, physicalSystemID, name, location FROM SubSystem WHERE physicalSystemID = "
            "?2");
        registerListModify(
            QStringLiteral("PassModules"), scale, [] { frmPassOvwModules::instance()->initForm(); },
            frmPassOvwModules::windowName(), modulesFloor);
        registerListModify(
            QStringLiteral("OrgOrganisations"), scale,
            [] { frmOrgDefineOrganisations::instance()->initForm(); },
            frmOrgDefineOrganisations::windowName(),
            "SELECT organisationID, organisationSystemID, name, additionalComments FROM Organisation WHERE "
            "organisationSystemID = ?3");
        // The relation and its key column go into the text of the floor's UPDATE, so they must be
        // the pair that this step's grid writes.
        registerPaste(
            QStringLiteral("PassAllocSubSys"), scale, [] { frmPassOvwAllocSubSys::instance()->initForm(); },
            frmPassOvwAllocSubSys::windowName(), "RelationSubsystemElement", "subsystemID");
        registerPaste(
            QStringLiteral("OrgAllocation"), scale,
            [] { frmOrgAllocToOrganisations::instance()->initForm(); },
            frmOrgAllocToOrganisations::windowName(), "RelationOrganisationElement", "organisationID");
        registerModulePaste(scale);
        // The number arrives as text from the grid's cell, and the cast makes it an integer before
        // it is compared with the key.
        const char* carried = "SELECT d.name FROM RelationDataflowPhysicalDataflow r JOIN Dataflow d ON "
                              "d.dataflowID = r.dataflowID WHERE r.physicalDataflowID = CAST(?1 AS INTEGER)";
        registerFlowClick(
            QStringLiteral("PassDataflows"), scale, [] { frmPassNamingPhysDF::instance()->initForm(); },
            frmPassNamingPhysDF::windowName(), carried);
        registerFlowClick(
            QStringLiteral("OrgDataflows"), scale, [] { frmOrgNamingOrgDF::instance()->initForm(); },
            frmOrgNamingOrgDF::windowName(),
            "SELECT d.name FROM RelationDataflowOrganisationDataflow r JOIN Dataflow d ON "
            "d.dataflowID = r.dataflowID WHERE r.organisationDataflowID = CAST(?1 AS INTEGER)");
        registerLogic(scale);
        registerReports(scale);
    }
    // A second loop rather than a call at the end of the first: benchmarks run in the order of
    // their registration, so both scales are measured in full before the first copy is added to a
    // base Viewpoint.
    for (const Scale* scale : benchSupport::scales())
        registerDuplicateCopy(scale);
}
