/*
 * Fills an opened database with a functional Viewpoint and then a Physical and an Organisational
 * Viewpoint built on it, by calling the same step logic as the program's dialogs. Control runs
 * through addSecondHalf: the functional Viewpoint is made and checked, some of its elements are
 * copied, and the two other Viewpoints are created, given locations and allocated. The order
 * matters, because the allocation rows are read from the functional Viewpoint and must already
 * include the copies. The called modules share state through sharedVars, so the current database
 * and Viewpoints are set before calls that depend on them and restored at the end, also when
 * db::Error is thrown.
 */
#include "secondHalfGenerator.h"

#include "data/Database.h"
#include "data/connection.h"
#include "data/dbError.h"
#include "data/sharedVars.h"
#include "functional/check/consistencyCheck.h"
#include "functional/generator/viewpointGenerator.h"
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

#include <QStringList>

namespace secondHalfGenerator {

// The header's extern declarations give these constants external linkage; a namespace-scope const
// would otherwise be local to this source file. The first one serves as both identifier and name
// of the functional Viewpoint.
const char* const kCompleteViewpointId = "ArchBench-Complete";
const char* const kPhysicalViewpointId = "Bench Physical Viewpoint";
const char* const kOrganisationalViewpointId = "Bench Organisational Viewpoint";

namespace {

using functional::StepId;
using functional::viewpointGenerator::Plan;
using functional::viewpointGenerator::Take;

// Being noreturn, it lets callers use it as a guard and go on without an else branch.
[[noreturn]] void fail(const QString& why) {
    throw db::Error(db::errInvalidOperation, why);
}

QString baseId() {
    return QString::fromLatin1(kCompleteViewpointId);
}

// How many locations a scale gets: a national architecture is divided among more of them.
struct Shape {
    // With 4 Sub-systems of 2 Modules each, 6 Modules are made, since the last Sub-system gets
    // none.
    int subSystems;
    int modulesPerSubSystem;
    int organisations;
    // This and copyEveryDatastore are the loop step in copyEvery, so both must be above zero or
    // that loop would not end.
    int copyEveryFunction;  // every n-th Function is copied
    int copyEveryDatastore; // every n-th Data Store is copied
    // Used as a divisor in allocateEverything, so it must not be zero.
    int secondPlaceEvery;   // every n-th element stands at a second location as well
};

// The input is the number of Functions in the functional Viewpoint, not in the whole architecture:
// 2000 gives the large shape, 1999 the small one.
Shape shapeFor(int functions) {
    if (functions >= 2000)
        return {24, 3, 30, 100, 40, 25};
    return {4, 2, 5, 40, 10, 12};
}

// Every User Need, and at every later step what keeps the check free of errors.
void makeCompleteViewpoint(const std::shared_ptr<db::Database>& database) {
    Plan plan;
    plan.architectureSubsetID = baseId();
    plan.name = baseId();
    plan.description = QStringLiteral("Generated for measurements of the Physical and Organisational steps");
    plan.steps = {
        {StepId::UserNeeds, Take::Everything},          {StepId::Functions, Take::Connected},
        {StepId::DataFlows, Take::Connected},           {StepId::DataStores, Take::Connected},
        {StepId::AdditionalDataFlows, Take::Connected}, {StepId::TerminatorsActors, Take::Connected}};
    plan.checked = true;
    const auto outcome = functional::viewpointGenerator::generate(database, plan);
    // Both conditions are tested because the later steps build on a Viewpoint that is complete and
    // also free of errors.
    if (outcome.status != sharedVars::fassComplete || outcome.errors != 0)
        fail(QStringLiteral("The complete Viewpoint ended with status %1 and %2 errors.")
                 .arg(outcome.status)
                 .arg(outcome.errors));
}

// The Duplicates step's Add: the element under the suffix, then the first two of its related Data
// Flows, as a user ticks them.
void copyEvery(db::Database& database, duplicateCopy::ElementKind kind, int every, const QString& suffix) {
    db::Transaction transaction(database);
    // The list is taken once before anything is copied, so new copies neither shift the positions
    // counted below nor get copied themselves.
    const QList<duplicateCopy::ListedElement> elements = duplicateCopy::elements(kind, baseId());
    // Starting half a step in spreads the picks over the list: with every = 10 the positions are
    // 5, 15, 25 and so on. A list of every / 2 elements or fewer yields no copy.
    for (qsizetype i = every / 2; i < elements.size(); i += every) {
        const QString& id = elements.at(i).id;
        // A slash in the identifier marks an element that is already a copy; allocateEverything
        // uses the same test. A skipped position is not replaced by its neighbour.
        if (id.contains(u'/'))
            continue;
        const duplicateCopy::ElementCopy copy = duplicateCopy::copyElement(kind, baseId(), id, suffix);
        if (copy.outcome != duplicateCopy::ElementCopy::Outcome::Copied)
            continue; // refused as the window refuses it: nothing was written
        QList<qint64> ticked;
        for (const duplicateCopy::ListedDataflow& flow :
             duplicateCopy::relatedDataflows(kind, id, baseId())) {
            // Caps the selection at two; an element with one related Data Flow gets that one, and
            // an element with none is copied without any.
            if (ticked.size() == 2)
                break;
            ticked.append(flow.dataflowID);
        }
        if (!ticked.isEmpty())
            duplicateCopy::copyDataflows(kind, baseId(), id, suffix, ticked);
    }
    transaction.commit();
}

// Takes the base type by reference, so that the Sub-system, Organisation and Module allocations
// all go through the same call.
void store(const allocation::AllocationStep& step, const QString& elementId, const QString& locationId) {
    step.store(elementId, locationId, QString());
}

// Every element of the base Viewpoint allocated as a user would with the grid's dialog: the n-th row
// to the n-th location in turn, every secondPlaceEvery-th one to the next location too, and a copy
// to the location half-way round from its element's.
void allocateEverything(db::Database& database, const allocation::AllocationStep& step, const Shape& shape) {
    const QList<allocation::Location>& locations = step.locations();
    // Checked before the loops because count is a divisor below.
    if (locations.isEmpty())
        fail(QStringLiteral("No location to allocate to."));
    const qsizetype count = locations.size();
    db::Transaction transaction(database);
    for (const allocation::ElementKind kind :
         {allocation::ElementKind::Function, allocation::ElementKind::Datastore}) {
        const QList<allocation::ElementRow> rows = step.rows(kind);
        // Restarts for each kind, so Functions and Data Stores are each dealt out from the same
        // starting location.
        qsizetype place = 0;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const allocation::ElementRow& row = rows.at(i);
            // Rows that already have a location are left alone and do not advance the turn.
            if (row.cell.allocated())
                continue;
            const bool isCopy = row.elementId.contains(u'/');
            // Only originals advance place; a copy is placed relative to the last original dealt
            // out, so it lands away from its own element when its row follows directly. With 4
            // locations, the first original gets place 1 and index 1, and a copy after it gets (1
            // + 2) % 4 = index 3. The fourth original wraps round to index 0.
            const qsizetype home = isCopy ? (place + count / 2) % count : ++place % count;
            store(step, row.elementId, locations.at(home).id);
            // With secondPlaceEvery = 12 and 4 locations, the twelfth original has home index 0
            // and is also stored at index 1. Copies are excluded, so they keep a single location.
            if (!isCopy && place % shape.secondPlaceEvery == 0)
                store(step, row.elementId, locations.at((home + 1) % count).id);
        }
    }
    transaction.commit();
}

void makePhysicalViewpoint(db::Database& database, const Shape& shape) {
    const QString name = QString::fromLatin1(kPhysicalViewpointId);
    // The last two arguments are the identifier and name of the functional Viewpoint it is built
    // on, which are the same text here.
    if (passManagement::create(name, QStringLiteral("Generated for measurements"), baseId(), baseId()) !=
        passManagement::Outcome::Created)
        fail(QStringLiteral("The Physical Viewpoint was not created."));
    // Read straight after create, which returns only an outcome; the new Viewpoint's identifier is
    // taken from the shared state, so nothing that changes the current Viewpoint may come in
    // between.
    const qint64 pass = sharedVars::currentPassOid;
    const QStringList places = {QStringLiteral("Centre"), QStringLiteral("Roadside"),
                                QStringLiteral("Vehicle"), QStringLiteral("Traveller")};
    {
        // The block ends this transaction before allocateEverything opens its own, and the
        // allocation step is constructed only after the Sub-systems are committed.
        db::Transaction transaction(database);
        for (int s = 1; s <= shape.subSystems; ++s)
            subSystemsStep::insertSubSystem(pass,
                                            QStringLiteral("Sub-system %1").arg(s, 2, 10, QLatin1Char('0')),
                                            places.at(s % places.size()));
        transaction.commit();
    }
    allocateEverything(database, allocation::AllocationStep(allocation::subSystems(), pass, baseId()), shape);

    // Modules in every Sub-system but the last, which keeps its elements without one.
    const int remembered = sharedVars::getPhysicalSystemStatus(pass);
    int modules = 0;
    {
        db::Transaction transaction(database);
        const QList<allocation::Location> subSystems = modulesStep::subSystems(pass);
        // Writing the bound as s + 1 leaves out the last Sub-system and also handles an empty list
        // without a special case.
        for (qsizetype s = 0; s + 1 < subSystems.size(); ++s) {
            for (int m = 1; m <= shape.modulesPerSubSystem; ++m) {
                modulesStep::insertModule(pass, subSystems.at(s).name + QStringLiteral(" module %1").arg(m),
                                          subSystems.at(s).id);
                ++modules;
            }
        }
        transaction.commit();
    }
    // An empty optional means that the stored status is left as it is.
    if (const std::optional<qint16> status = modulesStep::statusAfterOk(remembered, modules))
        sharedVars::setCurrentPassStatus(*status);

    // Every element of a Sub-system with Modules to one of them, in turn, as far as the stored query
    // allows.
    {
        // Constructed after the Modules are committed, since it offers them as locations.
        const moduleAllocation::ModuleAllocationStep step(pass);
        db::Transaction transaction(database);
        const QList<allocation::ElementRow> rows = step.allRows();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const allocation::ElementRow& row = rows.at(i);
            if (row.cell.allocated())
                continue;
            const QList<allocation::Location> own = step.locationsFor(row);
            // Starts at a different Module for each row and tries the others in turn: row 5 with 2
            // Modules tries index 1, then 0. An empty list skips the loop, so the modulo never
            // divides by zero. If canStore refuses every Module, the row stays unallocated.
            for (qsizetype k = 0; k < own.size(); ++k) {
                const QString& module = own.at((i + k) % own.size()).id;
                if (step.canStore(row, module)) {
                    store(step, row.elementId, module);
                    break;
                }
            }
        }
        transaction.commit();
    }
    // Comes last because it has to see the finished allocations.
    physicalDataflows::refreshPhysicalDataflows(pass);
}

