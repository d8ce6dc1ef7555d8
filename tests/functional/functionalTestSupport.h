#pragma once

#include "data/Database.h"
#include "data/sharedVars.h"
#include "functional/steps/selectionStep.h"
#include "scriptedPorts.h"
#include "sharedVarsGuard.h"
#include "tempDatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A fresh copy of the sample architecture as the current database, scripted ports, and a few
// helpers to make Viewpoints and read their rows.
class FunctionalDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { sharedVars::exitMode = sharedVars::exitClosed; }

    void TearDown() override { sharedVars::exitMode = sharedVars::exitClosed; }

    // A Viewpoint with its status and chosen User Needs and Functions; it becomes the current one.
    QString makeViewpoint(const QString& id, int status, const QStringList& userNeeds = {},
                          const QStringList& functions = {}, bool makeCurrent = true) {
        database->execute(
            QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, description, "
                           "status) VALUES (?, ?, '', ?)"),
            {id, QStringLiteral("Viewpoint ") + id, status});
        for (const QString& userNeed : userNeeds)
            database->execute(QStringLiteral("INSERT INTO RelationArchitectureUserNeed VALUES (?, ?)"),
                              {id, userNeed});
        for (const QString& function : functions)
            database->execute(QStringLiteral("INSERT INTO RelationArchitectureFunction VALUES (?, ?)"),
                              {id, function});
        if (makeCurrent) {
            sharedVars::currentFassOid = id;
            sharedVars::currentFassName = QStringLiteral("Viewpoint ") + id;
        }
        return id;
    }

    // The element column of a selection table for one Viewpoint, in the order of the rows' text.
    QStringList rows(const QString& table, const QString& field, const QString& id) {
        QStringList values;
        db::Recordset rs =
            database->openRecordset(QStringLiteral("SELECT ") + field + QStringLiteral(" FROM ") + table +
                                        QStringLiteral(" WHERE architectureSubsetID = ? ORDER BY ") + field,
                                    db::RecordsetType::Snapshot, QVariantList{id});
        for (; !rs.eof(); rs.moveNext())
            values.append(rs.text(field));
        return values;
    }

    int status(const QString& id) { return sharedVars::getArchitectureSubsetStatus(id); }

    int rowCount(const QString& sql, const QVariantList& params = {}) {
        return database->scalar(sql, params).toInt();
    }

    testsupport::PortsFixture ports;
    testsupport::TempDatabase temp;
    std::shared_ptr<db::Database> database = temp.open();
    testsupport::SharedVarsGuard sharedState{database};
};

// Texts of the nodes of a side, depth first, with the keys that `accept` takes.
inline QStringList nodeTexts(const QList<functional::StepNode>& nodes, QChar keyLetter = QChar()) {
    QStringList texts;
    for (const functional::StepNode& node : nodes) {
        if (keyLetter.isNull() || node.key.startsWith(keyLetter))
            texts.append(node.text);
        texts.append(nodeTexts(node.children, keyLetter));
    }
    return texts;
}

inline QStringList entryTexts(const QList<functional::StepNode>& entries) {
    QStringList texts;
    for (const functional::StepNode& entry : entries)
        texts.append(entry.text);
    return texts;
}
