// Runs one writing action of the Physical and Organisational Viewpoints, the reports or the export on
// a database, through the program's own logic and without a window, so that a script can interrupt
// it (kill -9) or run it on a full disk and then look at what the database and the files hold:
//
//     tavik-fault-driver ACTION DATABASE [ARGUMENTS]
//
// Every message that the logic shows is printed ("message <icon>: text") and answered as a user
// going ahead would (Yes, OK). The clock stands still and chance counts up, so two runs of one action
// on one database write the same rows. Paste actions print each row that they wrote ("paste
// table|element|old|new"), so that a script can tell which rows a run had stored when it stopped.
// "action-start" and "action-end" lines give the times (ms since the start) between which the action
// runs, "first-write" the time of its first change to a row of the database. Exit codes: 0 done, 1 a failure
// (printed), 2 wrong usage, 3 the action was refused or failed with a message, 4 the action did not happen.
#include "data/Database.h"
#include "data/connection.h"
#include "data/dbError.h"
#include "data/sharedVars.h"
#include "organisational/allocation/organisationAllocation.h"
#include "organisational/dialogs/orgManagement.h"
#include "organisational/flows/organisationDataflows.h"
#include "organisational/organisations/organisationsStep.h"
#include "viewpointWizard/allocation/allocationStep.h"
#include "physical/dialogs/passManagement.h"
#include "viewpointWizard/duplicates/duplicateCopy.h"
#include "physical/flows/physicalDataflows.h"
#include "physical/modules/modulesStep.h"
#include "physical/modulesAllocation/moduleAllocation.h"
#include "physical/subsystems/subSystemsStep.h"
#include "viewpointWizard/wizard/viewpointWrite.h"
#include "platform/ports.h"
#include "reports/export/exportCopy.h"
#include "reports/frmRep.h"
#include "reports/reportWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>

