#include "physical/flows/physicalDataflows.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "viewpointWizard/flows/flowNaming.h"
#include "viewpointWizard/wizard/viewpointWrite.h"

#include <vector>

namespace physicalDataflows {

namespace {

using sharedVars::database;

// The status is raised to "flows named" only from below: a higher one is left as it is.
void raiseStatus(qint64 physicalSystemID) {
    if (sharedVars::getPhysicalSystemStatus(physicalSystemID) <= sharedVars::passNoModules)
        database().execute(QStringLiteral("UPDATE PhysicalSystem SET status = ? WHERE physicalSystemID = ?"),
                           {int(sharedVars::passDataflowsDone), physicalSystemID});
}

} // namespace

const QStringList& rebuildQueryNames() {
    static const QStringList names{QStringLiteral("qryDeletePDFRelation"), QStringLiteral("qryDeletePDF"),
                                   QStringLiteral("qryAppendPDF"), QStringLiteral("qryAppendPDFRelation")};
    return names;
}

void rebuildPhysicalDataflows(qint64 physicalSystemID) {
    db::Database& db = database();
    // All four first: a database that lacks one changes nothing.
    std::vector<db::QueryDef> queries;
    for (const QString& name : rebuildQueryNames()) {
        db::QueryDef query = db.queryDef(name);
        query.setParameter(kViewpointParameter, physicalSystemID);
        queries.push_back(std::move(query));
    }
    db::Transaction transaction(db);
    for (db::QueryDef& query : queries)
        query.execute();
    transaction.commit();
}

int refreshPhysicalDataflows(qint64 physicalSystemID) {
    const flowNaming::FlowKind& kind = flowNaming::physicalDataflows();
    db::Transaction transaction(database());
    // Inside the change: once it has begun, no other program can delete the Viewpoint before it ends.
    viewpointWrite::require(viewpointWrite::physical(physicalSystemID), viewpointGoneMessage);
    // Read before anything is rebuilt: the rebuild throws the old names away.
    const int generation = flowNaming::nextGeneration(kind, physicalSystemID);
    rebuildPhysicalDataflows(physicalSystemID);
    flowNaming::nameDataflows(kind, physicalSystemID, generation);
    raiseStatus(physicalSystemID);
    transaction.commit();
    return generation;
}

} // namespace physicalDataflows
