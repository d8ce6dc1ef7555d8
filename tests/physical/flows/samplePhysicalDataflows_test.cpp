// On the bundled sample: a Physical Viewpoint on the sample's complete Functional Viewpoint, its
// elements spread over Sub-systems with and without Modules, reaches the Physical Data Flows that a
// plain reading of the rule gives, named from P01001.
#include "physical/flows/physicalDataflows.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "scriptedPorts.h"
#include "sharedVarsGuard.h"
#include "tempDatabase.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace {

// A place where a Data Flow can start or end. The pairing step in expectedFlows reads inside: a
// pair of places needs at least one inside the system to become a flow.
struct Location {
    QString id;
    QString name;
    bool inside = false; // a Sub-system or a Module
};

// (source location, destination location) -> the Data Flows that run between them.
using Flows = std::map<std::pair<QString, QString>, std::set<qint64>>;

// The test's database, with one Physical Viewpoint whose allocations follow from each element's
// position in a sorted list. expectedFlows then works out by simple look-ups what the code under
// test should store for it.
class SamplePhysicalDataflowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lowest identifier with status 9 or more is taken, so the choice does not depend on
        // the order of the rows in the table.
        fass = database
                   ->scalar(
                       QStringLiteral("SELECT architectureSubsetID FROM ArchitectureSubset WHERE status >= 9 "
                                      "ORDER BY architectureSubsetID"))
                   .toString();
        // A fatal failure in SetUp keeps the test body from running, so the test never works on an
        // empty identifier.
        ASSERT_FALSE(fass.isEmpty());
        database->execute(QStringLiteral("INSERT INTO PhysicalSystem (name, status, architectureSubsetID) "
                                         "VALUES ('Sample devices', 4, ?)"),
                          {fass});
        // Read before the next insert, which would replace the last row number with its own.
        viewpoint = database->lastInsertRowId();
        const QStringList subsystems{QStringLiteral("SubS0"), QStringLiteral("SubS1"),
                                     QStringLiteral("SubS2")};
        const QStringList names{QStringLiteral("Traffic centre"), QStringLiteral("Roadside"),
                                QStringLiteral("Depot")};
        for (qsizetype i = 0; i < subsystems.size(); ++i)
            sql(QStringLiteral("INSERT INTO SubSystem (subsystemID, name, location, physicalSystemID) "
                               "VALUES (?, ?, 'undefined', ?)"),
                {subsystems.at(i), names.at(i), viewpoint});
        // SubS0 has two Modules, SubS1 one, SubS2 none.
        sql(QStringLiteral("INSERT INTO Module (moduleID, name, subsystemID) VALUES "
                           "('ModS0a', 'Central server', 'SubS0'), ('ModS0b', 'Operator desk', 'SubS0'), "
                           "('ModS1a', 'Outstation', 'SubS1')"));
        // Functions and Data Stores come as one list sorted by identifier. The sort matters
        // because the position in the list decides the allocation below: with the same data, each
        // run spreads the elements in the same way.
        const QStringList elements =
            column(QStringLiteral(
                       "SELECT functionID FROM RelationArchitectureFunction WHERE architectureSubsetID = ? "
                       "UNION ALL SELECT datastoreID FROM RelationArchitectureDatastore WHERE "
                       "architectureSubsetID = ? ORDER BY 1"),
                   {fass, fass});
        ASSERT_GT(elements.size(), 11);
        // Every fifth element nowhere; the others over the Sub-systems in turn, at a Module of it but
        // every seventh at the Sub-system itself and every eleventh at both Modules of SubS0; the
        // first also at a second Sub-system.
        for (qsizetype i = 0; i < elements.size(); ++i) {
            // Positions 4, 9, 14 and so on get no location. A Data Flow with such an end finds an
            // empty list in expectedFlows and adds nothing there.
            if (i % 5 == 4)
                continue;
            const QString& element = elements.at(i);
            // Positions 0, 1, 2, 3 go to SubS0, SubS1, SubS2, SubS0, and so on.
            const QString& subsystem = subsystems.at(i % 3);
            allocate(element, subsystem);
            // The element stays at the Sub-system itself: position 7 at SubS1 and position 21 at
            // SubS0, although both have Modules. SubS2 has no Module to offer.
            if (i % 7 == 0 || subsystem == QStringLiteral("SubS2"))
                continue;
            // The Module has to belong to the Sub-system chosen above, since expectedFlows ignores
            // a Module of another one.
            if (subsystem == QStringLiteral("SubS1"))
                allocateToModule(element, QStringLiteral("ModS1a"));
            else if (i % 11 == 0) {
                // Position 33 is the first to get here: a multiple of 3 and of 11, not of 7, and
                // 33 % 5 is 3. Position 0 has already left through the test for 7. Two Modules
                // give the element two locations in one Sub-system.
                allocateToModule(element, QStringLiteral("ModS0a"));
                allocateToModule(element, QStringLiteral("ModS0b"));
            } else
                allocateToModule(element, i % 2 == 0 ? QStringLiteral("ModS0a") : QStringLiteral("ModS0b"));
        }
        // Position 0 was left at SubS0 itself by the loop, so its flows now run from or to two
        // Sub-systems.
        allocate(elements.at(0), QStringLiteral("SubS2"));
    }

    void sql(const QString& text, const QVariantList& params = {}) { database->execute(text, params); }
    void allocate(const QString& element, const QString& subsystem) {
        sql(QStringLiteral("INSERT INTO RelationSubsystemElement (elementID, subsystemID) VALUES (?, ?)"),
            {element, subsystem});
    }
    void allocateToModule(const QString& element, const QString& module) {
        sql(QStringLiteral("INSERT INTO RelationModuleElement (elementID, moduleID) VALUES (?, ?)"),
            {element, module});
    }

    // Collects the first column of the result as text, in the order of the query; no rows give an
    // empty list.
    QStringList column(const QString& text, const QVariantList& params = {}) {
        QStringList values;
        db::Recordset rows = database->openRecordset(text, db::RecordsetType::Snapshot, params);
        for (; !rows.eof(); rows.moveNext())
            values.append(rows.value(0).toString());
        return values;
    }

    // The rule read plainly, one table at a time.
    Flows expectedFlows(QHash<QString, QString>& nameOf) {
        // One element can have several locations, hence a list. Each look-up lowers the identifier
        // in the same way, so a difference in case between the tables does not lose a match.
        QHash<QString, QList<Location>> at; // by the element's identifier, in lower case
        QHash<QString, QString> moduleSubsystem;
        QHash<QString, QString> moduleName;
        // Modules of all Viewpoints are read here. Those of other Viewpoints drop out later, when
        // a Module's Sub-system is compared with the allocated one.
        db::Recordset modules = database->openRecordset(
            QStringLiteral("SELECT moduleID, subsystemID, name FROM Module"), db::RecordsetType::Snapshot);
        for (; !modules.eof(); modules.moveNext()) {
            moduleSubsystem.insert(modules.text(0), modules.text(1));
            moduleName.insert(modules.text(0), modules.text(2));
        }
        QHash<QString, QStringList> modulesOf;
        db::Recordset placed =
            database->openRecordset(QStringLiteral("SELECT elementID, moduleID FROM RelationModuleElement"),
                                    db::RecordsetType::Snapshot);
        for (; !placed.eof(); placed.moveNext())
            modulesOf[placed.text(0).toLower()].append(placed.text(1));
        // The join limits the allocations to Sub-systems of this Viewpoint, one row for each
        // element and Sub-system.
        db::Recordset allocated = database->openRecordset(
            QStringLiteral("SELECT RelationSubsystemElement.elementID, SubSystem.subsystemID, SubSystem.name "
                           "FROM RelationSubsystemElement INNER JOIN SubSystem ON SubSystem.subsystemID = "
                           "RelationSubsystemElement.subsystemID WHERE SubSystem.physicalSystemID = ?"),
            db::RecordsetType::Snapshot, {viewpoint});
        for (; !allocated.eof(); allocated.moveNext()) {
            const QString element = allocated.text(0).toLower();
            const QString subsystem = allocated.text(1);
            // Decided anew for each Sub-system of an element: a Module in one of them does not
            // hide the allocation to another.
            bool atModule = false;
            for (const QString& module : modulesOf.value(element)) {
                if (moduleSubsystem.value(module) == subsystem) {
                    at[element].append({module, moduleName.value(module), true});
                    atModule = true;
                }
            }
            // Without a Module in this Sub-system the Sub-system itself is the location. Position
            // 0 thus gets two locations, SubS0 and SubS2.
            if (!atModule)
                at[element].append({subsystem, allocated.text(2), true});
        }
        for (const char* table : {"Actor", "Terminator"}) {
            const QString name = QString::fromLatin1(table);
            // A table or column name cannot be a bound parameter, so it is put into the text:
            // Actor gives "SELECT actorID, name FROM Actor".
            db::Recordset outside =
                database->openRecordset(QStringLiteral("SELECT %1ID, name FROM %2").arg(name.toLower(), name),
                                        db::RecordsetType::Snapshot);
            for (; !outside.eof(); outside.moveNext())
                at[outside.text(0).toLower()].append({outside.text(0), outside.text(1), false});
        }
        Flows flows;
        db::Recordset chosen = database->openRecordset(
            QStringLiteral(
                "SELECT Dataflow.dataflowID, Dataflow.parentID, Dataflow.targetID FROM Dataflow "
                "INNER JOIN RelationArchitectureDataflow ON RelationArchitectureDataflow.dataflowID = "
                "Dataflow.dataflowID WHERE RelationArchitectureDataflow.architectureSubsetID = ?"),
            db::RecordsetType::Snapshot, {fass});
        for (; !chosen.eof(); chosen.moveNext()) {
            // Each source location is paired with each destination location, so two of each can
            // give four flows for one Data Flow. An end without a location gives none.
            for (const Location& source : at.value(chosen.text(1).toLower())) {
                for (const Location& destination : at.value(chosen.text(2).toLower())) {
                    // Left out are pairs with both ends outside the system and pairs that start
                    // and end at the same location.
                    if ((!source.inside && !destination.inside) || source.id == destination.id)
                        continue;
                    // Data Flows between the same two locations gather in one entry, and the
                    // opposite direction has a key of its own.
                    flows[{source.id, destination.id}].insert(chosen.value(0).toLongLong());
                    nameOf.insert(source.id, source.name);
                    nameOf.insert(destination.id, destination.name);
                }
            }
        }
        return flows;
    }

    // Members are built in the order of their declaration: database needs temp, and sharedState
    // needs database, so these lines must keep their order.
    testsupport::PortsFixture ports;
    testsupport::TempDatabase temp;
    std::shared_ptr<db::Database> database = temp.open();
    testsupport::SharedVarsGuard sharedState{database};
    QString fass;
    qint64 viewpoint = 0;
};

