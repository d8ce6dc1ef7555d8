// The six selection steps of the Functional Viewpoint wizard, each at both scales: the fill of both
// sides (logic alone, and the window with its widgets), an Add and a Remove of up to 1,000 ticked
// entries (logic, and the window's button), one tick, and the save. Every figure has its floor: a
// bare SQLite read (for the save, a bare write) of the rows that the action must read or write.
#include "benchSupport.h"
#include "benchmarks.h"

#include "architectureGenerator.h"
#include "data/sharedVars.h"
#include "functional/steps/additionalDataflowsStep.h"
#include "functional/steps/dataflowListStep.h"
#include "functional/steps/dataflowsStep.h"
#include "functional/steps/datastoresStep.h"
#include "functional/steps/frmFassAdditionDF.h"
#include "functional/steps/frmFassSelDataFlows.h"
#include "functional/steps/frmFassSelDataStores.h"
#include "functional/steps/frmFassSelTerminsActors.h"
#include "functional/steps/frmFassSelUN.h"
#include "functional/steps/frmFassSelectionFunctions.h"
#include "functional/steps/functionsStep.h"
#include "functional/steps/terminatorsActorsStep.h"
#include "functional/steps/userNeedsStep.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <stdexcept>

using benchSupport::BareStatement;
using benchSupport::Kind;
using benchSupport::Measure;
using benchSupport::Scale;
using functional::SelectionStep;
using functional::StepNode;

