/*
 * Shows an allocation step as a window in one of two shapes: two grids for Functions and Data
 * Stores, or a tree beside a single grid. buildControls makes and connects the controls, then
 * initForm creates the step and fills the grids from it. Keys and the Modify dialog act on the
 * current row: the step writes first, through stored, and showStored changes the grid once the
 * write has succeeded. m_activeGrid tells Modify which grid to work on, and m_copyBuffer serves
 * both grids. OK moves on when the allocation is complete or there is no location to allocate to.
 */
#include "viewpointWizard/allocation/allocationStepWindow.h"

#include "data/Database.h"
#include "data/help.h"
#include "data/sharedVars.h"
#include "viewpointWizard/allocation/allocationEditDialog.h"
#include "viewpointWizard/allocation/allocationGrid.h"
#include "viewpointWizard/allocation/allocationLayout.h"
#include "viewpointWizard/elementTree/elementTreeView.h"
#include "viewpointWizard/elementTree/treeGridLayout.h"
#include "platform/guard.h"
#include "platform/ports.h"
#include "platform/windowPlacement.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>

using allocation::ElementKind;

namespace {

const QString kNotAllAllocated = QStringLiteral(
    "There are some Functions/DataStores not allocated yet.\nComplete the allocation before going ahead");

// The names of the Modules shape.
treeGridLayout::Names treeNames(const QString& gridName) {
    // These must match the object names given in buildControls, since rectangles are looked up by
    // name.
    return {QStringLiteral("Label1"),
            gridName,
            QStringLiteral("Label2"),
            {QStringLiteral("btnModify")},
            {QStringLiteral("BackButton"), QStringLiteral("btnSubmit"), QStringLiteral("btnQuit")}};
}

} // namespace

// The base class is initialised before m_design, so it reads the name and kind from design before
// the move empties it.
allocationStepWindow::allocationStepWindow(allocationStepDesign design)
    : viewpointWizardWindow(design.windowName, design.kind), m_design(std::move(design)) {
    setWindowTitle(m_design.caption);
}

