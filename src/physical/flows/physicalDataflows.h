#pragma once

#include <QString>
#include <QStringList>

// The Physical Data Flows of a Physical Viewpoint: the traffic between its Sub-systems, Modules,
// Terminators and Actors that the Data Flows selected in the base Functional Viewpoint make. The
// database derives them through its stored queries (qryAppendPDF holds the rule); this side runs
// them and names the result.
namespace physicalDataflows {

// The parameter that the four stored queries take.
inline const QString kViewpointParameter = QStringLiteral("Physical System ID");

// The stored queries of a rebuild, in the order in which they run: the old links and flows go, then
// the flows and their links are derived again.
const QStringList& rebuildQueryNames();

// Throws away the Viewpoint's flows and their links and derives them again, unnamed, as one change.
// Every query is looked up before any runs; when one is missing or fails (db::Error), the previous
// flows, names and links stay.
void rebuildPhysicalDataflows(qint64 physicalSystemID);

// A visit whose Viewpoint another instance of the program has deleted: nothing is written.
inline const QString viewpointGoneMessage = QStringLiteral(
    "The Physical Viewpoint of this step is no longer in the database (it may have been deleted in another "
    "window of the program), so its Physical Data Flows have not been rebuilt and the wizard ends.");
// A visit that the engine refused (another program holding the database longer than the wait, a
// full disk); followed by a line break and the engine's number and description.
inline const QString rebuildFailedMessage =
    QStringLiteral("The Physical Data Flows could not be rebuilt; the database keeps the flows and names of "
                   "the last visit.");

// A visit of the Physical Data Flows step, as one change: the next generation read from the
// Viewpoint's names, the rebuild, the naming of the new flows, and the status raised to "flows
// named" while it is below. A failure keeps the previous flows, their names and the status; a
// Viewpoint that is no longer in the database is found inside the change, before anything is
// written, and throws rowGone (viewpointGoneMessage). Returns the generation given.
int refreshPhysicalDataflows(qint64 physicalSystemID);

} // namespace physicalDataflows
