/*
 * Runs the consistency check on Viewpoints built in a temporary database and compares its report,
 * findings, stored status and messages with the expected ones. The fixture names the current
 * Viewpoint in the shared variables and inserts its row with status 7. Tests then fill the
 * relation tables through build and choose, call checkFassConsistency, which gets its input from
 * the shared variables, and look at the outcome and at the table. Expected reports are put
 * together from small formatted runs. The failure tests damage a further database and must make it
 * the shared current one before they call the check.
 */
#include "functional/check/consistencyCheck.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "scriptedPorts.h"
#include "sharedVarsGuard.h"
#include "tempDatabase.h"
#include "withoutSampleViewpoints.h"

#include <QSet>

#include <gtest/gtest.h>

#include <ostream>

// The quotes make an empty text or a trailing space visible when a comparison fails. The helper
// has to stay outside the anonymous namespace below, or the lookup by QString's own namespace
// would miss it.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

using consistencyCheck::FindingClass;
using textRuns::TextRun;
using textRuns::TextRuns;

namespace {

// The same identifier is used in every further database that the tests open, so build, choose and
// status work there without change.
const QString viewpoint = QStringLiteral("Arch20/12/2012-14:05:09-517");

// What a Viewpoint holds, by identifier (flows by name).
struct Selection {
    // The selections below are written as positional lists and all five fields have the same type.
    // Changing the order of the fields would still compile, but would move identifiers to another
    // kind of element.
    QStringList functions;
    QStringList datastores;
    QStringList terminators;
    QStringList actors;
    // Unlike the identifiers above, these names are not stored in the relation table. chooseFlows
    // looks up the dataflowID of each.
    QStringList dataflows;
};

// The pieces of an expected report; neighbours of one format are joined, as in the box.
TextRun piece(const QString& text, bool bold = false, bool emphasised = false, double size = 0,
              bool bulleted = false) {
    // Sets the format fields that the expected reports depend on. Only headings pass a font size,
    // the other helpers leave it at 0. The left indent depends on the bullet, while bulletIndent
    // is 150 on every run.
    TextRun run;
    run.text = text;
    run.bold = bold;
    run.emphasised = emphasised;
    run.fontSize = size;
    run.bulleted = bulleted;
    run.leftIndent = bulleted ? 300 : 0;
    run.bulletIndent = 150;
    return run;
}
TextRun plain(const QString& text) {
    return piece(text);
}
TextRun bold(const QString& text) {
    return piece(text, true);
}
TextRun heading(const QString& text) {
    // The line break belongs to the run, so it carries the heading's bold type and size as well.
    return piece(text + QStringLiteral("\r\n"), true, false, 10);
}
TextRun summary(const QString& text) {
    // Both breaks are inside the emphasised run. The first one gives the blank line before "None
    // found" or "Found 13 errors".
    return piece(QStringLiteral("\r\n") + text + QStringLiteral("\r\n"), true, true);
}
TextRun bullet(const QString& text) {
    // Since each bullet carries its own line break, consecutive bullets have one format and joined
    // turns them into a single run of several lines.
    return piece(text + QStringLiteral("\r\n"), false, false, 0, true);
}

TextRuns joined(const QList<TextRun>& pieces) {
    TextRuns runs;
    for (const TextRun& p : pieces) {
        // Compares with the last run already merged, so any number of equal neighbours collapse
        // into one. The three possibilities of T7.2 become one bulleted run, and the break that
        // ends a warning line merges with the plain break that opens the next section. Without
        // this, a report with the right text would still differ in its number of runs.
        if (!runs.isEmpty() && runs.last().sameFormat(p))
            runs.last().text += p.text;
        else
            runs.append(p);
    }
    return runs;
}

class ConsistencyCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The members are constructed before SetUp runs, so the database is already open here. The
        // check reads the Viewpoint's identifier from this variable.
        sharedVars::currentFassOid = viewpoint;
        sharedVars::currentFassName = QStringLiteral("Crossings");
        // The row must exist before a test runs the check, because status and setStatus select it
        // by its identifier and the check stores its result in it.
        database->execute(
            QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, description, "
                           "status) VALUES (?, 'Crossings', '', 7)"),
            {viewpoint});
    }

    // Writes through the member database, so after a test has put another database there the rows
    // go to that one. Table and column come from literals in this file and are placed in the text,
    // while the identifiers are bound.
    void choose(const QString& table, const QString& column, const QStringList& ids) {
        for (const QString& id : ids)
            database->execute(
                QStringLiteral("INSERT INTO %1 (architectureSubsetID, %2) VALUES (?, ?)").arg(table, column),
                {viewpoint, id});
    }
    QVariant dataflowId(const QString& name) {
        const QVariant id =
            database->scalar(QStringLiteral("SELECT dataflowID FROM Dataflow WHERE name = ?"), {name});
        // An EXPECT, because an ASSERT can only be used in a function that returns void. With an
        // unknown name the test is marked as failed, but goes on with an invalid value.
        EXPECT_TRUE(id.isValid()) << name.toStdString();
        return id;
    }
    void chooseFlows(const QStringList& names) {
        for (const QString& name : names)
            database->execute(
                QStringLiteral("INSERT INTO RelationArchitectureDataflow (architectureSubsetID, "
                               "dataflowID) VALUES (?, ?)"),
                {viewpoint, dataflowId(name)});
    }
    // Only adds rows and removes none, so a test can call choose afterwards to extend the
    // selection, but should build a given selection once per database.
    void build(const Selection& s) {
        choose(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID"), s.functions);
        choose(QStringLiteral("RelationArchitectureDatastore"), QStringLiteral("datastoreID"), s.datastores);
        choose(QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("terminatorID"),
               s.terminators);
        choose(QStringLiteral("RelationArchitectureActor"), QStringLiteral("actorID"), s.actors);
        chooseFlows(s.dataflows);
    }
    // Writes the status directly, which lets a test start from a value that the check would have
    // to change.
    void setStatus(int status) {
        database->execute(
            QStringLiteral("UPDATE ArchitectureSubset SET status = ? WHERE architectureSubsetID = ?"),
            {status, viewpoint});
    }
    // Reads the stored value rather than the one in the outcome, so a test can tell whether the
    // check really wrote it. It looks in the member database only.
    int status() {
        return database
            ->scalar(QStringLiteral("SELECT status FROM ArchitectureSubset WHERE architectureSubsetID = ?"),
                     {viewpoint})
            .toInt();
    }

    testsupport::PortsFixture ports;
    testsupport::TempDatabase temp;
    // Depends on temp above and is needed by sharedState below, so the order of these declarations
    // matters.
    std::shared_ptr<db::Database> database = temp.open();
    testsupport::SharedVarsGuard sharedState{database};
};

