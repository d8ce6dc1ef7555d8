#pragma once

#include "viewpointWizard/allocation/allocationStep.h"
#include "viewpointWizard/grid/modalEditDialog.h"
#include "viewpointWizard/wizard/viewpointWizardWindow.h"

#include <functional>
#include <memory>

class QPlainTextEdit;
class allocationEditDialog;
class allocationGrid;
class elementTreeView;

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
    // Where the step's allocations cannot hold every element (an identifier longer than the
    // allocation table's column): the refusal of allocating the element, or the empty text. Asked
    // before Modify and Paste write a location; a refusal is shown and writes nothing.
    std::function<QString(const QString& elementId)> refuseElement;

    // The Modules shape, where treeQuery is set: one grid (gridName) of every row of the step, its
    // element column headed elementHeader, under the label gridLabel and beside the tree of the
    // elements under the current Physical Viewpoint's Sub-systems (the stored query's rows, under the
    // label treeLabel); no Add Duplicates button; a click on the grid describes nothing (the tree
    // does); OK checks the grid's cells, where the two grids' OK checks what is stored. The dialog's
    // element label is elementLabel.
    QString treeQuery;
    QString treeLabel;
    QString gridName;
    QString gridLabel;
    QString elementHeader;
    QString elementLabel;
    // A store that the step refuses, and a typed name that names no location of the row:
    // "%1" the element, "%2" the name.
    QString unavailableMessage;
};

// The window of an allocation step (to Sub-systems, to Organisations): the Functions grid and the
// Data Stores grid of the base Functional Viewpoint, each row an element with its location, the
// description box under them and the button column. Modify (the button, a double-click, Enter) runs
// the step's dialog; Ctrl+C, Ctrl+X, Ctrl+V and Delete work with one copy buffer for both grids.
// Every change is written at once, and a cell changes only once its write has succeeded. In the
// Modules shape (the allocation to Modules) one grid holds every row beside the tree of elements.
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
    bool hasTree() const { return !m_design.treeQuery.isEmpty(); }
    // The window's grids: both, or the one of the Modules shape.
    QList<allocationGrid*> grids() const;
    // Shows the step's refusal of storing that element with that location name.
    void showUnavailable(const QString& element, const QString& name) const;
    allocationGrid* gridOf(allocation::ElementKind kind) const;
    allocationGrid* otherGrid(const allocationGrid* grid) const;
    allocation::ElementKind kindOf(const allocationGrid* grid) const;
    void fillGrid(allocation::ElementKind kind);

    void onGridClicked(allocationGrid* grid, int row);
    void onKey(allocationGrid* grid, allocation::Key key);
    void modify();
    // Shows a stored change of the row's cell.
    void showStored(allocationGrid* grid, int row, const allocation::Cell& cell);
    // Why a location typed in the dialog names none for the row (the refusal that keeps the dialog
    // open), or, with the empty refusal, the cell that it names.
    modalEditDialog::Refusal typedRefusal(const allocation::ElementRow& row, const QString& text,
                                          std::optional<allocation::Cell>& cell) const;
    // Runs a write of the grid (writeStep): whether it stored; otherwise it has said why: a Viewpoint
    // gone closes the window and ends the wizard, a location gone is no longer offered.
    bool stored(const std::function<void()>& write);
    // False after the design's refusal of allocating the element to the cell's location was shown.
    bool mayAllocate(const QString& elementId, const allocation::Cell& cell) const;
    void onOk();
    void onHelp();

    allocationStepDesign m_design;
    std::unique_ptr<allocation::AllocationStep> m_step;
    allocation::CopyBuffer m_copyBuffer;
    allocationGrid* m_dbgFunc = nullptr;
    allocationGrid* m_dbgDatastore = nullptr;
    allocationGrid* m_activeGrid = nullptr;
    QPlainTextEdit* m_txtDescr = nullptr;
    elementTreeView* m_tree = nullptr;
    // Set while the window fills its grids and moves their current cells itself.
    bool m_filling = false;
};
