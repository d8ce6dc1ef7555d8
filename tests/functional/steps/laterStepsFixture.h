#pragma once

// The shared fixture of the functional tests with helpers that store a Viewpoint's selections and
// read them back, for the tests of the later selection steps.
#include "functionalTestSupport.h"

#include <QStringList>
#include <QVariantList>

namespace laterSteps {

// Functions of the sample whose Data Flows show every shape the steps meet: a flow between two of
// them (2), flows to Data Stores (3 to D1, 68 from D3), outside ends (1 from T4, 69 to T7, 103 from
// the Actor T8.1, 22 and 24 with the Actor T1.1), a name with a quote (69), an empty description
// (24) and an end that names no Function (106 to 2.3.9).
inline QStringList sampleFunctions() {
    return {QStringLiteral("1.1.1"), QStringLiteral("1.1.2"), QStringLiteral("1.2.7"),
            QStringLiteral("1.7.2"), QStringLiteral("2.3.1")};
}
// The Data Flows of those Functions, by number.
inline QList<int> sampleFunctionFlows() {
    return {1, 2, 3, 4, 22, 23, 24, 68, 69, 99, 103, 104, 105, 106};
}

class LaterStepTest : public FunctionalDatabaseTest {
protected:
    // Stores a Viewpoint with its status; it becomes the current one unless told otherwise.
    QString makeViewpoint(const QString& id, int status, bool makeCurrent = true) {
        return FunctionalDatabaseTest::makeViewpoint(id, status, {}, {}, makeCurrent);
    }

    void choose(const QString& table, const QString& id, const QVariantList& elements) {
        for (const QVariant& element : elements)
            database->execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES (?, ?)"),
                              {id, element});
    }
    void chooseFunctions(const QString& id, const QStringList& functions) {
        QVariantList values;
        for (const QString& f : functions)
            values.append(f);
        choose(QStringLiteral("RelationArchitectureFunction"), id, values);
    }
    void chooseFlows(const QString& id, const QList<int>& flows) {
        QVariantList values;
        for (int f : flows)
            values.append(f);
        choose(QStringLiteral("RelationArchitectureDataflow"), id, values);
    }
    void chooseDatastores(const QString& id, const QStringList& stores) {
        QVariantList values;
        for (const QString& s : stores)
            values.append(s);
        choose(QStringLiteral("RelationArchitectureDatastore"), id, values);
    }

    QList<int> flowRows(const QString& id) {
        QList<int> values;
        db::Recordset rs = database->openRecordset(
            QStringLiteral(
                "SELECT dataflowID FROM RelationArchitectureDataflow WHERE architectureSubsetID = ? "
                "ORDER BY dataflowID"),
            db::RecordsetType::Snapshot, QVariantList{id});
        for (; !rs.eof(); rs.moveNext())
            values.append(rs.value(0).toInt());
        return values;
    }

    // The number of the Data Flow of that name in the sample.
    int flowNumber(const QString& name) {
        return database->scalar(QStringLiteral("SELECT dataflowID FROM Dataflow WHERE name = ?"), {name})
            .toInt();
    }
};

inline QStringList textsOf(const QList<functional::StepNode>& entries) {
    return entryTexts(entries);
}

inline QStringList keysOf(const QList<functional::StepNode>& entries) {
    QStringList keys;
    for (const functional::StepNode& entry : entries)
        keys.append(entry.key);
    return keys;
}

// The keys as numbers, sorted (a side's Data Flows regardless of their order).
inline QList<int> numbersOf(const QList<functional::StepNode>& entries) {
    QList<int> numbers;
    for (const functional::StepNode& entry : entries)
        numbers.append(entry.key.toInt());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The row of the entry with that key, or -1.
inline int rowOf(const QList<functional::StepNode>& entries, const QString& key) {
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).key == key)
            return i;
    }
    return -1;
}

} // namespace laterSteps
