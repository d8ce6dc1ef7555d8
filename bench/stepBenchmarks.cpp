// The six selection steps of the Functional Viewpoint wizard, each at both scales: the fill of both
// sides (logic alone, and the window with its widgets), an Add and a Remove of up to 1,000 ticked
// entries (logic, and the window's button), one tick (a different entry in every iteration), the
// save, and every OK and Back as one user action: the save, the close, the next window filled,
// shown, laid out and idle. Every figure has its floor: the least bare SQLite read of the rows that
// the action must read, prepared once outside the timed loop on a connection opened as the program
// opens its own; the actions that run no SQL of their own are judged on their growth only.
#include "benchSupport.h"
#include "benchmarks.h"

#include "architectureGenerator.h"
#include "data/sharedVars.h"
#include "functional/check/frmFassOverviewErrors.h"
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
#include <QHash>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <stdexcept>

using benchSupport::Kind;
using benchSupport::Measure;
using benchSupport::PreparedRead;
using benchSupport::Scale;
using functional::SelectionStep;
using functional::StepNode;

// Both sides of the User Needs step, ?1 = the Viewpoint.
extern const char* const userNeedsFillFloor =
    "SELECT u.userNeedID, g.name, s.name, t.name FROM UserNeed u "
    "LEFT JOIN UserNeedGroup g ON g.groupID = u.groupID LEFT JOIN UserNeedService s ON s.serviceID = "
    "u.serviceID "
    "LEFT JOIN UserNeedTopic t ON t.topicID = u.topicID WHERE u.userNeedID NOT IN (SELECT userNeedID "
    "FROM "
    "RelationArchitectureUserNeed WHERE architectureSubsetID = ?1) UNION ALL SELECT userNeedID, NULL, "
    "NULL, NULL "
    "FROM RelationArchitectureUserNeed WHERE architectureSubsetID = ?1";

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
    // The Viewpoint's stored rows of the step's selection, ?1 = the Viewpoint: what a save must read
    // to know what changed.
    const char* storedRead;
    // Whether Remove builds the offered tree again with its names read from the database; the other
    // moves run no SQL of their own.
    bool removeReadsNames;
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

QList<StepCase> stepCases() {
    QList<StepCase> cases;
    cases.append(StepCase{
        QStringLiteral("UserNeeds"), [] { return std::make_unique<functional::UserNeedsStep>(); },
        [] { return frmFassSelUN::instance(); }, userNeedsFillFloor,
        "SELECT userNeedID, description FROM UserNeed WHERE userNeedID IN (SELECT value FROM json_each(?1))",
        "SELECT description FROM UserNeed WHERE userNeedID = ?1", text,
        "SELECT userNeedID FROM RelationArchitectureUserNeed WHERE architectureSubsetID = ?1", true});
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
        text, "SELECT functionID FROM RelationArchitectureFunction WHERE architectureSubsetID = ?1", true});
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
        dataflowNumber, "SELECT dataflowID FROM RelationArchitectureDataflow WHERE architectureSubsetID = ?1",
        false});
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
        "SELECT datastoreID FROM RelationArchitectureDatastore WHERE architectureSubsetID = ?1", false});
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
        dataflowNumber, "SELECT dataflowID FROM RelationArchitectureDataflow WHERE architectureSubsetID = ?1",
        false});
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
        "SELECT terminatorID FROM RelationArchitectureTerminator WHERE architectureSubsetID = ?1 "
        "UNION ALL SELECT actorID FROM RelationArchitectureActor WHERE architectureSubsetID = ?1",
        false});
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

