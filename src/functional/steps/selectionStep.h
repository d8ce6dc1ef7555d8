#pragma once

#include "data/tools.h"
#include "functional/richText/richLine.h"
#include "functional/steps/selectionDifference.h"
#include "functional/steps/stepTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace db {
class Database;
}

// The logic of a selection step, shared by the six steps of the Functional Viewpoint wizard: the
// two sides as data, ticks and the current entry of each side, the description boxes, the button
// states, the unmoved-ticks test, the status raise of OK and the save that replaces the step's
// selection. A step is a subclass that says what fills each side, what Add and Remove do, what a
// click describes and which rows its save writes. The window only shows this state and hands the
// user's events to it.
namespace functional {

// One node of the offered tree, or one entry of a list (an entry has no children). Keys are unique
// on a side; a list entry's key is its text.
struct StepNode {
    QString key;
    QString text;
    bool ticked = false;
    bool expanded = false;
    QList<StepNode> children;
};

struct ButtonStates {
    bool add = false;
    bool remove = false;
    bool ok = true;
    bool quit = true;
    bool selectAll = false;      // btnSelectAll
    bool clearSelection = false; // btnClearSel
    bool selectOffered = true;   // btnSelOrig
    bool clearOffered = true;    // btnClrOrig
};

enum class Side { Offered, Chosen };

// What a closing step window does, by the exit mode that is set when it closes.
enum class UnloadAction { AskQuitQuestion, SaveSilently, Nothing };
UnloadAction unloadActionFor(int exitMode);

// A step's OK raises the status to the step's value only from below; it never lowers it.
bool statusNeedsRaise(int statusRead, int stepStatus);

// A Viewpoint identifier that rows may be written for: neither empty nor the "-1" that a deleted
// Viewpoint leaves behind.
bool isViewpointIdentifier(const QString& architectureSubsetID);

// NoViewpoint: the step has no current Viewpoint to save under; ViewpointGone: its Viewpoint's row
// is no longer in the database (deleted by another instance of the program, say).
enum class SaveOutcome { Saved, NoViewpoint, ViewpointGone, Failed };

// The messages of the shared design.
namespace stepMessages {
inline const QString unmovedTicks =
    QStringLiteral("There are some checked items that have not been moved.\nOK to continue?");
inline const QString noViewpointSelection = QStringLiteral(
    "There is no current Functional Viewpoint, so the selection of this step has not been saved.");
inline const QString viewpointGone =
    QStringLiteral("The Functional Viewpoint of this step is no longer current, so the selection of this "
                   "step has not been saved.");
inline const QString noViewpointStatus =
    QStringLiteral("There is no current Functional Viewpoint, so its status has not been changed.");
inline const QString viewpointDeleted = QStringLiteral(
    "The Functional Viewpoint of this step is no longer in the database (it may have been deleted in "
    "another window of the program), so the selection of this step has not been saved.");
// Followed by a line break and the engine's number and description.
inline const QString saveFailed = QStringLiteral("The selection of this step could not be saved; the "
                                                 "Functional Viewpoint keeps the selection it had before.");
} // namespace stepMessages

class SelectionStep {
public:
    explicit SelectionStep(StepId id);
    virtual ~SelectionStep();
    SelectionStep(const SelectionStep&) = delete;
    SelectionStep& operator=(const SelectionStep&) = delete;

    const StepDefinition& definition() const { return m_definition; }

    // Opening: reads what the step needs and fills both sides afresh; every tick, current entry
    // and description of an earlier opening is dropped.
    void open();
    // The subtitle for the status read as the step opened.
    virtual QString subtitle() const;
    const QString& offeredCaption() const { return m_offeredCaption; }
    const QString& chosenCaption() const { return m_definition.chosenCaption; }

    // The state that the window shows.
    const QList<StepNode>& offered() const { return m_offered; }
    const QList<StepNode>& chosen() const { return m_chosen; }
    const QString& currentOffered() const { return m_currentOffered; } // a key, or empty for none
    int currentChosen() const { return m_currentChosen; }              // a row, or -1 for none
    const QString& description() const { return m_description; }
    const QString& secondBoxText() const { return m_secondBoxText; }
    const QList<RichLine>& secondBoxLines() const { return m_secondBoxLines; }
    const StepNode* findOffered(const QString& key) const;
    QStringList offeredKeysInOrder() const; // depth first, as a tree lists its nodes

    // The user's events.
    virtual void clickOffered(const QString& key);
    virtual void clickChosen(int row);
    // A tick set by the user; in a tree the step may pass it to the nodes below.
    virtual void tickOffered(const QString& key, bool ticked);
    void tickChosen(int row, bool ticked);
    void setExpanded(const QString& key, bool expanded);
    virtual void add() = 0;
    virtual void remove() = 0;
    // Select all / Clear selection under a side (tickAllItems unless the step says otherwise).
    virtual void tickAll(Side side, bool ticked);

    // Ticks every entry of a list side and then makes its first entry current, as a click on it
    // would; an empty side stays as it is.
    void tickAllItems(Side side, bool ticked);

    bool hasUnmovedTicks() const;
    virtual ButtonStates buttonStates() const;

