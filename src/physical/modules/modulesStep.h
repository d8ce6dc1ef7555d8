#pragma once

#include "viewpointWizard/allocation/allocationStep.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The Modules of a Physical Viewpoint, without a window: the rows of the Modules grid, the
// Sub-systems that a Module may belong to, the three writes and the status that the step's first pass
// records. A Module belongs to its Viewpoint through its Sub-system; its name is stored exactly as
// typed. Every value is bound; a database failure comes out as db::Error with nothing written.
namespace modulesStep {

// The grid's cells: the empty text, moduleID, the Module's name, its Sub-system's name; one row per
// Module of a Sub-system of the Viewpoint, by the Module's name. A Module of no such Sub-system is not
// listed.
QList<QStringList> gridRows(qint64 physicalSystemID);

// The Sub-systems of the Viewpoint, by name, each with its identifier and the label that the dialog
// lists (the name, with the location beside it where two Sub-systems share the name).
QList<allocation::Location> subSystems(qint64 physicalSystemID);

// What the Sub-system text of the Modules dialog names among the Viewpoint's Sub-systems: a listed
// label exactly, else (as the database compares names) the name of one Sub-system; the literal "not
// allocated" and a name that no Sub-system, or more than one, bears name none (NotAllocated, Unknown,
// Ambiguous), since a Module must belong to one Sub-system.
allocation::Resolution resolveSubSystem(const QList<allocation::Location>& subSystems, const QString& text);

// The subsystemID of a Module, the empty text when there is no such Module.
QString subSystemOf(const QString& moduleID);

// Why a Module's name cannot be stored as typed (a control character), or the empty text.
QString nameRefusal(const QString& name);

// The most characters that Module.name holds, as the table defines it; 0 when it sets no bound.
int nameSize();

// A Module or the Sub-system chosen for it deleted meanwhile by another window of the program
// (rowGone).
inline const QString moduleGoneMessage =
    QStringLiteral("This Module is no longer in the database (it may have been deleted in another window of "
                   "the program), so the change has not been saved.");
inline const QString subSystemGoneMessage =
    QStringLiteral("The Sub-system chosen for the Module is no longer in the database (it may have been "
                   "deleted in another window of the program), so the Module has not been saved.");

// Each write is one transaction that first makes sure the Physical Viewpoint is still there
// (rowGone, What::Viewpoint, when another program has deleted it), whoever calls it.
// A new Module (a new dated identifier) of that name in that Sub-system; its identifier. rowGone when
// the Sub-system has gone.
QString insertModule(qint64 physicalSystemID, const QString& name, const QString& subsystemID);
// The Module's new name and Sub-system. When the Sub-system changes, the Module's allocations of
// elements that the new Sub-system does not hold go with it. rowGone, with nothing written, when the
// Module or the Sub-system has gone.
void updateModule(qint64 physicalSystemID, const QString& moduleID, const QString& name,
                  const QString& subsystemID);
// The Module with the Physical Data Flows that start or end at it, their links to the functional Data
// Flows and its allocations; rowGone, with nothing deleted, when the Module has gone.
void deleteModule(qint64 physicalSystemID, const QString& moduleID);

// What OK writes: 4 (Modules listed) or 5 (none) while the status remembered at the opening is 3 or
// lower; nothing once the step has been passed, so that the first pass keeps its status.
std::optional<qint16> statusAfterOk(int rememberedStatus, int moduleCount);
// Records that status of the Viewpoint, in one transaction that first makes sure it is still there.
void recordStatus(qint64 physicalSystemID, qint16 status);

} // namespace modulesStep
