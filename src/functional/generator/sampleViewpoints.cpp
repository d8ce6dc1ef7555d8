/*
 * Holds two fixed plans, runs them through viewpointGenerator and writes the rows they leave as
 * INSERT statements. writeViewpointsFile drives it all: it builds a scratch reference database,
 * calls generate, then sqlText, and last writes the file. generate has to come before sqlText,
 * which finds the rows by the plans' identifiers. Both take their plans from sampleViewpoints, so
 * identifiers and order agree.
 */
#include "functional/generator/sampleViewpoints.h"

#include "data/Database.h"
#include "data/sampleBuilder.h"
#include "data/sharedVars.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace functional::sampleViewpoints {
namespace {

using viewpointGenerator::Take;
using viewpointGenerator::Visit;

// Identifiers of the program's dated form, fixed so that the file stays the same from run to run.
const QString completeId = QStringLiteral("Arch14/03/2024-10:26:41-317");
const QString withErrorsId = QStringLiteral("Arch02/04/2024-15:48:03-72");

// Travel information for the region's travellers: the User Needs of eight of the ten services of
// the Traveller information group (a fifth of the sample's User Needs), and at every later step
// what keeps the Viewpoint free of errors.
SampleViewpoint complete() {
    viewpointGenerator::Plan plan;
    plan.architectureSubsetID = completeId;
    plan.name = QStringLiteral("Sample regional traveller information");
    plan.description = QStringLiteral(
        "A complete example: information for the region's travellers before and during a journey, by "
        "public transport, bicycle or on foot, with personal alerts, accessibility and parking.");
    // The generator passes the steps in this order. A prefix matches whole dotted parts: 1.1 takes
    // 1.1 and 1.1.2 but not 1.10, which therefore has an entry of its own.
    plan.steps = {
        {StepId::UserNeeds,
         Take::UnderPrefixes,
         {QStringLiteral("1.1"), QStringLiteral("1.3"), QStringLiteral("1.4"), QStringLiteral("1.5"),
          QStringLiteral("1.6"), QStringLiteral("1.7"), QStringLiteral("1.8"), QStringLiteral("1.10")}},
        {StepId::Functions, Take::Connected},
        {StepId::DataFlows, Take::Connected},
        {StepId::DataStores, Take::Connected},
        {StepId::AdditionalDataFlows, Take::Connected},
        {StepId::TerminatorsActors, Take::Connected},
    };
    // Makes the generator run the consistency check after the last step; the status beside the
    // plan is compared with the one stored after that check.
    plan.checked = true;
    return {plan, sharedVars::fassComplete};
}

// A first draft on emergencies: the user took everything that each step offered, and the check
// found the ends that are still missing.
SampleViewpoint withErrors() {
    viewpointGenerator::Plan plan;
    plan.architectureSubsetID = withErrorsId;
    plan.name = QStringLiteral("Sample emergency response (draft)");
    plan.description = QStringLiteral(
        "An unfinished example: everything that each step offered for emergency calls, dispatch, "
        "multi-agency response and evacuation was taken, and the check found errors still to mend.");
    // Prefix 5 takes 5 itself and identifiers that begin with "5.", so 50.1 would stay out.
    plan.steps = {
        {StepId::UserNeeds, Take::UnderPrefixes, {QStringLiteral("5")}},
        {StepId::Functions, Take::Everything},
        {StepId::DataFlows, Take::Everything},
        {StepId::DataStores, Take::Everything},
        {StepId::AdditionalDataFlows, Take::Everything},
        {StepId::TerminatorsActors, Take::Everything},
    };
    plan.checked = true;
    return {plan, sharedVars::fassTerminatorsActorsDone};
}

// Integers are written bare and other values as quoted text with inner quotes doubled: driver's
// becomes 'driver''s'. A floating-point value is quoted too.
QString literal(const QVariant& value) {
    // Tested first, because a null variant can still have a type and would otherwise be written as
    // 0 or as an empty text.
    if (value.isNull())
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toString();
    default:
        break;
    }
    QString text = value.toString();
    text.replace(u'\'', QStringLiteral("''"));
    return u'\'' + text + u'\'';
}