TEST_F(SamplePhysicalDataflowsTest, theFlowsAreThoseOfAPlainReadingOfTheRuleAndAreNamed) {
    QHash<QString, QString> nameOf;
    const Flows expected = expectedFlows(nameOf);
    // Guards against an empty or tiny expectation, with which the comparison below would prove
    // little.
    ASSERT_GT(expected.size(), 20u);

    EXPECT_EQ(physicalDataflows::refreshPhysicalDataflows(viewpoint), 1);

    Flows derived;
    QStringList names;
    // Identifier order matters here, because the names collected in the loop are compared with a
    // running number.
    db::Recordset flows = database->openRecordset(
        QStringLiteral("SELECT physicalDataflowID, parentLocationID, parentLocationName, targetLocationID, "
                       "targetLocationName, pdName FROM PhysicalDataflow WHERE physicalSystemID = ? "
                       "ORDER BY physicalDataflowID"),
        db::RecordsetType::Snapshot, {viewpoint});
    for (; !flows.eof(); flows.moveNext()) {
        const std::pair<QString, QString> pair{flows.text(1), flows.text(3)};
        // This has to come before derived[pair] creates the entry. A second row for the same pair
        // would otherwise merge into the first, and the comparison of the maps would not show it.
        EXPECT_EQ(derived.count(pair), 0u) << "twice: " << pair.first.toStdString();
        EXPECT_EQ(flows.text(2), nameOf.value(pair.first));
        EXPECT_EQ(flows.text(4), nameOf.value(pair.second));
        // The entry exists even if the flow has no links; its empty set then differs from the
        // expected one, which holds at least one Data Flow.
        std::set<qint64>& carried = derived[pair];
        db::Recordset links = database->openRecordset(
            QStringLiteral(
                "SELECT dataflowID FROM RelationDataflowPhysicalDataflow WHERE physicalDataflowID = ?"),
            db::RecordsetType::Snapshot, {flows.value(0)});
        for (; !links.eof(); links.moveNext())
            carried.insert(links.value(0).toLongLong());
        // A flow between two locations of the same name, whatever the case of the letters, takes
        // no number and is left out of the sequence.
        if (flows.text(2).compare(flows.text(4), Qt::CaseInsensitive) != 0)
            names.append(flows.text(5));
    }
    // Compares the pairs and the Data Flows of each pair at once, so a missing, surplus or wrongly
    // linked flow fails here.
    EXPECT_EQ(derived, expected);
    // Every flow of two differently named ends is named, in identifier order.
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_EQ(names.at(i), QStringLiteral("P01%1").arg(i + 1, 3, 10, QLatin1Char('0')));
    // SetUp stored status 4; after the refresh the row holds 6.
    EXPECT_EQ(database
                  ->scalar(QStringLiteral("SELECT status FROM PhysicalSystem WHERE physicalSystemID = ?"),
                           {viewpoint})
                  .toInt(),
              6);
}

} // namespace
