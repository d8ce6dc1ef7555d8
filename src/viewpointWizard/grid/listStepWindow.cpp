/*
 * Runs a wizard step built around a list grid, with an element tree beside it when the design
 * names a tree query. Buttons, grid keys and double-clicks lead to the same handlers, which run
 * the derived step's entry methods inside guard::guarded. Those methods write through writeEntry,
 * writeRow or deleteAsked, and the grid is then read again, so that it follows the database rather
 * than its own edits. The controls must be built before initForm fills them.
 */
#include "viewpointWizard/grid/listStepWindow.h"

#include "data/help.h"
#include "data/sharedVars.h"
#include "viewpointWizard/grid/listGrid.h"
#include "viewpointWizard/grid/listStepLayout.h"
#include "viewpointWizard/elementTree/elementTreeView.h"
#include "viewpointWizard/elementTree/treeGridLayout.h"
#include "platform/guard.h"
#include "platform/ports.h"
#include "platform/windowPlacement.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The names of the Modules step's shape.
treeGridLayout::Names treeNames(const QString& gridName) {
    return {QStringLiteral("Label1"),
            gridName,
            QString(),
            {QStringLiteral("btnModify"), QStringLiteral("cmdNew"), QStringLiteral("btnDelete")},
            {QStringLiteral("BackButton"), QStringLiteral("btnSubmit"), QStringLiteral("btnQuit")}};
}

} // namespace

// The base class is initialised before m_design, so it reads windowName and kind while design is
// still whole; after the move, only m_design may be used.
listStepWindow::listStepWindow(listStepDesign design)
    : viewpointWizardWindow(design.windowName, design.kind), m_design(std::move(design)) {
    setWindowTitle(m_design.caption);
}

void listStepWindow::buildControls() {
    m_lblSubTitle = addSubtitle(m_design.subtitle);
    QPushButton* cmdHelp = addButton(QStringLiteral("cmdHelp"), QStringLiteral("?"));
    if (hasTree())
        m_tree = addElementPanel(client(), QStringLiteral("Label1"), m_design.treeLabel).tree;
    m_grid = new listGrid(m_design.gridName, m_design.grid, client());
    QPushButton* btnModify = addButton(QStringLiteral("btnModify"), QStringLiteral("&Modify"));
    QPushButton* cmdNew = addButton(QStringLiteral("cmdNew"), QStringLiteral("&New"));
    QPushButton* btnDelete = addButton(QStringLiteral("btnDelete"), QStringLiteral("&Delete"));
    if (hasTree()) {
        QPushButton* backButton = addButton(QStringLiteral("BackButton"), QStringLiteral("Back"));
        connect(backButton, &QPushButton::clicked, this,
                [this] { guard::guarded(this, [this] { moveTo(m_design.backWindow); }); });
    }
    QPushButton* btnSubmit = addButton(QStringLiteral("btnSubmit"), QStringLiteral("&OK"));
    QPushButton* btnQuit = addButton(QStringLiteral("btnQuit"), QStringLiteral("&Quit"));

    connect(btnModify, &QPushButton::clicked, this, &listStepWindow::onModify);
    connect(cmdNew, &QPushButton::clicked, this, &listStepWindow::onNew);
    connect(btnDelete, &QPushButton::clicked, this, &listStepWindow::onDelete);
    connect(btnSubmit, &QPushButton::clicked, this, &listStepWindow::onOk);
    connect(btnQuit, &QPushButton::clicked, this, [this] { quit(); });
    connect(cmdHelp, &QPushButton::clicked, this, &listStepWindow::onHelp);
    // Requests from the keyboard and the mouse share the buttons' slots, so they pass the same row
    // checks and the same guard.
    connect(m_grid, &listGrid::modifyRequested, this, &listStepWindow::onModify);
    connect(m_grid, &listGrid::deleteRequested, this, &listStepWindow::onDelete);
    connect(m_grid, &listGrid::newRequested, this, &listStepWindow::onNew);

    const windowPlacement::FormSize minimum = windowPlacement::minimumSizeFor(objectName());
    // The rectangles must be set before the column widths, which are worked out from the grid's
    // rectangle.
    setControlRects(hasTree() ? treeGridLayout::designRects(treeNames(m_design.gridName), minimum)
                              : listStepLayout::designRects(m_design.gridName, minimum));
    m_grid->setVisibleColumnWidths(controlRects().value(m_design.gridName).width());
}