    // OK, in its order: the step's own check, the unmoved-ticks question, the status raise.
    // Each returns false when OK ends there; the questions go through the message port.
    bool passesOwnCheck();
    bool confirmUnmovedTicks();
    // Raises the current Viewpoint's status to the step's value when the status that counts is
    // lower. Without a current Viewpoint it writes nothing and says so; returns whether it wrote.
    bool raiseStatus();
    // The Viewpoint that the step was opened for; it alone may receive the step's rows and status.
    const QString& openedFor() const { return m_openedFor; }
    // Whether that Viewpoint is still the current one (and a Viewpoint at all).
    bool viewpointStillCurrent() const;
    // What to tell the user when it is not.
    QString lostViewpointMessage() const;
    // Whether the current Viewpoint still has its row in the database.
    bool viewpointRowExists() const;
    // Whether the wizard that the step belongs to is the one running: its Viewpoint (valid or not)
    // is still the current one.
    bool ownWizardRunning() const;

    // The status that OK compares (read when the step opened, or afresh where the step says so).
    virtual int statusThatCounts() const;
    int statusAtOpening() const { return m_statusAtOpening; }

    // Replaces the Viewpoint's selection of this step by the chosen side, in one transaction that is
    // committed before it returns. Without a current Viewpoint, or when its row is gone, nothing is
    // written; a failure (another program's lock on the file among them) leaves the previous selection
    // as it was. Each says so in a critical message.
    SaveOutcome saveSelection();
    // OK and Back: the status raise (when asked) and the save in that one transaction, so that both
    // are in the database, or neither, before the window may close.
    SaveOutcome saveOnLeaving(bool raiseStatusToo);

protected:
    // Fills both sides (and, where the step says so, the first description) for the current
    // Viewpoint; the state has been emptied before.
    virtual void fill() = 0;
    virtual void describeOffered(const QString& key) = 0;
    virtual void describeChosen(int row) = 0;
    // The statements of the save, inside the transaction that saveSelection opened.
    virtual void writeSelection(db::Database& database, const QString& architectureSubsetID) = 0;

    // Helpers for the steps.
    StepNode* findOfferedNode(const QString& key);
    // The shared design's button states with the four select buttons never disabled.
    ButtonStates buttonStatesWithSelectButtonsOn() const;
    // Takes out of the offered side every ticked node that `movable` accepts, at any level, and
    // returns their texts in the order in which they stood.
    QStringList takeTickedOffered(const std::function<bool(const StepNode&)>& movable);
    // Takes the ticked chosen entries out and returns their texts in list order.
    QStringList takeTickedChosen();
    void untickOffered();
    void setChosenTexts(const QStringList& texts);
    QStringList chosenTexts() const;
    // Texts of the offered nodes that `accept` takes, depth first.
    QStringList offeredTexts(const std::function<bool(const StepNode&)>& accept) const;
    int offeredNodeCount() const;

    // Helpers for the steps whose offered side is a tree of dotted identifiers (User Needs,
    // Functions): only its leaves, the nodes whose key starts with "u", move between the sides.
    // The tick goes to the node and every node below it; then the node is clicked.
    void tickNodeAndBelow(const QString& key, bool ticked);
    // Add: the ticked leaves join the chosen side in dotted order and its first entry is clicked;
    // the tree keeps no tick and no current node.
    void addTickedLeaves(tools::DottedVariant order);
    // Remove: the ticked chosen entries go back, and rebuildTree builds the tree afresh from all its
    // leaves in dotted order; neither side keeps a current entry and both description boxes are emptied.
    void removeTickedIntoTree(tools::DottedVariant order,
                              const std::function<void(const QStringList&)>& rebuildTree);

    // The save of a step whose selection is one table: the difference between the stored rows and
    // the chosen values (selectionDifference).
    static void writeDifference(db::Database& database, const selectionDifference::Table& table,
                                const QString& architectureSubsetID, const QVariantList& chosen);

    // Runs an insert whose row the database may refuse (a pair already present, a broken rule):
    // such a row is left out without a message; any other failure goes to the caller.
    static void insertUnlessRefused(db::Database& database, const QString& sql, const QVariantList& params);
    static db::Database& database();

    const StepDefinition& m_definition;
    QList<StepNode> m_offered;
    QList<StepNode> m_chosen;
    QString m_currentOffered;
    int m_currentChosen = -1;
    QString m_description;
    QString m_secondBoxText;
    QList<RichLine> m_secondBoxLines;
    QString m_offeredCaption;
    int m_statusAtOpening = -1;
    QString m_openedFor;

private:
    SaveOutcome writeInTransaction(bool raiseStatusToo);
    // The offered node with that key, depth first; nullptr when there is none.
    const StepNode* locateOffered(const QString& key) const;

    // Where the offered node last looked up stands: its row at each level from the top. An event
    // looks up the same node several times (the tick, the click it makes, the description), and a
    // side holds tens of thousands of nodes. The place is trusted only while the node standing
    // there still has the key (keys are unique on a side), so the steps may change their sides
    // freely in between.
    mutable QString m_lastKey;
    mutable QVarLengthArray<qsizetype, 4> m_lastPlace;
};

} // namespace functional
