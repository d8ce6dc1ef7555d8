/*
 * Builds the database, ports and output folder that a report test runs against, and supplies
 * helpers to fill tables and read back what a report wrote. Each test gets its own fixture object,
 * and SetUp points the shared variables at its database before the test adds rows. The methods
 * that add functional elements also choose them for kFass, and some chosen numbers have no row.
 * Expected output can be built with crlf, and actual output comes from bytesOf for a device or
 * fileBytes for a file. addPhysicalViewpoint refers to elements that addFunctionalViewpoint
 * inserts, so its rows make sense only together with those.
 */
#pragma once

// A copy of the sample architecture as the current database with a small Functional Viewpoint of
// its own elements (numbered 20.x, so that nothing of the sample is in the way) and a Physical
// Viewpoint on it, scripted ports, and a folder for the report files.
#include "data/Database.h"
#include "data/sharedVars.h"
#include "reports/frmRep.h"
#include "scriptedPorts.h"
#include "sharedVarsGuard.h"
#include "tempDatabase.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// GoogleTest finds PrintTo through the namespace of the argument, and QString lives in the global
// one, so this must stay outside reportsTest. Being static in a header, it needs the attribute for
// files that print no QString.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace reportsTest {

inline const QString kFass = QStringLiteral("Arch01/02/2003-04:05:06-789");
inline constexpr qint16 kPass = 4242;

// The lines joined, each followed by CR LF, as a report file holds them.
inline QByteArray crlf(const QStringList& lines) {
    // An empty list gives no bytes, while a list with one empty string gives a single CR LF.
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// The records of a CSV text as a spreadsheet reads it: fields separated by commas, a field in double
// quotes may hold commas, line breaks and doubled quotes; records end with CR LF.
inline QList<QStringList> csvRecords(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool inQuotes = false;
    // One pass with one flag: the text "a ""b""",c followed by CR LF gives a single record with
    // the fields a "b" and c.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            // The doubled quote must be tested first, or its first half would end the field. In a
            // field that is just "", the character after the second quote is a comma or CR, so the
            // field closes empty.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            inQuotes = true;
        } else if (c == u',') {
            record.append(field);
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            record.append(field);
            records.append(record);
            record.clear();
            field.clear();
            // Steps over the LF. A CR without an LF after it ends nothing and goes into the field
            // as data.
            ++i;
        } else {
            field += c;
        }
    }
    // Only records closed by CR LF are in the list; text after the last CR LF is not returned.
    return records;
}

class ReportsTest : public ::testing::Test {
protected:
    // Runs after all members are built, so the database is open and sharedState exists before the
    // first shared variable changes here.
    void SetUp() override {
        sharedVars::currentMdbFullPathName = temp.path();
        sharedVars::currentMdbFolder = temp.folder();
        sharedVars::currentFassOid = kFass;
        sql(QStringLiteral("INSERT INTO ArchitectureSubset VALUES (?, 'Reports', '', 9)"), {kFass});
        // The callback holds this fixture's address, so TearDown must take it away before the
        // object is destroyed.
        frmRep::setReportSavedWindow([this](const QString& name) { savedShown.append(name); });
    }

    void TearDown() override { frmRep::setReportSavedWindow({}); }

    void sql(const QString& text, const QVariantList& params = {}) { database->execute(text, params); }

    // Rows of one table, each given as its values in the table's column order.
    void insert(const QString& table, const QList<QVariantList>& rows) {
        for (const QVariantList& row : rows) {
            QStringList marks;
            // One mark per value: a row of three becomes VALUES (?,?,?). No columns are named, so
            // a row must list a value for each column of the table, with QVariant() where it has
            // none.
            for (qsizetype i = 0; i < row.size(); ++i)
                marks.append(QStringLiteral("?"));
            sql(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES (") + marks.join(u',') +
                    u')',
                row);
        }
    }

    // The elements chosen in the current Functional Viewpoint.
    void choose(const QString& table, const QVariantList& elements) {
        // Each element becomes a row of two values, kFass and the element's number. Whether such
        // an element exists is not checked here.
        for (const QVariant& element : elements)
            insert(table, {{kFass, element}});
    }

    // What a device form of a report writes.
    QByteArray bytesOf(const std::function<void(QIODevice&)>& write) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        write(buffer);
        return buffer.data();
    }