namespace {

// The timer is created on the first call and shared by every later one. main starts it as its very
// first step, because elapsed() has no meaningful value on a timer that was never started.
QElapsedTimer& sinceStart() {
    static QElapsedTimer timer;
    return timer;
}

// Flushes after each line: a killed process loses whatever still sits in the stdio buffer, and the
// script relies on the last printed line to know how far the run came.
void say(const QString& line) {
    std::fputs(qPrintable(line), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Prints the name and the milliseconds since main began, such as "action-start 42".
void mark(const char* what) {
    say(QString::fromLatin1(what) + u' ' + QString::number(sinceStart().elapsed()));
}

// The first change of a row, so that a script can aim its kills at the time that the action writes.
void onRowChange(void*, int, const char*, const char*, sqlite3_int64) {
    // SQLite calls the hook for each changed row, so this flag lets just the first call of the
    // process print; the rest return at once.
    static bool seen = false;
    if (seen)
        return;
    seen = true;
    mark("first-write");
}

// The words become part of the "message" lines that a script reads, so changing one changes the
// output format. None, and a value outside the enumeration, both give "none".
const char* iconName(ports::Icon icon) {
    switch (icon) {
    case ports::Icon::Question:
        return "question";
    case ports::Icon::Exclamation:
        return "exclamation";
    case ports::Icon::Critical:
        return "critical";
    case ports::Icon::Information:
        return "information";
    case ports::Icon::None:
        break;
    }
    return "none";
}

// Prints every message and answers as a user who goes ahead; remembers a refusal or a failure.
class PrintingMessages : public ports::MessagePort {
public:
    ports::Answer show(const QString& text, ports::Buttons buttons, ports::Icon icon,
                       const QString&) override {
        // A message must stay on one output line for a script that reads line by line: "A\nB" is
        // printed as "A | B".
        QString flat = text;
        flat.replace(u'\n', QStringLiteral(" | "));
        say(QStringLiteral("message ") + QString::fromLatin1(iconName(icon)) + QStringLiteral(": ") + flat);
        // Question and Information are ordinary conversation; these two icons mark the run as
        // refused. The flag is never cleared, so one such message among many successful pastes is
        // enough for main to turn exit code 0 into 3.
        if (icon == ports::Icon::Exclamation || icon == ports::Icon::Critical)
            refused = true;
        switch (buttons) {
        case ports::Buttons::YesNo:
        case ports::Buttons::YesNoCancel:
            return ports::Answer::Yes;
        // The answer is the same at every call, so Retry could keep a caller that asks again after
        // each failure going round without end. Cancel lets it stop.
        case ports::Buttons::RetryCancel:
            return ports::Answer::Cancel;
        case ports::Buttons::Ok:
        case ports::Buttons::OkCancel:
            break;
        }
        return ports::Answer::Ok;
    }
    // main keeps its own pointer to this object and reads the flag once the action is over.
    bool refused = false;
};

// The file that the action names, for every save dialog.
class NamedFile : public ports::FileDialogPort {
public:
    // The request is ignored, so whatever the dialog proposes has no effect. The object that main
    // installs has an empty path; the report action puts one with a path in its place.
    QString ask(const ports::FileDialogRequest&) override { return path; }
    QString path;
};

// Anything stamped with the current time gets the same value in every run. The printed timings
// don't come from here but from the QElapsedTimer, which does run.
class StillClock : public ports::ClockPort {
public:
    QDateTime now() override { return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)); }
};

class CountingChance : public ports::RandomPort {
public:
    // Seeding does nothing, so a caller that seeds cannot restart or shift the sequence.
    void seed() override {}
    // Gives 0.000, 0.001 and so on up to 0.999, then 0.000 again, so a result stays below 1 but
    // repeats after 1000 draws.
    double next() override { return double(m_next++ % 1000) / 1000.0; }

private:
    int m_next = 0;
};

// A failure that ends the action with its text.
struct Failed {
    // Not derived from std::exception, so failureText needs a handler of its own for it. Thrown by
    // the checks below, it ends the action with exit code 1.
    QString text;
};

// Usable only after main has opened the database and found currentDatabase set.
db::Database& database() {
    return sharedVars::database();
}

// An invalid or NULL value becomes an empty string, which is what isEmpty() and required() test
// for to recognise that nothing was found.
QString textOf(const QString& sql, const QVariantList& params = {}) {
    return database().scalar(sql, params).toString();
}

// Gives -1 for an invalid or NULL value, so callers can test for "> 0" or "< 1" without a separate
// flag.
qint64 numberOf(const QString& sql, const QVariantList& params = {}) {
    const QVariant value = database().scalar(sql, params);
    return value.isValid() && !value.isNull() ? value.toLongLong() : -1;
}

// The Viewpoints that the actions work on: the given ones, else those with the most allocations.
struct Viewpoints {
    // -1 means that there is none. prepare fills these in when it makes the Viewpoints, which is
    // why the actions receive the structure by reference.
    qint64 physical = -1;
    qint64 organisational = -1;
    QString functional;
    QString functionalName;
};

Viewpoints findViewpoints() {
    Viewpoints v;
    // The LEFT JOINs keep a Viewpoint that has no Sub-system or allocation, and COUNT(r.elementID)
    // counts 0 for it where COUNT(*) would count 1. Equal counts are settled by the lower
    // identifier, so the choice is the same in every run: with 40 allocations each, Viewpoint 3
    // wins over 5.
    v.physical = numberOf(QStringLiteral(
        "SELECT p.physicalSystemID FROM PhysicalSystem p LEFT JOIN SubSystem s ON s.physicalSystemID = "
        "p.physicalSystemID LEFT JOIN RelationSubsystemElement r ON r.subsystemID = s.subsystemID "
        "GROUP BY p.physicalSystemID ORDER BY COUNT(r.elementID) DESC, p.physicalSystemID LIMIT 1"));
    v.organisational = numberOf(QStringLiteral(
        "SELECT o.organisationSystemID FROM OrganisationSystem o LEFT JOIN Organisation g ON "
        "g.organisationSystemID = o.organisationSystemID LEFT JOIN RelationOrganisationElement r ON "
        "r.organisationID = g.organisationID GROUP BY o.organisationSystemID ORDER BY COUNT(r.elementID) "
        "DESC, o.organisationSystemID LIMIT 1"));
    // One Functional Viewpoint serves the whole run. If both kinds exist on different bases, the
    // Physical one's base is taken and the Organisational actions work with it too; the
    // Organisational base counts only when there is no Physical Viewpoint.
    if (v.physical > 0)
        v.functional = textOf(QStringLiteral("SELECT architectureSubsetID FROM PhysicalSystem WHERE "
                                             "physicalSystemID = ?"),
                              {v.physical});
    else if (v.organisational > 0)
        v.functional = textOf(QStringLiteral("SELECT architectureSubsetID FROM OrganisationSystem WHERE "
                                             "organisationSystemID = ?"),
                              {v.organisational});
    // Reached when neither kind exists or the base is empty. Ordering by name makes the choice
    // repeatable. If this finds nothing as well, the field stays empty and prepare or required()
    // reports it.
    if (v.functional.isEmpty())
        v.functional = textOf(QStringLiteral("SELECT architectureSubsetID FROM ArchitectureSubset WHERE "
                                             "status >= 9 ORDER BY name LIMIT 1"));
    v.functionalName = textOf(
        QStringLiteral("SELECT name FROM ArchitectureSubset WHERE architectureSubsetID = ?"), {v.functional});
    return v;
}

// Report and export call this because they work from the shared current selection, whereas the
// other actions hand their identifiers over as arguments. A kind without a Viewpoint is passed
// over, which leaves its current selection untouched.
void makeCurrent(const Viewpoints& v) {
    sharedVars::setCurrentFass(v.functional, v.functionalName);
    if (v.physical > 0)
        passManagement::makeCurrent(v.physical, textOf(QStringLiteral("SELECT name FROM PhysicalSystem WHERE "
                                                                      "physicalSystemID = ?"),
                                                       {v.physical}));
    if (v.organisational > 0)
        orgManagement::makeCurrent(v.organisational,
                                   textOf(QStringLiteral("SELECT name FROM OrganisationSystem WHERE "
                                                         "organisationSystemID = ?"),
                                          {v.organisational}));
    // The Physical and Organisational makers set the Functional Viewpoint to their bases: the
    // actions work on the one found.
    sharedVars::setCurrentFass(v.functional, v.functionalName);
}

// Returns the identifier so that the check can stand inside a call's arguments. Once it has
// returned, the action can use v.physical directly, as the edit and delete actions do.
qint64 requirePhysical(const Viewpoints& v) {
    if (v.physical < 1)
        throw Failed{QStringLiteral("the database holds no Physical Viewpoint (run the prepare action)")};
    return v.physical;
}

qint64 requireOrganisational(const Viewpoints& v) {
    if (v.organisational < 1)
        throw Failed{
            QStringLiteral("the database holds no Organisational Viewpoint (run the prepare action)")};
    return v.organisational;
}

// An empty argument counts as missing, so a script can pass "" to keep one default and still give
// the next argument. The fallback is computed before the call in either case: a requirePhysical()
// inside it throws even when the script names an identifier.
QString argOr(const QStringList& args, int index, const QString& fallback) {
    return args.size() > index && !args.at(index).isEmpty() ? args.at(index) : fallback;
}

// Stops an action before it hands an empty identifier to the program's logic. With "Module" the
// text reads "no Module to work on".
QString required(const QString& value, const char* what) {
    if (value.isEmpty())
        throw Failed{QStringLiteral("no ") + QString::fromLatin1(what) + QStringLiteral(" to work on")};
    return value;
}

// The location of the Viewpoint that the most rows stand at (the longest delete), by identifier.
QString busiestSubSystem(qint64 physical) {
    // Sub-systems without allocations still take part with a count of 0, so the result is empty
    // only if the Viewpoint has no Sub-system at all. The lower identifier wins a tie.
    return textOf(QStringLiteral("SELECT s.subsystemID FROM SubSystem s LEFT JOIN RelationSubsystemElement r "
                                 "ON r.subsystemID = s.subsystemID WHERE s.physicalSystemID = ? GROUP BY "
                                 "s.subsystemID ORDER BY COUNT(r.elementID) DESC, s.subsystemID LIMIT 1"),
                  {physical});
}

// A Module is tied to a Viewpoint through its Sub-system, hence the extra join. Modules without
// allocations count as 0 and remain candidates.
QString busiestModule(qint64 physical) {
    return textOf(
        QStringLiteral(
            "SELECT m.moduleID FROM Module m JOIN SubSystem s ON s.subsystemID = m.subsystemID LEFT "
            "JOIN RelationModuleElement r ON r.moduleID = m.moduleID WHERE s.physicalSystemID = ? "
            "GROUP BY m.moduleID ORDER BY COUNT(r.elementID) DESC, m.moduleID LIMIT 1"),
        {physical});
}

// The same choice as for Sub-systems: most allocations first, then the lower identifier, and empty
// if there is no Organisation.
QString busiestOrganisation(qint64 organisational) {
    return textOf(QStringLiteral("SELECT g.organisationID FROM Organisation g LEFT JOIN "
                                 "RelationOrganisationElement r ON r.organisationID = g.organisationID WHERE "
                                 "g.organisationSystemID = ? GROUP BY g.organisationID ORDER BY "
                                 "COUNT(r.elementID) DESC, g.organisationID LIMIT 1"),
                  {organisational});
}

// The element of the base Viewpoint with the most selected Data Flows at it (the longest copy).
QString busiestElement(const QString& functional) {
    // The OR joins a Data Flow once even if it runs from the element to itself, so such a flow
    // counts as one. The inner joins drop Functions without a selected Data Flow, and instr()
    // drops identifiers that contain a slash; if none remains, the result is empty and required()
    // ends the action.
    return textOf(
        QStringLiteral("SELECT f.functionID FROM RelationArchitectureFunction f JOIN Dataflow d ON "
                       "(d.parentType = 'F' AND d.parentID = f.functionID) OR (d.targetType = 'F' AND "
                       "d.targetID = f.functionID) JOIN RelationArchitectureDataflow s ON s.dataflowID = "
                       "d.dataflowID AND s.architectureSubsetID = f.architectureSubsetID WHERE "
                       "f.architectureSubsetID = ? AND instr(f.functionID, '/') = 0 GROUP BY f.functionID "
                       "ORDER BY COUNT(*) DESC, f.functionID LIMIT 1"),
        {functional});
}

// The Viewpoint whose Duplicates step makes the copy: the Physical one, as its window would.
duplicateCopy::Owner owner(const Viewpoints& v) {
    // Without a Physical Viewpoint a default-constructed Owner is passed on.
    return v.physical > 0 ? viewpointWrite::physical(v.physical) : duplicateCopy::Owner{};
}

// --- Pastes ----------------------------------------------------------------------------------

// Pastes one location over up to `limit` rows, one row after the other as the user would (Ctrl+V on
// each), where the row shows another location. The location of each row comes from `locationFor`.
int pasteRows(
    const allocation::AllocationStep& step, const QList<allocation::ElementRow>& rows, int limit,
    const std::function<std::optional<allocation::Cell>(const allocation::ElementRow&)>& locationFor,
    const std::function<bool(const allocation::ElementRow&)>& mayAllocate) {
    int pasted = 0;
    for (const allocation::ElementRow& row : rows) {
        // The limit counts rows pasted, not rows looked at: with a limit of 2 and the first three
        // rows skipped, the fourth and fifth can still be pasted. A limit of 0 or less pastes
        // nothing.
        if (pasted >= limit)
            break;
        const std::optional<allocation::Cell> location = locationFor(row);
        // A row that already shows the location would not change, so it is passed over and does
        // not use up the limit.
        if (!location || location->locationId == row.cell.locationId || !mayAllocate(row))
            continue;
        // A new buffer for each row, so nothing that one paste does to it can reach the next.
        allocation::CopyBuffer buffer;
        buffer.cell = *location;
        const allocation::KeyOutcome outcome =
            allocation::applyKey(step, allocation::Key::Paste, row, buffer);
        // No cell in the outcome means that the key changed nothing to show; the row is neither
        // printed nor counted.
        if (!outcome.cell)
            continue;
        // Printed only after applyKey has returned, so a printed row has been through its paste. A
        // kill between the two steps can leave one row stored but not printed. The old location
        // comes from the row as it was read before the paste.
        say(QStringLiteral("paste ") + step.target().relationTable + u'|' + row.elementId + u'|' +
            row.cell.locationId + u'|' + outcome.cell->locationId);
        ++pasted;
    }
    return pasted;
}

int pasteSubSystems(const Viewpoints& v, int limit) {
    const allocation::AllocationStep step(allocation::subSystems(), requirePhysical(v), v.functional);
    // Must come before first(), which may not be called on an empty list.
    if (step.locations().isEmpty())
        throw Failed{QStringLiteral("the Physical Viewpoint has no Sub-system")};
    // One location for all rows, the first that the step lists, looked up once before the loop.
    const allocation::Cell first = step.cellOf(step.locations().first().id);
    return pasteRows(
        step, step.allRows(), limit, [&](const allocation::ElementRow&) { return first; },
        [](const allocation::ElementRow&) { return true; });
}

int pasteModules(const Viewpoints& v, int limit) {
    const moduleAllocation::ModuleAllocationStep step(requirePhysical(v));
    return pasteRows(
        step, step.allRows(), limit,
        [&](const allocation::ElementRow& row) -> std::optional<allocation::Cell> {
            // The choice depends on the row here, unlike in the other two paste actions, so it is
            // looked up again for each one. A row without a Module to choose gives no location and
            // is skipped by pasteRows.
            const QList<allocation::Location> modules = step.locationsFor(row);
            if (modules.isEmpty())
                return std::nullopt;
            return step.cellOf(modules.first().id);
        },
        [](const allocation::ElementRow&) { return true; });
}

int pasteOrganisations(const Viewpoints& v, int limit) {
    const allocation::AllocationStep step(organisationAllocation::organisations(), requireOrganisational(v),
                                          v.functional);
    if (step.locations().isEmpty())
        throw Failed{QStringLiteral("the Organisational Viewpoint has no Organisation")};
    const allocation::Cell first = step.cellOf(step.locations().first().id);
    return pasteRows(
        step, step.allRows(), limit, [&](const allocation::ElementRow&) { return first; },
        [](const allocation::ElementRow& row) {
            // An empty text means that the element may be allocated. Others are left out
            // beforehand, so they neither reach applyKey nor count towards the limit.
            return organisationAllocation::elementRefusal(row.elementId).isEmpty();
        });
}

// --- The set-up of a database without Physical and Organisational Viewpoints ------------------

// A Physical and an Organisational Viewpoint on the complete Functional one, made through the steps'
// logic: Sub-systems with Modules, every element allocated (every third to a second Sub-system),
// the Modules allocated, the flows derived and named; Organisations likewise.
void prepare(Viewpoints& v) {
    // Both halves below need the Functional Viewpoint as their base, so this is checked before
    // anything is written.
    if (v.functional.isEmpty())
        throw Failed{QStringLiteral("the database holds no complete Functional Viewpoint")};
    // Each half runs only if its kind is absent. A database with just a Physical Viewpoint gains
    // the Organisational one, and one with both is left as it is, still with exit code 0.
    if (v.physical < 1) {
        if (passManagement::create(QStringLiteral("Fault pass physical"),
                                   QStringLiteral("Made for the fault runs"), v.functional,
                                   v.functionalName) != passManagement::Outcome::Created)
            throw Failed{QStringLiteral("the Physical Viewpoint could not be made")};
        // create() returns only an outcome, so the new identifier is read from the shared state,
        // before another call can change it.
        v.physical = sharedVars::currentPassOid;
        // Six Sub-systems on three sites, two on each: (i + 1) / 2 is an integer division that
        // gives 1, 1, 2, 2, 3, 3.
        for (int i = 1; i <= 6; ++i)
            subSystemsStep::insertSubSystem(v.physical, QStringLiteral("Sub-system %1").arg(i),
                                            QStringLiteral("Site %1").arg((i + 1) / 2));
        // Created after the inserts because the loops below take the Sub-systems from it. The list
        // must not be empty, since its size is the divisor of the remainders below.
        const allocation::AllocationStep step(allocation::subSystems(), v.physical, v.functional);
        const QList<allocation::Location>& subSystems = step.locations();
        int n = 0;
        for (const allocation::ElementRow& row : step.allRows()) {
            // Elements go round the Sub-systems in turn: with six, rows 0 to 5 take the first to
            // the sixth and row 6 the first again.
            step.store(row.elementId, subSystems.at(n % subSystems.size()).id, QString());
            // Rows 0, 3, 6 and so on also go to the next Sub-system, so row 3 stands at the fourth
            // and the fifth. This gives the fault runs elements with more than one location.
            if (n % 3 == 0)
                step.store(row.elementId, subSystems.at((n + 1) % subSystems.size()).id, QString());
            ++n;
        }
        // Three Modules in each of six Sub-systems make 18, with names such as "Sub-system 2
        // module 3".
        for (const allocation::Location& subSystem : subSystems)
            for (int m = 1; m <= 3; ++m)
                modulesStep::insertModule(v.physical, subSystem.name + QStringLiteral(" module %1").arg(m),
                                          subSystem.id);
        // Set once the Modules exist and before the step that allocates them is created.
        sharedVars::setCurrentPassStatus(sharedVars::passModulesDone);
        const moduleAllocation::ModuleAllocationStep modules(v.physical);
        n = 0;
        for (const allocation::ElementRow& row : modules.allRows()) {
            const QList<allocation::Location> choices = modules.locationsFor(row);
            // The empty check comes first because the size of the list is the divisor. With three
            // choices, row 4 takes the second (4 % 3 = 1). canStore is asked before store, so a
            // choice that it turns down leaves the row as it was.
            if (!choices.isEmpty() && modules.canStore(row, choices.at(n % choices.size()).id))
                modules.store(row.elementId, choices.at(n % choices.size()).id, row.cell.locationId);
            // Counts rows without a choice too, so the pick depends on the row's position alone.
            ++n;
        }
        // Comes last because the flows are derived from the allocations stored above.
        physicalDataflows::refreshPhysicalDataflows(v.physical);
    }
    if (v.organisational < 1) {
        if (orgManagement::create(QStringLiteral("Fault pass organisational"),
                                  QStringLiteral("Made for the fault runs"), v.functional,
                                  v.functionalName) != orgManagement::Outcome::Created)
            throw Failed{QStringLiteral("the Organisational Viewpoint could not be made")};
        // Read from the shared state straight after create(), like the Physical identifier.
        v.organisational = sharedVars::currentOrgOid;
        for (int i = 1; i <= 5; ++i)
            organisationsStep::insertOrganisation(v.organisational, QStringLiteral("Organisation %1").arg(i),
                                                  QStringLiteral("Body %1").arg(i));
        const allocation::AllocationStep step(organisationAllocation::organisations(), v.organisational,
                                              v.functional);
        const QList<allocation::Location>& organisations = step.locations();
        int n = 0;
        for (const allocation::ElementRow& row : step.allRows()) {
            // Refused elements are skipped before the counter moves, so the others stay evenly
            // spread over the Organisations.
            if (!organisationAllocation::elementRefusal(row.elementId).isEmpty())
                continue;
            step.store(row.elementId, organisations.at(n % organisations.size()).id, QString());
            // Every fourth element gets a second Organisation two places on. With five, row 4
            // takes the fifth and the second (6 % 5 = 1), and row 8 the fourth and the first. A
            // step of two in five never lands on the same one.
            if (n % 4 == 0)
                step.store(row.elementId, organisations.at((n + 2) % organisations.size()).id, QString());
            ++n;
        }
        organisationDataflows::refreshOrganisationDataflows(v.organisational);
    }
}

// --- The actions -------------------------------------------------------------------------------

using Action = std::function<int(Viewpoints&, const QStringList&)>;

// The usage text lists the arguments after DATABASE, with optional ones in square brackets, and is
// empty for an action that takes none.
struct ActionEntry {
    const char* usage;
    Action run;
};

// Code 4 outranks 3: main looks at the refused flag only when the code is 0. A run that pastes
// nothing ends with 4 even if a warning was shown, while one that pastes some rows and shows a
// warning ends with 3.
int done(bool happened) {
    return happened ? 0 : 4;
}

// Built on the first call and kept for the whole run, so main can hold a reference to an entry.
// The map is sorted by name, which is also the order of the usage text.
const std::map<QString, ActionEntry>& actions() {
    static const std::map<QString, ActionEntry> table{
        {QStringLiteral("info"),
         {"",
          [](Viewpoints& v, const QStringList&) {
              // Prints -1 for a kind that the database does not hold. main has seen to the
              // Organisational tables by then, so even this action can find a database changed by
              // the run.
              say(QStringLiteral("functional %1").arg(v.functional));
              say(QStringLiteral("physical %1").arg(v.physical));
              say(QStringLiteral("organisational %1").arg(v.organisational));
              return 0;
          }}},
        {QStringLiteral("prepare"),
         {"",
          [](Viewpoints& v, const QStringList&) {
              prepare(v);
              return 0;
          }}},
        {QStringLiteral("physical-new"),
         {"[NAME]",
          [](Viewpoints& v, const QStringList& a) {
              // Any outcome other than Created gives exit code 4.
              return done(passManagement::create(argOr(a, 0, QStringLiteral("Fault run physical")),
                                                 QStringLiteral("Made by a fault run"),
                                                 required(v.functional, "Functional Viewpoint"),
                                                 v.functionalName) == passManagement::Outcome::Created);
          }}},
        {QStringLiteral("physical-delete"),
         {"[PHYSICAL ID]",
          [](Viewpoints& v, const QStringList& a) {
              // Needs a Physical Viewpoint in the database even if an identifier is given, because
              // the fallback is worked out first. Text that is not a number becomes 0.
              const qint64 id = argOr(a, 0, QString::number(requirePhysical(v))).toLongLong();
              return done(passManagement::deleteViewpoint(id));
          }}},
        {QStringLiteral("subsystem-add"),
         {"[NAME]",
          [](Viewpoints& v, const QStringList& a) {
              // The actions that add, edit or delete a single item return 0 once the call is back.
              // A failure shows only as an exception, which gives 1, or as a warning message,
              // which gives 3.
              subSystemsStep::insertSubSystem(requirePhysical(v),
                                              argOr(a, 0, QStringLiteral("Fault run sub-system")),
                                              QStringLiteral("Fault site"));
              return 0;
          }}},
        {QStringLiteral("subsystem-edit"),
         {"[SUBSYSTEM ID]",
          [](Viewpoints& v, const QStringList& a) {
              const QString id = required(argOr(a, 0, busiestSubSystem(requirePhysical(v))), "Sub-system");
              subSystemsStep::updateSubSystem(v.physical, id, QStringLiteral("Renamed by a fault run"),
                                              QStringLiteral("Elsewhere"));
              return 0;
          }}},
        {QStringLiteral("subsystem-delete"),
         {"[SUBSYSTEM ID]",
          [](Viewpoints& v, const QStringList& a) {
              // An identifier from the command line is passed on as given; only the default is
              // sure to belong to the chosen Viewpoint.
              const QString id = required(argOr(a, 0, busiestSubSystem(requirePhysical(v))), "Sub-system");
              subSystemsStep::deleteSubSystem(v.physical, id);
              return 0;
          }}},
        {QStringLiteral("module-add"),
         {"[NAME]",
          [](Viewpoints& v, const QStringList& a) {
              // The new Module goes to the Sub-system with the most allocations. The argument sets
              // just its name.
              const QString subSystem = required(busiestSubSystem(requirePhysical(v)), "Sub-system");
              modulesStep::insertModule(v.physical, argOr(a, 0, QStringLiteral("Fault run module")),
                                        subSystem);
              return 0;
          }}},
        {QStringLiteral("module-edit"),
         {"[MODULE ID]",
          [](Viewpoints& v, const QStringList& a) {
              // Moved to another Sub-system: the allocations that the new one does not hold go.
              const QString id = required(argOr(a, 0, busiestModule(requirePhysical(v))), "Module");
              // Takes the lowest identifier other than the Module's present Sub-system. With a
              // single Sub-system the query finds nothing, and the action ends with "no second
              // Sub-system to work on".
              const QString other = required(
                  textOf(QStringLiteral("SELECT subsystemID FROM SubSystem WHERE physicalSystemID = ? AND "
                                        "subsystemID <> ? ORDER BY subsystemID LIMIT 1"),
                         {v.physical, modulesStep::subSystemOf(id)}),
                  "second Sub-system");
              modulesStep::updateModule(v.physical, id, QStringLiteral("Moved by a fault run"), other);
              return 0;
          }}},
        {QStringLiteral("module-delete"),
         {"[MODULE ID]",
          [](Viewpoints& v, const QStringList& a) {
              const QString id = required(argOr(a, 0, busiestModule(requirePhysical(v))), "Module");
              modulesStep::deleteModule(v.physical, id);
              return 0;
          }}},
        {QStringLiteral("paste-subsystems"),
         {"[ROWS]",
          [](Viewpoints& v, const QStringList& a) {
              // The default limit is meant to take in every row. A ROWS text that is not a number
              // becomes 0, so nothing is pasted and the exit code is 4.
              return done(pasteSubSystems(v, argOr(a, 0, QStringLiteral("100000")).toInt()) > 0);
          }}},
        {QStringLiteral("paste-modules"),
         {"[ROWS]",
          [](Viewpoints& v, const QStringList& a) {
              return done(pasteModules(v, argOr(a, 0, QStringLiteral("100000")).toInt()) > 0);
          }}},
        {QStringLiteral("paste-organisations"),
         {"[ROWS]",
          [](Viewpoints& v, const QStringList& a) {
              return done(pasteOrganisations(v, argOr(a, 0, QStringLiteral("100000")).toInt()) > 0);
          }}},
        {QStringLiteral("duplicate-element"),
         {"[FUNCTION ID] [SUFFIX]",
          [](Viewpoints& v, const QStringList& a) {
              const QString element = required(argOr(a, 0, busiestElement(v.functional)), "Function");
              // The suffix has to match the one later given to duplicate-dataflows, which works on
              // the copy made here; both default to "fault".
              const duplicateCopy::ElementCopy copy =
                  duplicateCopy::copyElement(duplicateCopy::ElementKind::Function, v.functional, element,
                                             argOr(a, 1, QStringLiteral("fault")), owner(v));
              // The outcome is printed as the number of its enumerator, so reordering that
              // enumeration changes what a script reads.
              say(QStringLiteral("copy %1 outcome %2").arg(copy.copyId).arg(int(copy.outcome)));
              return done(copy.outcome == duplicateCopy::ElementCopy::Outcome::Copied);
          }}},
        {QStringLiteral("duplicate-dataflows"),
         {"[FUNCTION ID] [SUFFIX]",
          [](Viewpoints& v, const QStringList& a) {
              // Every related Data Flow of an element whose copy exists (duplicate-element first).
              const QString element = required(argOr(a, 0, busiestElement(v.functional)), "Function");
              QList<qint64> ids;
              for (const duplicateCopy::ListedDataflow& flow : duplicateCopy::relatedDataflows(
                       duplicateCopy::ElementKind::Function, element, v.functional))
                  ids.append(flow.dataflowID);
              const duplicateCopy::DataflowCopies copies =
                  duplicateCopy::copyDataflows(duplicateCopy::ElementKind::Function, v.functional, element,
                                               argOr(a, 1, QStringLiteral("fault")), ids, owner(v));
              // Fewer copies than Data Flows is still a success: "copied 3 of 5 Data Flows" gives
              // exit code 0, and only "copied 0" gives 4.
              say(QStringLiteral("copied %1 of %2 Data Flows").arg(copies.copies.size()).arg(ids.size()));
              return done(!copies.copies.isEmpty());
          }}},
        {QStringLiteral("physical-flows"),
         {"",
          [](Viewpoints& v, const QStringList&) {
              say(QStringLiteral("generation %1")
                      .arg(physicalDataflows::refreshPhysicalDataflows(requirePhysical(v))));
              return 0;
          }}},
        {QStringLiteral("org-new"),
         {"[NAME]",
          [](Viewpoints& v, const QStringList& a) {
              return done(orgManagement::create(argOr(a, 0, QStringLiteral("Fault run organisational")),
                                                QStringLiteral("Made by a fault run"),
                                                required(v.functional, "Functional Viewpoint"),
                                                v.functionalName) == orgManagement::Outcome::Created);
          }}},
        {QStringLiteral("org-delete"),
         {"[ORGANISATIONAL ID]",
          [](Viewpoints& v, const QStringList& a) {
              return done(orgManagement::deleteViewpoint(
                  argOr(a, 0, QString::number(requireOrganisational(v))).toLongLong()));
          }}},
        {QStringLiteral("organisation-add"),
         {"[NAME]",
          [](Viewpoints& v, const QStringList& a) {
              organisationsStep::insertOrganisation(requireOrganisational(v),
                                                    argOr(a, 0, QStringLiteral("Fault run organisation")),
                                                    QStringLiteral("Added by a fault run"));
              return 0;
          }}},
        {QStringLiteral("organisation-edit"),
         {"[ORGANISATION ID]",
          [](Viewpoints& v, const QStringList& a) {
              const QString id =
                  required(argOr(a, 0, busiestOrganisation(requireOrganisational(v))), "Organisation");
              organisationsStep::updateOrganisation(
                  v.organisational, id, QStringLiteral("Renamed by a fault run"), QStringLiteral("Edited"));
              return 0;
          }}},
        {QStringLiteral("organisation-delete"),
         {"[ORGANISATION ID]",
          [](Viewpoints& v, const QStringList& a) {
              const QString id =
                  required(argOr(a, 0, busiestOrganisation(requireOrganisational(v))), "Organisation");
              organisationsStep::deleteOrganisation(v.organisational, id);
              return 0;
          }}},
        {QStringLiteral("org-flows"),
         {"",
          [](Viewpoints& v, const QStringList&) {
              say(QStringLiteral("generation %1")
                      .arg(organisationDataflows::refreshOrganisationDataflows(requireOrganisational(v))));
              return 0;
          }}},
        {QStringLiteral("report"),
         {"REPORT-TYPE FILE",
          [](Viewpoints& v, const QStringList& a) {
              // Too few arguments here end with code 1, not 2: main's usage check covers only the
              // action and the database.
              if (a.size() < 2)
                  throw Failed{QStringLiteral("report needs a report type and a file")};
              makeCurrent(v);
              auto dialog = std::make_shared<NamedFile>();
              // Made absolute against the working directory of the driver before the program's
              // logic sees it.
              dialog->path = QFileInfo(a.at(1)).absoluteFilePath();
              ports::setFileDialogPort(dialog);
              bool saved = false;
              // This callback takes the place of the window that reports a saved file, and is the
              // only sign of success that the action uses. It holds a reference to a local
              // variable, so it may be called only until the action returns.
              frmRep::setReportSavedWindow([&saved](const QString& file) {
                  saved = true;
                  say(QStringLiteral("saved ") + file);
              });
              frmRep::SaveTheReport(a.at(0));
              return done(saved);
          }}},
        {QStringLiteral("export"),
         {"FILE",
          [](Viewpoints& v, const QStringList& a) {
              if (a.isEmpty())
                  throw Failed{QStringLiteral("export needs a file")};
              // The current Viewpoints must be set before the export starts, as for a report.
              makeCurrent(v);
              const exportCopy::Result result = exportCopy::exportDatabase(a.at(0));
              // Sent through the message port so that it is printed like any other and its icon
              // counts. An export that succeeds with a warning icon ends with 3, one that does not
              // happen with 4.
              if (!result.message.isEmpty())
                  ports::message(result.message, ports::Buttons::Ok, result.icon);
              if (result.exported)
                  say(QStringLiteral("exported ") + result.target);
              return done(result.exported);
          }}},
    };
    return table;
}

void usage() {
    // Goes to stderr, so stdout carries nothing but the lines of a run.
    std::fprintf(stderr, "usage: tavik-fault-driver ACTION DATABASE [ARGUMENTS]\nactions:\n");
    for (const auto& [name, entry] : actions())
        std::fprintf(stderr, "  %s %s\n", qPrintable(name), entry.usage);
}

// Rethrows the stored exception to let the handlers sort it by type. The first handler that
// matches wins, so the specific types must stay ahead of std::exception. The pointer must not be
// null.
QString failureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const NumberedError& e) {
        return e.numberAndDescription();
    } catch (const reportWriter::ReportError& e) {
        return e.text();
    } catch (const Failed& e) {
        return e.text;
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("an unknown failure");
    }
}

} // namespace

