// The saves of the selection steps write only what changed. What they leave must be exactly what
// deleting the Viewpoint's rows and inserting every chosen entry would leave (the rows, their bytes,
// and the order in which the stored queries read them back), whatever was stored before: the same
// selection, more, less, other rows, none, rows in another case, rows under another spelling of the
// Viewpoint's identifier, and rows of Data Flows that have left the architecture.
#include "data/tools.h"
#include "functional/steps/additionalDataflowsStep.h"
#include "functional/steps/dataflowsStep.h"
#include "functional/steps/datastoresStep.h"
#include "functional/steps/functionsStep.h"
#include "functional/steps/terminatorsActorsStep.h"
#include "functional/steps/userNeedsStep.h"
#include "laterStepsFixture.h"

using namespace functional;
using namespace laterSteps;

namespace {

const QString kViewpoint = QStringLiteral("ArchDiff");
const QString kOther = QStringLiteral("ArchDiffOther");

// A step whose chosen side a test sets directly, as Add and Remove would leave it.
template <class Step> class Chosen : public Step {
public:
    void setChosen(const QList<StepNode>& entries) { this->m_chosen = entries; }
    void setOffered(const QList<StepNode>& entries) { this->m_offered = entries; }
};

// One selection table and the statements of the rewrite that the save must match.
struct Target {
    const char* name;
    QStringList tables;  // the step's tables (two for Terminators and Actors)
    QStringList columns; // their element columns
    // The rewrite's deletes, each with the Viewpoint's identifier as its one parameter: a stored
    // query's name, or an SQL text.
    QStringList deletes;
    // The table (index into tables) and insert of one chosen value.
    std::function<int(const QVariant&)> tableOf;
    QStringList inserts;
    // The value that the rewrite inserts for an entry, and the entry for a value.
    std::function<QVariant(const StepNode&)> valueOf;
    std::function<StepNode(const QString&)> entryFor;
    std::function<std::unique_ptr<SelectionStep>(const QList<StepNode>&)> makeStep;
    QStringList elements; // four elements of the sample, written as the entries hold them
};

template <class Step> std::function<std::unique_ptr<SelectionStep>(const QList<StepNode>&)> stepWith() {
    return [](const QList<StepNode>& chosen) -> std::unique_ptr<SelectionStep> {
        auto step = std::make_unique<Chosen<Step>>();
        step->open();
        step->setChosen(chosen);
        return step;
    };
}

StepNode textEntry(const QString& text) {
    return StepNode{text, text, false, false, {}};
}

QList<Target> targets() {
    const auto one = [](const QVariant&) { return 0; };
    const auto text = [](const StepNode& e) { return QVariant(e.text); };
    return {
        {"UserNeeds",
         {QStringLiteral("RelationArchitectureUserNeed")},
         {QStringLiteral("userNeedID")},
         {QStringLiteral("DELETE FROM RelationArchitectureUserNeed WHERE architectureSubsetID = ?")},
         one,
         {QStringLiteral("INSERT INTO RelationArchitectureUserNeed (architectureSubsetID, userNeedID) "
                         "VALUES (?, ?)")},
         text,
         textEntry,
         stepWith<UserNeedsStep>(),
         {QStringLiteral("1.1.1.1"), QStringLiteral("1.1.1.2"), QStringLiteral("1.1.1.10"),
          QStringLiteral("1.3.1.1")}},
        {"Functions",
         {QStringLiteral("RelationArchitectureFunction")},
         {QStringLiteral("functionID")},
         {QStringLiteral("qryDeletingF")},
         one,
         {QStringLiteral("INSERT INTO RelationArchitectureFunction (architectureSubsetID, functionID) "
                         "VALUES (?, ?)")},
         [](const StepNode& e) { return QVariant(tools::trimBlanks(e.text)); },
         textEntry,
         stepWith<FunctionsStep>(),
         sampleFunctions().mid(0, 4)},
        {"DataFlows",
         {QStringLiteral("RelationArchitectureDataflow")},
         {QStringLiteral("dataflowID")},
         {QStringLiteral("qryDeleteDataflow")},
         one,
         {QStringLiteral("INSERT INTO RelationArchitectureDataflow (architectureSubsetID, dataflowID) "
                         "SELECT ?, Dataflow.dataflowID FROM Dataflow WHERE Dataflow.dataflowID = ?")},
         [](const StepNode& e) { return QVariant(DataflowListStep::dataflowNumber(e)); },
         [](const QString& number) {
             return StepNode{number, QStringLiteral("flow ") + number, false, false, {}};
         },
         stepWith<DataflowsStep>(),
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("68")}},
        {"DataStores",
         {QStringLiteral("RelationArchitectureDatastore")},
         {QStringLiteral("datastoreID")},
         {QStringLiteral("qryDeleteDatastorefromArch")},
         one,
         {QStringLiteral("INSERT INTO RelationArchitectureDatastore (architectureSubsetID, datastoreID) "
                         "VALUES (?, ?)")},
         [](const StepNode& e) { return QVariant(e.key); },
         [](const QString& id) {
             return StepNode{id, id.mid(1) + QStringLiteral(" - name"), false, false, {}};
         },
         stepWith<DatastoresStep>(),
         {QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D3"), QStringLiteral("D5.1")}},
        {"TerminatorsActors",
         {QStringLiteral("RelationArchitectureTerminator"), QStringLiteral("RelationArchitectureActor")},
         {QStringLiteral("terminatorID"), QStringLiteral("actorID")},
         {QStringLiteral("DELETE FROM RelationArchitectureTerminator WHERE architectureSubsetID = ?"),
          QStringLiteral("DELETE FROM RelationArchitectureActor WHERE architectureSubsetID = ?")},
         [](const QVariant& v) { return TerminatorsActorsStep::isActorIdentifier(v.toString()) ? 1 : 0; },
         {QStringLiteral("INSERT INTO RelationArchitectureTerminator (architectureSubsetID, terminatorID) "
                         "VALUES (?, ?)"),
          QStringLiteral(
              "INSERT INTO RelationArchitectureActor (architectureSubsetID, actorID) VALUES (?, ?)")},
         text,
         textEntry,
         stepWith<TerminatorsActorsStep>(),
         {QStringLiteral("T4"), QStringLiteral("T1.1"), QStringLiteral("T7"), QStringLiteral("T8.1")}},
    };
}

// What was stored and what is chosen, by element: "a" to "d" are the target's four elements; "A"
// is the first in another case (lower case where it has letters), "a " the first with a blank after
// it, "n" a Data Flow number that the architecture does not hold; "^" before a stored element puts
// it under the Viewpoint's identifier in upper case.
struct Case {
    const char* name;
    QStringList stored;
    QStringList chosen;
};

QList<Case> cases() {
    return {
        {"nothing changed", {"a", "b", "c"}, {"a", "b", "c"}},
        {"added only", {"a"}, {"a", "b", "c"}},
        {"removed only", {"a", "b", "c"}, {"b"}},
        {"added and removed", {"a", "b"}, {"b", "c", "d"}},
        {"empty to all", {}, {"a", "b", "c", "d"}},
        {"all to empty", {"a", "b", "c", "d"}, {}},
        {"empty to empty", {}, {}},
        {"stored in another case", {"A", "b"}, {"a", "b"}},
        {"chosen in another case", {"a", "b"}, {"A", "b"}},
        {"chosen twice, in two cases", {"A"}, {"a", "A", "b"}},
        {"under the identifier in upper case", {"^a", "^b", "c"}, {"a", "b", "c"}},
        {"chosen with a blank after it", {"a"}, {"a ", "b"}},
        {"a number that the architecture lost", {"a", "n"}, {"a", "n"}},
    };
}

class SaveDifferenceTest : public LaterStepTest {
protected:
    void SetUp() override {
        LaterStepTest::SetUp();
        makeViewpoint(kOther, 7, false);
        makeViewpoint(kViewpoint, 7);
    }

    static QString element(const Target& t, const QString& code) {
        QString c = code;
        const bool blank = c.endsWith(u' ');
        c = c.trimmed();
        if (c.startsWith(u'^'))
            c = c.mid(1);
        QString value;
        if (c == QLatin1String("n"))
            value = QStringLiteral("987654");
        else if (c == QLatin1String("A"))
            value = t.elements.at(0).toLower();
        else
            value = t.elements.at(c.at(0).unicode() - u'a');
        return blank ? value + u' ' : value;
    }

    static QVariant storedValue(const Target& t, const QString& text) {
        return QLatin1String(t.name) == QLatin1String("DataFlows") ? QVariant(text.toLongLong())
                                                                   : QVariant(text);
    }

    void store(const Target& t, const Case& c) {
        for (const QString& table : t.tables)
            database->execute(QStringLiteral("DELETE FROM ") + table);
        for (const QString& code : c.stored) {
            const QVariant value = storedValue(t, element(t, code));
            const QString viewpoint = code.startsWith(u'^') ? kViewpoint.toUpper() : kViewpoint;
            database->execute(QStringLiteral("INSERT INTO ") + t.tables.at(t.tableOf(value)) +
                                  QStringLiteral(" VALUES (?, ?)"),
                              {viewpoint, value});
        }
        // Another Viewpoint holds all four, which no save of this one touches.
        for (const QString& e : t.elements) {
            const QVariant value = storedValue(t, e);
            database->execute(QStringLiteral("INSERT INTO ") + t.tables.at(t.tableOf(value)) +
                                  QStringLiteral(" VALUES (?, ?)"),
                              {kOther, value});
        }
    }

    // Every row of the step's tables, exactly (type and bytes), in key order; then the Viewpoint's
    // rows in the order in which a selection by Viewpoint reads them.
    QStringList tableState(const Target& t) {
        QStringList state;
        for (int i = 0; i < t.tables.size(); ++i) {
            const QString& table = t.tables.at(i);
            const QString& column = t.columns.at(i);
            db::Recordset all = database->openRecordset(
                QStringLiteral("SELECT quote(architectureSubsetID) || ' ' || quote(") + column +
                    QStringLiteral(") FROM ") + table +
                    QStringLiteral(" ORDER BY architectureSubsetID COLLATE BINARY, ") + column +
                    QStringLiteral(" COLLATE BINARY"),
                db::RecordsetType::ForwardOnly);
            for (; !all.eof(); all.moveNext())
                state.append(table + u' ' + all.text(0));
            db::Recordset read =
                database->openRecordset(QStringLiteral("SELECT quote(") + column + QStringLiteral(") FROM ") +
                                            table + QStringLiteral(" WHERE architectureSubsetID = ?"),
                                        db::RecordsetType::ForwardOnly, QVariantList{kViewpoint});
            for (; !read.eof(); read.moveNext())
                state.append(QStringLiteral("read ") + table + u' ' + read.text(0));
        }
        return state;
    }

    // The rewrite: every row of the Viewpoint deleted, then one insert per chosen entry in list
    // order, a refused row left out. Rolled back once its result is read.
    QStringList rewritten(const Target& t, const QList<StepNode>& chosen) {
        database->beginTrans();
        for (const QString& d : t.deletes) {
            if (d.startsWith(QLatin1String("qry")))
                database->executeQuery(d, {{QStringLiteral("Architecture Subset ID"), kViewpoint}});
            else
                database->execute(d, {kViewpoint});
        }
        for (const StepNode& entry : chosen) {
            const QVariant value = t.valueOf(entry);
            try {
                database->execute(t.inserts.at(t.tableOf(value)), {kViewpoint, value});
            } catch (const db::Error& error) {
                if ((error.number() & 0xff) != 19)
                    throw;
            }
        }
        const QStringList state = tableState(t);
        database->rollback();
        return state;
    }
};

} // namespace

TEST_F(SaveDifferenceTest, EveryStepLeavesWhatTheRewriteLeaves) {
    for (const Target& t : targets()) {
        for (const Case& c : cases()) {
            SCOPED_TRACE(std::string(t.name) + ": " + c.name);
            store(t, c);
            QList<StepNode> chosen;
            for (const QString& code : c.chosen)
                chosen.append(t.entryFor(element(t, code)));
            const QStringList expected = rewritten(t, chosen);

            std::unique_ptr<SelectionStep> step = t.makeStep(chosen);
            ASSERT_EQ(step->saveSelection(), SaveOutcome::Saved);
            EXPECT_EQ(tableState(t), expected);
            EXPECT_EQ(database->transactionDepth(), 0);
        }
    }
}

TEST_F(SaveDifferenceTest, AnUnchangedSelectionWritesNothing) {
    // The rows keep their places in the file: no row was deleted and inserted again.
    store(targets().at(2), cases().at(0));
    const auto rowIds = [this] {
        QStringList ids;
        db::Recordset rs = database->openRecordset(
            QStringLiteral("SELECT rowid FROM RelationArchitectureDataflow ORDER BY rowid"),
            db::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext())
            ids.append(rs.text(0));
        return ids;
    };
    const QStringList before = rowIds();
    const int changesBefore = database->scalar(QStringLiteral("SELECT total_changes()")).toInt();
    Chosen<DataflowsStep> step;
    step.open();
    ASSERT_EQ(step.chosen().size(), 3);
    ASSERT_EQ(step.saveSelection(), SaveOutcome::Saved);
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT total_changes()")).toInt(), changesBefore);
    EXPECT_EQ(rowIds(), before);
}

TEST_F(SaveDifferenceTest, TheAdditionalDataFlowsSaveLeavesWhatItsStatementsLeave) {
    // Its own statements: each chosen Data Flow inserted unless held, then the Viewpoint's rows of
    // each offered one deleted; the Viewpoint's other Data Flows stay.
    struct AdditionalCase {
        const char* name;
        QList<int> stored;
        QList<int> chosen;
        QList<int> offered;
    };
    const QList<AdditionalCase> additionalCases = {
        {"nothing changed", {1, 2, 99}, {1, 2}, {3}},
        {"added", {1, 99}, {1, 2, 3}, {}},
        {"removed", {1, 2, 99}, {}, {1, 2}},
        {"both", {1, 2, 99}, {2, 3}, {1}},
        {"a number that the architecture lost", {99}, {987654}, {}},
        {"offered but held twice over", {1}, {}, {1, 2}},
    };
    const auto entries = [](const QList<int>& numbers) {
        QList<StepNode> list;
        for (int n : numbers)
            list.append(StepNode{QString::number(n), QStringLiteral("flow %1").arg(n), false, false, {}});
        return list;
    };
    for (const AdditionalCase& c : additionalCases) {
        SCOPED_TRACE(c.name);
        database->execute(QStringLiteral("DELETE FROM RelationArchitectureDataflow"));
        chooseFlows(kViewpoint, c.stored);
        chooseFlows(kOther, {1, 2, 3});

        database->beginTrans();
        for (int n : c.chosen)
            database->execute(
                QStringLiteral("INSERT INTO RelationArchitectureDataflow (architectureSubsetID, dataflowID) "
                               "SELECT ?, Dataflow.dataflowID FROM Dataflow WHERE Dataflow.dataflowID = ? "
                               "AND NOT EXISTS (SELECT 1 FROM RelationArchitectureDataflow "
                               "WHERE architectureSubsetID = ? AND dataflowID = ?)"),
                {kViewpoint, n, kViewpoint, n});
        for (int n : c.offered)
            database->execute(QStringLiteral("DELETE FROM RelationArchitectureDataflow "
                                             "WHERE architectureSubsetID = ? AND dataflowID = ?"),
                              {kViewpoint, n});
        const QList<int> expected = flowRows(kViewpoint);
        const QList<int> expectedOther = flowRows(kOther);
        database->rollback();

        Chosen<AdditionalDataflowsStep> step;
        step.open();
        step.setChosen(entries(c.chosen));
        step.setOffered(entries(c.offered));
        ASSERT_EQ(step.saveSelection(), SaveOutcome::Saved);
        EXPECT_EQ(flowRows(kViewpoint), expected);
        EXPECT_EQ(flowRows(kOther), expectedOther);
    }
}

TEST(SelectionDifferenceKeys, CompareAsTheTablesCompare) {
    using selectionDifference::keyOf;
    using selectionDifference::sameValue;
    // A to Z fold, nothing else does.
    EXPECT_EQ(keyOf(QStringLiteral("D5.1/A")), keyOf(QStringLiteral("d5.1/a")));
    EXPECT_NE(keyOf(QStringLiteral("Ä1")), keyOf(QStringLiteral("ä1")));
    EXPECT_NE(keyOf(QStringLiteral("T1")), keyOf(QStringLiteral("T1 ")));
    // Numbers by value, never equal to a text.
    EXPECT_EQ(keyOf(QVariant(qint64(5))), keyOf(QVariant(5)));
    EXPECT_NE(keyOf(QVariant(qint64(5))), keyOf(QStringLiteral("5")));
    EXPECT_TRUE(sameValue(QStringLiteral("d1"), QStringLiteral("d1")));
    EXPECT_FALSE(sameValue(QStringLiteral("d1"), QStringLiteral("D1")));
    EXPECT_FALSE(sameValue(QVariant(QByteArray("d1")), QStringLiteral("d1")));
}
