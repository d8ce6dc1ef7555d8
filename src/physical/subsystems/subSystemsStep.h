#pragma once

#include "viewpointWizard/grid/storedText.h"

#include <QList>
#include <QString>
#include <QStringList>

// The Sub-systems of a Physical Viewpoint, without a window: the rows of the list grid, the location
// list of the edit dialog and the three writes. Names and locations are stored as typed (a new
// Sub-system's location with one blank after it); every value is bound. A database failure comes
// out as db::Error with nothing written.
namespace subSystemsStep {

inline const QString undefinedLocation = QStringLiteral("undefined");

// The grid's cells: a blank, subsystemID, physicalSystemID, name, location; by name.
QList<QStringList> gridRows(qint64 physicalSystemID);

// "undefined", then every other location that the Viewpoint's Sub-systems store, in order, each once
// and without its trailing blanks: New stores a blank after a location, Modify does not, and "Yard",
// "Yard " and "Yard  " are one place to the user.
QStringList locationList(qint64 physicalSystemID);

// The location as New stores it: followed by one blank, unless it already ends with one (an entry
// chosen from the list of a New before).
QString locationToStore(const QString& location);

// Why the name and location cannot be stored as New (which may add the blank) or Modify would
// store them: a control character, or more characters than their columns hold; the empty text when
// they can. The dialog itself refuses empty texts, silently.
enum class Write { New, Modify };
storedText::PairRefusal refusal(Write write, const QString& name, const QString& location);

// The Sub-system deleted meanwhile by another window of the program (rowGone).
inline const QString subSystemGoneMessage =
    QStringLiteral("This Sub-system is no longer in the database (it may have been deleted in another window "
                   "of the program), so the change has not been saved.");

// New and Modify each write in one transaction that first makes sure the Physical Viewpoint is still
// there (rowGone when it is not); Modify of a Sub-system that has gone throws rowGone too.
void insertSubSystem(qint64 physicalSystemID, const QString& name, const QString& location);
void updateSubSystem(qint64 physicalSystemID, const QString& subsystemID, const QString& name,
                     const QString& location);
// Removes the Sub-system with its Modules, their allocations, the physical data flows at those
// Modules and at the Sub-system itself with the links of those flows to functional data flows, and
// its own allocations, in one transaction that first makes sure of the Physical Viewpoint as New
// does; rowGone, with nothing deleted, when the Viewpoint or the Sub-system has gone.
void deleteSubSystem(qint64 physicalSystemID, const QString& subsystemID);

} // namespace subSystemsStep