void listStepWindow::layOut() {
    // A layout asked for before buildControls has made the grid has nothing to place.
    if (!m_grid)
        return;
    if (hasTree()) {
        const treeGridLayout::Layout layout = treeGridLayout::layOut(
            controlRects(), treeNames(m_design.gridName), windowPlacement::minimumSizeFor(objectName()),
            fromPixels(width()), fromPixels(height()), fromPixels(client()->width()),
            fromPixels(client()->height()));
        setControlRects(layout.rects);
        // While the window is narrower than its minimum the grid keeps its width, so its columns
        // keep theirs.
        if (layout.across)
            m_grid->setVisibleColumnWidths(layout.rects.value(m_design.gridName).width());
        return;
    }
    const listStepLayout::Layout layout = listStepLayout::layOut(
        controlRects(), m_design.gridName, windowPlacement::minimumSizeFor(objectName()), fromPixels(width()),
        fromPixels(height()), fromPixels(client()->width()), fromPixels(client()->height()));
    setControlRects(layout.rects);
    if (layout.across)
        m_grid->setVisibleColumnWidths(layout.rects.value(m_design.gridName).width());
}

void listStepWindow::initForm() {
    // The tree and the grid are filled before the window is shown, and the focus is set last. If a
    // step fails on the way, guarded answers false and cannotOpen takes over.
    const bool filled = guard::guarded(this, [this] {
        beginInitForm();
        beforeFill();
        m_grid->setVisibleColumnWidths(controlRects().value(m_design.gridName).width());
        if (m_tree)
            m_tree->fill(elementTree::read(m_design.treeQuery, sharedVars::currentPassOid));
        refreshGrid();
        showPrepared();
        if (m_tree)
            m_tree->setFocus();
        else
            m_grid->setFocus();
    });
    if (!filled)
        cannotOpen();
}

void listStepWindow::refreshGrid() {
    // readRows finishes before fill clears anything, so a read that throws leaves the old rows
    // standing. After a successful fill the first row is current again, and a row number taken
    // earlier may point to another entry.
    m_grid->fill(readRows());
}

void listStepWindow::writeEntry(const std::function<void()>& write) {
    // The grid is read again even when the write did not succeed; only a closed window is left
    // alone.
    if (writeStep(write) != Written::WindowClosed)
        refreshGrid();
}

void listStepWindow::writeRow(int row, const QList<std::pair<int, QString>>& cells,
                              const std::function<void()>& write) {
    const Written written = writeStep(write);
    if (written == Written::WindowClosed)
        return;
    if (written == Written::Yes) {
        // The new texts go in before the refill, so the row already shows them if reading the rows
        // then fails.
        for (const auto& [column, text] : cells)
            m_grid->setCell(row, column, text);
    }
    refreshGrid();
}

void listStepWindow::deleteAsked(const QString& question, ports::Icon icon,
                                 const std::function<void()>& remove) {
    // Any answer but Yes ends here, with no write and no refill, so the current row stays as it
    // was.
    if (ports::message(question, ports::Buttons::YesNo, icon) != ports::Answer::Yes)
        return;
    if (writeStep(remove) != Written::WindowClosed)
        refreshGrid();
}

// Runs after the handler's own guard has returned, so the refill needs a guard of its own: reading
// the rows can fail too. After a success nothing is done here, because the write helpers have
// already refilled the grid.
void listStepWindow::afterChange(bool written) {
    // A refused write has been taken back and shown: the grid shows again what is stored.
    if (!written)
        guard::guarded(this, [this] { refreshGrid(); });
}

void listStepWindow::onModify() {
    afterChange(guard::guarded(this, [this] {
        const int row = m_grid->rowFor(listGridTable::Action::Modify);
        // rowFor has already shown its message when it returns -1. The handler then ends normally,
        // which counts as success for afterChange, and the grid is not refilled.
        if (row >= 0)
            modifyEntry(row);
    }));
}

void listStepWindow::onNew() {
    afterChange(guard::guarded(this, [this] { newEntry(); }));
}

void listStepWindow::onDelete() {
    afterChange(guard::guarded(this, [this] {
        const int row = m_grid->rowFor(listGridTable::Action::Delete);
        if (row >= 0)
            deleteEntry(row);
    }));
}

void listStepWindow::onOk() {
    // submit is virtual, so the guard sits here, where it also covers a step's own version.
    guard::guarded(this, [this] { submit(); });
}

void listStepWindow::submit() {
    // Counts the rows the grid shows, without asking the database again; this relies on the refill
    // after each change.
    if (m_grid->rowCount() == 0) {
        ports::message(m_design.nothingCreatedMessage, ports::Buttons::Ok, ports::Icon::Exclamation);
        return;
    }
    moveTo(m_design.nextWindow);
}

void listStepWindow::onHelp() {
    guard::guarded(this, [this] { help::showHelpTopic(m_design.helpTopic); });
}
