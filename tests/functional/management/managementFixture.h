/*
 * Prepares a database for the management tests and fills it with Viewpoints whose row counts are
 * known, so that a test can compare totals before and after an action. ManagementTest clears the
 * samples and adds the Organisational tables, then the add functions insert a Functional Viewpoint
 * and hang Physical or Organisational ones on its identifier. selectionSamples drives both the
 * inserts in addViewpoint and the counts in selectionRows, so the two cover the same six tables.
 * addStandardViewpoints combines these steps and keeps the returned row ids in members.
 */
#pragma once

// The shared fixture of the functional tests with the Organisational tables added, and helpers that
// store Functional, Physical and Organisational Viewpoints in it for the Open, Clone and Delete tests.
#include "data/connection.h"
#include "functionalTestSupport.h"
#include "withoutSampleViewpoints.h"

#include <QString>
#include <QStringList>

namespace managementTest {

// The six selection tables with their element fields and two sample elements each.
struct SelectionSample {
    // Table and field are joined into the SQL text by the helpers below, so they must be plain SQL
    // identifiers.
    const char* table;
    const char* field;
    // The samples are QVariant because dataflow identifiers are bound as integers and the others
    // as text.
    QVariant first;
    QVariant second;
};

inline QList<SelectionSample> selectionSamples() {
    return {
        {"RelationArchitectureUserNeed", "userNeedID", QStringLiteral("1.1.1.1"), QStringLiteral("1.1.1.2")},
        {"RelationArchitectureFunction", "functionID", QStringLiteral("1.1.1"), QStringLiteral("1.1.2")},
        {"RelationArchitectureDataflow", "dataflowID", 1, 2},
        {"RelationArchitectureDatastore", "datastoreID", QStringLiteral("D1"), QStringLiteral("D2")},
        {"RelationArchitectureTerminator", "terminatorID", QStringLiteral("T1"), QStringLiteral("T2")},
        {"RelationArchitectureActor", "actorID", QStringLiteral("T1.1"), QStringLiteral("T1.2")},
    };
}

class ManagementTest : public FunctionalDatabaseTest {
protected:
    // The base class has to run first because the next two steps work on its database. The
    // messages are cleared last, so that a test's expected list starts from zero.
    void SetUp() override {
        FunctionalDatabaseTest::SetUp();
        testsupport::removeSampleViewpoints(*database);
        // A failure here leaves only this function; a derived SetUp still runs on, though the test
        // body is skipped.
        ASSERT_TRUE(connection::ensureOrganisationalSchema());
        ports.messages->calls.clear();
    }

    // A Functional Viewpoint with `rows` elements in each of its six selection tables (1 or 2).
    void addViewpoint(const QString& id, const QString& name, int status, int rows = 2,
                      const QString& description = QStringLiteral("About it")) {
        // The Viewpoint's own row is stored before the selection rows that refer to its
        // identifier.
        database->execute(
            QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, description, "
                           "status) VALUES (?, ?, ?, ?)"),
            {id, name, description, status});
        // With rows = 1 this stores 6 selection rows, with rows = 2 it stores 12; together with
        // the Viewpoint's own row that makes 7 or 13.
        for (const SelectionSample& s : selectionSamples()) {
            // Table and column names cannot be bound as parameters, so they are joined in, while
            // the values go through placeholders.
            const QString sql = QStringLiteral("INSERT INTO ") + QString::fromLatin1(s.table) +
                                QStringLiteral(" (architectureSubsetID, ") + QString::fromLatin1(s.field) +
                                QStringLiteral(") VALUES (?, ?)");
            database->execute(sql, {id, s.first});
            if (rows > 1)
                database->execute(sql, {id, s.second});
        }
    }

    // A Physical Viewpoint with one Sub-system, one Module, their allocations and one physical flow.
    qint64 addPhysical(const QString& architectureSubsetID, const QString& name) {
        database->execute(QStringLiteral("INSERT INTO PhysicalSystem (name, description, status, "
                                         "architectureSubsetID) VALUES (?, 'p', 1, ?)"),
                          {name, architectureSubsetID});
        // The id must be read before the next insert, which would replace the last row id.
        const qint64 id = database->lastInsertRowId();
        // The row id makes the text keys distinct, so several Physical Viewpoints can be stored
        // side by side: id 3 gives Sub-3 and Mod-3.
        const QString sub = QStringLiteral("Sub-") + QString::number(id);
        const QString mod = QStringLiteral("Mod-") + QString::number(id);
        database->execute(
            QStringLiteral("INSERT INTO SubSystem (subsystemID, name, physicalSystemID) VALUES (?, 's', ?)"),
            {sub, id});
        database->execute(
            QStringLiteral("INSERT INTO Module (moduleID, name, subsystemID) VALUES (?, 'm', ?)"),
            {mod, sub});
        database->execute(
            QStringLiteral("INSERT INTO RelationSubsystemElement (elementID, subsystemID) VALUES "
                           "('1.1.1', ?)"),
            {sub});
        database->execute(
            QStringLiteral("INSERT INTO RelationModuleElement (elementID, moduleID) VALUES ('1.1.1', ?)"),
            {mod});
        // The flow runs from the Sub-system to its own Module, so both ends belong to this
        // Physical Viewpoint.
        database->execute(QStringLiteral("INSERT INTO PhysicalDataflow (parentLocationID, targetLocationID, "
                                         "physicalSystemID, pdName) VALUES (?, ?, ?, 'pdf')"),
                          {sub, mod, id});
        // The argument is evaluated before this insert runs, so it is still the id of the
        // PhysicalDataflow row just stored. This is the seventh and last row that one call adds.
        database->execute(QStringLiteral("INSERT INTO RelationDataflowPhysicalDataflow (dataflowID, "
                                         "physicalDataflowID) VALUES (1, ?)"),
                          {database->lastInsertRowId()});
        return id;
    }