// Two Functions of one crossing with all their flows and ends: nothing to report.
const Selection cleanCrossing{{QStringLiteral("1.2.7"), QStringLiteral("1.2.3")},
                              {},
                              {QStringLiteral("T4")},
                              {QStringLiteral("T1.1")},
                              {QStringLiteral("pedestrian_push_button_demand"),
                               QStringLiteral("pedestrian_stage_demand"), QStringLiteral("wait_indication"),
                               QStringLiteral("signal_aspects")}};

// Function 1.2.7 has three of the chosen flows (push button, stage demand, wait indication) and
// 1.2.3 has two (stage demand, signal aspects). Neither is left with none or just one, and the
// outside ends T4 and T1.1 are both chosen.
TEST_F(ConsistencyCheckTest, cleanViewpointReportsNoneFoundTwiceAndBecomesComplete) {
    build(cleanCrossing);
    const consistencyCheck::CheckOutcome outcome = consistencyCheck::checkFassConsistency();

    EXPECT_TRUE(outcome.completed) << ports.messages->texts().join(u'|').toStdString();
    // The plain text is compared first because a difference in wording is easier to read there.
    // The comparison of runs that follows adds the formats.
    EXPECT_EQ(
        textRuns::plainText(outcome.report),
        QStringLiteral(
            "Looking for errors:\r\n\r\nNone found\r\n\r\nLooking for warnings:\r\n\r\nNone found\r\n"));
    // The blank line between the two halves is a plain run of its own. It belongs neither to the
    // emphasised summary before it nor to the heading after it.
    const TextRuns expected =
        joined({heading(QStringLiteral("Looking for errors:")), summary(QStringLiteral("None found")),
                plain(QStringLiteral("\r\n")), heading(QStringLiteral("Looking for warnings:")),
                summary(QStringLiteral("None found"))});
    EXPECT_EQ(outcome.report, expected);
    EXPECT_EQ(outcome.status, 9);
    // SetUp stored 7, so this shows that the check wrote the new status and did not only return
    // it.
    EXPECT_EQ(status(), 9);
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(ConsistencyCheckTest, oneErrorAndOneWarningKeepThePluralWordsAndStatusSeven) {
    // 3.8.1 has no flow anywhere; 1.2.3 keeps only the flow from the crossing.
    build({{QStringLiteral("1.2.7"), QStringLiteral("1.2.3"), QStringLiteral("3.8.1")},
           {},
           {},
           {QStringLiteral("T1.1")},
           {QStringLiteral("pedestrian_push_button_demand"), QStringLiteral("pedestrian_stage_demand"),
            QStringLiteral("wait_indication")}});
    // Starts from 9 so that the fall to 7 can be seen. From the 7 of SetUp, a check that wrote
    // nothing would give the same result.
    setStatus(9);
    const consistencyCheck::CheckOutcome outcome = consistencyCheck::checkFassConsistency();

    // An error line shows the Function's identifier bare, a warning line puts it in quotes. 3.8.1
    // has no flows at all and so counts as an error only, 1.2.3 has exactly one and so gives a
    // warning, and 1.2.7 with its three flows is not mentioned.
    const TextRuns expected = joined({
        heading(QStringLiteral("Looking for errors:")),
        plain(QStringLiteral("\r\n")),
        bold(QStringLiteral(
            "Function  3.8.1 - \"Record event data\"  has no Data Flows associated with it. See the "
            "following possibilities:\r\n")),
        bullet(QStringLiteral("None available")),
        summary(QStringLiteral("Found 1 errors")),
        plain(QStringLiteral("\r\n")),
        heading(QStringLiteral("Looking for warnings:")),
        plain(QStringLiteral("\r\n")),
        bold(QStringLiteral("Function  \"1.2.3\" - \"Compute green splits\"")),
        plain(QStringLiteral("  has only one Data Flow associated with it -> ")),
        bold(QStringLiteral("pedestrian_stage_demand")),
        plain(QStringLiteral("\r\n")),
        summary(QStringLiteral("Found 1 warnings")),
    });
    EXPECT_EQ(outcome.report, expected);
    EXPECT_EQ(outcome.findings.errorTotal(), 1);
    EXPECT_EQ(outcome.findings.warningTotal(), 1);
    // A complete Viewpoint that now has an error goes back to 7.
    EXPECT_EQ(status(), 7);
}

// A selection with findings in every class.
const Selection everyClass{
    {QStringLiteral("3.8.1"), QStringLiteral("1.2.9"), QStringLiteral("1.2.3"), QStringLiteral("9.2.3")},
    {QStringLiteral("D19"), QStringLiteral("D9.2")},
    {QStringLiteral("T15")},
    {QStringLiteral("T15.1"), QStringLiteral("T7.2")},
    {QStringLiteral("signal_aspects"), QStringLiteral("pedestrian_push_button_demand"),
     QStringLiteral("disruption_records_for_replay"), QStringLiteral("fare_tables_for_charging"),
     QStringLiteral("noise_measurements")}};

// The selection combines elements without flows (1.2.9, 3.8.1, D19, T15, T15.1, T7.2), flows whose
// ends are not chosen, and elements with a single flow (1.2.3, 9.2.3, D9.2), so that no section of
// the report stays empty.
TEST_F(ConsistencyCheckTest, everyClassInItsOrderWithItsFormats) {
    build(everyClass);
    const consistencyCheck::CheckOutcome outcome = consistencyCheck::checkFassConsistency();
    // The same ending closes the error lines of all four kinds of element. It is appended to the
    // bold text, so the whole line is one run.
    const QString possibilities =
        QStringLiteral("  has no Data Flows associated with it. See the following possibilities:\r\n");

    // Within a class the lines are sorted as text and do not follow the order of the selection:
    // 1.2.9 comes before 3.8.1 although it was chosen later, and T15.1 comes before T7.2 because
    // "1" sorts before "7". The lines about missing ends are in the order of the flow names. Each
    // class that has findings opens with a plain line break.
    const TextRuns expected = joined({
        heading(QStringLiteral("Looking for errors:")),
        // E1: the reference flows include flows that the Viewpoint has not chosen.
        plain(QStringLiteral("\r\n")),
        bold(QStringLiteral("Function  1.2.9 - \"Log signal timings\"") + possibilities),
        bullet(QStringLiteral("implemented_stage_timings")),
        bullet(QStringLiteral("signal_timing_log")),
        bold(QStringLiteral("Function  3.8.1 - \"Record event data\"") + possibilities),
        bullet(QStringLiteral("None available")),
        // E2, E3
        plain(QStringLiteral("\r\n")),
        bold(QStringLiteral("Data Store  D19 - \"Traffic survey archive\"") + possibilities),
        bullet(QStringLiteral("None available")),
        plain(QStringLiteral("\r\n")),
        bold(QStringLiteral("Terminator  T15 - \"Event organiser\"") + possibilities),
        bullet(QStringLiteral("None available")),
        // E4: an Actor's flows are found at its ends typed 'T' too.
        plain(QStringLiteral("\r\n")),
        bold(QStringLiteral("Actor  T15.1 - \"Venue security team\"") + possibilities),
        bullet(QStringLiteral("None available")),
        bold(QStringLiteral("Actor  T7.2 - \"Tunnel operator\"") + possibilities),
        bullet(QStringLiteral("tunnel_equipment_alarms")),
        bullet(QStringLiteral("ventilation_mode_selection")),
        bullet(QStringLiteral("closure_decision")),
        // E5: a flow with two missing ends gives two lines; an unknown Function has no name part.
        plain(QStringLiteral("\r\n")),
        bold(QStringLiteral("Data Flow  \"disruption_records_for_replay\" ")),
        plain(QStringLiteral("needs Function 2.3.1 - \"Manage service disruptions\"\r\n")),
        bold(QStringLiteral("Data Flow  \"disruption_records_for_replay\" ")),
        plain(QStringLiteral("needs Function 2.3.9\r\n")),
        bold(QStringLiteral("Data Flow  \"fare_tables_for_charging\" ")),
        plain(QStringLiteral("needs Function 7.2.2 - \"Compute fare\"\r\n")),
        bold(QStringLiteral("Data Flow  \"pedestrian_push_button_demand\" ")),
        plain(QStringLiteral("needs Function 1.2.7 - \"Manage pedestrian crossings\"\r\n")),
        // E6
        plain(QStringLiteral("\r\n")),
        bold(QStringLiteral("Data Flow  \"noise_measurements\" ")),
        plain(QStringLiteral("needs Data Store D14 - \"Air quality and noise measurements\"\r\n")),
        // E7 leaves out the Actor end T1.1, which E8 reports.
        plain(QStringLiteral("\r\n")),
        bold(QStringLiteral("Data Flow  \"signal_aspects\" ")),
        plain(QStringLiteral("needs Terminator \"T4\"\r\n")),
        plain(QStringLiteral("\r\n")),
        bold(QStringLiteral("Data Flow  \"pedestrian_push_button_demand\" ")),
        plain(QStringLiteral("needs Actor T1.1\r\n")),
        summary(QStringLiteral("Found 13 errors")),
        plain(QStringLiteral("\r\n")),
        heading(QStringLiteral("Looking for warnings:")),
        plain(QStringLiteral("\r\n")),
        bold(QStringLiteral("Function  \"1.2.3\" - \"Compute green splits\"")),
        plain(QStringLiteral("  has only one Data Flow associated with it -> ")),
        bold(QStringLiteral("signal_aspects")),
        plain(QStringLiteral("\r\n")),
        bold(QStringLiteral("Function  \"9.2.3\" - \"Detect noise levels\"")),
        plain(QStringLiteral("  has only one Data Flow associated with it -> ")),
        bold(QStringLiteral("noise_measurements")),
        plain(QStringLiteral("\r\n")),
        plain(QStringLiteral("\r\n")),
        bold(QStringLiteral("Data Store  \"D9.2\" - \"Fare tables\"")),
        plain(QStringLiteral("  has only one Data Flow associated with it -> ")),
        bold(QStringLiteral("fare_tables_for_charging")),
        plain(QStringLiteral("\r\n")),
        summary(QStringLiteral("Found 3 warnings")),
    });
    EXPECT_EQ(outcome.report, expected);

    const consistencyCheck::FassFindings& f = outcome.findings;
    // Indexed by the value of FindingClass: the first eight numbers are error classes and add up
    // to 13, the last two are warning classes and add up to 3. The loop runs to findingClassCount,
    // so a further class needs a further entry here, or the loop would read past the end.
    const int counts[] = {2, 1, 1, 2, 4, 1, 1, 1, 2, 1};
    for (int k = 0; k < consistencyCheck::findingClassCount; ++k)
        EXPECT_EQ(f.count(FindingClass(k)), counts[k]) << "class " << k;
    EXPECT_EQ(f.errorTotal(), 13);
    EXPECT_EQ(f.warningTotal(), 3);
    // True in spite of 13 errors: it tells that the check got through its classes, not that the
    // Viewpoint has nothing to correct.
    EXPECT_TRUE(f.complete());
    EXPECT_EQ(status(), 7);
}

// Each class alone: the Viewpoint, the class, its count and its section (the lines after the blank
// line that opens it).
struct ClassAlone {
    // Becomes part of the test's name through the generator at the end of the instantiation, so it
    // must be unique and made of characters that googletest accepts there.
    const char* name;
    Selection selection;
    FindingClass findingClass;
    int count;
    // Plain text without formats, ending in a line break. The test itself adds the blank line
    // before it and the summary after it.
    QString section;
};

// Placed in the namespace of ClassAlone, where googletest looks for it. Without it a failing case
// would be shown as the raw bytes of the struct.
[[maybe_unused]] void PrintTo(const ClassAlone& c, std::ostream* os) {
    *os << c.name;
}

// Takes the parameter from WithParamInterface and the rest from the existing fixture.
// TestWithParam would not do here, as it derives from Test itself and would bring in a second copy
// of that base.
class ConsistencyCheckClassTest : public ConsistencyCheckTest,
                                  public ::testing::WithParamInterface<ClassAlone> {};

TEST_P(ConsistencyCheckClassTest, reportsOnlyItsClass) {
    const ClassAlone& c = GetParam();
    build(c.selection);
    const consistencyCheck::CheckOutcome outcome = consistencyCheck::checkFassConsistency();

    // Goes through the other classes as well and expects 0 there, so a selection that also
    // triggers a neighbouring class fails.
    for (int k = 0; k < consistencyCheck::findingClassCount; ++k)
        EXPECT_EQ(outcome.findings.count(FindingClass(k)), FindingClass(k) == c.findingClass ? c.count : 0)
            << "class " << k;
    // The error classes come first in the enumeration, so a value below errorClassCount is an
    // error and the rest are warnings.
    const bool isError = int(c.findingClass) < consistencyCheck::errorClassCount;
    // The call to arg applies only to the last literal, since it binds tighter than the plus
    // signs. A percent sign in the section would therefore not be taken for a place marker.
    const QString errors =
        isError ? QStringLiteral("\r\n") + c.section + QStringLiteral("\r\nFound %1 errors\r\n").arg(c.count)
                : QStringLiteral("\r\nNone found\r\n");
    const QString warnings = isError ? QStringLiteral("\r\nNone found\r\n")
                                     : QStringLiteral("\r\n") + c.section +
                                           QStringLiteral("\r\nFound %1 warnings\r\n").arg(c.count);
    // The half of the report that does not hold the class must say "None found", so both halves
    // are compared in every case.
    EXPECT_EQ(textRuns::plainText(outcome.report), QStringLiteral("Looking for errors:\r\n") + errors +
                                                       QStringLiteral("\r\nLooking for warnings:\r\n") +
                                                       warnings);
    // Warnings do not hold a Viewpoint back: with only warnings the status rises from 7 to 9, and
    // a single error keeps it at 7.
    EXPECT_EQ(status(), isError ? 7 : 9);
}

// Each selection is chosen so that nothing else is reported. In MissingTerminator, 1.2.3 gets two
// flows, because one alone would add a warning. In MissingDatastore, T13 is chosen because it is
// the other end of the flow. In DatastoresWithOneFlow, D9 and D9.1 are the two ends of the same
// flow, so no end is missing and both count one flow. The function at the end takes the test's
// name from the case.
INSTANTIATE_TEST_SUITE_P(
    Classes, ConsistencyCheckClassTest,
    ::testing::Values(
        ClassAlone{
            "FunctionWithoutFlows",
            {{QStringLiteral("3.8.1")}, {}, {}, {}, {}},
            FindingClass::FunctionsWithoutDataflows,
            1,
            QStringLiteral("Function  3.8.1 - \"Record event data\"  has no Data Flows associated with it. "
                           "See the following possibilities:\r\nNone available\r\n")},
        ClassAlone{
            "DatastoreWithoutFlows",
            {{}, {QStringLiteral("D19")}, {}, {}, {}},
            FindingClass::DatastoresWithoutDataflows,
            1,
            QStringLiteral("Data Store  D19 - \"Traffic survey archive\"  has no Data Flows associated with "
                           "it. See the following possibilities:\r\nNone available\r\n")},
        ClassAlone{
            "TerminatorWithoutFlows",
            {{}, {}, {QStringLiteral("T15")}, {}, {}},
            FindingClass::TerminatorsWithoutDataflows,
            1,
            QStringLiteral("Terminator  T15 - \"Event organiser\"  has no Data Flows associated with it. See "
                           "the following possibilities:\r\nNone available\r\n")},
        ClassAlone{"ActorWithoutFlows",
                   {{}, {}, {}, {QStringLiteral("T7.2")}, {}},
                   FindingClass::ActorsWithoutDataflows,
                   1,
                   QStringLiteral(
                       "Actor  T7.2 - \"Tunnel operator\"  has no Data Flows associated with it. See the "
                       "following possibilities:\r\ntunnel_equipment_alarms\r\nventilation_mode_selection\r\n"
                       "closure_decision\r\n")},
        ClassAlone{
            "MissingFunctions",
            {{}, {}, {}, {}, {QStringLiteral("disruption_records_for_replay")}},
            FindingClass::MissingFunctions,
            2,
            QStringLiteral("Data Flow  \"disruption_records_for_replay\" needs Function 2.3.1 - \"Manage "
                           "service disruptions\"\r\nData Flow  \"disruption_records_for_replay\" needs "
                           "Function 2.3.9\r\n")},
        ClassAlone{
            "MissingDatastore",
            {{}, {}, {QStringLiteral("T13")}, {}, {QStringLiteral("incident_log_extract")}},
            FindingClass::MissingDatastores,
            1,
            QStringLiteral("Data Flow  \"incident_log_extract\" needs Data Store D3 - \"Incident log\"\r\n")},
        ClassAlone{
            "MissingTerminator",
            {{QStringLiteral("1.2.3")},
             {},
             {},
             {},
             {QStringLiteral("junction_queue_detection"), QStringLiteral("signal_aspects")}},
            FindingClass::MissingTerminators,
            2,
            QStringLiteral("Data Flow  \"junction_queue_detection\" needs Terminator \"T4\"\r\nData Flow  "
                           "\"signal_aspects\" needs Terminator \"T4\"\r\n")},
        // The Actor end is skipped among the Terminators, so it counts once.
        ClassAlone{
            "MissingActor",
            {{QStringLiteral("1.2.7")},
             {},
             {},
             {},
             {QStringLiteral("pedestrian_push_button_demand"), QStringLiteral("wait_indication")}},
            FindingClass::MissingActors,
            2,
            QStringLiteral("Data Flow  \"pedestrian_push_button_demand\" needs Actor T1.1\r\nData Flow  "
                           "\"wait_indication\" needs Actor T1.1\r\n")},
        ClassAlone{"FunctionsWithOneFlow",
                   {{QStringLiteral("1.2.7"), QStringLiteral("1.2.3")},
                    {},
                    {},
                    {},
                    {QStringLiteral("pedestrian_stage_demand")}},
                   FindingClass::FunctionsWithOneDataflow,
                   2,
                   QStringLiteral(
                       "Function  \"1.2.3\" - \"Compute green splits\"  has only one Data Flow associated "
                       "with it -> pedestrian_stage_demand\r\nFunction  \"1.2.7\" - \"Manage pedestrian "
                       "crossings\"  has only one Data Flow associated with it -> "
                       "pedestrian_stage_demand\r\n")},
        ClassAlone{
            "DatastoresWithOneFlow",
            {{},
             {QStringLiteral("D9"), QStringLiteral("D9.1")},
             {},
             {},
             {QStringLiteral("toll_tariff_derivation")}},
            FindingClass::DatastoresWithOneDataflow,
            2,
            QStringLiteral("Data Store  \"D9\" - \"Tariffs\"  has only one Data Flow associated with it -> "
                           "toll_tariff_derivation\r\nData Store  \"D9.1\" - \"Toll tariffs\"  has only one "
                           "Data Flow associated with it -> toll_tariff_derivation\r\n")}),
    [](const ::testing::TestParamInfo<ClassAlone>& info) { return std::string(info.param.name); });

TEST_F(ConsistencyCheckTest, statusFollowsTheErrorsWhateverItWas) {
    struct Case {
        int before;
        bool withError;
        int after;
    };
    // The result depends on the errors alone. Without one, 7, 8 and 9 all end at 9; with one, 9
    // falls to 7, 6 rises to 7 and 7 stays.
    const Case cases[] = {{7, false, 9}, {8, false, 9}, {9, false, 9},
                          {9, true, 7},  {6, true, 7},  {7, true, 7}};
    // Built once, outside the loop, since build would insert the same rows again for every case.
    // Between the cases only Function 3.8.1 comes and goes.
    build(cleanCrossing);
    for (const Case& c : cases) {
        setStatus(c.before);
        // Takes out what an earlier case with an error left behind, so that each case starts from
        // the selection without findings. The statement has no condition on the Viewpoint and
        // clears the Function from all of them in this temporary database.
        database->execute(
            QStringLiteral("DELETE FROM RelationArchitectureFunction WHERE functionID = '3.8.1'"));
        // 3.8.1 has no flow anywhere in the architecture, so choosing it is enough to give an
        // error.
        if (c.withError)
            choose(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID"),
                   {QStringLiteral("3.8.1")});
        const consistencyCheck::CheckOutcome outcome = consistencyCheck::checkFassConsistency();
        EXPECT_EQ(status(), c.after) << c.before << (c.withError ? " with an error" : "");
        EXPECT_EQ(outcome.status, c.after);
    }
}

// A failure in any read reports the engine's error and leaves the status as it was; the report
// then holds what the classes before the failing one found.
TEST_F(ConsistencyCheckTest, failingReadLeavesTheStatusAndSaysWhy) {
    struct Case {
        const char* table;
        int statusBefore;
        int classesRead; // before the class whose query needs the table
    };
    // The number of classes read follows from where the table is first needed: Dataflow by the
    // first class (0 read before it), Datastore by the second (1), RelationArchitectureActor by
    // the fourth (3). Starting from 9 shows that a failed check does not lower the status, and
    // starting from 7 that it does not raise it.
    const Case cases[] = {
        {"Dataflow", 9, 0},
        {"Datastore", 7, 1},
        {"RelationArchitectureActor", 7, 3},
    };
    // The Viewpoint below holds Function 1.2.3 and no flows, so the first class finds it whenever
    // that class can be read.
    const QString unconnected =
        QStringLiteral("Function  1.2.3 - \"Compute green splits\"  has no Data Flows");
    for (const Case& c : cases) {
        // A new database for each case, because the dropped table is gone for good and would
        // disturb the next case.
        testsupport::TempDatabase copy;
        auto broken = copy.open();
        // The check works on the shared current database. The fixture's own member still points to
        // the intact one, so status() would read the wrong row here, and the test queries the
        // damaged database itself.
        sharedVars::currentDatabase = broken;
        broken->execute(
            QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, status) VALUES (?, "
                           "'Broken', ?)"),
            {viewpoint, c.statusBefore});
        broken->execute(QStringLiteral("INSERT INTO RelationArchitectureFunction (architectureSubsetID, "
                                       "functionID) VALUES (?, '1.2.3')"),
                        {viewpoint});
        // Dropped only after the rows are in, so that the check is the first to meet the missing
        // table. A table name cannot be bound, hence the joined text.
        broken->execute(QStringLiteral("DROP TABLE ") + QString::fromLatin1(c.table));
        // The recorded messages outlast a case. Without clearing them, the count of one below
        // would fail from the second case on.
        ports.messages->calls.clear();

        const consistencyCheck::CheckOutcome outcome = consistencyCheck::checkFassConsistency();

        EXPECT_FALSE(outcome.completed) << c.table;
        // The value -1 in the outcome stands for a check that did not finish, while the table
        // keeps its own status.
        EXPECT_EQ(outcome.status, -1);
        // Counts the classes read to the end, so it equals the index of the class that failed.
        EXPECT_EQ(outcome.findings.classesExamined, c.classesRead) << c.table;
        EXPECT_EQ(broken
                      ->scalar(QStringLiteral("SELECT status FROM ArchitectureSubset WHERE "
                                              "architectureSubsetID = ?"),
                               {viewpoint})
                      .toInt(),
                  c.statusBefore)
            << c.table;
        const QString text = textRuns::plainText(outcome.report);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Looking for errors:\r\n"))) << c.table;
        // The Function without flows, found before the failure, stays in the report; no summary.
        EXPECT_EQ(text.contains(unconnected), c.classesRead > 0) << text.toStdString();
        // Neither summary may appear, or an interrupted check could be taken for one that looked
        // at everything.
        EXPECT_FALSE(text.contains(QStringLiteral("Found"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("None found"))) << text.toStdString();
        // An ASSERT, because the next line takes the first message and the list must not be empty
        // for that.
        ASSERT_EQ(ports.messages->calls.size(), 1);
        const testsupport::RecordedMessage& m = ports.messages->calls.first();
        EXPECT_TRUE(m.text.startsWith(consistencyCheck::checkFailedMessage + u'\n')) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QStringLiteral("no such table: ") + QString::fromLatin1(c.table)))
            << m.text.toStdString();
        EXPECT_EQ(m.icon, ports::Icon::Critical);
        EXPECT_EQ(m.buttons, ports::Buttons::Ok);
        EXPECT_EQ(m.title, ports::applicationTitle);
    }
}

