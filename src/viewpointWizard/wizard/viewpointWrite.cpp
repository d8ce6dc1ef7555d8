#include "viewpointWizard/wizard/viewpointWrite.h"

#include "data/Database.h"
#include "data/dbError.h"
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

void requireHeldNumber(const Viewpoint& viewpoint) {
    if (viewpoint.id < 1 || viewpoint.id > largestViewpointNumber)
        throw db::Error(db::errInvalidOperation,
                        QStringLiteral("The %1 Viewpoint number %2 is beyond the numbers from 1 to %3 that "
                                       "the program holds.")
                            .arg(viewpoint.kind)
                            .arg(viewpoint.id)
                            .arg(largestViewpointNumber));
}

void requireNewRow(const Viewpoint& viewpoint) {
    const QVariant stored = sharedVars::database().scalar(
        QStringLiteral("SELECT COUNT(*) FROM ") + viewpoint.table + QStringLiteral(" WHERE ") +
            viewpoint.key + QStringLiteral(" = ? AND name = ?"),
        {viewpoint.id, viewpoint.name});
    if (stored.toInt() != 1)
        throw db::Error(db::errInvalidOperation,
                        QStringLiteral("The new row of %1 cannot be read back.").arg(viewpoint.table));
    if (viewpoint.id < 1 || viewpoint.id > largestViewpointNumber)
        throw db::Error(db::errInvalidOperation,
                        QStringLiteral("The new %1 Viewpoint would have the number %2; the program holds "
                                       "numbers from 1 to %3 only.")
                            .arg(viewpoint.kind)
                            .arg(viewpoint.id)
                            .arg(largestViewpointNumber));
}

bool exists(const Viewpoint& viewpoint) {
    return sharedVars::database()
        .scalar(QStringLiteral("SELECT 1 FROM ") + viewpoint.table + QStringLiteral(" WHERE ") +
                    viewpoint.key + QStringLiteral(" = ?"),
                {viewpoint.id})
        .isValid();
}

void require(const Viewpoint& viewpoint, const QString& goneMessage) {
    if (!viewpoint.table.isEmpty() && !exists(viewpoint))
        throw rowGone(rowGone::What::Viewpoint, goneMessage);
}

void writeUnder(const Viewpoint& viewpoint, const std::function<void()>& write) {
    writeUnder(viewpoint, stepGoneMessage.arg(viewpoint.kind), write);
}

void writeUnder(const Viewpoint& viewpoint, const QString& goneMessage, const std::function<void()>& write) {
    db::Database& db = sharedVars::database();
    db::Transaction transaction(db);
    require(viewpoint, goneMessage);
    write();
    transaction.commit();
}

} // namespace viewpointWrite