    // An Organisational Viewpoint with one Organisation, one allocation and one flow.
    qint64 addOrganisational(const QString& architectureSubsetID, const QString& name) {
        database->execute(
            QStringLiteral("INSERT INTO OrganisationSystem (name, description, architectureSubsetID) "
                           "VALUES (?, 'o', ?)"),
            {name, architectureSubsetID});
        // Read at once, for the same reason as in addPhysical: the inserts below change the last
        // row id.
        const qint64 id = database->lastInsertRowId();
        const QString org = QStringLiteral("Org-") + QString::number(id);
        database->execute(
            QStringLiteral("INSERT INTO Organisation (organisationID, name, organisationSystemID) "
                           "VALUES (?, 'o', ?)"),
            {org, id});
        database->execute(
            QStringLiteral("INSERT INTO RelationOrganisationElement (elementID, organisationID) "
                           "VALUES ('1.1.1', ?)"),
            {org});
        // There is only one Organisation, so it serves as both source and target of the flow.
        database->execute(
            QStringLiteral("INSERT INTO OrganisationDataflow (parentLocationID, targetLocationID, "
                           "organisationSystemID, pdName) VALUES (?, ?, ?, 'odf')"),
            {org, org, id});
        // Links the flow just stored to dataflow 1, the first dataflow sample. One call adds five
        // rows in all.
        database->execute(
            QStringLiteral("INSERT INTO RelationDataflowOrganisationDataflow (organisationDataflowID, "
                           "dataflowID) VALUES (?, 1)"),
            {database->lastInsertRowId()});
        return id;
    }

    // The text is whatever follows FROM: a table name alone, or a table name with a WHERE clause
    // whose placeholders are filled from params.
    int count(const QString& sql, const QVariantList& params = {}) {
        return database->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + sql, params).toInt();
    }
    // Sums over the six selection tables for one Viewpoint, which gives 6 or 12 after
    // addViewpoint, depending on its rows argument.
    int selectionRows(const QString& architectureSubsetID) {
        int total = 0;
        for (const SelectionSample& s : selectionSamples())
            total += count(QString::fromLatin1(s.table) + QStringLiteral(" WHERE architectureSubsetID = ?"),
                           {architectureSubsetID});
        return total;
    }
    // Every row of the Viewpoint tables, so that a test can tell that nothing else changed.
    int allViewpointRows() {
        // Whole tables are counted, whichever Viewpoint the rows belong to. addStandardViewpoints
        // adds 57: 7 + 13 + 13 for the Functional Viewpoints, 2 x 7 for the Physical and 2 x 5 for
        // the Organisational ones.
        int total = 0;
        for (const char* table :
             {"ArchitectureSubset", "RelationArchitectureUserNeed", "RelationArchitectureFunction",
              "RelationArchitectureDataflow", "RelationArchitectureDatastore",
              "RelationArchitectureTerminator", "RelationArchitectureActor", "PhysicalSystem", "SubSystem",
              "Module", "RelationSubsystemElement", "RelationModuleElement", "PhysicalDataflow",
              "RelationDataflowPhysicalDataflow", "OrganisationSystem", "Organisation",
              "RelationOrganisationElement", "OrganisationDataflow", "RelationDataflowOrganisationDataflow"})
            total += count(QString::fromLatin1(table));
        return total;
    }

    // The standard fixture: Viewpoints at status 1, 7 and 9, two of them with Physical and
    // Organisational Viewpoints.
    void addStandardViewpoints() {
        // Alpha has one element per selection table and the other two have two, so the selection
        // rows are 6, 12 and 12.
        addViewpoint(kCreated, QStringLiteral("Alpha"), 1, 1, QStringLiteral("Just created"));
        addViewpoint(kChecked, QStringLiteral("Bravo"), 7);
        addViewpoint(kComplete, QStringLiteral("Charlie"), 9, 2, QStringLiteral("Complete one"));
        physicalOfChecked = addPhysical(kChecked, QStringLiteral("Bravo physical"));
        physicalOfComplete = addPhysical(kComplete, QStringLiteral("Charlie physical"));
        organisationalOfComplete = addOrganisational(kComplete, QStringLiteral("Charlie organisation"));
        organisationalOfCreated = addOrganisational(kCreated, QStringLiteral("Alpha organisation"));
    }

    // The ten characters after "Arch" are the date that the Open dialog shows, here 01/02/2013.
    static inline const QString kCreated = QStringLiteral("Arch01/02/2013-09:10:11-1");
    static inline const QString kChecked = QStringLiteral("Arch15/03/2013-10:00:00-77");
    static inline const QString kComplete = QStringLiteral("Arch20/12/2012-14:05:09-517");

    // These stay 0 until addStandardViewpoints has run.
    qint64 physicalOfChecked = 0;
    qint64 physicalOfComplete = 0;
    qint64 organisationalOfComplete = 0;
    qint64 organisationalOfCreated = 0;
};

} // namespace managementTest