// Closes every window of the wizard without a save or a question, as the end of the program does.
void closeWizardWindows() {
    sharedVars::exitMode = sharedVars::exitSessionEnd;
    for (selectionStepWindow* other : selectionStepWindow::openStepWindows())
        other->close();
    if (frmFassOverviewErrors* check = frmFassOverviewErrors::openInstance())
        check->close();
    sharedVars::exitMode = sharedVars::exitClosed;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The step's window alone in the main window, as the wizard shows one step at a time.
selectionStepWindow* openWindow(const StepCase& c, const Scale& scale) {
    benchSupport::makeCurrent(scale, viewpoint());
    closeWizardWindows();
    selectionStepWindow* window = c.window();
    window->initForm();
    benchSupport::untilIdle();
    if (!selectionStepWindow::openStepWindow(window->objectName()))
        throw std::runtime_error("the step window closed as it opened: " + c.subject.toStdString());
    return window;
}

// The entries that the ticks go through: spread over the side, a different one in every iteration.
QString spreadKey(const QList<const StepNode*>& leaves, int iteration) {
    if (leaves.isEmpty())
        return {};
    const qsizetype step = std::max<qsizetype>(1, leaves.size() / 61);
    return leaves.at((leaves.size() / 2 + iteration * step) % leaves.size())->key;
}

// The floor of the window that OK or Back opens: its fill's floor (the check window's own floor).
const char* fillFloorOf(const QList<StepCase>& cases, const QString& windowName) {
    for (const StepCase& other : cases) {
        if (other.make()->definition().windowName == windowName)
            return other.fillFloor;
    }
    return checkWindowFloor;
}

bool windowOpen(const QString& windowName) {
    if (windowName == frmFassOverviewErrors::windowName())
        return frmFassOverviewErrors::openInstance() != nullptr;
    return selectionStepWindow::openStepWindow(windowName) != nullptr;
}

// Moves one entry between the sides as the user would (a tick and the button), a different one in
// every pair of iterations: an Add in the even iterations, a Remove of the same entry in the odd
// ones, so that every save writes one row and the Viewpoint is back where it was every second time.
void moveOneEntry(selectionStepWindow* window, int iteration, QString& moved) {
    SelectionStep& step = window->step();
    if (iteration % 2 == 0) {
        const QString key = spreadKey(offeredLeaves(step), iteration / 2);
        const StepNode* node = step.findOffered(key);
        if (!node)
            throw std::runtime_error("no offered entry to move");
        moved = node->text;
        step.tickOffered(key, true);
        window->findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
    } else {
        int row = -1;
        for (int r = 0; r < step.chosen().size() && row < 0; ++r) {
            if (step.chosen().at(r).text == moved)
                row = r;
        }
        if (row < 0)
            throw std::runtime_error("the moved entry is not chosen");
        step.tickChosen(row, true);
        window->findChild<QPushButton*>(QStringLiteral("btnRemove"))->click();
    }
    if (step.hasUnmovedTicks())
        throw std::runtime_error("a tick was left unmoved");
}

// OK or Back as one action: from the click until the next window is filled, shown, laid out and the
// program idle. The floor: the stored rows that the save compares, the next window's fill, and for a
// save that changes a row one row written and committed.
void registerLeave(const StepCase& c, const Scale* scale, const QString& button, bool changed,
                   const QList<StepCase>& cases) {
    const functional::StepDefinition& definition = c.make()->definition();
    const bool ok = button == QLatin1String("btnOk");
    const QString opens = ok ? definition.okOpens : definition.backOpens;
    if (opens.isEmpty())
        return;
    const QString action = QString::fromLatin1(ok ? "ok" : "back") +
                           (changed ? QStringLiteral(".moved") : QStringLiteral(".same"));
    const QString vp = viewpoint();
    auto stored = std::make_shared<PreparedRead>(scale->bare, c.storedRead);
    auto nextFill = std::make_shared<PreparedRead>(scale->bare, fillFloorOf(cases, opens));
    benchSupport::registerBenchmark(
        scale->name + u'/' + c.subject + u'/' + action, iterationsFor(*scale, 5, 20),
        [=](benchmark::State& state) {
            Measure m(state, scale->name, c.subject, action, Kind::Action);
            int iteration = 0;
            QString moved;
            for (auto _ : state) {
                selectionStepWindow* window = openWindow(c, *scale);
                if (changed)
                    moveOneEntry(window, iteration, moved);
                ++iteration;
                benchSupport::untilIdle();
                auto* leave = window->findChild<QPushButton*>(button);
                m.action([&] {
                    leave->click();
                    if (opens == frmFassOverviewErrors::windowName()) {
                        // The closed step's teardown counts; the report's later steps do not.
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                        untilCheckWindowAnswers(*frmFassOverviewErrors::openInstance());
                    } else {
                        benchSupport::untilIdle();
                    }
                });
                if (frmFassOverviewErrors* check = frmFassOverviewErrors::openInstance())
                    settleCheckWindow(*check);
                if (windowOpen(c.make()->definition().windowName) || !windowOpen(opens)) {
                    state.SkipWithError("the step did not hand over to the next window");
                    return;
                }
                m.floor([&] {
                    int rows = stored->run({vp}) + nextFill->run({vp});
                    if (changed)
                        rows += benchSupport::bareCommitOneRow(scale->bare, vp);
                    return rows;
                });
            }
            closeWizardWindows();
        });
}

void registerStep(const StepCase& c, const Scale* scale, const QList<StepCase>& cases) {
    const QString prefix = scale->name + u'/' + c.subject + u'/';
    const QString vp = viewpoint();

    auto fill = std::make_shared<PreparedRead>(scale->bare, c.fillFloor);
    auto side = std::make_shared<PreparedRead>(scale->bare, c.sideFloor);
    auto describe = std::make_shared<PreparedRead>(scale->bare, c.describeFloor);
    auto stored = std::make_shared<PreparedRead>(scale->bare, c.storedRead);
    auto fillFloor = [fill, vp] { return fill->run({vp}); };
    const Kind removeKind = c.removeReadsNames ? Kind::Logic : Kind::InMemory;
    const Kind removeWindowKind = Kind::WindowAction;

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
                    benchSupport::untilIdle();
                });
                m.floor(fillFloor);
            }
        });

    // Add moves entries within memory; its description of the first chosen entry is one row.
    benchSupport::registerBenchmark(
        prefix + QStringLiteral("add.logic"), iterationsFor(*scale, 7, 30), [=](benchmark::State& state) {
            benchSupport::makeCurrent(*scale, vp);
            auto step = c.make();
            Measure m(state, scale->name, c.subject, QStringLiteral("add.logic"), Kind::InMemory);
            for (auto _ : state) {
                step->open();
                tickOffered(*step);
                m.action([&] { step->add(); });
                const QString ids = benchSupport::jsonArray(chosenIds(c, *step));
                m.floor([&] { return side->run({ids}); });
            }
        });

    benchSupport::registerBenchmark(
        prefix + QStringLiteral("remove.logic"), iterationsFor(*scale, 7, 30), [=](benchmark::State& state) {
            benchSupport::makeCurrent(*scale, vp);
            auto step = c.make();
            Measure m(state, scale->name, c.subject, QStringLiteral("remove.logic"), removeKind);
            for (auto _ : state) {
                step->open();
                tickOffered(*step);
                step->add();
                tickChosen(*step);
                m.action([&] { step->remove(); });
                const QString ids = benchSupport::jsonArray(idsOf(c, offeredLeaves(*step)));
                m.floor([&] { return side->run({ids}); });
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
                benchSupport::untilIdle();
                m.action([&] {
                    add->click();
                    benchSupport::untilIdle();
                });
                const QString ids = benchSupport::jsonArray(chosenIds(c, window->step()));
                m.floor([&] { return side->run({ids}); });
            }
        });

    benchSupport::registerBenchmark(
        prefix + QStringLiteral("remove.window"), iterationsFor(*scale, 3, 20), [=](benchmark::State& state) {
            selectionStepWindow* window = openWindow(c, *scale);
            auto* add = window->findChild<QPushButton*>(QStringLiteral("btnAdd"));
            auto* remove = window->findChild<QPushButton*>(QStringLiteral("btnRemove"));
            Measure m(state, scale->name, c.subject, QStringLiteral("remove.window"), removeWindowKind);
            for (auto _ : state) {
                window->initForm();
                tickOffered(window->step());
                add->click();
                tickChosen(window->step());
                benchSupport::untilIdle();
                m.action([&] {
                    remove->click();
                    benchSupport::untilIdle();
                });
                const QString ids = benchSupport::jsonArray(idsOf(c, offeredLeaves(window->step())));
                m.floor([&] { return side->run({ids}); });
            }
        });

    // One tick of an offered entry, a different one in every iteration, and its untick (not timed).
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
            Measure m(state, scale->name, c.subject, QStringLiteral("tick.logic"), Kind::InMemory);
            int iteration = 0;
            for (auto _ : state) {
                const QString k = spreadKey(leaves, iteration++);
                const QString id = c.entryId(*step->findOffered(k));
                m.action([&] { step->tickOffered(k, true); });
                step->tickOffered(k, false);
                m.floor([&] { return describe->run({id}); });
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
            // The item of every offered entry, found before the timing.
            QHash<QString, std::function<void(bool)>> setTick;
            if (auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("treeUNs"))) {
                for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                    QTreeWidgetItem* item = *it;
                    setTick.insert(item->data(0, Qt::UserRole).toString(), [tree, item](bool on) {
                        if (on)
                            tree->scrollToItem(item); // a user ticks an entry in view: its paint counts
                        item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
                    });
                }
            } else if (auto* list = window->findChild<QListWidget*>(QStringLiteral("lstOrig"))) {
                for (int row = 0; row < list->count(); ++row) {
                    QListWidgetItem* item = list->item(row);
                    setTick.insert(item->data(Qt::UserRole).toString(), [list, item](bool on) {
                        if (on)
                            list->scrollToItem(item);
                        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
                    });
                }
            }
            Measure m(state, scale->name, c.subject, QStringLiteral("tick.window"), Kind::WindowAction);
            int iteration = 0;
            for (auto _ : state) {
                const QString k = spreadKey(leaves, iteration++);
                const auto tick = setTick.constFind(k);
                if (tick == setTick.cend()) {
                    state.SkipWithError("the offered entry has no item");
                    return;
                }
                const QString id = c.entryId(*window->step().findOffered(k));
                m.action([&] {
                    (*tick)(true);
                    benchSupport::untilIdle();
                });
                (*tick)(false);
                benchSupport::untilIdle();
                m.floor([&] { return describe->run({id}); });
            }
        });

    // The save of what the step shows as it opens: nothing has changed, so the save reads the stored
    // rows, finds them all kept and writes nothing; its floor is that read, in the write transaction
    // that keeps another program from changing the rows while they are compared.
    benchSupport::registerBenchmark(
        prefix + QStringLiteral("save.logic"), iterationsFor(*scale, 9, 30), [=](benchmark::State& state) {
            benchSupport::makeCurrent(*scale, vp);
            auto step = c.make();
            step->open();
            Measure m(state, scale->name, c.subject, QStringLiteral("save.logic"), Kind::Logic);
            for (auto _ : state) {
                functional::SaveOutcome outcome = functional::SaveOutcome::Failed;
                m.action([&] { outcome = step->saveSelection(); });
                if (outcome != functional::SaveOutcome::Saved) {
                    state.SkipWithError("the save failed");
                    return;
                }
                m.floor([&] {
                    benchSupport::bareExec(scale->bare, "BEGIN IMMEDIATE");
                    const int rows = stored->run({vp});
                    benchSupport::bareExec(scale->bare, "COMMIT");
                    return rows;
                });
            }
        });

    for (const char* button : {"btnOk", "BackButton"}) {
        registerLeave(c, scale, QString::fromLatin1(button), false, cases);
        registerLeave(c, scale, QString::fromLatin1(button), true, cases);
    }
}

} // namespace

void registerStepBenchmarks() {
    const QList<StepCase> cases = stepCases();
    for (const StepCase& c : cases) {
        for (const Scale* scale : benchSupport::scales())
            registerStep(c, scale, cases);
    }
}
