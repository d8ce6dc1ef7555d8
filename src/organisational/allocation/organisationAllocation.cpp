/*
 * Describes to the allocation code where allocations to Organisations are stored, and checks an
 * element's identifier against the column that would hold it.
 */
#include "organisational/allocation/organisationAllocation.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "viewpointWizard/wizard/viewpointWrite.h"

namespace organisationAllocation {

allocation::Target organisations() {
    // Values go by position: two swapped texts would still compile.
    return {QStringLiteral("RelationOrganisationElement"),
            QStringLiteral("organisationID"),
            QStringLiteral("Organisation"),
            QStringLiteral("organisationSystemID"),
            QStringLiteral("additionalComments"),
            QStringLiteral("comments"),
            &viewpointWrite::organisational,
            QStringLiteral("organisation")};
}

// Returns the message to show, or an empty text when the identifier fits.
QString elementRefusal(const QString& elementId) {
    const db::TableDef table = sharedVars::database().tableDef(QStringLiteral("RelationOrganisationElement"));
    const db::Field* field = table.field(QStringLiteral("elementID"));
    const int size = field ? field->size : 0;
    // A missing field or a size of 0 sets no limit; with size 10, ten characters pass and eleven
    // are refused.
    if (size <= 0 || elementId.size() <= size)
        return {};
    return QStringLiteral("The identifier %1 has %2 characters: an allocation to an Organisation holds "
                          "identifiers of at most %3 characters, so it cannot be allocated.")
        .arg(elementId)
        .arg(elementId.size())
        .arg(size);
}

} // namespace organisationAllocation