void makeOrganisationalViewpoint(db::Database& database, const Shape& shape) {
    const QString name = QString::fromLatin1(kOrganisationalViewpointId);
    if (orgManagement::create(name, QStringLiteral("Generated for measurements"), baseId(), baseId()) !=
        orgManagement::Outcome::Created)
        fail(QStringLiteral("The Organisational Viewpoint was not created."));
    // As with the Physical Viewpoint, the new identifier is picked up from the shared state right
    // after create.
    const qint64 org = sharedVars::currentOrgOid;
    const QStringList kinds = {QStringLiteral("operator"), QStringLiteral("authority"),
                               QStringLiteral("service provider")};
    {
        db::Transaction transaction(database);
        // Counting from 1 with the remainder makes the first one an authority, the second a
        // service provider and the third an operator. The number is padded to two digits, as in
        // "Organisation 01".
        for (int o = 1; o <= shape.organisations; ++o)
            organisationsStep::insertOrganisation(
                org, QStringLiteral("Organisation %1").arg(o, 2, 10, QLatin1Char('0')),
                kinds.at(o % kinds.size()));
        transaction.commit();
    }
    allocateEverything(
        database, allocation::AllocationStep(organisationAllocation::organisations(), org, baseId()), shape);
    organisationDataflows::refreshOrganisationDataflows(org);
}