// A catalogue that lacks the stored query of a class, or holds it with another parameter, stops the
// check at that class with the engine's message: the classes before it stay in the report, nothing
// after it is read, and the status stays as it was.
TEST_F(ConsistencyCheckTest, aStoredQueryTheCatalogueLacksStopsTheCheckThere) {
    struct Case {
        const char* query;
        // Also the expected number of classes examined: the enumeration starts at 0 and the
        // classes are read in its order, so stopping at MissingFunctions means that 4 were read.
        FindingClass stopsAt;
        const char* replacement; // the query's SQL under another parameter name, or none
        const char* engineMessage;
    };
    // The names have to match the catalogue letter for letter, or the deletion below would not hit
    // the query that the check opens. The last case keeps the query but gives it a parameter for
    // which the check supplies no value, so it fails on opening and not for being absent.
    const Case cases[] = {
        {"qryFwithoutDF", FindingClass::FunctionsWithoutDataflows, nullptr,
         "9001 - The stored query 'qryFwithoutDF' does not exist."},
        {"qryDSwithoutDF", FindingClass::DatastoresWithoutDataflows, nullptr,
         "9001 - The stored query 'qryDSwithoutDF' does not exist."},
        {"qryTwithoutDF", FindingClass::TerminatorsWithoutDataflows, nullptr,
         "9001 - The stored query 'qryTwithoutDF' does not exist."},
        {"qryAwithouDF", FindingClass::ActorsWithoutDataflows, nullptr,
         "9001 - The stored query 'qryAwithouDF' does not exist."},
        {"qryMissingFunctUnderDF", FindingClass::MissingFunctions, nullptr,
         "9001 - The stored query 'qryMissingFunctUnderDF' does not exist."},
        {"qryMissingDStoresUnderDF", FindingClass::MissingDatastores, nullptr,
         "9001 - The stored query 'qryMissingDStoresUnderDF' does not exist."},
        {"qryMissTerminatorsUnderDF", FindingClass::MissingTerminators, nullptr,
         "9001 - The stored query 'qryMissTerminatorsUnderDF' does not exist."},
        {"qryMissActorsUnderDF", FindingClass::MissingActors, nullptr,
         "9001 - The stored query 'qryMissActorsUnderDF' does not exist."},
        {"qryFCountDFOne", FindingClass::FunctionsWithOneDataflow, nullptr,
         "9001 - The stored query 'qryFCountDFOne' does not exist."},
        {"qryDCountDFOne", FindingClass::DatastoresWithOneDataflow, nullptr,
         "9001 - The stored query 'qryDCountDFOne' does not exist."},
        {"qryMissingDStoresUnderDF", FindingClass::MissingDatastores,
         "SELECT 1 AS dataflowid, 'x' AS dfName, 'D1' AS datastoreID, '' AS dsName "
         "WHERE {Architecture Subset ID} IS NULL",
         "9002 - No value given for the parameter 'Architecture Subset ID'."},
    };
    // This selection has findings in every class, so wherever the check stops, there is something
    // before that point to keep or something after it to leave out.
    build(everyClass);
    const consistencyCheck::CheckOutcome whole = consistencyCheck::checkFassConsistency();
    // The full outcome is the reference for all the cases, so without it they would have nothing
    // to compare with.
    ASSERT_TRUE(whole.completed);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const QString name = QString::fromLatin1(c.query);
        testsupport::TempDatabase copy;
        // Replaces the member as well as the shared variable, because build() and status() work on
        // the member and the check on the shared one. Both must mean the same database.
        database = copy.open();
        sharedVars::currentDatabase = database;
        // Starts at 9 although the selection has errors. A check that did write its result would
        // store 7, so a 9 afterwards shows that the status was left alone.
        database->execute(
            QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, status) "
                           "VALUES (?, 'Lacking', 9)"),
            {viewpoint});
        build(everyClass);
        database->deleteQueryDef(name);
        // The old definition is already deleted at this point, so the replacement can take the
        // same name.
        if (c.replacement)
            database->createQueryDef(name, QString::fromLatin1(c.replacement));
        ports.messages->calls.clear();

        const consistencyCheck::CheckOutcome outcome = consistencyCheck::checkFassConsistency();

        EXPECT_FALSE(outcome.completed);
        EXPECT_EQ(outcome.status, -1);
        EXPECT_EQ(status(), 9);
        EXPECT_EQ(outcome.findings.classesExamined, int(c.stopsAt));
        // What the classes before it found, as the whole check found it; nothing of the others.
        consistencyCheck::FassFindings before = whole.findings;
        // Empties the classes from the failing one onwards in the copy of the full findings. For a
        // stop at MissingDatastores (5), classes 5 to 9 are cleared and 0 to 4 stay as the full
        // check found them.
        for (int k = int(c.stopsAt); k < consistencyCheck::findingClassCount; ++k) {
            const FindingClass later = FindingClass(k);
            // The findings are kept in lists of three different types, each with its own accessor:
            // classes 0 to 3 are elements without flows, 4 to 7 missing ends, 8 and 9 elements
            // with a single flow.
            if (k < 4)
                before.unconnected(later).clear();
            else if (k < consistencyCheck::errorClassCount)
                before.missing(later).clear();
            else
                before.singleFlow(later).clear();
            EXPECT_EQ(outcome.findings.count(later), 0) << "class " << k;
        }
        // The copy still carries the count of the finished check. It has to be lowered before
        // report is called, so that the expected text is that of an interrupted check.
        before.classesExamined = int(c.stopsAt);
        EXPECT_EQ(outcome.report, consistencyCheck::report(before));
        // Stronger than a search for single lines: the interrupted report must be exactly the
        // beginning of the full one, up to the point where the check stopped.
        EXPECT_TRUE(textRuns::plainText(whole.report).startsWith(textRuns::plainText(outcome.report)));
        ASSERT_EQ(ports.messages->calls.size(), 1);
        EXPECT_EQ(ports.messages->calls.first().text,
                  consistencyCheck::checkFailedMessage + u'\n' + QString::fromLatin1(c.engineMessage));
        EXPECT_EQ(ports.messages->calls.first().icon, ports::Icon::Critical);
    }
}

