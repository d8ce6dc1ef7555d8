#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace db {
class Database;
}

namespace functional {

// The save of one selection table as the difference between the Viewpoint's stored rows and the
// rows that deleting them all and inserting the chosen values one by one would leave: the rows that
// the rewrite would give again (the same Viewpoint identifier and value, byte for byte) stay, the
// others go, and only the values that no row keeps are inserted, in the chosen order, each refused
// row left out as the rewrite leaves it out. Keys compare as the tables compare them: text without
// regard to the case of A to Z, so that of two values that differ in case only the first one chosen
// counts, as the table's key lets only the first in.
namespace selectionDifference {

struct Table {
    QString name;   // e.g. RelationArchitectureFunction
    QString column; // the element's column, e.g. functionID
    // The insert of one row, parameters (Viewpoint identifier, value).
    QString insertSql;
    // A join to the stored row `r` (its column named as above) and a condition on it that the
    // rewrite's insert would need to give the row again; both empty when every value can be
    // inserted. The Data Flows step inserts only numbers that the reference architecture still holds.
    QString insertableJoin;
    QString insertableCondition;
};

// The key under which the table compares a value: a text with A to Z folded to lower case, other
// characters as they are; a number by its value; anything else matches nothing.
struct Key {
    enum class Kind { None, Text, Number } kind = Kind::None;
    qint64 number = 0;
    QString text;
    bool operator==(const Key& other) const {
        return kind == other.kind && number == other.number && text == other.text;
    }
};
Key keyOf(const QVariant& value);
// Whether the engine holds the two values as the same bytes (or the same number).
bool sameValue(const QVariant& stored, const QVariant& chosen);

// Reads the Viewpoint's rows of the table once and writes the deletes and inserts of the
// difference. Runs inside the caller's transaction.
void write(db::Database& database, const Table& table, const QString& viewpoint, const QVariantList& chosen);

// Runs an insert whose row the database may refuse (a pair already present, a broken rule): such a
// row is left out without a message, as the rewrite leaves it out; any other failure goes to the
// caller.
void insertRefusable(db::Database& database, const QString& sql, const QVariantList& params);

} // namespace selectionDifference

} // namespace functional
