/*
 * Runs a write in a transaction after checking that its Viewpoint still exists, for both kinds of
 * Viewpoint.
 */
#include "physical/wizard/viewpointWrite.h"

#include "data/Database.h"
#include "data/sharedVars.h"

namespace viewpointWrite {

Viewpoint physical(qint64 physicalSystemID, const QString& name) {
    return {QStringLiteral("PhysicalSystem"), QStringLiteral("physicalSystemID"), physicalSystemID,
            QStringLiteral("Physical"), name};
}

Viewpoint organisational(qint64 organisationSystemID, const QString& name) {
    return {QStringLiteral("OrganisationSystem"), QStringLiteral("organisationSystemID"),
            organisationSystemID, QStringLiteral("Organisational"), name};
}

bool exists(const Viewpoint& viewpoint) {
    // Table and column names cannot be bound as values, so they are joined into the text; only the
    // identifier is bound. A valid result means that a row was found.
    return sharedVars::database()
        .scalar(QStringLiteral("SELECT 1 FROM ") + viewpoint.table + QStringLiteral(" WHERE ") +
                    viewpoint.key + QStringLiteral(" = ?"),
                {viewpoint.id})
        .isValid();
}

// A Viewpoint with an empty table name skips the check.
void require(const Viewpoint& viewpoint, const QString& goneMessage) {
    if (!viewpoint.table.isEmpty() && !exists(viewpoint))
        throw rowGone(rowGone::What::Viewpoint, goneMessage);
}

void writeUnder(const Viewpoint& viewpoint, const std::function<void()>& write) {
    writeUnder(viewpoint, stepGoneMessage.arg(viewpoint.kind), write);
}

// The check comes after the transaction opens and before the write. An exception from either one
// skips the commit.
void writeUnder(const Viewpoint& viewpoint, const QString& goneMessage, const std::function<void()>& write) {
    db::Database& db = sharedVars::database();
    db::Transaction transaction(db);
    require(viewpoint, goneMessage);
    write();
    transaction.commit();
}

} // namespace viewpointWrite
