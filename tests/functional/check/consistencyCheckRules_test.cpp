// The check's classes are what the database's stored queries return: the catalogue's SQL decides,
// also on data at the rules' corners (Null and empty names and ends, identifiers with odd
// characters, one element written in two cases).
#include "functional/check/consistencyCheck.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "scriptedPorts.h"
#include "sharedVarsGuard.h"
#include "tempDatabase.h"

#include <gtest/gtest.h>

#include <ostream>

[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace consistencyCheck {
[[maybe_unused]] static void PrintTo(const UnconnectedElement& e, std::ostream* os) {
    *os << "{" << e.id.toStdString() << ", " << e.name.toStdString() << ", ["
        << e.referenceFlows.join(u',').toStdString() << "]}";
}
[[maybe_unused]] static void PrintTo(const MissingEnd& e, std::ostream* os) {
    *os << "{" << e.dataflowName.toStdString() << ", " << e.elementId.toStdString() << ", "
        << e.elementName.toStdString() << "}";
}
[[maybe_unused]] static void PrintTo(const SingleFlowElement& e, std::ostream* os) {
    *os << "{" << e.id.toStdString() << ", " << e.name.toStdString() << ", " << e.dataflowName.toStdString()
        << "}";
}
} // namespace consistencyCheck

using consistencyCheck::FindingClass;
using consistencyCheck::MissingEnd;
using consistencyCheck::SingleFlowElement;
using consistencyCheck::UnconnectedElement;

namespace {

const QString viewpoint = QStringLiteral("Arch21/12/2026-09:00:00-001");
const QVariant none{QMetaType(QMetaType::QString)};

class ConsistencyCheckRules : public ::testing::Test {
protected:
    void SetUp() override {
        sharedVars::currentFassOid = viewpoint;
        sharedVars::currentFassName = QStringLiteral("Corners");
        database->execute(QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, "
                                         "description, status) VALUES (?, 'Corners', '', 7)"),
                          {viewpoint});
    }

    // A flow of the reference architecture, chosen in the Viewpoint.
    void chooseNewFlow(const QVariant& name, const QVariant& parent, const QString& parentType,
                       const QVariant& target, const QString& targetType) {
        database->execute(QStringLiteral("INSERT INTO Dataflow (name, description, parentID, parentType, "
                                         "targetID, targetType) VALUES (?, '', ?, ?, ?, ?)"),
                          {name, parent, parentType, target, targetType});
        database->execute(QStringLiteral("INSERT INTO RelationArchitectureDataflow (architectureSubsetID, "
                                         "dataflowID) VALUES (?, ?)"),
                          {viewpoint, database->lastInsertRowId()});
    }
    void choose(const QString& table, const QString& column, const QString& id) {
        database->execute(
            QStringLiteral("INSERT INTO %1 (architectureSubsetID, %2) VALUES (?, ?)").arg(table, column),
            {viewpoint, id});
    }
    void chooseFunction(const QString& id) {
        choose(QStringLiteral("RelationArchitectureFunction"), QStringLiteral("functionID"), id);
    }
    void addFunction(const QString& id, const QString& name) {
        database->execute(QStringLiteral("INSERT INTO Function (functionID, name) VALUES (?, ?)"),
                          {id, name});
    }

    consistencyCheck::CheckOutcome check() {
        const consistencyCheck::CheckOutcome outcome = consistencyCheck::checkFassConsistency();
        EXPECT_TRUE(outcome.completed) << ports.messages->texts().join(u'|').toStdString();
        return outcome;
    }

    testsupport::PortsFixture ports;
    testsupport::TempDatabase temp;
    std::shared_ptr<db::Database> database = temp.open();
    testsupport::SharedVarsGuard sharedState{database};
};

// The report follows the catalogue's SQL, not rules of its own: a class whose stored query says
// otherwise reports what that query returns.
TEST_F(ConsistencyCheckRules, theCatalogueDecides) {
    // An unchosen Actor end, which the sample's qryMissActorsUnderDF would report.
    chooseFunction(QStringLiteral("1.2.7"));
    chooseNewFlow(QStringLiteral("crossing_request"), QStringLiteral("T1.1"), QStringLiteral("T"),
                  QStringLiteral("1.2.7"), QStringLiteral("F"));
    database->deleteQueryDef(QStringLiteral("qryMissActorsUnderDF"));
    database->createQueryDef(QStringLiteral("qryMissActorsUnderDF"),
                             QStringLiteral("SELECT 1 AS dataflowid, 'dfName' AS dfName, 'x' AS entityID "
                                            "WHERE {Architecture Subset ID} IS NULL"));
    database->deleteQueryDef(QStringLiteral("qryTwithoutDF"));
    database->createQueryDef(QStringLiteral("qryTwithoutDF"),
                             QStringLiteral("SELECT terminatorID, name AS Name FROM Terminator WHERE "
                                            "terminatorID = 'T15' AND {Architecture Subset ID} IS NOT NULL"));

    const consistencyCheck::CheckOutcome outcome = check();

    EXPECT_TRUE(outcome.findings.missingActors.isEmpty());
    EXPECT_EQ(outcome.findings.terminatorsWithoutDataflows,
              QList<UnconnectedElement>({{QStringLiteral("T15"), QStringLiteral("Event organiser"), {}}}));
    EXPECT_EQ(outcome.findings.errorTotal(), 1);
    EXPECT_TRUE(textRuns::plainText(outcome.report)
                    .contains(QStringLiteral("Terminator  T15 - \"Event organiser\"  has no Data Flows")));
}

// A flow without a name and one named with the empty text both read as empty, the Null one first.
TEST_F(ConsistencyCheckRules, nullAndEmptyFlowNames) {
    chooseFunction(QStringLiteral("1.2.3"));
    chooseNewFlow(QStringLiteral(""), QStringLiteral("1.2.3"), QStringLiteral("F"), QStringLiteral("3.8.1"),
                  QStringLiteral("F"));
    chooseNewFlow(none, QStringLiteral("1.2.3"), QStringLiteral("F"), QStringLiteral("2.3.9"),
                  QStringLiteral("F"));

    const consistencyCheck::CheckOutcome outcome = check();

    EXPECT_EQ(outcome.findings.missingFunctions,
              QList<MissingEnd>({{QString(), QStringLiteral("2.3.9"), QString()},
                                 {QString(), QStringLiteral("3.8.1"), QStringLiteral("Record event data")}}));
    EXPECT_TRUE(textRuns::plainText(outcome.report)
                    .contains(QStringLiteral("\r\nData Flow  \"\" needs Function 2.3.9\r\nData Flow  \"\" "
                                             "needs Function 3.8.1 - \"Record event data\"\r\n")));
}

// An end without an identifier is outside the chosen Functions only when none is chosen; it never
// meets a Function whose identifier is the empty text.
TEST_F(ConsistencyCheckRules, aNullEndBesideAnEmptyIdentifier) {
    addFunction(QString(), QStringLiteral("Nameless function"));
    chooseNewFlow(QStringLiteral("unsourced_demand"), none, QStringLiteral("F"), QStringLiteral("1.2.3"),
                  QStringLiteral("F"));

    // Nothing chosen: both ends are missing, the one without identifier first and without a name.
    consistencyCheck::CheckOutcome outcome = check();
    EXPECT_EQ(outcome.findings.missingFunctions,
              QList<MissingEnd>({{QStringLiteral("unsourced_demand"), QString(), QString()},
                                 {QStringLiteral("unsourced_demand"), QStringLiteral("1.2.3"),
                                  QStringLiteral("Compute green splits")}}));
    EXPECT_TRUE(textRuns::plainText(outcome.report)
                    .contains(QStringLiteral("\r\nData Flow  \"unsourced_demand\" needs Function \r\nData "
                                             "Flow  \"unsourced_demand\" needs Function 1.2.3 - ")));

    // With the Function of the empty identifier chosen, the Null end is no longer reported, and
    // that Function has no flow: the Null end is not it.
    chooseFunction(QString());
    outcome = check();
    EXPECT_EQ(outcome.findings.missingFunctions,
              QList<MissingEnd>({{QStringLiteral("unsourced_demand"), QStringLiteral("1.2.3"),
                                  QStringLiteral("Compute green splits")}}));
    EXPECT_EQ(outcome.findings.functionsWithoutDataflows,
              QList<UnconnectedElement>({{QString(), QStringLiteral("Nameless function"), {}}}));
    EXPECT_TRUE(
        textRuns::plainText(outcome.report)
            .contains(QStringLiteral("Function   - \"Nameless function\"  has no Data Flows associated "
                                     "with it. See the following possibilities:\r\nNone available\r\n")));
}

// Identifiers holding a quote, a letter beyond ASCII or a NUL character go through the queries as
// they are. Case is folded for ASCII letters only, and an identifier compares as far as its NUL.
TEST_F(ConsistencyCheckRules, identifiersWithOddCharacters) {
    chooseFunction(QStringLiteral("1.2.3"));
    addFunction(QStringLiteral("1.2'4"), QStringLiteral("Quoted function"));
    chooseNewFlow(QStringLiteral("quoted_end"), QStringLiteral("1.2.3"), QStringLiteral("F"),
                  QStringLiteral("1.2'4"), QStringLiteral("F"));
    // Chosen as "ä.1", written "Ä.1" by its flow: not the same element.
    addFunction(QStringLiteral("Ä.1"), QStringLiteral("Umlaut function"));
    chooseFunction(QStringLiteral("ä.1"));
    chooseNewFlow(QStringLiteral("umlaut_end"), QStringLiteral("1.2.3"), QStringLiteral("F"),
                  QStringLiteral("Ä.1"), QStringLiteral("F"));
    // Chosen as "9.1<NUL>a", written "9.1<NUL>b" by its flow: the same element to the engine.
    const QString chosenWithNul = QStringLiteral("9.1") + QChar(u'\0') + u'a';
    const QString writtenWithNul = QStringLiteral("9.1") + QChar(u'\0') + u'b';
    chooseFunction(chosenWithNul);
    chooseNewFlow(QStringLiteral("nul_end"), writtenWithNul, QStringLiteral("F"), QStringLiteral("1.2.3"),
                  QStringLiteral("F"));

    const consistencyCheck::CheckOutcome outcome = check();

    EXPECT_EQ(
        outcome.findings.missingFunctions,
        QList<MissingEnd>(
            {{QStringLiteral("quoted_end"), QStringLiteral("1.2'4"), QStringLiteral("Quoted function")},
             {QStringLiteral("umlaut_end"), QStringLiteral("Ä.1"), QStringLiteral("Umlaut function")}}));
    EXPECT_EQ(outcome.findings.functionsWithoutDataflows,
              QList<UnconnectedElement>({{QStringLiteral("ä.1"), QString(), {}}}));
    // The chosen Function with the NUL has its one flow, under the flow's spelling.
    EXPECT_EQ(outcome.findings.functionsWithOneDataflow,
              QList<SingleFlowElement>({{writtenWithNul, QString(), QStringLiteral("nul_end")}}));
}

// A flow whose two ends name one unchosen element in two cases needs it once, as its target writes
// it; its reference flows are found whatever the case.
TEST_F(ConsistencyCheckRules, oneElementInTwoCasesInOneFlow) {
    addFunction(QStringLiteral("X.1"), QStringLiteral("Mixed case function"));
    chooseNewFlow(QStringLiteral("case_loop"), QStringLiteral("x.1"), QStringLiteral("F"),
                  QStringLiteral("X.1"), QStringLiteral("f"));
    chooseNewFlow(QStringLiteral("case_loop_back"), QStringLiteral("X.1"), QStringLiteral("F"),
                  QStringLiteral("x.1"), QStringLiteral("F"));
    database->execute(
        QStringLiteral("INSERT INTO Dataflow (name, description, parentID, parentType, targetID, "
                       "targetType) VALUES ('case_unchosen', '', 'T4', 't', 't4', 'T')"));
    choose(QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("terminatorID"),
           QStringLiteral("t4"));

    const consistencyCheck::CheckOutcome outcome = check();

    EXPECT_EQ(outcome.findings.missingFunctions,
              QList<MissingEnd>({{QStringLiteral("case_loop"), QStringLiteral("X.1"),
                                  QStringLiteral("Mixed case function")},
                                 {QStringLiteral("case_loop_back"), QStringLiteral("x.1"),
                                  QStringLiteral("Mixed case function")}}));
    ASSERT_EQ(outcome.findings.terminatorsWithoutDataflows.size(), 1);
    EXPECT_EQ(outcome.findings.terminatorsWithoutDataflows.first().id, QStringLiteral("t4"));
    EXPECT_TRUE(outcome.findings.terminatorsWithoutDataflows.first().referenceFlows.contains(
        QStringLiteral("case_unchosen")));
}

} // namespace