// The tree shape leaves m_dbgDatastore null and has no Add Duplicates button; later code relies on
// both. The design rectangles are set last, when the controls they name exist.
void allocationStepWindow::buildControls() {
    addSubtitle(m_design.subtitle);
    QPushButton* cmdHelp = addButton(QStringLiteral("cmdHelp"), QStringLiteral("?"));
    QPushButton* btnDuplicate = nullptr;
    if (hasTree()) {
        const elementPanel panel = addElementPanel(client(), QStringLiteral("Label1"), m_design.treeLabel);
        m_tree = panel.tree;
        m_txtDescr = panel.description;
        auto* gridLabel = new QLabel(m_design.gridLabel, client());
        gridLabel->setObjectName(QStringLiteral("Label2"));
        m_dbgFunc = new allocationGrid(m_design.gridName,
                                       {m_design.elementHeader, m_design.locationHeader, false}, client());
    } else {
        m_dbgFunc = new allocationGrid(
            QStringLiteral("dbgFunc"),
            {QStringLiteral("Function ID"), m_design.locationHeader, m_design.hiddenThirdColumn}, client());
        m_dbgDatastore = new allocationGrid(
            QStringLiteral("dbgDatastore"),
            {QStringLiteral("Data Store ID"), m_design.locationHeader, m_design.hiddenThirdColumn}, client());
        auto* label4 = new QLabel(QStringLiteral("Description:"), client());
        label4->setObjectName(QStringLiteral("Label4"));
        m_txtDescr = new QPlainTextEdit(client());
        m_txtDescr->setObjectName(QStringLiteral("txtDescr"));
        m_txtDescr->setReadOnly(true);
    }
    QPushButton* btnModify = addButton(QStringLiteral("btnModify"), QStringLiteral("&Modify"));
    if (!hasTree())
        btnDuplicate = addButton(QStringLiteral("btnDuplicate"), QStringLiteral("Add Duplicates"));
    QPushButton* backButton = addButton(QStringLiteral("BackButton"), QStringLiteral("Back"));
    QPushButton* btnSubmit = addButton(QStringLiteral("btnSubmit"), QStringLiteral("&OK"));
    QPushButton* btnQuit = addButton(QStringLiteral("btnQuit"), QStringLiteral("&Quit"));

    // One set of handlers serves one or two grids. Each lambda copies the grid pointer, so it
    // still knows its grid after the loop has moved on.
    for (allocationGrid* grid : grids()) {
        connect(grid, &allocationGrid::focused, this, [this, grid] { m_activeGrid = grid; });
        connect(grid, &QTableWidget::cellClicked, this,
                [this, grid](int row, int) { onGridClicked(grid, row); });
        // A row reached by the keys is described as a clicked one; the window's own moves while it
        // fills, and a move within the row, are not.
        connect(grid, &QTableWidget::currentCellChanged, this, [this, grid](int row, int, int previousRow) {
            if (!m_filling && row >= 0 && row != previousRow)
                onGridClicked(grid, row);
        });
        connect(grid, &allocationGrid::rowDoubleClicked, this, [this, grid](int) {
            // modify takes its row from m_activeGrid, so the grid that was double-clicked has to
            // be recorded first.
            m_activeGrid = grid;
            guard::guarded(this, [this] { modify(); });
        });
        connect(grid, &allocationGrid::keyReleased, this,
                [this, grid](allocation::Key key) { onKey(grid, key); });
    }
    connect(btnModify, &QPushButton::clicked, this, [this] { guard::guarded(this, [this] { modify(); }); });
    if (btnDuplicate)
        connect(btnDuplicate, &QPushButton::clicked, this,
                [this] { guard::guarded(this, [this] { moveTo(m_design.duplicatesWindow); }); });
    connect(backButton, &QPushButton::clicked, this,
            [this] { guard::guarded(this, [this] { moveTo(m_design.backWindow); }); });
    connect(btnSubmit, &QPushButton::clicked, this, &allocationStepWindow::onOk);
    connect(btnQuit, &QPushButton::clicked, this, [this] { quit(); });
    connect(cmdHelp, &QPushButton::clicked, this, &allocationStepWindow::onHelp);

    // Gives Modify a grid to work on before one has received the focus.
    m_activeGrid = m_dbgFunc;
    const windowPlacement::FormSize minimum = windowPlacement::minimumSizeFor(objectName());
    setControlRects(hasTree() ? treeGridLayout::designRects(treeNames(m_design.gridName), minimum)
                              : allocationLayout::designRects(minimum));
}

// Works in twips, so pixel sizes are converted before they are passed on. The result becomes the
// current rectangles, from which the next call starts.
void allocationStepWindow::layOut() {
    // There is nothing to place until buildControls has made the first grid.
    if (!m_dbgFunc)
        return;
    if (hasTree()) {
        const treeGridLayout::Layout layout = treeGridLayout::layOut(
            controlRects(), treeNames(m_design.gridName), windowPlacement::minimumSizeFor(objectName()),
            fromPixels(width()), fromPixels(height()), fromPixels(client()->width()),
            fromPixels(client()->height()));
        setControlRects(layout.rects);
        // Column widths change just when the layout ran across. Both columns share the grid's
        // width less 100 twips: a grid of 4100 gives 2000 to each.
        if (layout.across)
            m_dbgFunc->setColumnWidthsTwips(
                controlRects::roundHalfEven((layout.rects.value(m_design.gridName).width() - 100) / 2.0));
        return;
    }
    const allocationLayout::Layout layout = allocationLayout::layOut(
        controlRects(), windowPlacement::minimumSizeFor(objectName()), fromPixels(width()),
        fromPixels(height()), fromPixels(client()->width()), fromPixels(client()->height()));
    setControlRects(layout.rects);
    if (layout.across) {
        m_dbgFunc->setColumnWidthsTwips(layout.columnWidth);
        m_dbgDatastore->setColumnWidthsTwips(layout.columnWidth);
    }
}

