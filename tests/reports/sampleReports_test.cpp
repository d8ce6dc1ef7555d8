// The eleven Functional and Physical report items of the main window on a Viewpoint of the bundled
// sample: each writes its file, and the file reads back as a spreadsheet reads it.
#include "reports/frmRep.h"
#include "reportsFixture.h"
#include "shell/frmMain.h"

#include <QAction>

using namespace reportsTest;

namespace {

// Selects by query instead of fixed rows: each statement in SetUp reads what the ones before it
// have selected, so their order matters.
class SampleReports : public ReportsTest {
protected:
    void SetUp() override {
        // Must run first: it opens the database the statements use and sets currentPassOid to -1,
        // which would undo the value set at the end.
        ReportsTest::SetUp();
        // The User Needs of topic 1.1.1, the Functions that serve them, the Data Flows that leave
        // those Functions, the Data Stores, Terminators and Actors at the ends of those flows.
        sql(QStringLiteral("INSERT INTO RelationArchitectureUserNeed SELECT ?, userNeedID FROM UserNeed "
                           "WHERE topicID = '1.1.1'"),
            {kFass});
        // A Function that serves two of the chosen needs is found twice; DISTINCT keeps it to one
        // selection row.
        sql(QStringLiteral("INSERT INTO RelationArchitectureFunction SELECT DISTINCT ?, functionID "
                           "FROM RelationUserNeedFunction WHERE userNeedID IN (SELECT userNeedID FROM "
                           "RelationArchitectureUserNeed WHERE architectureSubsetID = ?)"),
            {kFass, kFass});
        // Only the source of a flow is compared, so a flow that merely arrives at a chosen
        // Function is left out.
        sql(QStringLiteral("INSERT INTO RelationArchitectureDataflow SELECT ?, dataflowID FROM Dataflow "
                           "WHERE parentID IN (SELECT functionID FROM RelationArchitectureFunction "
                           "WHERE architectureSubsetID = ?)"),
            {kFass, kFass});
        // An unfinished query: each use adds its own condition after WHERE. The first mark is the
        // Viewpoint written into the new row, the other two limit the sources and the targets to
        // the chosen flows, hence three kFass at each use. UNION takes the column names e and t
        // from its first part, and an end shared by several flows comes out once.
        const QString ends = QStringLiteral(
            "SELECT DISTINCT ?, e FROM (SELECT parentID AS e, parentType AS t FROM Dataflow WHERE dataflowID "
            "IN (SELECT dataflowID FROM RelationArchitectureDataflow WHERE architectureSubsetID = ?) UNION "
            "SELECT targetID, targetType FROM Dataflow WHERE dataflowID IN (SELECT dataflowID FROM "
            "RelationArchitectureDataflow WHERE architectureSubsetID = ?)) WHERE ");
        sql(QStringLiteral("INSERT INTO RelationArchitectureDatastore ") + ends + QStringLiteral("t = 'D'"),
            {kFass, kFass, kFass});
        // instr gives 0 when there is no dot, so a number like T20 goes to the Terminators and one
        // like T20.1 to the Actors.
        sql(QStringLiteral("INSERT INTO RelationArchitectureTerminator ") + ends +
                QStringLiteral("t = 'T' AND instr(e, '.') = 0"),
            {kFass, kFass, kFass});
        sql(QStringLiteral("INSERT INTO RelationArchitectureActor ") + ends +
                QStringLiteral("t = 'T' AND instr(e, '.') > 0"),
            {kFass, kFass, kFass});

        // A Physical Viewpoint on it: the Functions in one Sub-system (the first of them also in its
        // Module), the Data Stores in another, one flow between the two carrying the flows into stores.
        insert(QStringLiteral("PhysicalSystem"), {{kPass, QStringLiteral("Physical"), QString(), 6, kFass}});
        insert(
            QStringLiteral("SubSystem"),
            {{QStringLiteral("SubReport1"), QStringLiteral("Centre"), QStringLiteral("Main building"), kPass},
             {QStringLiteral("SubReport2"), QStringLiteral("Archive"), QString(), kPass}});
        insert(QStringLiteral("Module"),
               {{QStringLiteral("ModReport1"), QStringLiteral("Core"), QStringLiteral("SubReport1")}});
        // Places every chosen Function in SubReport1, so none is without a Sub-system.
        sql(QStringLiteral("INSERT INTO RelationSubsystemElement SELECT functionID, 'SubReport1' FROM "
                           "RelationArchitectureFunction WHERE architectureSubsetID = ?"),
            {kFass});
        sql(QStringLiteral("INSERT INTO RelationSubsystemElement SELECT datastoreID, 'SubReport2' FROM "
                           "RelationArchitectureDatastore WHERE architectureSubsetID = ?"),
            {kFass});
        // MIN picks a single Function, which keeps its Sub-system row from above and so stands in
        // both relations.
        sql(QStringLiteral("INSERT INTO RelationModuleElement SELECT MIN(functionID), 'ModReport1' FROM "
                           "RelationArchitectureFunction WHERE architectureSubsetID = ?"),
            {kFass});
        insert(QStringLiteral("PhysicalDataflow"),
               {{9101, QStringLiteral("SubReport1"), QStringLiteral("Centre"), QStringLiteral("SubReport2"),
                 QStringLiteral("Archive"), kPass, QStringLiteral("PDF_1")}});
        // The chosen flows start at chosen Functions, all in SubReport1, and those with target
        // type D end at chosen Data Stores, all in SubReport2. Each flow linked here thus has the
        // same ends as 9101.
        sql(QStringLiteral(
                "INSERT INTO RelationDataflowPhysicalDataflow SELECT Dataflow.dataflowID, 9101 FROM Dataflow "
                "JOIN RelationArchitectureDataflow r ON r.dataflowID = Dataflow.dataflowID "
                "WHERE r.architectureSubsetID = ? AND Dataflow.targetType = 'D'"),
            {kFass});
        sharedVars::currentPassOid = kPass;

        // Connects the menu items to the real report code, so triggering an action runs the whole
        // path from the menu to the written file.
        window.setReportHandler([](const QString& reportType) { frmRep::SaveTheReport(reportType); });
        // A disabled QAction ignores trigger(), so the menus are enabled before any test uses
        // them.
        window.setReportMenusEnabled(true, true, false);
    }