// A stored query whose rows lack a field that the check reads fails as reading that field fails,
// but only when it gives rows; one that fails part-way keeps none of the rows of its class.
TEST_F(ConsistencyCheckTest, aStoredQueryThatFailsOnItsRowsKeepsNoneOfThem) {
    struct Case {
        const char* replacement; // qryMissingFunctUnderDF under another text
        bool completes;
        const char* engineMessage; // what the message ends with when it does not complete
    };
    // The first query gives a row without the field fName and fails when that is read. The second
    // lacks the field too, but its condition gives no rows, so the field is not read and the check
    // completes. The third gives one good row and then fails: abs has no 64-bit result for the
    // smallest integer. That integer is written as a subtraction because its digits alone exceed
    // the largest integer.
    const Case cases[] = {
        {"SELECT 1 AS dataflowid, 'Flow a' AS dfName, 'F1' AS functionID WHERE {archSubsetId} IS NOT NULL",
         false, "9008 - Item 'fName' not found in this collection."},
        {"SELECT 1 AS dataflowid, 'Flow a' AS dfName, 'F1' AS functionID WHERE {archSubsetId} IS NULL", true,
         ""},
        {"SELECT 1 AS dataflowid, 'Flow a' AS dfName, 'F1' AS functionID, 'One' AS fName "
         "WHERE {archSubsetId} IS NOT NULL UNION ALL "
         "SELECT 2, 'Flow b', abs(-9223372036854775807 - 1), 'Two'",
         false, "integer overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replacement);
        testsupport::TempDatabase copy;
        database = copy.open();
        sharedVars::currentDatabase = database;
        // Nothing is chosen for this Viewpoint, so any finding could come only from the replaced
        // query, whose rows are constants.
        database->execute(
            QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, status) "
                           "VALUES (?, 'Replaced', 9)"),
            {viewpoint});
        const QString name = QStringLiteral("qryMissingFunctUnderDF");
        database->deleteQueryDef(name);
        database->createQueryDef(name, QString::fromLatin1(c.replacement));
        ports.messages->calls.clear();

        const consistencyCheck::CheckOutcome outcome = consistencyCheck::checkFassConsistency();

        EXPECT_EQ(outcome.completed, c.completes);
        // Holds for all three cases, for different reasons: the first fails on its only row, the
        // second has no rows, and the third had already read "Flow a" when the next row failed.
        EXPECT_TRUE(outcome.findings.missingFunctions.isEmpty());
        // The expectations after this block describe a stopped check and do not apply to the case
        // that completes.
        if (c.completes) {
            EXPECT_TRUE(ports.messages->calls.isEmpty());
            continue;
        }
        // Four classes come before MissingFunctions, and the failing class itself is not counted.
        EXPECT_EQ(outcome.findings.classesExamined, int(FindingClass::MissingFunctions));
        EXPECT_EQ(status(), 9);
        ASSERT_EQ(ports.messages->calls.size(), 1);
        const QString& text = ports.messages->calls.first().text;
        EXPECT_TRUE(text.startsWith(consistencyCheck::checkFailedMessage + u'\n')) << text.toStdString();
        // Compares only the end of the message, so whatever the engine puts before its reason is
        // left open. The fixed text and the line break at the start are tested separately.
        EXPECT_TRUE(text.endsWith(QString::fromLatin1(c.engineMessage))) << text.toStdString();
        // The report stops where the failing class begins: none of its rows is shown.
        EXPECT_FALSE(textRuns::plainText(outcome.report).contains(QStringLiteral("Flow a")));
    }
}