namespace {

constexpr int kTicked = 1000;

// What tells the steps apart for the measurements.
struct StepCase {
    QString subject;
    std::function<std::unique_ptr<SelectionStep>()> make;
    std::function<selectionStepWindow*()> window;
    // Both sides, ?1 = the Viewpoint.
    const char* fillFloor;
    // The rows of a side's entries, ?1 = a JSON array of the identifiers that the entries stand for.
    const char* sideFloor;
    // The row that a tick or click describes, ?1 = the identifier.
    const char* describeFloor;
    // The identifier that an entry stands for.
    std::function<QString(const StepNode&)> entryId;
    // The bare statements that write what the save writes.
    std::function<QList<BareStatement>(const QString& viewpoint, const SelectionStep&)> saveFloor;
};

QString text(const StepNode& node) {
    return node.text;
}
QString key(const StepNode& node) {
    return node.key;
}
QString dataflowNumber(const StepNode& node) {
    return QString::number(functional::DataflowListStep::dataflowNumber(node));
}

void collectLeaves(const QList<StepNode>& nodes, QList<const StepNode*>& leaves) {
    for (const StepNode& node : nodes) {
        if (node.children.isEmpty())
            leaves.append(&node);
        else
            collectLeaves(node.children, leaves);
    }
}

QList<const StepNode*> offeredLeaves(const SelectionStep& step) {
    QList<const StepNode*> leaves;
    collectLeaves(step.offered(), leaves);
    return leaves;
}

QStringList idsOf(const StepCase& c, const QList<const StepNode*>& nodes) {
    QStringList ids;
    for (const StepNode* node : nodes)
        ids.append(c.entryId(*node));
    return ids;
}

QStringList chosenIds(const StepCase& c, const SelectionStep& step) {
    QStringList ids;
    for (const StepNode& entry : step.chosen())
        ids.append(c.entryId(entry));
    return ids;
}

// Ticks the first kTicked offered entries (as the user would, one by one); returns how many.
int tickOffered(SelectionStep& step) {
    QStringList keys;
    for (const StepNode* leaf : offeredLeaves(step)) {
        if (keys.size() == kTicked)
            break;
        keys.append(leaf->key);
    }
    for (const QString& k : keys)
        step.tickOffered(k, true);
    return int(keys.size());
}

int tickChosen(SelectionStep& step) {
    const int count = std::min<int>(kTicked, int(step.chosen().size()));
    for (int row = 0; row < count; ++row)
        step.tickChosen(row, true);
    return count;
}

QList<QStringList> pairs(const QString& viewpoint, const QStringList& ids) {
    QList<QStringList> rows;
    for (const QString& id : ids)
        rows.append({viewpoint, id});
    return rows;
}

QList<BareStatement> replaceRows(const char* deleteSql, const char* insertSql, const QString& viewpoint,
                                 const QStringList& ids) {
    return {BareStatement{deleteSql, {{viewpoint}}}, BareStatement{insertSql, pairs(viewpoint, ids)}};
}

QList<StepCase> stepCases() {
    QList<StepCase> cases;
    cases.append(StepCase{
        QStringLiteral("UserNeeds"), [] { return std::make_unique<functional::UserNeedsStep>(); },
        [] { return frmFassSelUN::instance(); },
        "SELECT u.userNeedID, g.name, s.name, t.name FROM UserNeed u "
        "LEFT JOIN UserNeedGroup g ON g.groupID = u.groupID LEFT JOIN UserNeedService s ON s.serviceID = "
        "u.serviceID "
        "LEFT JOIN UserNeedTopic t ON t.topicID = u.topicID WHERE u.userNeedID NOT IN (SELECT userNeedID "
        "FROM "
        "RelationArchitectureUserNeed WHERE architectureSubsetID = ?1) UNION ALL SELECT userNeedID, NULL, "
        "NULL, NULL "
        "FROM RelationArchitectureUserNeed WHERE architectureSubsetID = ?1",
        "SELECT userNeedID, description FROM UserNeed WHERE userNeedID IN (SELECT value FROM json_each(?1))",
        "SELECT description FROM UserNeed WHERE userNeedID = ?1", text,
        [](const QString& vp, const SelectionStep& step) {
            QStringList ids;
            for (const StepNode& e : step.chosen())
                ids.append(e.text);
            return replaceRows(
                "DELETE FROM RelationArchitectureUserNeed WHERE architectureSubsetID = ?1",
                "INSERT INTO RelationArchitectureUserNeed (architectureSubsetID, userNeedID) VALUES (?1, ?2)",
                vp, ids);
        }});
    cases.append(StepCase{
        QStringLiteral("Functions"), [] { return std::make_unique<functional::FunctionsStep>(); },
        [] { return frmFassSelectionFunctions::instance(); },
        "SELECT f.functionID, a.name FROM Function f LEFT JOIN FunctionalSubArea s ON s.subAreaID = "
        "f.subAreaId "
        "LEFT JOIN FunctionalArea a ON a.functionalAreaID = s.functionalAreaID WHERE f.functionID NOT IN "
        "(SELECT "
        "functionID FROM RelationArchitectureFunction WHERE architectureSubsetID = ?1) UNION ALL SELECT "
        "functionID, "
        "NULL FROM RelationArchitectureFunction WHERE architectureSubsetID = ?1",
        "SELECT functionID, name FROM Function WHERE functionID IN (SELECT value FROM json_each(?1))",
        "SELECT name, description FROM Function WHERE functionID = ?1 UNION ALL SELECT r.userNeedID, "
        "u.description "
        "FROM RelationUserNeedFunction r JOIN UserNeed u ON u.userNeedID = r.userNeedID WHERE r.functionID = "
        "?1",
        text,
        [](const QString& vp, const SelectionStep& step) {
            QStringList ids;
            for (const StepNode& e : step.chosen())
                ids.append(e.text);
            return replaceRows(
                "DELETE FROM RelationArchitectureFunction WHERE architectureSubsetID = ?1",
                "INSERT INTO RelationArchitectureFunction (architectureSubsetID, functionID) VALUES (?1, ?2)",
                vp, ids);
        }});
    cases.append(StepCase{
        QStringLiteral("DataFlows"), [] { return std::make_unique<functional::DataflowsStep>(); },
        [] { return frmFassSelDataFlows::instance(); },
        "SELECT d.dataflowID, d.name FROM Dataflow d WHERE d.dataflowID IN (SELECT x.dataflowID FROM "
        "RelationArchitectureFunction f JOIN Dataflow x ON x.parentID = f.functionID WHERE "
        "f.architectureSubsetID = ?1 "
        "UNION SELECT x.dataflowID FROM RelationArchitectureFunction f JOIN Dataflow x ON x.targetID = "
        "f.functionID "
        "WHERE f.architectureSubsetID = ?1 UNION SELECT dataflowID FROM RelationArchitectureDataflow WHERE "
        "architectureSubsetID = ?1)",
        "SELECT dataflowID, name FROM Dataflow WHERE dataflowID IN (SELECT CAST(value AS INTEGER) FROM "
        "json_each(?1))",
        "SELECT name, description, parentID, targetID FROM Dataflow WHERE dataflowID = CAST(?1 AS INTEGER)",
        dataflowNumber,
        [](const QString& vp, const SelectionStep& step) {
            QStringList ids;
            for (const StepNode& e : step.chosen())
                ids.append(dataflowNumber(e));
            return replaceRows(
                "DELETE FROM RelationArchitectureDataflow WHERE architectureSubsetID = ?1",
                "INSERT INTO RelationArchitectureDataflow (architectureSubsetID, dataflowID) VALUES (?1, "
                "CAST(?2 AS INTEGER))",
                vp, ids);
        }});
    cases.append(StepCase{
        QStringLiteral("DataStores"), [] { return std::make_unique<functional::DatastoresStep>(); },
        [] { return frmFassSelDataStores::instance(); },
        "SELECT datastoreID, name FROM Datastore WHERE datastoreID NOT IN (SELECT datastoreID FROM "
        "RelationArchitectureDatastore WHERE architectureSubsetID = ?1) UNION ALL SELECT r.datastoreID, "
        "d.name FROM "
        "RelationArchitectureDatastore r LEFT JOIN Datastore d ON d.datastoreID = r.datastoreID WHERE "
        "r.architectureSubsetID = ?1",
        "SELECT datastoreID, name FROM Datastore WHERE datastoreID IN (SELECT value FROM json_each(?1))",
        "SELECT name, description FROM Datastore WHERE datastoreID = ?1", key,
        [](const QString& vp, const SelectionStep& step) {
            QStringList ids;
            for (const StepNode& e : step.chosen())
                ids.append(e.key);
            return replaceRows("DELETE FROM RelationArchitectureDatastore WHERE architectureSubsetID = ?1",
                               "INSERT INTO RelationArchitectureDatastore (architectureSubsetID, "
                               "datastoreID) VALUES (?1, ?2)",
                               vp, ids);
        }});
    cases.append(StepCase{
        QStringLiteral("AdditionalDataFlows"),
        [] { return std::make_unique<functional::AdditionalDataflowsStep>(); },
        [] { return frmFassAdditionDF::instance(); },
        "SELECT d.dataflowID, d.name, h.dataflowID FROM Dataflow d LEFT JOIN RelationArchitectureDataflow h "
        "ON "
        "h.architectureSubsetID = ?1 AND h.dataflowID = d.dataflowID WHERE d.dataflowID IN (SELECT "
        "x.dataflowID FROM "
        "RelationArchitectureDatastore s JOIN Dataflow x ON x.parentID = s.datastoreID WHERE "
        "s.architectureSubsetID = ?1 "
        "UNION SELECT x.dataflowID FROM RelationArchitectureDatastore s JOIN Dataflow x ON x.targetID = "
        "s.datastoreID "
        "WHERE s.architectureSubsetID = ?1)",
        "SELECT dataflowID, name FROM Dataflow WHERE dataflowID IN (SELECT CAST(value AS INTEGER) FROM "
        "json_each(?1))",
        "SELECT name, description, parentID, targetID FROM Dataflow WHERE dataflowID = CAST(?1 AS INTEGER)",
        dataflowNumber,
        [](const QString& vp, const SelectionStep& step) {
            QStringList chosen, offered;
            for (const StepNode& e : step.chosen())
                chosen.append(dataflowNumber(e));
            for (const StepNode& e : step.offered())
                offered.append(dataflowNumber(e));
            return QList<BareStatement>{{"INSERT OR IGNORE INTO RelationArchitectureDataflow "
                                         "(architectureSubsetID, dataflowID) VALUES (?1, "
                                         "CAST(?2 AS INTEGER))",
                                         pairs(vp, chosen)},
                                        {"DELETE FROM RelationArchitectureDataflow WHERE "
                                         "architectureSubsetID = ?1 AND dataflowID = CAST(?2 AS "
                                         "INTEGER)",
                                         pairs(vp, offered)}};
        }});
    cases.append(StepCase{
        QStringLiteral("TerminatorsActors"),
        [] { return std::make_unique<functional::TerminatorsActorsStep>(); },
        [] { return frmFassSelTerminsActors::instance(); },
        "SELECT terminatorID, name FROM Terminator WHERE terminatorID NOT IN (SELECT terminatorID FROM "
        "RelationArchitectureTerminator WHERE architectureSubsetID = ?1) UNION ALL SELECT actorID, name FROM "
        "Actor "
        "WHERE actorID NOT IN (SELECT actorID FROM RelationArchitectureActor WHERE architectureSubsetID = "
        "?1) "
        "UNION ALL SELECT terminatorID, NULL FROM RelationArchitectureTerminator WHERE architectureSubsetID "
        "= ?1 "
        "UNION ALL SELECT actorID, NULL FROM RelationArchitectureActor WHERE architectureSubsetID = ?1",
        "SELECT terminatorID, name FROM Terminator WHERE terminatorID IN (SELECT value FROM json_each(?1)) "
        "UNION ALL "
        "SELECT actorID, name FROM Actor WHERE actorID IN (SELECT value FROM json_each(?1))",
        "SELECT name, description FROM Terminator WHERE terminatorID = ?1 UNION ALL SELECT name, description "
        "FROM "
        "Actor WHERE actorID = ?1",
        text,
        [](const QString& vp, const SelectionStep& step) {
            QStringList terminators, actors;
            for (const StepNode& e : step.chosen())
                (functional::TerminatorsActorsStep::isActorIdentifier(e.text) ? actors : terminators)
                    .append(e.text.trimmed());
            return QList<BareStatement>{
                {"DELETE FROM RelationArchitectureTerminator WHERE architectureSubsetID = ?1", {{vp}}},
                {"DELETE FROM RelationArchitectureActor WHERE architectureSubsetID = ?1", {{vp}}},
                {"INSERT INTO RelationArchitectureTerminator (architectureSubsetID, terminatorID) VALUES "
                 "(?1, ?2)",
                 pairs(vp, terminators)},
                {"INSERT INTO RelationArchitectureActor (architectureSubsetID, actorID) VALUES (?1, ?2)",
                 pairs(vp, actors)}};
        }});
    return cases;
}

// Every step is measured on the Viewpoint that has passed the check with errors: from status 7 on,
// the steps that widen their offer do so, which gives the largest sides.
QString viewpoint() {
    return QString::fromLatin1(architectureGenerator::kViewpointWithErrors);
}

int iterationsFor(const Scale& scale, int large, int one) {
    return scale.name == QLatin1String("large") ? large : one;
}

void flushEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The step's window alone in the main window, as the wizard shows one step at a time.
selectionStepWindow* openWindow(const StepCase& c, const Scale& scale) {
    benchSupport::makeCurrent(scale, viewpoint());
    for (selectionStepWindow* other : selectionStepWindow::openStepWindows()) {
        sharedVars::exitMode = sharedVars::exitSessionEnd;
        other->close();
    }
    sharedVars::exitMode = sharedVars::exitClosed;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    selectionStepWindow* window = c.window();
    window->initForm();
    flushEvents();
    if (!selectionStepWindow::openStepWindow(window->objectName()))
        throw std::runtime_error("the step window closed as it opened: " + c.subject.toStdString());
    return window;
}

void registerStep(const StepCase& c, const Scale* scale) {
    const QString prefix = scale->name + u'/' + c.subject + u'/';
    const QString vp = viewpoint();

    auto fillFloor = [c, scale, vp] { return benchSupport::bareRead(scale->bare, c.fillFloor, {vp}); };

    benchSupport::registerBenchmark(
        prefix + QStringLiteral("fill.logic"), iterationsFor(*scale, 15, 50), [=](benchmark::State& state) {
            benchSupport::makeCurrent(*scale, vp);
            auto step = c.make();
            Measure m(state, scale->name, c.subject, QStringLiteral("fill.logic"), Kind::Logic);
            for (auto _ : state) {
                m.action([&] { step->open(); });
                m.floor(fillFloor);
            }
        });

    benchSupport::registerBenchmark(
        prefix + QStringLiteral("fill.window"), iterationsFor(*scale, 8, 30), [=](benchmark::State& state) {
            selectionStepWindow* window = openWindow(c, *scale);
            Measure m(state, scale->name, c.subject, QStringLiteral("fill.window"), Kind::Window);
            for (auto _ : state) {
                m.action([&] {
                    window->initForm();
                    flushEvents();
                });
                m.floor(fillFloor);
            }
        });

    benchSupport::registerBenchmark(
        prefix + QStringLiteral("add.logic"), iterationsFor(*scale, 7, 30), [=](benchmark::State& state) {
            benchSupport::makeCurrent(*scale, vp);
            auto step = c.make();
            Measure m(state, scale->name, c.subject, QStringLiteral("add.logic"), Kind::Logic);
            for (auto _ : state) {
                step->open();
                tickOffered(*step);
                m.action([&] { step->add(); });
                const QString ids = benchSupport::jsonArray(chosenIds(c, *step));
                m.floor([&] { return benchSupport::bareRead(scale->bare, c.sideFloor, {ids}); });
            }
        });

    benchSupport::registerBenchmark(
        prefix + QStringLiteral("remove.logic"), iterationsFor(*scale, 7, 30), [=](benchmark::State& state) {
            benchSupport::makeCurrent(*scale, vp);
            auto step = c.make();
            Measure m(state, scale->name, c.subject, QStringLiteral("remove.logic"), Kind::Logic);
            for (auto _ : state) {
                step->open();
                tickOffered(*step);
                step->add();
                tickChosen(*step);
                m.action([&] { step->remove(); });
                const QString ids = benchSupport::jsonArray(idsOf(c, offeredLeaves(*step)));
                m.floor([&] { return benchSupport::bareRead(scale->bare, c.sideFloor, {ids}); });
            }
        });

    benchSupport::registerBenchmark(
        prefix + QStringLiteral("add.window"), iterationsFor(*scale, 3, 20), [=](benchmark::State& state) {
            selectionStepWindow* window = openWindow(c, *scale);
            auto* add = window->findChild<QPushButton*>(QStringLiteral("btnAdd"));
            Measure m(state, scale->name, c.subject, QStringLiteral("add.window"), Kind::WindowAction);
            for (auto _ : state) {
                window->initForm();
                tickOffered(window->step());
                flushEvents();
                m.action([&] {
                    add->click();
                    flushEvents();
                });
                const QString ids = benchSupport::jsonArray(chosenIds(c, window->step()));
                m.floor([&] { return benchSupport::bareRead(scale->bare, c.sideFloor, {ids}); });
            }
        });

    benchSupport::registerBenchmark(
        prefix + QStringLiteral("remove.window"), iterationsFor(*scale, 3, 20), [=](benchmark::State& state) {
            selectionStepWindow* window = openWindow(c, *scale);
            auto* add = window->findChild<QPushButton*>(QStringLiteral("btnAdd"));
            auto* remove = window->findChild<QPushButton*>(QStringLiteral("btnRemove"));
            Measure m(state, scale->name, c.subject, QStringLiteral("remove.window"), Kind::WindowAction);
            for (auto _ : state) {
                window->initForm();
                tickOffered(window->step());
                add->click();
                tickChosen(window->step());
                flushEvents();
                m.action([&] {
                    remove->click();
                    flushEvents();
                });
                const QString ids = benchSupport::jsonArray(idsOf(c, offeredLeaves(window->step())));
                m.floor([&] { return benchSupport::bareRead(scale->bare, c.sideFloor, {ids}); });
            }
        });

    // One tick of an entry in the middle of the offered side, and its untick (not timed).
    benchSupport::registerBenchmark(
        prefix + QStringLiteral("tick.logic"), iterationsFor(*scale, 50, 50), [=](benchmark::State& state) {
            benchSupport::makeCurrent(*scale, vp);
            auto step = c.make();
            step->open();
            const QList<const StepNode*> leaves = offeredLeaves(*step);
            if (leaves.isEmpty()) {
                state.SkipWithError("no offered entry");
                return;
            }
            const QString k = leaves.at(leaves.size() / 2)->key;
            const QString id = c.entryId(*leaves.at(leaves.size() / 2));
            Measure m(state, scale->name, c.subject, QStringLiteral("tick.logic"), Kind::Logic);
            for (auto _ : state) {
                m.action([&] { step->tickOffered(k, true); });
                step->tickOffered(k, false);
                m.floor([&] { return benchSupport::bareRead(scale->bare, c.describeFloor, {id}); });
            }
        });

    benchSupport::registerBenchmark(
        prefix + QStringLiteral("tick.window"), iterationsFor(*scale, 20, 50), [=](benchmark::State& state) {
            selectionStepWindow* window = openWindow(c, *scale);
            const QList<const StepNode*> leaves = offeredLeaves(window->step());
            if (leaves.isEmpty()) {
                state.SkipWithError("no offered entry");
                return;
            }
            const QString k = leaves.at(leaves.size() / 2)->key;
            const QString id = c.entryId(*leaves.at(leaves.size() / 2));
            std::function<void(bool)> setTick;
            if (auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("treeUNs"))) {
                QTreeWidgetItem* item = nullptr;
                for (QTreeWidgetItemIterator it(tree); *it && !item; ++it) {
                    if ((*it)->data(0, Qt::UserRole).toString() == k)
                        item = *it;
                }
                setTick = [item](bool on) { item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked); };
                if (!item)
                    setTick = {};
                else
                    tree->scrollToItem(item); // a user ticks an entry in view: its paint counts
            } else if (auto* list = window->findChild<QListWidget*>(QStringLiteral("lstOrig"))) {
                QListWidgetItem* item = nullptr;
                for (int row = 0; row < list->count() && !item; ++row) {
                    if (list->item(row)->data(Qt::UserRole).toString() == k)
                        item = list->item(row);
                }
                if (item) {
                    setTick = [item](bool on) { item->setCheckState(on ? Qt::Checked : Qt::Unchecked); };
                    list->scrollToItem(item);
                }
            }
            if (!setTick) {
                state.SkipWithError("the offered entry has no item");
                return;
            }
            flushEvents();
            Measure m(state, scale->name, c.subject, QStringLiteral("tick.window"), Kind::WindowAction);
            for (auto _ : state) {
                m.action([&] {
                    setTick(true);
                    flushEvents();
                });
                setTick(false);
                flushEvents();
                m.floor([&] { return benchSupport::bareRead(scale->bare, c.describeFloor, {id}); });
            }
        });

    // The save of what the step shows as it opens: the rows are written again as they were, so
    // every iteration writes the same.
    benchSupport::registerBenchmark(
        prefix + QStringLiteral("save.logic"), iterationsFor(*scale, 9, 30), [=](benchmark::State& state) {
            benchSupport::makeCurrent(*scale, vp);
            auto step = c.make();
            step->open();
            const QList<BareStatement> statements = c.saveFloor(vp, *step);
            Measure m(state, scale->name, c.subject, QStringLiteral("save.logic"), Kind::Logic);
            for (auto _ : state) {
                functional::SaveOutcome outcome = functional::SaveOutcome::Failed;
                m.action([&] { outcome = step->saveSelection(); });
                if (outcome != functional::SaveOutcome::Saved) {
                    state.SkipWithError("the save failed");
                    return;
                }
                m.floor([&] { return benchSupport::bareWrite(scale->bare, statements); });
            }
        });
}

} // namespace

void registerStepBenchmarks() {
    const QList<StepCase> cases = stepCases();
    for (const StepCase& c : cases) {
        for (const Scale* scale : benchSupport::scales())
            registerStep(c, scale);
    }
}
