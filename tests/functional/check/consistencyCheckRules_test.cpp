// The check derives its ten classes from one read of the chosen flows; the stored queries of those
// classes (which the missing-elements window also shows) state the same rules in SQL. Here both
// run on many selections of the sample, with flows added that test the rules' corners, and must
// agree row for row and in order.
#include "functional/check/consistencyCheck.h"

#include "data/Database.h"
#include "data/Recordset.h"
#include "tempDatabase.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>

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

using consistencyCheck::FassFindings;
using consistencyCheck::FindingClass;

namespace {

const QString viewpoint = QStringLiteral("Arch21/12/2026-09:00:00-001");
const QString subset = QStringLiteral("Architecture Subset ID");

// The classes as their stored queries give them.
FassFindings byStoredQueries(db::Database& database) {
    FassFindings f;
    struct Element {
        FindingClass findingClass;
        const char* query;
        const char* idColumn;
        const char* types;
    };
    const Element elements[] = {
        {FindingClass::FunctionsWithoutDataflows, "qryFwithoutDF", "functionID", "'F'"},
        {FindingClass::DatastoresWithoutDataflows, "qryDSwithoutDF", "datastoreID", "'D'"},
        {FindingClass::TerminatorsWithoutDataflows, "qryTwithoutDF", "terminatorID", "'T'"},
        {FindingClass::ActorsWithoutDataflows, "qryAwithouDF", "actorID", "'A', 'T'"},
    };
    for (const Element& e : elements) {
        db::Recordset rs =
            database.openQuery(QString::fromLatin1(e.query), db::NamedParams{{subset, viewpoint}},
                               db::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext()) {
            consistencyCheck::UnconnectedElement element{
                rs.text(QString::fromLatin1(e.idColumn)), rs.text(QStringLiteral("Name")), {}};
            db::Recordset flows = database.openRecordset(
                QStringLiteral("SELECT name FROM Dataflow WHERE (parentID = ?1 AND parentType IN (%1)) "
                               "OR (targetID = ?1 AND targetType IN (%1)) ORDER BY dataflowID")
                    .arg(QString::fromLatin1(e.types)),
                db::RecordsetType::ForwardOnly, {element.id});
            for (; !flows.eof(); flows.moveNext())
                element.referenceFlows.append(flows.text(0));
            f.unconnected(e.findingClass).append(element);
        }
    }
    struct Missing {
        FindingClass findingClass;
        const char* query;
        const char* parameter;
        const char* idColumn;
        const char* nameColumn;
    };
    const Missing missing[] = {
        {FindingClass::MissingFunctions, "qryMissingFunctUnderDF", "archSubsetId", "functionID", "fName"},
        {FindingClass::MissingDatastores, "qryMissingDStoresUnderDF", "archSubsetId", "datastoreID",
         "dsName"},
        {FindingClass::MissingTerminators, "qryMissTerminatorsUnderDF", "Architecture Subset ID", "entityID",
         nullptr},
        {FindingClass::MissingActors, "qryMissActorsUnderDF", "Architecture Subset ID", "entityID", nullptr},
    };
    for (const Missing& m : missing) {
        db::Recordset rs = database.openQuery(QString::fromLatin1(m.query),
                                              db::NamedParams{{QString::fromLatin1(m.parameter), viewpoint}},
                                              db::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext()) {
            const consistencyCheck::MissingEnd end{
                rs.text(QStringLiteral("dfName")), rs.text(QString::fromLatin1(m.idColumn)),
                m.nameColumn ? rs.text(QString::fromLatin1(m.nameColumn)) : QString()};
            if (m.findingClass != FindingClass::MissingTerminators ||
                !consistencyCheck::isActorIdentifier(end.elementId))
                f.missing(m.findingClass).append(end);
        }
    }
    struct Warning {
        FindingClass findingClass;
        const char* query;
        const char* idColumn;
        const char* type;
    };
    const Warning warnings[] = {
        {FindingClass::FunctionsWithOneDataflow, "qryFCountDFOne", "functionID", "F"},
        {FindingClass::DatastoresWithOneDataflow, "qryDCountDFOne", "datastoreID", "D"},
    };
    for (const Warning& w : warnings) {
        const QString sql =
            QStringLiteral(
                "SELECT Dataflow.dataflowID AS dataflowid, Dataflow.name AS DFName, q.%2 AS %2, "
                "q.name AS EName FROM %1 AS q JOIN Dataflow ON (Dataflow.targetID = q.%2 AND "
                "Dataflow.targetType = '%3') OR (Dataflow.parentID = q.%2 AND Dataflow.parentType = "
                "'%3') WHERE Dataflow.dataflowID IN (SELECT dataflowID FROM "
                "RelationArchitectureDataflow WHERE architectureSubsetID = {Architecture Subset ID}) "
                "ORDER BY %2, dataflowid")
                .arg(QString::fromLatin1(w.query), QString::fromLatin1(w.idColumn),
                     QString::fromLatin1(w.type));
        db::Recordset rs =
            database.openRecordset(sql, db::RecordsetType::ForwardOnly, db::NamedParams{{subset, viewpoint}});
        for (; !rs.eof(); rs.moveNext())
            f.singleFlow(w.findingClass)
                .append({rs.text(QString::fromLatin1(w.idColumn)), rs.text(QStringLiteral("EName")),
                         rs.text(QStringLiteral("DFName"))});
    }
    f.classesExamined = consistencyCheck::findingClassCount;
    return f;
}

void addFlow(db::Database& database, const QString& name, const QVariant& parent, const QString& parentType,
             const QVariant& target, const QString& targetType) {
    database.execute(
        QStringLiteral("INSERT INTO Dataflow (name, description, parentID, parentType, targetID, "
                       "targetType) VALUES (?, '', ?, ?, ?, ?)"),
        {name, parent, parentType, target, targetType});
}

// Flows at the rules' corners: identifiers and type letters in the other case, missing ends, ends
// typed 'A', Actor ends typed 'T', flows from an element to itself, ends that no table knows.
void addCornerFlows(db::Database& database) {
    const QVariant none{QMetaType(QMetaType::QString)};
    addFlow(database, QStringLiteral("corner_lower_case_end"), QStringLiteral("1.1.1"), QStringLiteral("f"),
            QStringLiteral("d1"), QStringLiteral("d"));
    addFlow(database, QStringLiteral("corner_no_parent"), none, QStringLiteral("F"), QStringLiteral("1.1.2"),
            QStringLiteral("F"));
    addFlow(database, QStringLiteral("corner_no_target"), QStringLiteral("D2"), QStringLiteral("D"), none,
            QStringLiteral("T"));
    addFlow(database, QStringLiteral("corner_actor_typed_a"), QStringLiteral("T1.1"), QStringLiteral("A"),
            QStringLiteral("1.2.1"), QStringLiteral("F"));
    addFlow(database, QStringLiteral("corner_actor_typed_t"), QStringLiteral("1.2.2"), QStringLiteral("F"),
            QStringLiteral("T2.1"), QStringLiteral("T"));
    addFlow(database, QStringLiteral("corner_to_itself"), QStringLiteral("D3"), QStringLiteral("D"),
            QStringLiteral("d3"), QStringLiteral("D"));
    addFlow(database, QStringLiteral("corner_function_to_itself"), QStringLiteral("1.1.3"),
            QStringLiteral("F"), QStringLiteral("1.1.3"), QStringLiteral("F"));
    addFlow(database, QStringLiteral("corner_unknown_ends"), QStringLiteral("9.9.9"), QStringLiteral("F"),
            QStringLiteral("D99"), QStringLiteral("D"));
    addFlow(database, QStringLiteral("Corner_Capital_Name"), QStringLiteral("T3"), QStringLiteral("T"),
            QStringLiteral(".5"), QStringLiteral("T"));
    addFlow(database, QStringLiteral("corner_long_type"), QStringLiteral("1.1.1"), QStringLiteral("FF"),
            QStringLiteral("1.1.4"), QStringLiteral("F"));
    addFlow(database, QStringLiteral("corner_both_missing"), none, QStringLiteral("F"), none,
            QStringLiteral("F"));
    // Identifiers longer than most, in both cases.
    database.execute(QStringLiteral("INSERT INTO Function (functionID, name) VALUES ('12.34.56.78.90.1', "
                                    "'Long identifier function')"));
    addFlow(database, QStringLiteral("corner_long_parent"), QStringLiteral("12.34.56.78.90.1"),
            QStringLiteral("F"), QStringLiteral("D2"), QStringLiteral("D"));
    addFlow(database, QStringLiteral("corner_long_target"), QStringLiteral("1.1.1"), QStringLiteral("F"),
            QStringLiteral("12.34.56.78.90.1"), QStringLiteral("f"));
    addFlow(database, QStringLiteral("corner_long_unknown"), QStringLiteral("T1"), QStringLiteral("T"),
            QStringLiteral("99.99.99.99.99.99.A"), QStringLiteral("F"));
}

// Chooses each element and flow of the architecture with the given chance.
void chooseAtRandom(db::Database& database, std::mt19937& random, double chance) {
    struct Kind {
        const char* table;
        const char* id;
        const char* relation;
    };
    const Kind kinds[] = {
        {"Function", "functionID", "RelationArchitectureFunction"},
        {"Datastore", "datastoreID", "RelationArchitectureDatastore"},
        {"Terminator", "terminatorID", "RelationArchitectureTerminator"},
        {"Actor", "actorID", "RelationArchitectureActor"},
        {"Dataflow", "dataflowID", "RelationArchitectureDataflow"},
    };
    std::bernoulli_distribution take(chance);
    db::Transaction transaction(database);
    for (const Kind& k : kinds) {
        const QString id = QString::fromLatin1(k.id);
        db::Recordset rs =
            database.openRecordset(QStringLiteral("SELECT %1 FROM %2").arg(id, QString::fromLatin1(k.table)),
                                   db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            if (take(random))
                database.execute(QStringLiteral("INSERT INTO %1 (architectureSubsetID, %2) VALUES (?, ?)")
                                     .arg(QString::fromLatin1(k.relation), id),
                                 {viewpoint, rs.value(0)});
        }
    }
    transaction.commit();
}

// Of the two ends of one flow that name one element in different case, which spelling the engine's
// UNION keeps is its own choice: missing ends compare without case.
QList<consistencyCheck::MissingEnd> withoutCase(QList<consistencyCheck::MissingEnd> ends) {
    for (consistencyCheck::MissingEnd& end : ends)
        end.elementId = end.elementId.toLower();
    return ends;
}

void expectSame(const FassFindings& fast, const FassFindings& rules, const std::string& where) {
    EXPECT_EQ(fast.classesExamined, rules.classesExamined) << where;
    for (int k = 0; k < consistencyCheck::findingClassCount; ++k) {
        const FindingClass c = FindingClass(k);
        if (k < 4)
            EXPECT_EQ(fast.unconnected(c), rules.unconnected(c)) << where << ", class " << k;
        else if (k < 8)
            EXPECT_EQ(withoutCase(fast.missing(c)), withoutCase(rules.missing(c)))
                << where << ", class " << k;
        else
            EXPECT_EQ(fast.singleFlow(c), rules.singleFlow(c)) << where << ", class " << k;
    }
}

TEST(ConsistencyCheckRules, everyClassAgreesWithItsStoredQuery) {
    int findingsSeen = 0;
    for (const double chance : {0.0, 0.2, 0.5, 0.8, 1.0}) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            testsupport::TempDatabase copy;
            auto database = copy.open();
            addCornerFlows(*database);
            database->execute(QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, "
                                             "status) VALUES (?, 'Rules', 7)"),
                              {viewpoint});
            std::mt19937 random(seed);
            chooseAtRandom(*database, random, chance);
            // Chosen elements written in another case than their rows and flows, and one that no
            // table knows.
            database->execute(QStringLiteral("UPDATE RelationArchitectureDatastore SET datastoreID = "
                                             "lower(datastoreID) WHERE datastoreID IN ('D1', 'D5')"));
            if (seed == 3) {
                // Flows without any chosen Function: a missing Function end then counts as missing.
                database->execute(QStringLiteral("DELETE FROM RelationArchitectureFunction"));
            } else {
                database->execute(QStringLiteral("INSERT OR IGNORE INTO RelationArchitectureFunction "
                                                 "(architectureSubsetID, functionID) VALUES (?, '8.8.8')"),
                                  {viewpoint});
            }

            FassFindings fast;
            consistencyCheck::findInconsistencies(*database, viewpoint, fast);
            const FassFindings rules = byStoredQueries(*database);
            const std::string where = "chance " + std::to_string(chance) + ", seed " + std::to_string(seed);
            expectSame(fast, rules, where);
            findingsSeen += rules.errorTotal() + rules.warningTotal();
        }
    }
    // The selections must have given the rules something to find.
    EXPECT_GT(findingsSeen, 200);
}

} // namespace