TEST_F(ConsistencyCheckTest, withoutDatabaseNothingIsWrittenAndTheFailureIsShown) {
    // Empties only the shared pointer. The fixture's database stays open, but the check does not
    // know of it.
    sharedVars::currentDatabase.reset();
    const consistencyCheck::CheckOutcome outcome = consistencyCheck::checkFassConsistency();
    EXPECT_FALSE(outcome.completed);
    // The failure must come as one message and not as a crash on the empty pointer.
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.first().icon, ports::Icon::Critical);
}

// Every outside end with a "." after its first character is an Actor's: unchosen, it is reported
// as a missing Actor, once per flow and end, never as a missing Terminator; an end typed 'A' too.
TEST_F(ConsistencyCheckTest, everyUnchosenActorEndIsReported) {
    // Adds a flow whose Actor end is typed 'A', so that this type is tested whatever the other
    // rows hold. It must be inserted before the next statement, which chooses every flow in the
    // table.
    database->execute(
        QStringLiteral("INSERT INTO Dataflow (name, parentID, parentType, targetID, targetType) "
                       "VALUES ('typed_actor_end', 'T2.1', 'A', '1.2.3', 'F')"));
    database->execute(
        QStringLiteral("INSERT INTO RelationArchitectureDataflow (architectureSubsetID, dataflowID) "
                       "SELECT ?, dataflowID FROM Dataflow"),
        {viewpoint});
    // With every Terminator chosen, none can be rightly missing. An Actor end filed under the
    // wrong kind would therefore show up in missingTerminators, which is expected to be empty.
    database->execute(
        QStringLiteral("INSERT INTO RelationArchitectureTerminator (architectureSubsetID, terminatorID) "
                       "SELECT ?, terminatorID FROM Terminator"),
        {viewpoint});
    // One Actor chosen: its ends are not reported.
    choose(QStringLiteral("RelationArchitectureActor"), QStringLiteral("actorID"), {QStringLiteral("T7.2")});

    // Worked out here from the Dataflow table without calling isActorIdentifier, so an error in
    // that function would not hide itself. An entry joins flow and end, as in
    // "typed_actor_end>T2.1".
    QSet<QString> expected;
    db::Recordset rs = database->openRecordset(QStringLiteral("SELECT name, parentID, parentType, targetID, "
                                                              "targetType FROM Dataflow"),
                                               db::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext()) {
        // Looks at both ends of the flow, so a flow between two Actors gives two entries.
        for (const auto& [id, type] :
             {std::pair{rs.text(1), rs.text(2)}, std::pair{rs.text(3), rs.text(4)}}) {
            // The type has to be tested along with the dot, because the identifiers of Functions,
            // such as 1.2.3, contain dots as well.
            const bool actorEnd =
                type == QStringLiteral("A") || (type == QStringLiteral("T") && id.indexOf(u'.') >= 1);
            if (actorEnd && id != QStringLiteral("T7.2"))
                expected.insert(rs.text(0) + u'>' + id);
        }
    }
    // Makes sure that the comparison covers a fair number of ends and does not succeed on an
    // almost empty set.
    ASSERT_GT(expected.size(), 50);

    const consistencyCheck::CheckOutcome outcome = consistencyCheck::checkFassConsistency();
    QSet<QString> reported;
    for (const consistencyCheck::MissingEnd& end : outcome.findings.missingActors)
        reported.insert(end.dataflowName + u'>' + end.elementId);
    EXPECT_EQ(reported, expected);
    // The set above hides repetitions. Comparing the length of the list as well shows that no pair
    // of flow and end was reported twice.
    EXPECT_EQ(outcome.findings.missingActors.size(), expected.size());
    EXPECT_TRUE(reported.contains(QStringLiteral("typed_actor_end>T2.1")));
    EXPECT_TRUE(outcome.findings.missingTerminators.isEmpty());
    EXPECT_EQ(status(), 7);
}

