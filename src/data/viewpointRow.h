#pragma once

#include <QString>
#include <QVariant>

// The row of a Viewpoint of each kind: its table, its key and what the messages call the kind, and
// whether it is still in the database. Another instance of the program may delete a Viewpoint at any
// time, so every write under one asks here, inside the write's own transaction, and so do the reads
// that must not run on a Viewpoint that has gone.
namespace viewpointRow {

enum class Kind { Functional, Physical, Organisational };

struct Table {
    QString table; // PhysicalSystem
    QString key;   // physicalSystemID
    QString noun;  // "Physical", as the messages call the kind
};

const Table& of(Kind kind);

// Whether the Viewpoint with that identifier has its row; asked inside a transaction, the answer
// holds until the transaction ends, since no other program can delete the row meanwhile.
bool exists(Kind kind, const QVariant& id);
// The identifier as the row stores it (the database compares identifiers without regard to case),
// or an invalid QVariant when there is no such row.
QVariant storedId(Kind kind, const QVariant& id);

} // namespace viewpointRow
