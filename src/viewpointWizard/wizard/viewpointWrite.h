#pragma once

#include "data/viewpointRow.h"
#include "viewpointWizard/wizard/rowGone.h"

#include <QString>

#include <functional>
#include <optional>

// How every write of the Physical and Organisational Viewpoints makes sure, inside its own
// transaction, that the Viewpoint it writes under is still in the database: another instance of the
// program may have deleted it since the window was filled. Once the transaction has begun, no other
// program can delete it before the write commits.
namespace viewpointWrite {

// A Physical or Organisational Viewpoint by its number, with its name for the messages. A Viewpoint
// of no kind is none: nothing is asked about it.
struct Viewpoint {
    std::optional<viewpointRow::Kind> rowKind;
    qint64 id = 0;
    QString name;

    // Its table and key, and what the messages call its kind ("Physical"); only of a Viewpoint.
    const viewpointRow::Table& row() const { return viewpointRow::of(*rowKind); }
    QString kind() const { return rowKind ? row().noun : QString(); }
};

Viewpoint physical(qint64 physicalSystemID, const QString& name = QString());
Viewpoint organisational(qint64 organisationSystemID, const QString& name = QString());

// A step's write found its Viewpoint gone: nothing written, and the wizard ends. "%1" is the kind.
inline const QString stepGoneMessage = QStringLiteral(
    "The %1 Viewpoint of this step is no longer in the database (it may have been deleted in another "
    "window of the program), so the change has not been saved and the wizard ends.");
// Any write of a step or dialog that the engine refused (a lock held too long, a full disk); followed
// by a line break and the engine's number and description (both kinds).
inline const QString writeFailedMessage =
    QStringLiteral("The change could not be saved; the database keeps what it held before.");

// The numbers the program holds for a Viewpoint (it keeps them as short integers).
inline constexpr qint64 largestViewpointNumber = 32767;
// db::Error when the Viewpoint's number is not one the program holds.
void requireHeldNumber(const Viewpoint& viewpoint);
// Inside the caller's transaction, after the insert of a new Viewpoint's row (its number in id):
// db::Error unless the row reads back under that number and name and the number is one the program
// holds, so that the transaction takes the row back.
void requireNewRow(const Viewpoint& viewpoint);

// Whether its row is there (viewpointRow::exists).
bool exists(const Viewpoint& viewpoint);
// Inside the caller's transaction: throws rowGone (What::Viewpoint, with that message) when the
// Viewpoint's row is no longer there; none passes.
void require(const Viewpoint& viewpoint, const QString& goneMessage);
// One transaction: require (with the step's message, stepGoneMessage, unless another is given), the
// write, the commit; any failure of the write takes all of it back.
void writeUnder(const Viewpoint& viewpoint, const std::function<void()>& write);
void writeUnder(const Viewpoint& viewpoint, const QString& goneMessage, const std::function<void()>& write);

} // namespace viewpointWrite