// One INSERT per row of the SQL text's rows, with the columns named.
void appendInserts(db::Database& database, const QString& table, const QString& sql, const QString& id,
                   QStringList& lines) {
    // id is bound to the ? in the SQL text, so that text must hold exactly one parameter.
    db::Recordset rs = database.openRecordset(sql, db::RecordsetType::ForwardOnly, {id});
    QStringList columns;
    // The names come from the result itself, so SELECT * works for selection tables with different
    // columns.
    for (int i = 0; i < rs.fieldCount(); ++i)
        columns.append(rs.fieldName(i));
    for (; !rs.eof(); rs.moveNext()) {
        QStringList values;
        for (int i = 0; i < rs.fieldCount(); ++i)
            values.append(literal(rs.value(i)));
        lines.append(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                     columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                     values.join(QStringLiteral(", ")) + QStringLiteral(");"));
    }
    rs.close();
}

} // namespace

QList<SampleViewpoint> sampleViewpoints() {
    return {complete(), withErrors()};
}

void generate(const std::shared_ptr<db::Database>& database) {
    for (const SampleViewpoint& sample : sampleViewpoints()) {
        const viewpointGenerator::Outcome outcome = viewpointGenerator::generate(database, sample.plan);
        // The status alone does not decide: the draft with its expected status but 0 errors is
        // turned down, as is the complete one with 1 error.
        const bool meant =
            outcome.status == sample.status &&
            (sample.status == sharedVars::fassComplete ? outcome.errors == 0 : outcome.errors > 0);
        // writeViewpointsFile has not opened its output yet at this point, so a throw leaves an
        // existing file as it was.
        if (!meant)
            throw db::Error(db::errInvalidOperation,
                            QStringLiteral("The sample Viewpoint %1 ended with status %2 and %3 errors.")
                                .arg(sample.plan.architectureSubsetID)
                                .arg(outcome.status)
                                .arg(outcome.errors));
    }
}

QString sqlText(db::Database& database) {
    QStringList lines = {
        QStringLiteral(
            "-- The sample's Functional Viewpoints. Written by tavik-write-sample-viewpoints, which makes "
            "them"),
        QStringLiteral(
            "-- with the program's selection steps and consistency check on the rows of data.sql; run it "
            "again"),
        QStringLiteral("-- rather than changing this file by hand."),
    };
    for (const SampleViewpoint& sample : sampleViewpoints()) {
        const QString& id = sample.plan.architectureSubsetID;
        lines.append(QString());
        lines.append(QStringLiteral("-- ") + sample.plan.name);
        // The Viewpoint's own row comes before the selection rows that carry its identifier, so
        // running the text inserts it first.
        appendInserts(
            database, QStringLiteral("ArchitectureSubset"),
            QStringLiteral("SELECT architectureSubsetID, name, description, status FROM ArchitectureSubset "
                           "WHERE architectureSubsetID = ?"),
            id, lines);
        // A table name cannot be bound as a parameter, so it is joined into the text. ORDER BY 2
        // sorts by the second column whatever its name is, which keeps the output steady between
        // runs.
        for (const QString& table : sharedVars::getRelationArchitectureTables())
            appendInserts(database, table,
                          QStringLiteral("SELECT * FROM ") + table +
                              QStringLiteral(" WHERE architectureSubsetID = ? ORDER BY 2"),
                          id, lines);
    }
    return lines.join(u'\n') + u'\n';
}

QString writeViewpointsFile(const QString& sqlFolder) {
    // The folder and the reference database in it are removed when this object goes out of scope,
    // after a throw too.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw db::Error(db::errInvalidOperation, QStringLiteral("Cannot make a temporary folder."));
    const QString reference = scratch.filePath(QStringLiteral("reference.sqlite"));
    sampleBuilder::buildReference(sqlFolder, reference);
    const std::shared_ptr<db::Database> database = db::Database::open(reference);
    generate(database);
    const QString text = sqlText(*database);
    // Closed before the scratch folder is removed, since some platforms refuse to delete an open
    // file.
    database->close();

    const QString path = QDir(sqlFolder).filePath(sampleBuilder::viewpointsFileName);
    QFile file(path);
    // Truncating is left until the whole text is ready. flush pushes the buffered bytes out here,
    // so that a write failure such as a full disk is reported and not lost when the file closes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0 ||
        !file.flush())
        throw db::Error(db::errInvalidOperation,
                        QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    return path;
}

} // namespace functional::sampleViewpoints
