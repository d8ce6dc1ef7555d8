// The stored queries of the Physical Data Flows rebuild give, on random Viewpoints of the sample, the
// same flows (identifiers, names, order of their numbers) and the same links, in the same order, as
// the statements they replaced, which are kept below as the reference.
#include "physical/flows/physicalDataflows.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "scriptedPorts.h"
#include "tempDatabase.h"

#include <QHash>

#include <gtest/gtest.h>

#include <random>

namespace {

// The stored queries of the rebuild as they stood before their locations were ranked.
const QHash<QString, QString>& referenceQueries() {
    // An element is located at its Modules within a Sub-system, or at the Sub-system itself if it
    // has none there; Actors and Terminators are their own locations with inside = 0. So a flow
    // from an element at two Modules to an Actor gives two pairs. A pair counts only if an end is
    // inside and the two locations differ. The other two queries read qryPDFPairing by name, and
    // the ORDER BY of qryAppendPDF settles the order in which flows get their identifiers, so the
    // three texts belong together.
    static const QHash<QString, QString> queries{
        {QStringLiteral("qryPDFPairing"), QStringLiteral(R"(
WITH chosenFlow AS (
    SELECT Dataflow.dataflowID, Dataflow.parentID, Dataflow.targetID
    FROM PhysicalSystem
    INNER JOIN RelationArchitectureDataflow
        ON RelationArchitectureDataflow.architectureSubsetID = PhysicalSystem.architectureSubsetID
    INNER JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID
    WHERE PhysicalSystem.physicalSystemID = {Physical System ID}
),
endAt AS (
    SELECT elementID, locationID, locationName, MAX(inside) AS inside
    FROM (
        SELECT RelationSubsystemElement.elementID AS elementID, Module.moduleID AS locationID,
               Module.name AS locationName, 1 AS inside
        FROM SubSystem
        INNER JOIN RelationSubsystemElement ON RelationSubsystemElement.subsystemID = SubSystem.subsystemID
        INNER JOIN RelationModuleElement ON RelationModuleElement.elementID = RelationSubsystemElement.elementID
        INNER JOIN Module
            ON Module.moduleID = RelationModuleElement.moduleID AND Module.subsystemID = SubSystem.subsystemID
        WHERE SubSystem.physicalSystemID = {Physical System ID}
        UNION ALL
        SELECT RelationSubsystemElement.elementID, SubSystem.subsystemID, SubSystem.name, 1
        FROM SubSystem
        INNER JOIN RelationSubsystemElement ON RelationSubsystemElement.subsystemID = SubSystem.subsystemID
        WHERE SubSystem.physicalSystemID = {Physical System ID}
          AND NOT EXISTS (
              SELECT 1
              FROM RelationModuleElement
              INNER JOIN Module ON Module.moduleID = RelationModuleElement.moduleID
              WHERE RelationModuleElement.elementID = RelationSubsystemElement.elementID
                AND Module.subsystemID = SubSystem.subsystemID
          )
        UNION ALL
        SELECT Actor.actorID, Actor.actorID, Actor.name, 0 FROM Actor
        UNION ALL
        SELECT Terminator.terminatorID, Terminator.terminatorID, Terminator.name, 0 FROM Terminator
    )
    GROUP BY elementID, locationID, locationName
)
SELECT source.locationID AS parentLocationID, source.locationName AS parentLocationName,
       destination.locationID AS targetLocationID, destination.locationName AS targetLocationName,
       chosenFlow.dataflowID AS dataflowID
FROM chosenFlow
CROSS JOIN endAt AS source ON source.elementID = chosenFlow.parentID
INNER JOIN endAt AS destination ON destination.elementID = chosenFlow.targetID
WHERE (source.inside = 1 OR destination.inside = 1)
  AND source.locationID <> destination.locationID)")},
        {QStringLiteral("qryAppendPDF"), QStringLiteral(R"(
INSERT INTO PhysicalDataflow (parentLocationID, parentLocationName, targetLocationID, targetLocationName,
                              physicalSystemID)
SELECT parentLocationID, parentLocationName, targetLocationID, targetLocationName, {Physical System ID}
FROM qryPDFPairing
GROUP BY parentLocationName, targetLocationName, parentLocationID, targetLocationID
ORDER BY parentLocationName, targetLocationName, parentLocationID, targetLocationID)")},
        {QStringLiteral("qryAppendPDFRelation"), QStringLiteral(R"(
WITH traffic AS MATERIALIZED (
    SELECT parentLocationID, targetLocationID, dataflowID FROM qryPDFPairing
)
INSERT INTO RelationDataflowPhysicalDataflow (dataflowID, physicalDataflowID)
SELECT traffic.dataflowID, PhysicalDataflow.physicalDataflowID
FROM PhysicalDataflow
CROSS JOIN traffic
    ON traffic.parentLocationID = PhysicalDataflow.parentLocationID
   AND traffic.targetLocationID = PhysicalDataflow.targetLocationID
WHERE PhysicalDataflow.physicalSystemID = {Physical System ID}
GROUP BY PhysicalDataflow.physicalDataflowID, traffic.dataflowID
ORDER BY PhysicalDataflow.physicalDataflowID, traffic.dataflowID)")},
    };
    return queries;
}

// A rebuild's result with the flows numbered from 0 in the order of their identifiers and the links in
// the order in which they were written.
struct Result {
    // One text per flow, its five columns joined by " | ".
    QStringList flows;
    // One text per link, as "0 <- 991001": the flow's number in the list above, then the Data
    // Flow's identifier.
    QStringList links;
    // The lists compare element by element, so the same rows in another order count as a
    // difference.
    bool operator==(const Result&) const = default;
};

// GoogleTest finds this through the namespace of Result, so it has to stay in that namespace. It
// writes out the flows in full but the links only as a count.
void PrintTo(const Result& result, std::ostream* os) {
    *os << result.flows.size() << " flows, " << result.links.size() << " links\n"
        << result.flows.join(u'\n').toStdString();
}

// Each parameter is the seed of one random case. SetUp opens a fresh temporary database for it, so
// no case sees the rows of another.
class PairingAgreementTest : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        // The rebuild is called with a Viewpoint number alone, so its database is handed over
        // through the shared variable, which must be set before any rebuild.
        database = temp.open();
        sharedVars::currentDatabase = database;
        // The lowest identifier among the subsets of status 9 or more, so the choice does not vary
        // between runs. If there is none, the assertion ends the set-up and GoogleTest skips the
        // test body but still calls TearDown.
        fass = database
                   ->scalar(
                       QStringLiteral("SELECT architectureSubsetID FROM ArchitectureSubset WHERE status >= 9 "
                                      "ORDER BY architectureSubsetID"))
                   .toString();
        ASSERT_FALSE(fass.isEmpty());
    }
    // TearDown runs before the fixture's members are destroyed, so the shared variable has let go
    // of the database before they do.
    void TearDown() override { sharedVars::currentDatabase.reset(); }

    void sql(const QString& text, const QVariantList& params = {}) { database->execute(text, params); }

    // Gives the first column of every row as text, in the order of the statement; no rows give an
    // empty list.
    QStringList column(const QString& text, const QVariantList& params = {}) {
        QStringList values;
        db::Recordset rows = database->openRecordset(text, db::RecordsetType::Snapshot, params);
        for (; !rows.eof(); rows.moveNext())
            values.append(rows.text(0));
        return values;
    }

    // Viewpoints made here all take the same architecture subset, hence the same selected Data
    // Flows; they differ only in their Sub-systems, Modules and allocations.
    qint64 addViewpoint(const QString& name) {
        sql(QStringLiteral(
                "INSERT INTO PhysicalSystem (name, status, architectureSubsetID) VALUES (?, 5, ?)"),
            {name, fass});
        // Must follow the INSERT directly, since another insert in between would change the number
        // returned.
        return database->lastInsertRowId();
    }

    // Sub-systems with and without Modules under names that repeat, also in another case and as an
    // Actor's or Terminator's name; every element at no, one or two Sub-systems, at some, none or all
    // of their Modules, now and then at a Module of another Sub-system.
    void randomViewpoint(qint64 viewpoint, std::mt19937& chance, const QString& prefix) {
        // The ORDER BY keeps the pool of names the same from run to run; without it a seed would
        // not be sure to give the same Viewpoint again.
        const QStringList actorNames =
            column(QStringLiteral("SELECT name FROM Actor ORDER BY actorID LIMIT 3"));
        QStringList names{QStringLiteral("Centre"),  QStringLiteral("CENTRE"),
                          QStringLiteral("Depot"),   QStringLiteral("Roadside"),
                          QStringLiteral("Archive"), QStringLiteral("Outstation")};
        names += actorNames;
        // Both bounds are included, hence size - 1. The list must not be empty, as the range would
        // then be 0 to -1: names holds at least six entries, subsystems at least one, and
        // allModules is tested before its use.
        auto pick = [&chance](const QStringList& from) {
            return from.at(int(std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(chance)));
        };
        // Draws 0 to 99, so percent() < 45 holds in 45 of 100 cases on average.
        auto percent = [&chance] { return std::uniform_int_distribution<int>(0, 99)(chance); };
        QStringList subsystems;
        QHash<QString, QStringList> modulesOf;
        QStringList allModules;
        // The lower bound of 1 guarantees that an element can be given a Sub-system further down.
        const int subsystemCount = std::uniform_int_distribution<int>(1, 6)(chance);
        for (int s = 0; s < subsystemCount; ++s) {
            // With prefix "a" the first Sub-system is "Suba0" and its third Module "Moda0x2". The
            // prefix keeps the identifiers of the two Viewpoints in one database apart.
            const QString id = QStringLiteral("Sub%1%2").arg(prefix).arg(s);
            sql(QStringLiteral("INSERT INTO SubSystem (subsystemID, name, location, physicalSystemID) VALUES "
                               "(?, ?, 'here', ?)"),
                {id, pick(names), viewpoint});
            subsystems.append(id);
            // Zero is drawn as well, which gives Sub-systems that can only be locations
            // themselves.
            const int moduleCount = std::uniform_int_distribution<int>(0, 3)(chance);
            for (int m = 0; m < moduleCount; ++m) {
                const QString module = QStringLiteral("Mod%1%2x%3").arg(prefix).arg(s).arg(m);
                sql(QStringLiteral("INSERT INTO Module (moduleID, name, subsystemID) VALUES (?, ?, ?)"),
                    {module, pick(names), id});
                modulesOf[id].append(module);
                allModules.append(module);
            }
        }
        // Functions and data stores in one list, with the subset bound once for each half. The
        // sort matters because every element uses up random draws: another order would allocate
        // the elements differently under the same seed.
        const QStringList elements = column(
            QStringLiteral("SELECT functionID FROM RelationArchitectureFunction WHERE architectureSubsetID "
                           "= ? UNION ALL SELECT datastoreID FROM RelationArchitectureDatastore WHERE "
                           "architectureSubsetID = ? ORDER BY 1"),
            {fass, fass});
        for (const QString& element : elements) {
            // The second draw happens only if the first is 15 or more, so about 15% of the
            // elements get no place, 68% one (85% of 80%) and 17% two.
            const int places = percent() < 15 ? 0 : percent() < 80 ? 1 : 2;
            QStringList chosen;
            for (int k = 0; k < places; ++k) {
                const QString subsystem = pick(subsystems);
                // The second place may repeat the first. It is then dropped, so that no allocation
                // is written twice and the element ends with one Sub-system.
                if (chosen.contains(subsystem))
                    continue;
                chosen.append(subsystem);
                sql(QStringLiteral(
                        "INSERT INTO RelationSubsystemElement (elementID, subsystemID) VALUES (?, ?)"),
                    {element, subsystem});
                // A Sub-system without Modules has no entry and gives an empty list. With three
                // Modules, about 17% of the elements (0.55 cubed) get none of them and so fall
                // back on the Sub-system.
                for (const QString& module : modulesOf.value(subsystem)) {
                    if (percent() < 45)
                        sql(QStringLiteral(
                                "INSERT OR IGNORE INTO RelationModuleElement (elementID, moduleID) "
                                "VALUES (?, ?)"),
                            {element, module});
                }
            }
            // This Module may belong to a Sub-system where the element is not allocated, a row
            // that the pairing has to pass over. It may also be one the element already has, hence
            // OR IGNORE. The test for an empty list comes first because pick needs an entry.
            if (!allModules.isEmpty() && percent() < 5)
                sql(QStringLiteral(
                        "INSERT OR IGNORE INTO RelationModuleElement (elementID, moduleID) VALUES (?, ?)"),
                    {element, pick(allModules)});
        }
    }

    Result rows(qint64 viewpoint) {
        Result result;
        // From the database's identifier to the position in result.flows, so that two rebuilds can
        // be compared even if their identifiers start at different values.
        QHash<qint64, int> number;
        database->forEachRow(
            QStringLiteral(
                "SELECT physicalDataflowID, parentLocationID, parentLocationName, targetLocationID, "
                "targetLocationName, pdName FROM PhysicalDataflow WHERE physicalSystemID = {Viewpoint} "
                "ORDER BY physicalDataflowID"),
            db::NamedParams{{QStringLiteral("Viewpoint"), viewpoint}}, [&](const db::RowReader& row) {
                // The size is taken before the insertion, so identifiers 57 and 58 become 0 and 1.
                number.insert(row.integer(0), int(number.size()));
                result.flows.append(
                    QStringList{row.text(1), row.text(2), row.text(3), row.text(4), row.text(5)}.join(
                        QStringLiteral(" | ")));
            });
        database->forEachRow(
            QStringLiteral(
                "SELECT RelationDataflowPhysicalDataflow.physicalDataflowID, dataflowID "
                "FROM RelationDataflowPhysicalDataflow INNER JOIN PhysicalDataflow ON "
                "PhysicalDataflow.physicalDataflowID = "
                "RelationDataflowPhysicalDataflow.physicalDataflowID "
                "WHERE physicalSystemID = {Viewpoint} ORDER BY RelationDataflowPhysicalDataflow.rowid"),
            db::NamedParams{{QStringLiteral("Viewpoint"), viewpoint}}, [&](const db::RowReader& row) {
                // The join limits the links to flows already numbered above; a link to any other
                // would show as -1 instead of passing for flow 0.
                result.links.append(
                    QStringLiteral("%1 <- %2").arg(number.value(row.integer(0), -1)).arg(row.integer(1)));
            });
        return result;
    }

    // The rebuild with the stored queries that the database holds now, and with the reference ones in
    // their place; the database's own are put back afterwards.
    std::pair<Result, Result> bothRebuilds(qint64 viewpoint) {
        physicalDataflows::rebuildPhysicalDataflows(viewpoint);
        // Read before the second rebuild, which replaces these rows.
        const Result current = rows(viewpoint);
        QHash<QString, QString> own;
        for (auto it = referenceQueries().begin(); it != referenceQueries().end(); ++it) {
            // The text is saved before the query is deleted, as it is the only copy from which the
            // query can be put back. All three are exchanged before the next rebuild, so it never
            // runs on a mixture.
            own.insert(it.key(), database->queryDef(it.key()).sql());
            database->deleteQueryDef(it.key());
            database->createQueryDef(it.key(), it.value());
        }
        physicalDataflows::rebuildPhysicalDataflows(viewpoint);
        const Result reference = rows(viewpoint);
        // Later rebuilds on this database use its own queries again.
        for (auto it = own.begin(); it != own.end(); ++it) {
            database->deleteQueryDef(it.key());
            database->createQueryDef(it.key(), it.value());
        }
        return {current, reference};
    }

    // Members are destroyed in reverse order, so this fixture's database handle is released before
    // temp and ports.
    testsupport::PortsFixture ports;
    testsupport::TempDatabase temp;
    std::shared_ptr<db::Database> database;
    QString fass;
};

TEST_P(PairingAgreementTest, theRebuildGivesTheRowsOfTheStatementsItReplaced) {
    // The engine's sequence is fixed by the C++ standard but the distributions are not, so a seed
    // repeats its case only with the same standard library.
    std::mt19937 chance(GetParam());
    const qint64 viewpoint = addViewpoint(QStringLiteral("Random"));
    const qint64 other = addViewpoint(QStringLiteral("Beside it"));
    randomViewpoint(viewpoint, chance, QStringLiteral("a"));
    randomViewpoint(other, chance, QStringLiteral("b"));
    // The neighbour has its flows before the Viewpoint under test is rebuilt twice, so that the
    // last check can show that neither set of queries touches them.
    physicalDataflows::rebuildPhysicalDataflows(other);
    const Result others = rows(other);

    const auto [current, reference] = bothRebuilds(viewpoint);
    // Two empty results would be equal as well, so a seed has to give at least one link for the
    // comparison to mean something.
    EXPECT_FALSE(reference.links.isEmpty());
    EXPECT_EQ(current, reference);
    EXPECT_EQ(rows(other), others);
}

// The upper bound is excluded, so the seeds are 1 to 30.
INSTANTIATE_TEST_SUITE_P(Seeds, PairingAgreementTest, ::testing::Range(1u, 31u));

} // namespace