// The order matters: the step has to exist before the grids ask it for rows, and the buffer is
// emptied so that a cell copied during an earlier showing cannot be pasted. If a part of this
// fails, filled is false and cannotOpen takes over.
void allocationStepWindow::initForm() {
    const bool filled = guard::guarded(this, [this] {
        beginInitForm();
        m_copyBuffer = {};
        m_activeGrid = m_dbgFunc;
        for (allocationGrid* grid : grids()) {
            const int width = controlRects().value(grid->objectName()).width();
            grid->setColumnWidthsTwips(controlRects::roundHalfEven((width - 100) / 2.0));
        }
        m_step = makeStep();
        // Keeps row changes caused by the filling from being handled as the user's. It stays set
        // through showPrepared and setFocus, and is restored on leaving the block, also when an
        // exception leaves it.
        const QScopedValueRollback filling(m_filling, true);
        if (hasTree()) {
            m_tree->fill(elementTree::read(m_design.treeQuery, sharedVars::currentPassOid));
            m_dbgFunc->fill(m_step->allRows());
        } else {
            fillGrid(ElementKind::Function);
            fillGrid(ElementKind::Datastore);
        }
        showPrepared();
        m_dbgFunc->setFocus();
    });
    if (!filled)
        cannotOpen();
}

// Leaves out the Data Stores grid when it was not made, so that loops over the result meet no null
// pointer.
QList<allocationGrid*> allocationStepWindow::grids() const {
    if (!m_dbgDatastore)
        return {m_dbgFunc};
    return {m_dbgFunc, m_dbgDatastore};
}

void allocationStepWindow::showUnavailable(const QString& element, const QString& name) const {
    ports::message(m_design.unavailableMessage.arg(element, name), ports::Buttons::Ok,
                   ports::Icon::Exclamation);
}

// For Data Stores this is null in the tree shape; fillGrid is called in the two-grid shape alone.
allocationGrid* allocationStepWindow::gridOf(ElementKind kind) const {
    return kind == ElementKind::Function ? m_dbgFunc : m_dbgDatastore;
}

allocationGrid* allocationStepWindow::otherGrid(const allocationGrid* grid) const {
    return grid == m_dbgFunc ? m_dbgDatastore : m_dbgFunc;
}

// In the tree shape the single grid reads as Function whatever its rows hold, so callers test
// hasTree before they rely on the answer.
ElementKind allocationStepWindow::kindOf(const allocationGrid* grid) const {
    return grid == m_dbgFunc ? ElementKind::Function : ElementKind::Datastore;
}

void allocationStepWindow::fillGrid(ElementKind kind) {
    allocationGrid* grid = gridOf(kind);
    grid->fill(m_step->rows(kind));
    // The marks below go on row 0, which an empty grid does not have.
    if (grid->rowCount() == 0)
        return;
    if (!m_design.hiddenThirdColumn)
        grid->markLocationCell(0);
    else if (kind == ElementKind::Datastore)
        grid->markHiddenColumn(0);
}

// Makes the grid the active one in both shapes; the description and the marks belong to the
// two-grid shape, so the tree shape stops there.
void allocationStepWindow::onGridClicked(allocationGrid* grid, int row) {
    m_activeGrid = grid;
    if (hasTree())
        return;
    guard::guarded(this, [&] {
        // Cleared before the lookup, so that a failed read leaves the box empty rather than
        // showing the text of the row selected before.
        m_txtDescr->clear();
        m_txtDescr->setPlainText(allocation::AllocationStep::description(kindOf(grid), grid->elementId(row)));
        grid->markLocationCell(row);
        if (m_design.hiddenThirdColumn) {
            allocationGrid* other = otherGrid(grid);
            other->markHiddenColumn(other->currentRow());
        }
    });
}

