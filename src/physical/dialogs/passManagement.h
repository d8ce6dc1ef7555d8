#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// What the New, Open and Delete dialogs of Physical Viewpoints list, check and write, without a
// window. Every function works on sharedVars::currentDatabase; a database failure comes out as
// db::Error unless a function says otherwise.
namespace passManagement {

inline constexpr int maximumDescriptionLength = 255;

inline const QString emptyNameMessage = QStringLiteral("You must to specify a name first!");
inline const QString descriptionTooLongMessage =
    QStringLiteral("The description is to long .. max 255 characters");
inline const QString noCompleteFunctionalMessage =
    QStringLiteral("No completed Functional Viewpoints are available");
inline const QString nothingToOpenMessage = QStringLiteral("No Physical Viewpoints to open");
inline const QString nothingToDeleteMessage = QStringLiteral("No Physical Viewpoints to delete");
// Followed by a line break and the engine's number and description.
inline const QString notStoredMessage = QStringLiteral("The new Physical Viewpoint could not be stored.");
QString nameExistsMessage(const QString& cleanedName);
QString insertedMessage(const QString& cleanedName);
// The chosen base has gone or is no longer complete: another window of the program changed it after
// the list was filled. The kind is "Physical" or "Organisational".
QString baseGoneMessage(const QString& functionalName, const QString& kind);
// Open or Delete of a Viewpoint that another window of the program has deleted since the list was
// filled; the kind as above.
QString viewpointGoneMessage(const QString& name, const QString& kind);
// Delete refused by the engine; followed by a line break and the number and description.
QString deleteFailedMessage(const QString& name, const QString& kind);

// A listed Physical or Organisational Viewpoint: the number it carries (physicalSystemID,
// organisationSystemID) and its name.
struct ViewpointEntry {
    qint64 id = 0;
    QString name;
};
// A listed Functional Viewpoint: its architectureSubsetID and its name.
struct BaseEntry {
    QString id;
    QString name;
};

// The Functional Viewpoints of status 9 or more, by name: the bases that New offers.
QList<BaseEntry> completeFunctionalViewpoints();
QString functionalViewpointDescription(const QString& architectureSubsetID);

// Whether an open mode lists only the Physical Viewpoints that can still be opened (status 5 or
// less): a mode beginning with "c" or "C" ("complete").
bool listsOnlyOpenable(const QString& openMode);
// The Physical Viewpoints by name, every one or only the openable ones.
QList<ViewpointEntry> physicalViewpoints(bool onlyOpenable);
QString physicalViewpointDescription(qint64 physicalSystemID);
// "Based on " and the name of the Functional Viewpoint that the Physical Viewpoint rests on.
QString basedOnText(qint64 physicalSystemID);

// The text that the description takes while the user has typed none: "Generated on " and the date
// in the system's long date format.
QString generatedDescription(const QDate& date);
// Whether a change of the name may rewrite the description: only while it is empty or still the
// text generated last (a typed description is kept).
bool descriptionIsGenerated(const QString& description, const QString& lastGenerated);

// The typed name and description as they are stored: without leading and trailing blanks.
QString cleanName(const QString& typed);
QString cleanDescription(const QString& typed);

// What OK of New leads to; BaseGone: the chosen Functional Viewpoint is no longer there to rest
// on (the list is out of date).
enum class Outcome { Refused, NotStored, Created, BaseGone };

// The refusal of the cleaned name and description of a new Viewpoint stored in that table (its name
// and description columns), in the order of New's checks: an empty name, a control character in the
// name, a description longer than 255 characters, a control character in it other than line breaks
// and tabs, a name longer than the column holds; no message when they can be stored. The name in use
// is each kind's own test, after these.
struct TextRefusal {
    QString text;
    bool inDescription = false;
};
TextRefusal newTextsRefusal(const QString& table, const QString& name, const QString& description);

// Whether the Functional Viewpoint is in the database with status 9 or more.
bool baseIsComplete(const QString& architectureSubsetID);

// The checks of New in their order (newTextsRefusal, then a name in use), then the new row with status 1 on
// the chosen Functional Viewpoint, in one transaction that first makes sure the base is still complete, read
// back by its counter: a row that cannot be confirmed as a Viewpoint that the program can hold (an identifier
// from 1 to 32767) is taken back and reported. Every refusal and the confirmation go through the message
// port. Only a confirmed row becomes the current Physical Viewpoint, with its base as the current Functional
// Viewpoint, shown in the status bar. After a refusal, descriptionRefused (where given) tells whether the
// description is the text to mend.
Outcome create(const QString& typedName, const QString& typedDescription, const QString& architectureSubsetID,
               const QString& functionalName, bool* descriptionRefused = nullptr);

// Makes the Physical Viewpoint with this identifier and name current, with the Functional Viewpoint
// that it rests on, and shows it in the status bar. Throws db::Error for an identifier that the
// program cannot hold (above 32767), and rowGone for a Viewpoint that is no longer in the database,
// changing nothing.
void makeCurrent(qint64 physicalSystemID, const QString& name);

// Asks whether to delete the Physical Viewpoint and deletes it with everything below it on Yes (one
// transaction). True when it was deleted. Throws rowGone, without asking, when it is no longer in the
// database.
bool deleteViewpoint(qint64 physicalSystemID, const QString& name = QString());

} // namespace passManagement