// Returns -1 both for an invalid result and for a NULL value. The name is bound as a parameter
// rather than put into the SQL text.
qint64 idByName(db::Database& database, const QString& sql, const char* name) {
    const QVariant id = database.scalar(sql, {QString::fromLatin1(name)});
    return id.isValid() && !id.isNull() ? id.toLongLong() : -1;
}

// The program's current database and Viewpoints, put back when the generator is done.
class CurrentState {
public:
    // Holding the shared pointer keeps the earlier database object alive while another one is
    // current.
    CurrentState()
        : m_database(sharedVars::currentDatabase), m_fassOid(sharedVars::currentFassOid),
          m_fassName(sharedVars::currentFassName), m_passOid(sharedVars::currentPassOid),
          m_passName(sharedVars::currentPassName), m_orgOid(sharedVars::currentOrgOid),
          m_orgName(sharedVars::currentOrgName) {}
    ~CurrentState() {
        // The database goes back first, so that the two calls after it run with the original
        // database current.
        sharedVars::currentDatabase = m_database;
        sharedVars::setCurrentPass(m_passOid, m_passName, m_fassOid, m_fassName);
        sharedVars::setCurrentOrg(m_orgOid, m_orgName, m_fassOid, m_fassName);
    }
    // Not copyable, because each instance writes the saved state back when destroyed and a second
    // one would do so again at another time.
    CurrentState(const CurrentState&) = delete;
    CurrentState& operator=(const CurrentState&) = delete;

private:
    std::shared_ptr<db::Database> m_database;
    QString m_fassOid, m_fassName;
    qint64 m_passOid;
    QString m_passName;
    qint64 m_orgOid;
    QString m_orgName;
};

} // namespace

