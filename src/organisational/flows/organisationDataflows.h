#pragma once

#include "viewpointWizard/flows/flowNaming.h"

#include <QString>
#include <QStringList>

// The Organisation Data Flows of an Organisational Viewpoint: the traffic between its Organisations,
// Actors and Terminators that the Data Flows selected in the base Functional Viewpoint make, where a
// Function or Data Store stands at every Organisation of the Viewpoint to which it is allocated.
// A flow joins Actor to Organisation, Organisation to Actor, two different Organisations,
// Organisation to Terminator or Terminator to Organisation; one flow per ordered pair of locations,
// linked to every Data Flow that it carries.
namespace organisationDataflows {

// Where the flows live, for the naming that they share with the Physical Data Flows ("O").
const flowNaming::FlowKind& organisationDataflowKind();

// A location's name is kept to the size of its column: a longer Actor or Terminator name is cut to
// its first characters rather than losing the flow.
inline constexpr int kLocationNameSize = 60;

// The query definitions that an earlier way of deriving the flows stored under fixed names for the
// time of one rebuild, and that a failed run could leave behind.
const QStringList& temporaryQueryNames();
// Deletes those of them that the database holds.
void removeLeftOverQueryDefs();

// Throws away the Viewpoint's flows (their links go with them) and derives them again, unnamed, as
// one change: when any statement fails (db::Error), the previous flows, names and links stay.
// No query definition is stored, and none of temporaryQueryNames() is left afterwards.
void rebuildOrganisationDataflows(qint64 organisationSystemID);

// A visit whose Viewpoint another instance of the program has deleted: nothing is written.
inline const QString viewpointGoneMessage = QStringLiteral(
    "The Organisational Viewpoint of this step is no longer in the database (it may have been deleted in "
    "another window of the program), so its Organisation Data Flows have not been rebuilt and the wizard "
    "ends.");
// A visit that the engine refused (another program holding the database longer than the wait, a
// full disk); followed by a line break and the engine's number and description.
inline const QString rebuildFailedMessage = QStringLiteral(
    "The Organisation Data Flows could not be rebuilt; the database keeps the flows and names of the last "
    "visit.");

// A visit of the Organisation Data Flows step: the next generation read from the Viewpoint's names,
// the rebuild, and the naming of the new flows, as one change (a failure keeps the previous flows
// and their names; a Viewpoint that is no longer in the database is found inside the change, before
// anything is written, and throws rowGone with viewpointGoneMessage). Returns the generation given.
int refreshOrganisationDataflows(qint64 organisationSystemID);

} // namespace organisationDataflows
