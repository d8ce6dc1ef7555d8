#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The orderings of the shared helpers (tools.h includes them): the heap sort of a collection and the
// ordering of dotted identifiers (User Needs, Functions, Data Stores).
namespace tools {

// A heap sort over an index array: the items in ascending character-code order (case-sensitive,
// "D" before "a"); equal items are all kept; the input is not changed.
QStringList sortCollection(const QStringList& list);
// The sift-down step over index (positions 0 to n-1 in use), starting at position a.
void siftDown(const QStringList& list, QList<int>& index, int a, int n);
void swapIndexes(QList<int>& index, int a, int b);
// Empties the list; a missing list is accepted.
void clearCollection(QStringList* list);

enum class DottedVariant {
    // Four-part User Need identifiers; each part shown as a plain number (007 shows as 7).
    UserNeeds,
    // Any number of parts; a "/" tail of a copied element is kept.
    Functions,
    // The first "D" (either case) is removed before the key is made; the caller carries the rest.
    DatastoresWithoutLetter,
    // The "D" stays in the first part and counts in the filling (D1 becomes 0D1).
    DatastoresWithLetter,
};

// An identifier and the text carried with it through the sort (a " - name", the rest of a
// report line).
struct DottedEntry {
    QString id;
    QString carried;

    bool operator==(const DottedEntry&) const = default;
};

// The sort key of an identifier: every dot-separated part left-filled with "0" to three characters
// (longer parts stay whole), the "/" tail put back after them.
QString paddedId(const QString& id, DottedVariant variant = DottedVariant::Functions);
// The shown form of a key: the filling zeros of every part stripped (a part of zeros alone shows
// as 0), the tail as it was.
QString unpaddedId(const QString& key, DottedVariant variant = DottedVariant::Functions);

// The key of paddedId appended to out, and the shown form of a key (as unpaddedId) with suffix
// written after it in the same text: for callers that keep many keys in one buffer.
void appendPaddedId(const QString& id, DottedVariant variant, std::vector<char16_t>& out);
QString unpaddedId(QStringView key, DottedVariant variant, QStringView suffix);

// Dotted identifiers in numeric order, in their shown form (1.9.2, 1.9.2/A, 1.9.2/B, 1.10.2).
// The keys are sorted in the order of sortCollection, in a working buffer of the call's own: the
// shared scratch lists sharedVars::collUnsorted and collSorted are left empty.
QStringList sortByDottedID(const QStringList& ids, DottedVariant variant = DottedVariant::Functions);
// The same with carried text: ordered by key, then by carried text; each result is the shown
// identifier directly followed by its carried text (for the carried report lines, and the Data Stores
// with " - name").
QStringList sortByDottedID(const QList<DottedEntry>& entries, DottedVariant variant);
// As above, with the shown identifier and the carried text kept apart.
QList<DottedEntry> sortEntriesByDottedID(const QList<DottedEntry>& entries, DottedVariant variant);

} // namespace tools
