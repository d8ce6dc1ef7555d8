#pragma once

#include "physical/allocation/allocationStep.h"
#include "physical/wizard/viewpointWizardWindow.h"

#include <memory>

class QPlainTextEdit;
class allocationEditDialog;
class allocationGrid;

// What an allocation step window is: its names and texts, how its grids differ, where its buttons
// lead and how it refuses a typed location.
struct allocationStepDesign {
    QString windowName;
    QString caption;
    QString subtitle;
    QString helpTopic;
    ViewpointKind kind = ViewpointKind::Physical;
    QString locationHeader; // "Subsystem"
    // The Physical grids have a hidden third column: a click in one grid moves the other grid's
    // current cell there, and only the Data Stores grid is positioned (on it) after the fill. The
    // Organisational grids have none: both are positioned on their first location cell and a click
    // leaves the other grid as it is.
    bool hiddenThirdColumn = true;
    QString nextWindow;
    QString backWindow;
    QString duplicatesWindow;
    // "The subsystem " + name + " does not exist".
    QString unknownLocationPrefix;
    QString unknownLocationSuffix;
    // For a typed name that several locations bear.
    QString ambiguousLocationPrefix;
    QString ambiguousLocationSuffix;
};

// The window of an allocation step (to Sub-systems, to Organisations): the Functions grid and the
// Data Stores grid of the base Functional Viewpoint, each row an element with its location, the
// description box under them and the button column. Modify (the button, a double-click, Enter) runs
// the step's dialog; Ctrl+C, Ctrl+X, Ctrl+V and Delete work with one copy buffer for both grids.
// Every change is written at once, and a cell changes only once its write has succeeded.
class allocationStepWindow : public viewpointWizardWindow {
    Q_OBJECT
public:
    // Fills both grids afresh from the database, empties the copy buffer and shows the window, the
    // focus on the Functions grid.
    void initForm();

protected:
    explicit allocationStepWindow(allocationStepDesign design);

    // The step of the current Viewpoint.
    virtual std::unique_ptr<allocation::AllocationStep> makeStep() const = 0;
    // The step's dialog, with the Viewpoint's locations in its list.
    virtual std::unique_ptr<allocationEditDialog>
    makeDialog(const QList<allocation::Location>& locations) = 0;

    void buildControls() override;
    void layOut() override;

private:
    allocationGrid* gridOf(allocation::ElementKind kind) const;
    allocationGrid* otherGrid(const allocationGrid* grid) const;
    allocation::ElementKind kindOf(const allocationGrid* grid) const;
    void fillGrid(allocation::ElementKind kind);

    void onGridClicked(allocationGrid* grid, int row);
    void onKey(allocationGrid* grid, allocation::Key key);
    void modify();
    // The location that the dialog's answer names, or nothing after the refusal was shown.
    std::optional<allocation::Cell> chosenCell(const allocationEditDialog& dialog) const;
    void onOk();
    void onHelp();

    allocationStepDesign m_design;
    std::unique_ptr<allocation::AllocationStep> m_step;
    allocation::CopyBuffer m_copyBuffer;
    allocationGrid* m_dbgFunc = nullptr;
    allocationGrid* m_dbgDatastore = nullptr;
    allocationGrid* m_activeGrid = nullptr;
    QPlainTextEdit* m_txtDescr = nullptr;
};