// The missing outside ends of both kinds together, each pair once, an Actor's filed by the "." rule.
TEST_F(ConsistencyCheckTest, missingTerminatorsAndActorsTogether) {
    build({{QStringLiteral("1.2.3"), QStringLiteral("1.2.7")},
           {},
           {},
           {},
           {QStringLiteral("signal_aspects"), QStringLiteral("pedestrian_push_button_demand"),
            QStringLiteral("wait_indication"), QStringLiteral("junction_queue_detection")}});
    // Puts T4, an identifier without a dot, among the Actors on purpose. The Terminator relation
    // remains empty, so both flows that end at T4 must still be listed.
    choose(QStringLiteral("RelationArchitectureActor"), QStringLiteral("actorID"), {QStringLiteral("T4")});
    QStringList rows;
    // Opens the stored query directly and not through the check. Its parameter has a name with
    // spaces, unlike the archSubsetId used for qryMissingFunctUnderDF above.
    db::Recordset rs = database->openQuery(QStringLiteral("qryMissTermsActsUnderDF"),
                                           {{QStringLiteral("Architecture Subset ID"), viewpoint}});
    // The rows below use only the flow's name and the end, so this is the one place that requires
    // the field dataflowid.
    EXPECT_TRUE(rs.hasField(QStringLiteral("dataflowid")));
    for (; !rs.eof(); rs.moveNext())
        rows.append(rs.text(QStringLiteral("dfName")) + u'>' + rs.text(QStringLiteral("entityID")));
    // T4 chosen among the Actors does not count as a chosen Terminator.
    EXPECT_EQ(rows,
              QStringList({QStringLiteral("junction_queue_detection>T4"),
                           QStringLiteral("pedestrian_push_button_demand>T1.1"),
                           QStringLiteral("signal_aspects>T4"), QStringLiteral("wait_indication>T1.1")}));
}

