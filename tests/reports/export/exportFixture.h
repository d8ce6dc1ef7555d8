/*
 * Builds one known database state for the export tests and gives them small readers to compare
 * files, folders and tables before and after an export. The fixture opens a temporary database,
 * points the shared variables at it, and fills two Functional Viewpoints with rows that overlap on
 * purpose, so that a wrong filter shows as a row too many or too few. SetUp has to run in its
 * order: paths, schema, rows, then the current viewpoint. The readers keep no state, and the
 * fixture's members depend on the order of their declaration.
 */
#pragma once

// A copy of the sample architecture as the open database, with the Organisational tables, and two
// Functional Viewpoints of the fixture's own: the kept one ("Export kept", the current one) with
// two Physical Viewpoints and an Organisational one, and another with a Physical Viewpoint of its
// own. Values hold quotes of both kinds and Nulls, in text and number columns.
#include "data/Database.h"
#include "data/connection.h"
#include "data/sharedVars.h"
#include "scriptedPorts.h"
#include "sharedVarsGuard.h"
#include "tempDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this by the argument's type, so it has to stand in the global namespace, where
// QString lives; a failed comparison then prints readable text. A test file that compares no
// QString leaves it unused, hence the attribute.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace exportTest {

// The two ids differ only in their last three digits, so a filter has to compare the whole id to
// tell the viewpoints apart.
inline const QString kKept = QStringLiteral("Arch01/02/2003-04:05:06-105");
inline const QString kOther = QStringLiteral("Arch01/02/2003-04:05:06-999");
inline const QString kKeptName = QStringLiteral("Export kept");
// The first Physical Viewpoint of the kept Functional Viewpoint, the second, and the other's.
inline constexpr qint16 kFirstPass = 31;
inline constexpr qint16 kSecondPass = 32;
inline constexpr qint16 kOtherPass = 33;

// Every row of a table in a fixed order, each row its values (a Null an invalid QVariant).
inline QList<QVariantList> rowsOf(db::Database& database, const QString& table, const QString& condition = {},
                                  const QVariantList& params = {}) {
    // The table and the condition are joined into the SQL as they stand, while values go through
    // params. The sort takes columns by position, so the table needs at least two of them, and
    // rows equal in both have no fixed order.
    db::Recordset rs = database.openRecordset(QStringLiteral("SELECT * FROM ") + table + u' ' + condition +
                                                  QStringLiteral(" ORDER BY 1, 2"),
                                              db::RecordsetType::Snapshot, params);
    QList<QVariantList> rows;
    for (; !rs.eof(); rs.moveNext()) {
        QVariantList row;
        for (int i = 0; i < rs.fieldCount(); ++i)
            row.append(rs.value(i));
        rows.append(row);
    }
    return rows;
}

// A file that cannot be opened gives an empty array, not a hash. Two missing files therefore
// compare equal, and a test that means "unchanged" needs to know that the file exists.
inline QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Hidden and system entries are listed too, so a leftover temporary file shows up. The sort by
// name lets two listings be compared directly.
inline QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

class ExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        sharedVars::currentMdbFullPathName = temp.path();
        sharedVars::currentMdbFolder = temp.folder();
        // The Organisational tables must exist before addViewpoints writes to them.
        ASSERT_TRUE(connection::ensureOrganisationalSchema());
        addViewpoints();
        sharedVars::currentFassOid = kKept;
        sharedVars::currentFassName = kKeptName;
    }

    // The INSERT names no columns, so each row must give a value for every column in the table's
    // own order. A row of four values becomes "VALUES (?,?,?,?)"; binding keeps the quotes in the
    // sample texts from ending the SQL literal.
    void insert(const QString& table, const QList<QVariantList>& rows) {
        for (const QVariantList& row : rows) {
            QStringList marks;
            for (qsizetype i = 0; i < row.size(); ++i)
                marks.append(QStringLiteral("?"));
            database->execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES (") +
                                  marks.join(u',') + u')',
                              row);
        }
    }

    void addViewpoints() {
        // An invalid QVariant is stored as Null. It is not the same as the empty string that SubB
        // gets below, and a copy has to keep the two apart.
        const QVariant null;
        insert(QStringLiteral("ArchitectureSubset"),
               {{kKept, kKeptName, QStringLiteral("He said \"go\", and it's done"), 9},
                {kOther, QStringLiteral("Other"), null, null}});
        // Both viewpoints get the same elements, so only the id tells which rows belong to the
        // kept one.
        for (const QString& id : {kKept, kOther}) {
            insert(QStringLiteral("RelationArchitectureUserNeed"), {{id, QStringLiteral("1.1.1.1")}});
            insert(QStringLiteral("RelationArchitectureFunction"),
                   {{id, QStringLiteral("1.1.3")}, {id, QStringLiteral("O'Neil \"F\"")}});
            insert(QStringLiteral("RelationArchitectureDataflow"), {{id, 1}, {id, 2}});
            insert(QStringLiteral("RelationArchitectureDatastore"), {{id, QStringLiteral("D1")}});
            insert(QStringLiteral("RelationArchitectureTerminator"), {{id, QStringLiteral("T4")}});
            insert(QStringLiteral("RelationArchitectureActor"), {{id, QStringLiteral("T1.1")}});
        }
        // A Null status: a number column without a value.
        insert(QStringLiteral("PhysicalSystem"),
               {{kFirstPass, QStringLiteral("First 'one'"), QStringLiteral("say \"hi\""), null, kKept},
                {kSecondPass, QStringLiteral("Second"), null, 5, kKept},
                {kOtherPass, QStringLiteral("Elsewhere"), null, 1, kOther}});
        insert(QStringLiteral("SubSystem"),
               {{QStringLiteral("SubA"), QStringLiteral("Centre 'A' \"B\""), null, kFirstPass},
                {QStringLiteral("SubB"), QStringLiteral("Roadside"), QStringLiteral(""), kFirstPass},
                {QStringLiteral("SubC"), QStringLiteral("Second's"), null, kSecondPass},
                {QStringLiteral("SubD"), QStringLiteral("Other's"), null, kOtherPass}});
        insert(QStringLiteral("Module"),
               {{QStringLiteral("ModA"), null, QStringLiteral("SubA")},
                {QStringLiteral("ModC"), QStringLiteral("C"), QStringLiteral("SubC")},
                {QStringLiteral("ModD"), QStringLiteral("D"), QStringLiteral("SubD")}});
        // Function 1.1.3 sits in SubA and SubC of the kept viewpoint and in SubD of the other. A
        // filter on the element alone would keep all three; the sub-system has to decide.
        insert(QStringLiteral("RelationSubsystemElement"),
               {{QStringLiteral("1.1.3"), QStringLiteral("SubA")},
                {QStringLiteral("O'Neil \"F\""), QStringLiteral("SubA")},
                {QStringLiteral("D1"), QStringLiteral("SubB")},
                {QStringLiteral("1.1.3"), QStringLiteral("SubC")},
                {QStringLiteral("1.1.3"), QStringLiteral("SubD")}});
        insert(QStringLiteral("RelationModuleElement"), {{QStringLiteral("1.1.3"), QStringLiteral("ModA")},
                                                         {QStringLiteral("1.1.3"), QStringLiteral("ModC")},
                                                         {QStringLiteral("1.1.3"), QStringLiteral("ModD")}});
        insert(QStringLiteral("PhysicalDataflow"),
               {{501, QStringLiteral("SubA"), QStringLiteral("Centre 'A' \"B\""), QStringLiteral("SubB"),
                 QStringLiteral("Roadside"), kFirstPass, null},
                {502, QStringLiteral("SubC"), null, null, null, kSecondPass, QStringLiteral("PDF_2")},
                {503, QStringLiteral("SubD"), null, null, null, kOtherPass, QStringLiteral("PDF_3")}});
        // Dataflow 1 is tied to 501, 502 and 503, of which 503 belongs to the other viewpoint. Of
        // the four rows, the three for 501 and 502 belong to the kept one.
        insert(QStringLiteral("RelationDataflowPhysicalDataflow"), {{1, 501}, {2, 501}, {1, 502}, {1, 503}});
        insert(QStringLiteral("OrganisationSystem"),
               {{71, QStringLiteral("Organised"), null, kKept}, {72, QStringLiteral("Also"), null, kOther}});
        insert(QStringLiteral("Organisation"), {{QStringLiteral("OrgA"), QStringLiteral("A"), null, 71}});
        insert(QStringLiteral("RelationOrganisationElement"),
               {{QStringLiteral("1.1.3"), QStringLiteral("OrgA")}});
    }

    // Members are built in this order and destroyed in reverse: the database needs temp, and the
    // guard needs the database. At the end the guard goes first, then this reference to the
    // database, and only then the temporary files.
    testsupport::PortsFixture ports;
    testsupport::TempDatabase temp;
    QTemporaryDir output;
    std::shared_ptr<db::Database> database = temp.open();
    testsupport::SharedVarsGuard sharedState{database};
};

} // namespace exportTest