qint64 physicalSystemId(db::Database& database) {
    return idByName(database, QStringLiteral("SELECT physicalSystemID FROM PhysicalSystem WHERE name = ?"),
                    kPhysicalViewpointId);
}

qint64 organisationSystemId(db::Database& database) {
    return idByName(database,
                    QStringLiteral("SELECT organisationSystemID FROM OrganisationSystem WHERE name = ?"),
                    kOrganisationalViewpointId);
}

void addSecondHalf(const QString& databasePath) {
    // Declared first so that it is destroyed last, on a normal return and on an exception alike.
    const CurrentState kept;
    const std::shared_ptr<db::Database> database = db::Database::open(databasePath);
    // Must precede the schema call, which takes no argument and works on the current database.
    sharedVars::currentDatabase = database;
    // As every open of the program does: the Organisational tables are added when missing.
    if (!connection::ensureOrganisationalSchema())
        fail(QStringLiteral("The Organisational tables could not be added."));
    makeCompleteViewpoint(database);
    sharedVars::setCurrentFass(baseId(), baseId());

    // Counted before copyEvery runs, so the copies do not influence which scale is chosen.
    const int functions =
        database
            ->scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM RelationArchitectureFunction WHERE architectureSubsetID = ?"),
                     {baseId()})
            .toInt();
    const Shape shape = shapeFor(functions);
    copyEvery(*database, duplicateCopy::ElementKind::Function, shape.copyEveryFunction, QStringLiteral("B"));
    copyEvery(*database, duplicateCopy::ElementKind::Datastore, shape.copyEveryDatastore,
              QStringLiteral("B"));

    makePhysicalViewpoint(*database, shape);
    makeOrganisationalViewpoint(*database, shape);

    // The copies and their Data Flows keep the Viewpoint complete: the check says so again.
    sharedVars::setCurrentFass(baseId(), baseId());
    // Takes no argument and checks the current functional Viewpoint, which is why that is set
    // again after the two other Viewpoints were made. An incomplete check is treated as a failure
    // even when it reports no errors.
    const consistencyCheck::CheckOutcome checked = consistencyCheck::checkFassConsistency();
    if (!checked.completed || checked.findings.errorTotal() != 0)
        fail(QStringLiteral("The complete Viewpoint has %1 errors once its elements were copied.")
                 .arg(checked.findings.errorTotal()));
    database->close();
}

} // namespace secondHalfGenerator