// A flow whose two ends are the same element (its identifier written in either case) is one flow of
// that element: alone it makes a warning, listed once; beside another flow it makes none.
TEST_F(ConsistencyCheckTest, aFlowFromAnElementToItselfCountsOnce) {
    // Inserts into the architecture only. The flow belongs to the Viewpoint once build has chosen
    // it by name.
    const auto addFlow = [&](const QString& name, const QString& parent, const QString& parentType,
                             const QString& target, const QString& targetType) {
        database->execute(QStringLiteral("INSERT INTO Dataflow (name, description, parentID, parentType, "
                                         "targetID, targetType) VALUES (?, '', ?, ?, ?, ?)"),
                          {name, parent, parentType, target, targetType});
    };
    addFlow(QStringLiteral("event_record_rollover"), QStringLiteral("3.8.1"), QStringLiteral("F"),
            QStringLiteral("3.8.1"), QStringLiteral("F"));
    // The two ends differ only in case, D3 and d3, and must still count as the same element.
    addFlow(QStringLiteral("incident_log_compaction"), QStringLiteral("D3"), QStringLiteral("D"),
            QStringLiteral("d3"), QStringLiteral("D"));
    addFlow(QStringLiteral("road_works_merge"), QStringLiteral("D4"), QStringLiteral("D"),
            QStringLiteral("D4"), QStringLiteral("D"));
    // Gives D4 a second flow beside the one to itself, so it has two and no warning is due.
    addFlow(QStringLiteral("road_works_notice"), QStringLiteral("D4"), QStringLiteral("D"),
            QStringLiteral("T4"), QStringLiteral("T"));
    build({{QStringLiteral("3.8.1")},
           {QStringLiteral("D3"), QStringLiteral("D4")},
           {},
           {},
           {QStringLiteral("event_record_rollover"), QStringLiteral("incident_log_compaction"),
            QStringLiteral("road_works_merge"), QStringLiteral("road_works_notice")}});
    const consistencyCheck::CheckOutcome outcome = consistencyCheck::checkFassConsistency();

    ASSERT_TRUE(outcome.completed) << ports.messages->texts().join(u'|').toStdString();
    using consistencyCheck::SingleFlowElement;
    // Comparing whole lists tests both ways of going wrong. If the two ends were counted as two
    // flows, the element would be absent; if it were listed once per end, it would appear twice.
    EXPECT_EQ(outcome.findings.singleFlow(FindingClass::FunctionsWithOneDataflow),
              QList<SingleFlowElement>({{QStringLiteral("3.8.1"), QStringLiteral("Record event data"),
                                         QStringLiteral("event_record_rollover")}}));
    // D4 has its flow to itself and one more.
    EXPECT_EQ(outcome.findings.singleFlow(FindingClass::DatastoresWithOneDataflow),
              QList<SingleFlowElement>({{QStringLiteral("D3"), QStringLiteral("Incident log"),
                                         QStringLiteral("incident_log_compaction")}}));
}

// The position of the first dot decides: 2 in "T1.1" and 3 in "T15.1" make an Actor, 0 in ".1"
// does not. "T15" and the null string have no dot and so are not Actors either. The rule needs
// only the text, hence a plain test without the fixture and its database.
TEST(ActorIdentifier, firstDotAtTheSecondCharacterOrLater) {
    EXPECT_TRUE(consistencyCheck::isActorIdentifier(QStringLiteral("T1.1")));
    EXPECT_TRUE(consistencyCheck::isActorIdentifier(QStringLiteral("T15.1")));
    EXPECT_FALSE(consistencyCheck::isActorIdentifier(QStringLiteral("T15")));
    EXPECT_FALSE(consistencyCheck::isActorIdentifier(QStringLiteral(".1")));
    EXPECT_FALSE(consistencyCheck::isActorIdentifier(QString()));
}

} // namespace
