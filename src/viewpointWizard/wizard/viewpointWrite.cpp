/*
 * Ties each write to a check of its Viewpoint's row within one transaction. writeUnder() begins
 * the transaction, require() throws rowGone if the row is missing, and only then does the write
 * run. An exception from either skips the commit. The two number checks keep ids within the range
 * the program holds.
 */
#include "viewpointWizard/wizard/viewpointWrite.h"

#include "data/Database.h"
#include "data/dbError.h"
#include "data/sharedVars.h"

namespace viewpointWrite {

Viewpoint physical(qint64 physicalSystemID, const QString& name) {
    return {viewpointRow::Kind::Physical, physicalSystemID, name};
}

Viewpoint organisational(qint64 organisationSystemID, const QString& name) {
    return {viewpointRow::Kind::Organisational, organisationSystemID, name};
}

void requireHeldNumber(const Viewpoint& viewpoint) {
    // Both ends are allowed: 1 and 32767 pass, while 0 (the default id) and 32768 throw.
    if (viewpoint.id < 1 || viewpoint.id > largestViewpointNumber)
        throw db::Error(db::errInvalidOperation,
                        QStringLiteral("The %1 Viewpoint number %2 is beyond the numbers from 1 to %3 that "
                                       "the program holds.")
                            .arg(viewpoint.kind())
                            .arg(viewpoint.id)
                            .arg(largestViewpointNumber));
}

void requireNewRow(const Viewpoint& viewpoint) {
    const QVariant stored = sharedVars::database().scalar(
        QStringLiteral("SELECT COUNT(*) FROM ") + viewpoint.row().table + QStringLiteral(" WHERE ") +
            viewpoint.row().key + QStringLiteral(" = ? AND name = ?"),
        {viewpoint.id, viewpoint.name});
    // A row stored under this number with another name counts 0 and is refused too.
    if (stored.toInt() != 1)
        throw db::Error(db::errInvalidOperation,
                        QStringLiteral("The new row of %1 cannot be read back.").arg(viewpoint.row().table));
    if (viewpoint.id < 1 || viewpoint.id > largestViewpointNumber)
        throw db::Error(db::errInvalidOperation,
                        QStringLiteral("The new %1 Viewpoint would have the number %2; the program holds "
                                       "numbers from 1 to %3 only.")
                            .arg(viewpoint.kind())
                            .arg(viewpoint.id)
                            .arg(largestViewpointNumber));
}

bool exists(const Viewpoint& viewpoint) {
    return viewpoint.rowKind && viewpointRow::exists(*viewpoint.rowKind, viewpoint.id);
}

void require(const Viewpoint& viewpoint, const QString& goneMessage) {
    // exists() is false for a Viewpoint of no kind, so rowKind is tested here first to let that
    // one pass.
    if (viewpoint.rowKind && !exists(viewpoint))
        throw rowGone(rowGone::What::Viewpoint, goneMessage);
}

void writeUnder(const Viewpoint& viewpoint, const std::function<void()>& write) {
    // Without a kind the "%1" becomes empty, but require() then never shows the message.
    writeUnder(viewpoint, stepGoneMessage.arg(viewpoint.kind()), write);
}

void writeUnder(const Viewpoint& viewpoint, const QString& goneMessage, const std::function<void()>& write) {
    db::Database& db = sharedVars::database();
    // Begun before require(), so that the row cannot be deleted between the check and the write.
    db::Transaction transaction(db);
    require(viewpoint, goneMessage);
    write();
    transaction.commit();
}

} // namespace viewpointWrite