    QString reportPath(const QString& name) const { return QDir(output.path()).filePath(name); }

    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        // A missing file and an empty one both give no bytes, so a test that must tell them apart
        // asks QFile::exists as well.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    // Replaces a stored query of the database (the rows a report reads are then the test's).
    void replaceQuery(const QString& name, const QString& text) {
        database->deleteQueryDef(name);
        database->createQueryDef(name, text);
    }

    // --- The fixture's reference elements and their selection ------------------------------------

    void addUserNeeds() {
        insert(QStringLiteral("UserNeed"),
               {{QStringLiteral("20.2.10.1"), QVariant(), QVariant(), QVariant(),
                 QStringLiteral("Ten \"quoted\"")},
                {QStringLiteral("20.2.9.1"), QVariant(), QVariant(), QVariant(),
                 QStringLiteral("Nine, with comma")},
                {QStringLiteral("20.02.3.1"), QVariant(), QVariant(), QVariant(), QStringLiteral("Filled")}});
        choose(QStringLiteral("RelationArchitectureUserNeed"),
               {QStringLiteral("20.2.10.1"), QStringLiteral("20.2.9.1"), QStringLiteral("20.02.3.1"),
                QStringLiteral("20.2.11.1")});
    }

    void addFunctions() {
        insert(
            QStringLiteral("Function"),
            {{QStringLiteral("20.1.1"), QStringLiteral("Plain"), QStringLiteral("Desc \"q\""), QVariant(),
              QVariant()},
             {QStringLiteral("20.1.1/B"), QStringLiteral("Plain/B"), QStringLiteral("copy"), QVariant(),
              QVariant()},
             {QStringLiteral("20.1.1/B.2"), QStringLiteral("Dotted copy"), QStringLiteral("x"), QVariant(),
              QVariant()},
             {QStringLiteral("20.1.2"), QVariant(), QStringLiteral("Two"), QVariant(), QVariant()},
             {QStringLiteral("20.1.10"), QStringLiteral("Ten, comma"), QVariant(), QVariant(), QVariant()}});
        // Function 20.1.1 gets three User Needs in the order 1, 10, 2, which is text order and not
        // number order; 20.1.1/B shares the first of them.
        insert(QStringLiteral("RelationUserNeedFunction"),
               {{QStringLiteral("20.1.1.1"), QStringLiteral("20.1.1")},
                {QStringLiteral("20.1.10.1"), QStringLiteral("20.1.1")},
                {QStringLiteral("20.1.2.1"), QStringLiteral("20.1.1")},
                {QStringLiteral("20.1.1.1"), QStringLiteral("20.1.1/B")},
                {QStringLiteral("20.3.1.1"), QStringLiteral("20.1.2")}});
        // 20.01.3 is chosen but has no row, and the order here follows neither the rows above nor
        // the numbers.
        choose(QStringLiteral("RelationArchitectureFunction"),
               {QStringLiteral("20.1.10"), QStringLiteral("20.1.1/B.2"), QStringLiteral("20.1.2"),
                QStringLiteral("20.1.1"), QStringLiteral("20.01.3"), QStringLiteral("20.1.1/B")});
    }

    void addDatastores() {
        insert(QStringLiteral("Datastore"),
               {{QStringLiteral("D20.9"), QStringLiteral("Nine \"q\""), QStringLiteral("desc9")},
                {QStringLiteral("D20.9/v1.05"), QStringLiteral("Copy"), QStringLiteral("copy desc")},
                {QStringLiteral("D20.10"), QStringLiteral("Ten"), QVariant()},
                {QStringLiteral("D20.011"), QStringLiteral("Filled"), QStringLiteral("never found")}});
        choose(QStringLiteral("RelationArchitectureDatastore"),
               {QStringLiteral("D20.10"), QStringLiteral("D20.011"), QStringLiteral("D20.9/v1.05"),
                QStringLiteral("D20.9")});
    }

