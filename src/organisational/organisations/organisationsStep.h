#pragma once

#include "viewpointWizard/grid/storedText.h"

#include <QList>
#include <QString>
#include <QStringList>

// The Organisations of an Organisational Viewpoint, without a window: the rows of the list grid, the
// comment list of the edit dialog, the checks that keep what the table refuses from reaching it, and
// the three writes. Names and comments are stored as typed (a new Organisation's comments with one
// blank after them, so that empty comments are stored as one blank); every value is bound. A database
// failure comes out as db::Error with nothing written.
namespace organisationsStep {

// The grid's cells: a blank, organisationID, organisationSystemID, name, additionalComments; by name.
QList<QStringList> gridRows(qint64 organisationSystemID);

// An empty entry, then every distinct comment that the Viewpoint's Organisations store, in order.
QStringList commentList(qint64 organisationSystemID);

// Why the name and comments cannot be stored as they would be (by New, which adds the blank, or by
// Modify): a control character, a text longer than its column, or an empty text, which the
// Organisational tables do not take; no message when they can.
enum class Write { New, Modify };
storedText::PairRefusal refusal(Write write, const QString& name, const QString& additionalComments);

// The Organisation deleted meanwhile by another window of the program (rowGone).
inline const QString organisationGoneMessage =
    QStringLiteral("This Organisation is no longer in the database (it may have been deleted in another "
                   "window of the program), so the change has not been saved.");

// New and Modify each write in one transaction that first makes sure the Organisational Viewpoint is
// still there (rowGone when it is not); Modify of an Organisation that has gone throws rowGone too.
// New gives the Organisation's new identifier.
QString insertOrganisation(qint64 organisationSystemID, const QString& name,
                           const QString& additionalComments);
void updateOrganisation(qint64 organisationSystemID, const QString& organisationID, const QString& name,
                        const QString& additionalComments);
// Removes the Organisation with the Organisation Data Flows at either end of it, their links to
// functional Data Flows and its allocations, in one transaction (whether or not the database holds
// the cascading relations) that first makes sure of the Organisational Viewpoint as New does;
// rowGone, with nothing deleted, when the Viewpoint or the Organisation has gone.
void deleteOrganisation(qint64 organisationSystemID, const QString& organisationID);

} // namespace organisationsStep
