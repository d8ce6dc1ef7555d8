#pragma once

#include "functional/steps/selectionStep.h"
#include "functional/steps/stepLayout.h"

#include "platform/childWindow.h"

#include <QHash>
#include <QPointer>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The window of a selection step, one design for all six steps: subtitle and help button across the
// top, the offered side (tree or list) and the chosen list with the button column between them, the
// select buttons under the sides, the description box and, in three steps, a second box. It opens
// with initForm, moves ticked entries with Add and Remove, goes on with OK, back with Back, and saves
// the step's selection when it unloads, as the exit mode says. What fills the sides and what the
// moves, clicks and save do is the step's logic (functional::SelectionStep), which the window shows.
//
// A step window is a child of the main window's client area. Each step class has one instance at a
// time, reached through its instance() (instanceOf below), which builds a fresh window after the old
// one closed; initForm on an open window fills it afresh.
class selectionStepWindow : public childWindow {
    Q_OBJECT
public:
    ~selectionStepWindow() override;

    // Opens the step: fills both sides from the database for the current Viewpoint and shows the
    // window, the keyboard focus on the offered side.
    void initForm();

    functional::SelectionStep& step() const { return *m_step; }
    const functional::StepDefinition& definition() const { return m_step->definition(); }

    // The selection step windows open now (the check window closes them through their quit path).
    static QList<selectionStepWindow*> openStepWindows();
    // The open window of that name, or nullptr.
    static selectionStepWindow* openStepWindow(const QString& windowName);
    // Whether a selection step window other than this one is open.
    bool otherStepWindowOpen() const;

protected:
    explicit selectionStepWindow(std::unique_ptr<functional::SelectionStep> step);

    // The one instance of a step window class.
    template <class Window> static Window* instanceOf() {
        return singleInstance<Window>([] { return new Window(); });
    }

    // Shows the step's state in every control.
    void render();
    // Hooks for a step's window: after the shared controls are built, and after every render.
    virtual void buildOwnControls(QWidget* client);
    virtual void rendered();

    // The unload by exit mode; false cancels it.
    bool queryUnload() override;
    void layOut() override;

    QTextEdit* secondRichBox() const { return m_txtUserNeed; }

private:
    // The first use of the window: its own controls, its place in the main window, its size.
    void load() override;
    void buildControls();
    functional::LabelSizes measureLabels() const;

    void renderOffered();
    void renderChosen();
    void renderCurrents();
    void renderTicks();
    // The ticks of the offered entry with that key and of the nodes below it, as the step holds them.
    void renderOfferedTicksFrom(const QString& key);
    void setOfferedTick(const functional::StepNode& node);
    void renderTexts();
    void renderButtons();

    // Events.
    void offeredTreeItemChanged(QTreeWidgetItem* item);
    void offeredListItemChanged(QListWidgetItem* item);
    // A tick of the offered side that the user changed on the entry with that key.
    void offeredTickChanged(const QString& key, bool ticked);
    void chosenItemChanged(QListWidgetItem* item);
    void offeredClicked(const QString& key);
    void chosenClicked(int row);
    void onAdd();
    void onRemove();
    void onOk();
    void onBack();
    void onQuit();
    void onHelp();
    void onTickAll(functional::Side side, bool ticked);
    // Runs an event under the shared catch; a failure is shown and the window shows the state again.
    void handle(const std::function<void()>& action);

    // OK and Back: the writes of leaving (status raise when asked, then the save), and the next window.
    void leaveFor(const QString& windowName, bool raiseStatus);
    // The step's Viewpoint is gone: says so and closes the window without saving anything.
    void closeWithoutViewpoint(const QString& message);
    // Closes without a save, ending the wizard when it is this step's own.
    void closeWithoutSaving();
    // Ends the wizard when it is this step's own (its Viewpoint still the current one).
    void endOwnWizardOnClose();
    std::unique_ptr<functional::SelectionStep> m_step;
    bool m_rendering = false;

    QLabel* m_lblSubTitle = nullptr;
    QPushButton* m_cmdHelp = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QLabel* m_label3 = nullptr;
    QLabel* m_label4 = nullptr;
    QTreeWidget* m_tree = nullptr;
    QListWidget* m_lstOrig = nullptr;
    QListWidget* m_lstDest = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnRemove = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_btnEnd = nullptr;
    QPushButton* m_btnSelectAll = nullptr;
    QPushButton* m_btnClearSel = nullptr;
    QPushButton* m_btnSelOrig = nullptr;
    QPushButton* m_btnClrOrig = nullptr;
    QPlainTextEdit* m_txtDescr = nullptr;
    QTextEdit* m_txtUserNeed = nullptr;
    QLineEdit* m_txtDirection = nullptr;
    QHash<QString, QWidget*> m_controls;
    QHash<QString, QTreeWidgetItem*> m_treeItems;
    // The row of each entry of the offered list, by key.
    QHash<QString, int> m_listRows;
};
