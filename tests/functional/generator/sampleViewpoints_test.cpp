// The sample's Viewpoints: the rows of viewpoints.sql are what the generator makes today, the
// complete one passes the check and the draft does not.
#include "functional/generator/sampleViewpoints.h"

#include "data/sampleBuilder.h"
#include "functional/check/consistencyCheck.h"
#include "functionalTestSupport.h"

#include <QTemporaryDir>

namespace {

using functional::sampleViewpoints::SampleViewpoint;

// QStringLiteral needs a string literal, so the build has to define this macro as one; there is no
// default here.
const QString sampleSqlFolder = QStringLiteral(TAVIK_SAMPLE_SOURCE_DIR);

// Every row of the Viewpoint tables, one text per row, in a fixed order.
QStringList viewpointRows(db::Database& database) {
    QStringList rows;
    // The selection tables come from the program's own list, so a table added there is compared
    // without a change here. The table of the Viewpoints themselves is put in front.
    QStringList tables = sharedVars::getRelationArchitectureTables();
    tables.prepend(QStringLiteral("ArchitectureSubset"));
    for (const QString& table : tables) {
        // Sorting by the first two columns keeps the order of insertion out of the comparison, as
        // the two databases may have been filled in different orders.
        db::Recordset rs = database.openRecordset(QStringLiteral("SELECT * FROM ") + table +
                                                      QStringLiteral(" ORDER BY 1, 2"),
                                                  db::RecordsetType::ForwardOnly);
        for (; !rs.eof(); rs.moveNext()) {
            // The table name leads each text, so equal values in two tables remain distinct. A
            // null is written as a marker because it would otherwise look the same as an empty
            // text.
            QStringList values{table};
            for (int i = 0; i < rs.fieldCount(); ++i)
                values.append(rs.value(i).isNull() ? QStringLiteral("<null>") : rs.text(i));
            rows.append(values.join(u'|'));
        }
    }
    return rows;
}

// The empty class gives these tests a suite name of their own, while each test still gets a fresh
// copy of the sample.
class SampleViewpoints : public FunctionalDatabaseTest {};

TEST_F(SampleViewpoints, rebuildingThemGivesTheRowsOfTheSample) {
    // Declared before the database that is opened inside it, so the database is released first and
    // the folder is removed afterwards.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString path = scratch.filePath(QStringLiteral("reference.sqlite"));
    sampleBuilder::buildReference(sampleSqlFolder, path);
    const std::shared_ptr<db::Database> reference = db::Database::open(path);
    // The reference has to start without Viewpoints. Otherwise rows that were already there could
    // hide something the generator no longer makes.
    ASSERT_TRUE(viewpointRows(*reference).isEmpty());

    functional::sampleViewpoints::generate(reference);

    EXPECT_EQ(viewpointRows(*reference), viewpointRows(*database))
        << "viewpoints.sql is out of date: run tavik-write-sample-viewpoints on the sample's SQL folder";
    // The SQL text is compared as well as the rows, so the written form must also come out the
    // same from both databases.
    EXPECT_EQ(functional::sampleViewpoints::sqlText(*reference),
              functional::sampleViewpoints::sqlText(*database));
    // The generator leaves the program's state as it found it.
    EXPECT_EQ(sharedVars::currentDatabase, database);
    // SetUp cleared the current Viewpoint, so an empty identifier here means that generating did
    // not leave one of its own selected.
    EXPECT_TRUE(sharedVars::currentFassOid.isEmpty());
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(SampleViewpoints, theirIdentifiersHaveTheProgramsDatedForm) {
    // "Arch20/12/2012-14:05:09-250" has this form: the date, the time and a closing number of one
    // to four digits.
    const QRegularExpression datedForm(
        QStringLiteral("^Arch\\d\\d/\\d\\d/\\d{4}-\\d\\d:\\d\\d:\\d\\d-\\d{1,4}$"));
    for (const SampleViewpoint& sample : functional::sampleViewpoints::sampleViewpoints()) {
        SCOPED_TRACE(sample.plan.name.toStdString());
        EXPECT_TRUE(datedForm.match(sample.plan.architectureSubsetID).hasMatch());
        // These are the limits the naming of a Viewpoint keeps elsewhere: 50 characters for the
        // name, 255 for the description.
        EXPECT_LE(sample.plan.name.size(), 50);
        EXPECT_LE(sample.plan.description.size(), 255);
        // The status is read from the copied sample, so this also shows that the row exists there
        // under the planned identifier.
        EXPECT_EQ(status(sample.plan.architectureSubsetID), sample.status);
    }
}

TEST_F(SampleViewpoints, theCompleteOnePassesTheCheckAndTheDraftHasErrors) {
    for (const SampleViewpoint& sample : functional::sampleViewpoints::sampleViewpoints()) {
        const QString& id = sample.plan.architectureSubsetID;
        SCOPED_TRACE(id.toStdString());
        // Something chosen at every step.
        for (const QString& table : sharedVars::getRelationArchitectureTables())
            EXPECT_GT(rowCount(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                                   QStringLiteral(" WHERE architectureSubsetID = ?"),
                               {id}),
                      0)
                << table.toStdString();
        // The check takes no argument and works on the current Viewpoint, so this must be set
        // before the call.
        sharedVars::currentFassOid = id;
        const consistencyCheck::CheckOutcome outcome = consistencyCheck::checkFassConsistency();
        // Stops the test when the check did not run to its end, since its findings would then
        // prove nothing.
        ASSERT_TRUE(outcome.completed);
        if (sample.status == sharedVars::fassComplete)
            EXPECT_EQ(outcome.findings.errorTotal(), 0) << textRuns::plainText(outcome.report).toStdString();
        else
            EXPECT_GT(outcome.findings.errorTotal(), 0);
        // The check must leave the planned status in place, both in its outcome and in the stored
        // row. For the draft this means that errors keep it from becoming complete.
        EXPECT_EQ(outcome.status, sample.status);
        EXPECT_EQ(status(id), sample.status);
    }
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(SampleViewpoints, theCompleteOneHoldsAFifthOfTheSample) {
    // Relies on the complete Viewpoint being the first in the list; another order would measure
    // the draft.
    const QString id = functional::sampleViewpoints::sampleViewpoints().first().plan.architectureSubsetID;
    const struct {
        const char* selection;
        const char* reference;
    } tables[] = {{"RelationArchitectureUserNeed", "UserNeed"},
                  {"RelationArchitectureFunction", "Function"},
                  {"RelationArchitectureDataflow", "Dataflow"}};
    for (const auto& table : tables) {
        SCOPED_TRACE(table.selection);
        const int chosen = rowCount(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE architectureSubsetID = ?")
                                        .arg(QLatin1String(table.selection)),
                                    {id});
        const int all =
            rowCount(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table.reference)));
        // The two bounds accept a share from a sixth to a quarter: of 300 elements, 50 to 75 may
        // be chosen. Multiplying instead of dividing avoids losing a fraction in whole numbers.
        EXPECT_GE(chosen * 6, all);
        EXPECT_LE(chosen * 4, all);
    }
}

} // namespace