    // Writes the report of a menu item into a file of its own and gives that file's records.
    QList<QStringList> reportOf(const QString& item) {
        // The item's name is part of the file name, so a test that writes two reports keeps both
        // files apart.
        const QString path = reportPath(item + QStringLiteral(".csv"));
        // The answer has to be in place before the trigger, since the file name is asked for while
        // the report runs.
        ports.files->answer(path);
        QAction* action = window.menuItem(item);
        // EXPECT_NE records a failure but goes on, so the pointer is tested again before use.
        // ASSERT_NE is not possible in a function that returns a value.
        EXPECT_NE(action, nullptr) << item.toStdString();
        if (action)
            action->trigger();
        // value() gives an empty string for an index out of range. When nothing was saved the
        // index is -1, and the comparison fails without reading outside the list.
        EXPECT_EQ(savedShown.value(savedShown.size() - 1), path) << item.toStdString();
        return csvRecords(fileBytes(path));
    }

    // As a member of the derived class it is destroyed before the ports and the database of
    // ReportsTest.
    frmMain window;
};

// One menu item and the number of fields that each line of its report must have, the header
// included.
struct ItemCase {
    const char* item;
    int columns;
};

// SampleReports already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SampleRowReports : public SampleReports, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(SampleRowReports, haveRowsAndTheHeadersColumnsOnEveryLine) {
    const QList<QStringList> records = reportOf(QString::fromUtf8(GetParam().item));
    // The header alone is one record, so more than one means at least one row of data. ASSERT ends
    // the test here, as an empty report would pass the loop below unchecked.
    ASSERT_GT(records.size(), 1) << GetParam().item;
    for (const QStringList& record : records)
        EXPECT_EQ(record.size(), GetParam().columns) << record.join(u'|').toStdString();
    EXPECT_TRUE(ports.messages->calls.isEmpty()) << ports.messages->texts().join(u'|').toStdString();
}

// These nine reports are a single table with a fixed number of columns; menuToolsRepFassTA and
// menuToolsRepAll hold several sections and have their own test. The item's name becomes part of
// the test's name, so it must be unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Items, SampleRowReports,
    ::testing::Values(ItemCase{"menuToolsRepFassUN", 2}, ItemCase{"menuToolsRepFassFunct", 4},
                      ItemCase{"menuToolsRepFassDS", 3}, ItemCase{"menuToolsRepFassDF", 4},
                      ItemCase{"menuToolsRepFassUnselDFF", 4}, ItemCase{"menuToolsRepFassUnselDFDS", 4},
                      ItemCase{"menuToolsRepPassFunct", 5}, ItemCase{"menuToolsRepPassDS", 5},
                      ItemCase{"menuToolsRepPassDF", 7}),
    [](const ::testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.item); });

TEST_F(SampleReports, terminatorsAndActorsAndAllSelectedElementsWriteTheirSections) {
    const QList<QStringList> ends = reportOf(QStringLiteral("menuToolsRepFassTA"));
    ASSERT_GT(ends.size(), 4);
    EXPECT_EQ(ends.first(), QStringList({QStringLiteral("Actor ID"), QStringLiteral("Name")}));
    EXPECT_TRUE(ends.contains(QStringList({QStringLiteral("Terminator ID"), QStringLiteral("Name")})));

    QStringList firstFields;
    // first() needs a field to be there, and csvRecords() gives at least one even for an empty
    // line.
    for (const QStringList& record : reportOf(QStringLiteral("menuToolsRepAll")))
        firstFields.append(record.first());
    for (const char* title : {"Selected User Needs:", "Selected Functions:", "Selected Data Stores:",
                              "Selected Data Flows:", "Selected Terminators And Actors:"})
        EXPECT_TRUE(firstFields.contains(QString::fromUtf8(title))) << title;
    // A ",," line reads as three empty fields and an empty line as one, so both start with an
    // empty field and are counted together: 4 + 2 = 6. A data row with an empty first field would
    // raise the count as well.
    EXPECT_EQ(firstFields.count(QString()), 4 + 2); // the four ",," separators, the two empty lines
    EXPECT_TRUE(ports.messages->calls.isEmpty()) << ports.messages->texts().join(u'|').toStdString();
}

TEST_F(SampleReports, theSelectedFunctionsHaveOneLineEachWithTheUserNeedsTheyServe) {
    const QList<QStringList> records = reportOf(QStringLiteral("menuToolsRepFassFunct"));
    const QString count =
        database
            ->scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM RelationArchitectureFunction WHERE architectureSubsetID = ?"),
                     {kFass})
            .toString();
    // The header is taken off. A Function written once for each need it serves would make the
    // report longer than the selection.
    EXPECT_EQ(QString::number(records.size() - 1), count);
    bool servesATopicNeed = false;
    for (const QStringList& record : records.mid(1)) {
        EXPECT_FALSE(record.at(1).isEmpty())
            << record.join(u'|').toStdString(); // sample Functions have names
        servesATopicNeed = servesATopicNeed || record.at(3).contains(QStringLiteral("1.1.1."));
    }
    EXPECT_TRUE(servesATopicNeed);
}

} // namespace
