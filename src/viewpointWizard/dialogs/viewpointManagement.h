#pragma once

#include "platform/ports.h"
#include "viewpointWizard/wizard/viewpointWrite.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// What the New, Open and Delete dialogs of Physical and Organisational Viewpoints share, without a
// window: the rules of the typed texts, the complete Functional Viewpoints that New offers, and the
// new row, the current Viewpoint and the delete of either kind as its configuration (Kind) says.
// Every function works on sharedVars::currentDatabase; a database failure comes out as db::Error
// unless a function says otherwise.
namespace viewpointManagement {

inline constexpr int maximumDescriptionLength = 255;

inline const QString emptyNameMessage = QStringLiteral("You must to specify a name first!");
inline const QString descriptionTooLongMessage =
    QStringLiteral("The description is to long .. max 255 characters");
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

// The text that the description takes while the user has typed none: "Generated on " and the date
// in the system's long date format.
QString generatedDescription(const QDate& date);
// Whether a change of the name may rewrite the description: only while it is empty or still the
// text generated last (a typed description is kept).
bool descriptionIsGenerated(const QString& description, const QString& lastGenerated);

// The typed name and description as they are stored: without leading and trailing blanks.
QString cleanName(const QString& typed);
QString cleanDescription(const QString& typed);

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

// What OK of New leads to; BaseGone: the chosen Functional Viewpoint is no longer there to rest
// on (the list is out of date).
enum class Outcome { Refused, NotStored, Created, BaseGone };

// What tells one kind of Viewpoint from the other in New, Open and Delete.
struct Kind {
    // The row of a Viewpoint of the kind: its table, its key and the kind as the messages name it.
    viewpointWrite::Viewpoint (*row)(qint64 id, const QString& name) = nullptr;
    // The status that a new row takes; none for a table without a status.
    std::optional<int> newStatus;
    // Whether a Viewpoint of the kind already has the cleaned name, and the refusal that says so.
    bool (*nameInUse)(const QString& cleanedName) = nullptr;
    QString (*nameExistsMessage)(const QString& cleanedName) = nullptr;
    QString (*insertedMessage)(const QString& cleanedName) = nullptr;
    // A new row that the engine refused or that could not be confirmed: the message (a line break and
    // the engine's number and description follow) and its icon.
    QString (*notStoredMessage)(const QString& cleanedName) = nullptr;
    ports::Icon notStoredIcon = ports::Icon::Exclamation;
    // Makes the Viewpoint the current one of its kind, with its base as the current Functional
    // Viewpoint, and shows it in the status bar.
    void (*setCurrent)(qint64 id, const QString& name, const QString& architectureSubsetID,
                       const QString& functionalName) = nullptr;
    // Asks (when told to) and deletes the Viewpoint with everything below it; true when deleted.
    bool (*deleteRow)(qint64 id, bool ask) = nullptr;
};

// The Viewpoints that sql lists with params (their number as "oid", their "name"), in its order.
QList<ViewpointEntry> listed(const QString& sql, const QVariantList& params = {});
// The stored description of the kind's Viewpoint; "Based on " and the name of the Functional
// Viewpoint that it rests on. The empty text (after "Based on ") when there is no such row.
QString description(const Kind& kind, qint64 id);
QString basedOnText(const Kind& kind, qint64 id);

// The checks of New in their order (newTextsRefusal, then a name in use), then the new row on the chosen
// Functional Viewpoint, in one transaction that first makes sure the base is still complete, read back by
// its counter: a row that cannot be confirmed as a Viewpoint that the program can hold (an identifier from
// 1 to 32767) is taken back and reported, so that the failure always means that nothing was stored. An
// empty description is stored as no value. Every refusal, the failure and the confirmation go through
// the message port. Only a confirmed row becomes the current Viewpoint of its kind, with its base as the
// current Functional Viewpoint, shown in the status bar. After a refusal, descriptionRefused (where
// given) tells whether the description is the text to mend.
Outcome create(const Kind& kind, const QString& typedName, const QString& typedDescription,
               const QString& architectureSubsetID, const QString& functionalName,
               bool* descriptionRefused = nullptr);

// Makes the Viewpoint with this identifier and name current, with the Functional Viewpoint that it
// rests on, and shows it in the status bar. Throws db::Error for an identifier that the program
// cannot hold (above 32767), and rowGone for a Viewpoint that is no longer in the database, changing
// nothing.
void makeCurrent(const Kind& kind, qint64 id, const QString& name);

// Asks whether to delete the Viewpoint and deletes it with everything below it on Yes (one
// transaction). True when it was deleted. Throws rowGone, without asking, when it is no longer in the
// database.
bool deleteViewpoint(const Kind& kind, qint64 id, const QString& name = QString());

} // namespace viewpointManagement
