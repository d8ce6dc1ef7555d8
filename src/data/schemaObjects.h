#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {

// Field types, numbered as the architecture database's catalogue numbers them.
enum FieldType {
    dbBoolean = 1,
    dbByte = 2,
    dbInteger = 3, // 16-bit
    dbLong = 4,    // 32-bit
    dbDouble = 7,
    dbDate = 8,
    dbText = 10,
    dbMemo = 12,
};

enum FieldAttribute {
    dbAutoIncrField = 16,
};

enum RelationAttribute {
    dbRelationUpdateCascade = 256,
    dbRelationDeleteCascade = 4096,
};

struct Field {
    QString name;
    FieldType type = dbText;
    int size = 0; // characters, for dbText
    int attributes = 0;
    bool required = false;

    bool autoIncrement() const { return (attributes & dbAutoIncrField) != 0; }
};

struct Index {
    QString name;
    QStringList fields;
    bool primary = false;
    bool unique = false;
};

// A table definition: built field by field and appended to the database, or read back from it.
struct TableDef {
    QString name;
    QList<Field> fields;
    QList<Index> indexes;

    explicit TableDef(const QString& tableName = {}) : name(tableName) {}
    Field* field(const QString& fieldName);
    const Field* field(const QString& fieldName) const;
};

struct RelationField {
    QString name;        // in the primary table
    QString foreignName; // in the foreign table
};

// A named relation kept in the database file: rows of the foreign table must have their primary row;
// updates and deletes of the primary row cascade when the attributes say so.
struct Relation {
    QString name;
    QString table;        // primary (one) side
    QString foreignTable; // foreign (many) side
    int attributes = 0;
    QList<RelationField> fields;

    bool cascadesUpdates() const { return (attributes & dbRelationUpdateCascade) != 0; }
    bool cascadesDeletes() const { return (attributes & dbRelationDeleteCascade) != 0; }
};

} // namespace db