// A paste passes two gates: the design's refuseElement, asked here through mayAllocate, and the
// step's canStore, asked inside applyKey. The first is skipped when the row already has the
// buffer's location, because nothing would be written.
void allocationStepWindow::onKey(allocationGrid* grid, allocation::Key key) {
    m_activeGrid = grid;
    guard::guarded(this, [&] {
        const int row = grid->currentRow();
        if (row < 0)
            return;
        if (key == allocation::Key::Paste && m_copyBuffer.cell &&
            m_copyBuffer.cell->locationId != grid->cellAt(row).locationId) {
            // The test reads the database: a failure there is one of the paste, and said as such.
            bool may = false;
            // Both ways of stopping have been reported by then: stored deals with a failed read,
            // and mayAllocate shows its own refusal.
            if (!stored([&] { may = mayAllocate(grid->elementId(row), *m_copyBuffer.cell); }) || !may)
                return;
        }
        // The row is copied out of the grid, so the messages below do not depend on what the grid
        // holds after the write.
        const allocation::ElementRow element = grid->rowAt(row);
        allocation::KeyOutcome outcome;
        if (!stored([&] { outcome = allocation::applyKey(*m_step, key, element, m_copyBuffer); }))
            return;
        if (outcome.refused)
            showUnavailable(element.shownId, m_copyBuffer.cell ? m_copyBuffer.cell->label : QString());
        // A copy returns no cell, so the grid is left alone. A cut or a delete returns an
        // unallocated cell, which is shown like a new location.
        if (outcome.cell)
            showStored(grid, row, *outcome.cell);
        if (outcome.modify)
            modify();
    });
}

// Runs in three stages: the dialog gets a location, stored checks and writes it, and the grid
// follows. A return on the way leaves the row as it was.
void allocationStepWindow::modify() {
    allocationGrid* grid = m_activeGrid;
    const int row = grid ? grid->currentRow() : -1;
    if (row < 0)
        return;
    const allocation::ElementRow element = grid->rowAt(row);
    const allocation::Cell old = element.cell;
    const QString elementId = element.elementId;
    std::unique_ptr<allocationEditDialog> dialog = makeDialog(m_step->locationsFor(element));
    if (hasTree())
        dialog->lbl = m_design.elementLabel;
    else
        dialog->lbl =
            kindOf(grid) == ElementKind::Function ? QStringLiteral("Function") : QStringLiteral("DataStore");
    // The dialog shows the identifier as the grid displays it, while the stored form in elementId
    // is what goes to the database.
    dialog->nome = grid->item(row, 0) ? grid->item(row, 0)->text() : elementId;
    dialog->allocation = old.label;
    // The identifier goes along with the label because a label alone may fit two locations.
    dialog->allocationId = old.locationId;
    // A typed location is resolved while the dialog is open, so that a name that names none is
    // refused with the dialog keeping what was typed.
    std::optional<allocation::Cell> typed;
    const allocationEditDialog* shown = dialog.get();
    // The lambda refers to local variables, which is sound because the dialog is shown and closed
    // within this function. It can run several times, so typed is reset first: a text accepted
    // earlier must not survive a later one.
    dialog->check = [&, shown](const QString&, const QString& text) {
        typed.reset();
        // A listed text needs no lookup; the dialog's own identifier is used for it after closing.
        if (shown->listedIndex(text) >= 0)
            return modalEditDialog::Refusal{};
        return typedRefusal(element, text, typed);
    };
    if (!dialog->showModally())
        return;
    // A listed choice goes by identifier through cellOf, and a typed one uses the cell that the
    // check resolved. An empty optional means that neither gave a location, which differs from a
    // cell that holds no allocation.
    const std::optional<allocation::Cell> chosen =
        dialog->allocationListed ? std::optional(m_step->cellOf(dialog->allocationId)) : typed;
    if (!chosen)
        return;
    // What the step reads before it stores is part of the save: a database that cannot be read then
    // is said as an allocation that could not be saved.
    bool refused = false;
    bool unavailable = false;
    const bool written = stored([&] {
        // When the location is unchanged both checks are skipped and store returns without
        // writing, so pressing OK on the same entry raises no refusal.
        if (chosen->locationId != old.locationId) {
            if (!mayAllocate(elementId, *chosen)) {
                refused = true;
                return;
            }
            if (!m_step->canStore(element, chosen->locationId)) {
                unavailable = true;
                return;
            }
        }
        m_step->store(elementId, chosen->locationId, old.locationId);
    });
    // No message is needed here, since stored and mayAllocate have reported these cases
    // themselves.
    if (!written || refused)
        return;
    if (unavailable) {
        showUnavailable(element.shownId, chosen->label);
        return;
    }
    showStored(grid, row, *chosen);
}

