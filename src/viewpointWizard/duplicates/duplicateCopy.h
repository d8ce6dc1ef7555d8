#pragma once

#include "viewpointWizard/wizard/viewpointWrite.h"

#include <QList>
#include <QString>

// The copies of a Function or Data Store under a suffix, so that one element of a base Functional
// Viewpoint can stand at two locations of a Physical or Organisational Viewpoint, and the copies of
// the Data Flows that the user attaches to such a copy. Without a window: what the Duplicates step
// lists, the tests that refuse a suffix, and the writes. Every copy is added to the reference tables
// and to the base Viewpoint's selection tables, so that the allocation steps list it as an element of
// its own. Each Add is one change: a failure part-way (db::Error) leaves nothing of it.
namespace duplicateCopy {

enum class ElementKind { Function, Datastore };

// The letter of the kind at a Data Flow's end: "F" or "D".
QString elementTypeOf(ElementKind kind);

// An element of the base Viewpoint as its list shows it: its identifier as stored, and the shown form
// of the dotted ordering.
struct ListedElement {
    QString id;
    QString shown;

    bool operator==(const ListedElement&) const = default;
};

// A Data Flow as the related list shows it.
struct ListedDataflow {
    qint64 dataflowID = 0;
    QString name;

    bool operator==(const ListedDataflow&) const = default;
};

// The base Viewpoint's Functions or Data Stores, copies included, in the dotted order: 1.9.2 before
// 1.10.2, a copy right after its element and that element's deeper identifiers, D9 before D10.
QList<ListedElement> elements(ElementKind kind, const QString& baseViewpointId);

// The Data Flows selected in the base Viewpoint that have the element at an end of its kind (found
// as the database compares texts, without regard to case), each once, in the order of their numbers.
QList<ListedDataflow> relatedDataflows(ElementKind kind, const QString& elementId,
                                       const QString& baseViewpointId);

// "name - description" of the element; the empty text when there is no such element.
QString description(ElementKind kind, const QString& elementId);

// The Physical or Organisational Viewpoint for which a copy is made: a copy is written only while
// that Viewpoint's row, and the base Functional Viewpoint's, are in the database (another instance of
// the program may have deleted either); otherwise rowGone (viewpointGoneMessage with the owner's kind
// and name) and nothing is written. None (no table): only the base is asked for.
using Owner = viewpointWrite::Viewpoint;

// A copy's identifier: the element's identifier, "/" and the suffix.
QString copyIdOf(const QString& elementId, const QString& suffix);

// Why an element was not copied, with the room that a too long suffix had.
struct ElementCopy {
    enum class Outcome {
        Copied,
        NoSuffix,          // an empty suffix: nothing to do, nothing to say
        NotAnOriginal,     // a copy is never copied again
        SuffixExists,      // the copy's identifier is taken
        Missing,           // the element, or one of its related Data Flows, has no row
        NameTooLong,       // the element's name or a related Data Flow's name cannot take the suffix
        IdentifierTooLong, // a column that must hold the copy's identifier is too small for it
    };
    Outcome outcome = Outcome::NoSuffix;
    // For the two "too long" outcomes: the characters left for a suffix (0 or less: none).
    int room = 0;
    // For Copied: the copy's identifier.
    QString copyId;
};

// Copies the element under the suffix, as one transaction (the tests below included): its row (name + "/" +
// suffix, the other columns as they are), for a Function the rows of every User Need it serves, and its
// selection row in the base Viewpoint (passed over when the pair is there already). Before anything is
// written: the copy's identifier must be free; the names of the element and of every related Data Flow must
// fit their columns with "/" and the suffix, as the table definitions size them; and the copy's
// identifier must fit every column that is to hold it (the element's own, the selection and User
// Need tables, both ends of a Data Flow, and the Physical and Organisational allocations).
ElementCopy copyElement(ElementKind kind, const QString& baseViewpointId, const QString& elementId,
                        const QString& suffix, const Owner& owner = {});

// What an Add of related Data Flows did.
struct DataflowCopies {
    // The new Data Flows, in the order of the selected entries.
    QList<ListedDataflow> copies;
    // The selected Data Flows that have a copy under the suffix already.
    QList<qint64> alreadyCopied;
};

// Copies the selected Data Flows of an element whose copy under the suffix exists, as one
// transaction: a
// flow named name + "/" + suffix with the other columns as they are, except that every end at the
// element (of its kind, compared as when the flow was found) points to the copy instead; at both
// ends when both are the element. Each copy joins the base Viewpoint's selection. A flow that is
// itself a copy (its name holds "/"), that has no row, or that does not touch the element is passed
// over silently. One that has a copy under the suffix already (its name + "/" + suffix, each end the
// source's or the source's with the suffix: made for this element, or for the element at its other
// end) is reported; two flows of one name are two flows, and each gets its own copy.
DataflowCopies copyDataflows(ElementKind kind, const QString& baseViewpointId, const QString& elementId,
                             const QString& suffix, const QList<qint64>& selectedDataflowIds,
                             const Owner& owner = {});

// The messages of a copy that was not made, each followed by a line break and the engine's number
// and description, or, for a Viewpoint gone (rowGone), with "%1" its kind and "%2" its name.
inline const QString copyFailedMessage =
    QStringLiteral("The copy could not be made; nothing of it has been stored.");
inline const QString viewpointGoneMessage = QStringLiteral(
    "The %1 Viewpoint \"%2\" is no longer in the database (it may have been deleted in another "
    "window of the program), so the copy has not been made.");

// Why the typed suffix cannot be used (a control character), before any copy is tried; the empty
// text when it can.
QString suffixRefusal(const QString& suffix);

// The messages of a refused suffix (each shown with the exclamation icon, no title).
QString suffixExistsMessage(const QString& suffix);
QString nameTooLongMessage(const QString& suffix, int room);
QString identifierTooLongMessage(const QString& suffix, int room);

} // namespace duplicateCopy
