#pragma once

#include <QString>

// Creating a Functional Viewpoint: the checks of the name and description, the new row through
// the stored query qryInserttoArch, and the new Viewpoint made current with status 1.
namespace functional::newFunctionalViewpoint {

inline constexpr int maximumNameLength = 50;
inline constexpr int maximumDescriptionLength = 255;

inline const QString emptyNameMessage = QStringLiteral("You must to specify a name first!");
inline const QString descriptionTooLongMessage =
    QStringLiteral("The description is to long .. max 255 characters");
QString nameExistsMessage(const QString& cleanedName);
QString insertedMessage(const QString& cleanedName);
// Followed by a line break and the engine's number and description.
inline const QString notStoredMessage = QStringLiteral("The new Functional Viewpoint could not be stored.");

// The typed name without its leading blanks, cut to its first 50 characters, without trailing blanks.
QString cleanName(const QString& typed);
// The typed description without leading and trailing blanks (not cut).
QString cleanDescription(const QString& typed);

// Whether another Functional Viewpoint bears the cleaned name, compared without regard to case for
// every letter ("Ärger" is "äRGER"), as Access compares names; the engine's own comparison folds
// only A to Z.
bool nameTaken(const QString& cleanedName);

// What OK leads to.
enum class Outcome { Refused, NotStored, Created };

// The checks of OK in their order, then the new row. Every refusal and the confirmation go through
// the message port. Only a row that was really stored becomes the current Viewpoint, with status 1,
// and is shown in the status bar; otherwise the current Viewpoint stays as it was.
Outcome create(const QString& typedName, const QString& typedDescription);

} // namespace functional::newFunctionalViewpoint