void allocationStepWindow::showStored(allocationGrid* grid, int row, const allocation::Cell& cell) {
    // The cell is set first because removeRowsLike receives just the row number and has to compare
    // with what that row now shows.
    grid->setCellAt(row, cell);
    // A move onto a location that another row of the element shows already leaves one pair stored
    // (or, for no location, none): the other row goes, so that no row shows a pair that a later change
    // of this one removes.
    grid->removeRowsLike(row);
}

// Callers may change the grid on true alone; on false they return at once, which also covers a
// window that closed during the write.
bool allocationStepWindow::stored(const std::function<void()>& write) {
    switch (writeStep(write, allocation::storeFailedMessage)) {
    case Written::Yes:
        return true;
    case Written::RowGone:
        // The dialog no longer offers the location; the grid keeps its cells until the window is
        // opened again.
        m_step->readLocations();
        return false;
    case Written::Failed:
    case Written::WindowClosed:
        return false;
    }
    return false;
}

// Turns a typed text into a cell or a reason to refuse it. An empty Refusal means accepted, and
// cell is filled in those cases alone, so the caller's optional stays empty after a refusal.
modalEditDialog::Refusal allocationStepWindow::typedRefusal(const allocation::ElementRow& row,
                                                            const QString& text,
                                                            std::optional<allocation::Cell>& cell) const {
    allocation::Resolution resolution;
    try {
        resolution = m_step->resolveFor(row, text);
    } catch (const db::Error& error) {
        // A failed read becomes a refusal instead of leaving as an exception, so it is reported
        // through the dialog's check like an unknown name.
        return {allocation::storeFailedMessage + u'\n' + error.numberAndDescription(), true,
                ports::Icon::Critical};
    }
    switch (resolution.kind) {
    case allocation::Resolution::Kind::Location:
        cell = resolution.cell;
        return {};
    case allocation::Resolution::Kind::NotAllocated:
        cell = allocation::Cell{};
        return {};
    case allocation::Resolution::Kind::Unknown:
        // A design with its own message for unavailable locations uses it here too, naming the
        // element and the text; otherwise the prefix and suffix enclose the text.
        if (!m_design.unavailableMessage.isEmpty())
            return {m_design.unavailableMessage.arg(row.shownId, text), true};
        return {m_design.unknownLocationPrefix + text + m_design.unknownLocationSuffix, true};
    case allocation::Resolution::Kind::Ambiguous:
        return {m_design.ambiguousLocationPrefix + text + m_design.ambiguousLocationSuffix, true};
    }
    return {};
}

// Removing an allocation is not subject to the design's rule, and a design without refuseElement
// allows everything. A non-empty answer is the refusal text, which is shown here so that callers
// just have to stop.
bool allocationStepWindow::mayAllocate(const QString& elementId, const allocation::Cell& cell) const {
    if (!cell.allocated() || !m_design.refuseElement)
        return true;
    const QString refusal = m_design.refuseElement(elementId);
    if (refusal.isEmpty())
        return true;
    ports::message(refusal, ports::Buttons::Ok, ports::Icon::Exclamation);
    return false;
}

// In the tree shape the grid's cells decide; with two grids the database does.
void allocationStepWindow::onOk() {
    guard::guarded(this, [this] {
        bool allocated = false;
        if (hasTree()) {
            allocated = allocation::allAllocated(m_dbgFunc->cells());
        } else {
            // What is stored, which is what the next steps read: a row cut beside another row of its
            // element reads "not allocated" while the element is still allocated.
            allocated = m_step->allElementsAllocated();
        }
        // With no location in the viewpoint nothing could be allocated, so the user may go on
        // instead of being held here. The second query runs just when the first test has failed.
        if (allocated || !m_step->hasLocations()) {
            moveTo(m_design.nextWindow);
            return;
        }
        ports::message(kNotAllAllocated, ports::Buttons::Ok, ports::Icon::Exclamation);
    });
}

void allocationStepWindow::onHelp() {
    guard::guarded(this, [this] { help::showHelpTopic(m_design.helpTopic); });
}
