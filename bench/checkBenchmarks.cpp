// The consistency check with its report (logic, and the check window), and the dotted ordering of
// identifiers, at both scales.
#include "benchSupport.h"
#include "benchmarks.h"

#include "architectureGenerator.h"
#include "data/Database.h"
#include "data/tools.h"
#include "functional/check/consistencyCheck.h"
#include "functional/check/frmFassOverviewErrors.h"

#include <QCoreApplication>

using benchSupport::Kind;
using benchSupport::Measure;
using benchSupport::Scale;

namespace {

// The floor of the check: the bare read of the Viewpoint's chosen Data Flows with their two ends,
// which every class of the check is about.
const char* const checkFloor =
    "SELECT d.dataflowID, d.name, d.parentID, d.parentType, d.targetID, d.targetType FROM "
    "RelationArchitectureDataflow r JOIN Dataflow d ON d.dataflowID = r.dataflowID "
    "WHERE r.architectureSubsetID = ?1";

// The floor of the check window: every chosen Data Flow with its two ends, and every chosen
// Function, Data Store, Terminator and Actor with its name.
const char* const windowFloor =
    "SELECT d.dataflowID, d.name, d.parentID, d.parentType, d.targetID, d.targetType FROM "
    "RelationArchitectureDataflow r JOIN Dataflow d ON d.dataflowID = r.dataflowID "
    "WHERE r.architectureSubsetID = ?1 "
    "UNION ALL SELECT r.functionID, f.name, NULL, NULL, NULL, NULL FROM RelationArchitectureFunction r "
    "LEFT JOIN Function f ON f.functionID = r.functionID WHERE r.architectureSubsetID = ?1 "
    "UNION ALL SELECT r.datastoreID, s.name, NULL, NULL, NULL, NULL FROM RelationArchitectureDatastore r "
    "LEFT JOIN Datastore s ON s.datastoreID = r.datastoreID WHERE r.architectureSubsetID = ?1 "
    "UNION ALL SELECT r.terminatorID, t.name, NULL, NULL, NULL, NULL FROM RelationArchitectureTerminator r "
    "LEFT JOIN Terminator t ON t.terminatorID = r.terminatorID WHERE r.architectureSubsetID = ?1 "
    "UNION ALL SELECT r.actorID, a.name, NULL, NULL, NULL, NULL FROM RelationArchitectureActor r "
    "LEFT JOIN Actor a ON a.actorID = r.actorID WHERE r.architectureSubsetID = ?1";

int iterationsFor(const Scale& scale, int large, int one) {
    return scale.name == QLatin1String("large") ? large : one;
}

void registerFor(const Scale* scale) {
    const QString prefix = scale->name + u'/';
    for (const char* id :
         {architectureGenerator::kViewpointWithErrors, architectureGenerator::kViewpointId}) {
        const QString vp = QString::fromLatin1(id);
        const QString subject = vp == QLatin1String(architectureGenerator::kViewpointId)
                                    ? QStringLiteral("Check(status6)")
                                    : QStringLiteral("Check(errors)");
        // The check's ten queries vary more from run to run than one read: more iterations at the
        // large scale keep the median steady.
        benchSupport::registerBenchmark(
            prefix + subject + QStringLiteral("/check.logic"), iterationsFor(*scale, 11, 30),
            [=](benchmark::State& state) {
                Measure m(state, scale->name, subject, QStringLiteral("check.logic"), Kind::Logic);
                for (auto _ : state) {
                    benchSupport::makeCurrent(*scale, vp);
                    consistencyCheck::CheckOutcome outcome;
                    m.action([&] { outcome = consistencyCheck::checkFassConsistency(); });
                    if (!outcome.completed) {
                        state.SkipWithError("the check failed");
                        return;
                    }
                    m.floor([&] { return benchSupport::bareRead(scale->bare, checkFloor, {vp}); });
                }
            });
        // The check window: the check run into its report box, drawn and shown.
        benchSupport::registerBenchmark(
            prefix + subject + QStringLiteral("/check.window"), iterationsFor(*scale, 5, 30),
            [=](benchmark::State& state) {
                benchSupport::makeCurrent(*scale, vp);
                frmFassOverviewErrors* window = frmFassOverviewErrors::instance();
                Measure m(state, scale->name, subject, QStringLiteral("check.window"), Kind::Window);
                for (auto _ : state) {
                    benchSupport::makeCurrent(*scale, vp);
                    m.action([&] {
                        window->initForm();
                        QCoreApplication::sendPostedEvents();
                        QCoreApplication::processEvents();
                    });
                    if (!window->lastOutcome().completed) {
                        state.SkipWithError("the check failed");
                        return;
                    }
                    m.floor([&] { return benchSupport::bareRead(scale->bare, windowFloor, {vp}); });
                }
            });
    }

    // The ordering of every Function identifier (10,000 at the large scale), in the order in which
    // the database gives them.
    benchSupport::registerBenchmark(
        prefix + QStringLiteral("sortByDottedID/sort.logic"), iterationsFor(*scale, 10, 50),
        [=](benchmark::State& state) {
            QStringList ids;
            db::Recordset rs = scale->database->openRecordset(
                QStringLiteral("SELECT functionID FROM Function"), db::RecordsetType::ForwardOnly);
            for (; !rs.eof(); rs.moveNext())
                ids.append(rs.text(0));
            rs.close();
            Measure m(state, scale->name, QStringLiteral("sortByDottedID"), QStringLiteral("sort.logic"),
                      Kind::Logic);
            for (auto _ : state) {
                QStringList sorted;
                m.action([&] { sorted = tools::sortByDottedID(ids, tools::DottedVariant::Functions); });
                benchmark::DoNotOptimize(sorted);
                m.floor(
                    [&] { return benchSupport::bareRead(scale->bare, "SELECT functionID FROM Function"); });
            }
        });
}

} // namespace

void registerCheckBenchmarks() {
    for (const Scale* scale : benchSupport::scales())
        registerFor(scale);
}