    void addDataflows() {
        // Each row is number, name, description, then the two ends, each with a letter for its
        // kind: F goes with a Function number, D with a Data Store, T with T1 or T2. 9002 has no
        // second end, and 9004 has a line break in its description, which a CSV field can hold
        // only inside quotes.
        insert(QStringLiteral("Dataflow"),
               {{9001, QStringLiteral("zeta_flow"), QStringLiteral("He said \"go\""),
                 QStringLiteral("20.1.1"), QStringLiteral("F"), QStringLiteral("D20.9"), QStringLiteral("D")},
                {9002, QStringLiteral("alpha_flow"), QVariant(), QStringLiteral("20.1.1"),
                 QStringLiteral("F"), QVariant(), QVariant()},
                {9003, QVariant(), QStringLiteral("no name"), QStringLiteral("20.1.2"), QStringLiteral("F"),
                 QStringLiteral("T1"), QStringLiteral("T")},
                {9004, QStringLiteral("Beta, flow"), QStringLiteral("line one\nline two"),
                 QStringLiteral("T1"), QStringLiteral("T"), QStringLiteral("20.1.2"), QStringLiteral("F")},
                // Not chosen: at a chosen Function, at a chosen Data Store, and one without a name.
                {9005, QStringLiteral("unsel_f"), QStringLiteral("Say \"hi\""), QStringLiteral("20.1.1"),
                 QStringLiteral("F"), QStringLiteral("T2"), QStringLiteral("T")},
                {9006, QVariant(), QStringLiteral("nameless"), QStringLiteral("20.1.2"), QStringLiteral("F"),
                 QStringLiteral("D20.9"), QStringLiteral("D")},
                {9007, QStringLiteral("unsel_d"), QVariant(), QStringLiteral("D20.9"), QStringLiteral("D"),
                 QStringLiteral("20.5.5"), QStringLiteral("F")}});
        choose(QStringLiteral("RelationArchitectureDataflow"), {9001, 9002, 9003, 9004});
    }

    void addTerminatorsAndActors() {
        insert(QStringLiteral("Actor"),
               {{QStringLiteral("T20.1"), QStringLiteral("Walker, fast"), QVariant()}});
        insert(QStringLiteral("Terminator"),
               {{QStringLiteral("T20"), QStringLiteral("Outside"), QVariant()}});
        // T20.2 is chosen without a row in Actor.
        choose(QStringLiteral("RelationArchitectureActor"),
               {QStringLiteral("T20.2"), QStringLiteral("T20.1")});
        choose(QStringLiteral("RelationArchitectureTerminator"), {QStringLiteral("T20")});
    }

    void addFunctionalViewpoint() {
        addUserNeeds();
        addFunctions();
        addDatastores();
        addDataflows();
        addTerminatorsAndActors();
    }

    // Two Sub-systems, one with a Module; 20.1.1 in the Module, 20.1.2 in its Sub-system only, D20.9
    // in the other Sub-system; one Physical Data Flow carrying zeta_flow.
    void addPhysicalViewpoint() {
        insert(QStringLiteral("PhysicalSystem"), {{kPass, QStringLiteral("Physical"), QString(), 5, kFass}});
        insert(QStringLiteral("SubSystem"),
               {{QStringLiteral("SubReport1"), QStringLiteral("Centre \"A\""),
                 QStringLiteral("Room 1, floor 2"), kPass},
                {QStringLiteral("SubReport2"), QStringLiteral("Roadside"), QVariant(), kPass}});
        insert(QStringLiteral("Module"),
               {{QStringLiteral("ModReport1"), QStringLiteral("Server"), QStringLiteral("SubReport1")}});
        insert(QStringLiteral("RelationSubsystemElement"),
               {{QStringLiteral("20.1.1"), QStringLiteral("SubReport1")},
                {QStringLiteral("20.1.2"), QStringLiteral("SubReport1")},
                {QStringLiteral("D20.9"), QStringLiteral("SubReport2")}});
        insert(QStringLiteral("RelationModuleElement"),
               {{QStringLiteral("20.1.1"), QStringLiteral("ModReport1")}});
        insert(QStringLiteral("PhysicalDataflow"),
               {{9101, QStringLiteral("SubReport1"), QStringLiteral("Centre \"A\""),
                 QStringLiteral("SubReport2"), QStringLiteral("Roadside"), kPass, QStringLiteral("PDF_1")}});
        // Ties Data Flow 9001, which addDataflows inserts, to Physical Data Flow 9101.
        insert(QStringLiteral("RelationDataflowPhysicalDataflow"), {{9001, 9101}});
        sharedVars::currentPassOid = kPass;
    }

    testsupport::PortsFixture ports;
    testsupport::TempDatabase temp;
    QTemporaryDir output;
    // The order of these members matters: database is opened from temp, and sharedState is built
    // from database. They are destroyed in reverse, so the guard goes before this handle, and temp
    // outlives both.
    std::shared_ptr<db::Database> database = temp.open();
    testsupport::SharedVarsGuard sharedState{database};
    QStringList savedShown; // the files for which "Report Saved" was shown
};

} // namespace reportsTest