int main(int argc, char** argv) {
    // Started before the application object, so the printed times include the start-up.
    sinceStart().start();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The size is tested first because at(1) needs the element to exist. An unknown action ends
    // here, before the database is touched.
    if (args.size() < 3 || actions().find(args.at(1)) == actions().end()) {
        usage();
        return 2;
    }
    // All ports are in place before the database is opened, so a message shown while opening is
    // already printed and answered.
    auto messages = std::make_shared<PrintingMessages>();
    ports::setMessagePort(messages);
    ports::setClockPort(std::make_shared<StillClock>());
    ports::setRandomPort(std::make_shared<CountingChance>());
    ports::setFileDialogPort(std::make_shared<NamedFile>());

    const ActionEntry& entry = actions().at(args.at(1));
    int code = 0;
    try {
        connection::connettiDatabase(args.at(2));
        // The connection reports success through the shared pointer, which has to be tested before
        // database() is used.
        if (!sharedVars::currentDatabase)
            throw Failed{QStringLiteral("the database ") + args.at(2) + QStringLiteral(" cannot be opened")};
        // Has to come before findViewpoints, whose queries read the Organisational tables.
        if (!connection::ensureOrganisationalSchema())
            throw Failed{QStringLiteral("the Organisational tables cannot be added to the database")};
        Viewpoints viewpoints = findViewpoints();
        // Installed only now, so rows written while opening the database or adding tables do not
        // count as the action's first write. The hook fires as a row changes, not at the commit,
        // so "first-write" can come before the end of the transaction.
        sqlite3_update_hook(sharedVars::database().handle(), onRowChange, nullptr);
        mark("action-start");
        // mid(3) drops the program, the action and the database, and gives an empty list if
        // nothing follows them.
        code = entry.run(viewpoints, args.mid(3));
        // Not printed when the action throws; the "failed:" line then ends the run instead.
        mark("action-end");
    } catch (...) {
        say(QStringLiteral("failed: ") + failureText(std::current_exception()));
        code = 1;
    }
    // A failure (1) or an action that did not happen (4) keeps its code, whatever messages were
    // shown.
    if (code == 0 && messages->refused)
        code = 3;
    // Reached after success and failure alike, because the handler above catches everything.
    connection::closeDatabase();
    return code;
}
