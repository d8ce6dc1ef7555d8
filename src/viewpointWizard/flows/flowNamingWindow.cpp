/*
 * Runs the window in which a Viewpoint's flows are rebuilt, listed and looked into; a
 * flowNamingDesign supplies the texts, the flow kind and the rebuild itself. initForm drives a
 * visit: it runs the design's refresh, fills the grid from the database and shows the window, or
 * ends the wizard when that fails. Choosing a row reads the flow's identifier from a hidden column
 * and fetches the Data Flows it carries. Sizes are computed in twips by flowNamingLayout and
 * converted to pixels for the column widths.
 */
#include "viewpointWizard/flows/flowNamingWindow.h"

#include "data/help.h"
#include "data/sharedVars.h"
#include "viewpointWizard/flows/flowNamingLayout.h"
#include "viewpointWizard/grid/listGrid.h"
#include "platform/guard.h"
#include "platform/windowPlacement.h"
#include "platform/windowTwips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kGridName = QStringLiteral("dbgPhysDF");
const QString kPleaseWait = QStringLiteral("(please wait....) ");

// A blank, the flow's identifier (both hidden), its name and its two locations.
listGridTable::Table gridTable() {
    // The column positions are used as plain numbers elsewhere: 1 for the identifier in
    // showCarriedDataflows, 2 to 4 for the widths in setColumnWidths, and all five in
    // fillDataflowGrid. The flag marks a hidden column.
    listGridTable::Table table;
    table.columns = {{QString(), true},
                     {QString(), true},
                     {QString(), false},
                     {QStringLiteral("Parent"), false},
                     {QStringLiteral("Target"), false}};
    return table;
}

} // namespace

// The base class is initialised first, so it reads the name and the kind before the design is
// moved into the member. From then on only m_design may be used.
flowNamingWindow::flowNamingWindow(flowNamingDesign design)
    : viewpointWizardWindow(design.windowName, design.kind), m_design(std::move(design)) {
    setWindowTitle(m_design.caption);
}

void flowNamingWindow::buildControls() {
    addSubtitle(m_design.subtitle);
    QPushButton* cmdHelp = addButton(QStringLiteral("cmdHelp"), QStringLiteral("?"));
    m_grid = new listGrid(kGridName, gridTable(), client());
    auto* label4 = new QLabel(QStringLiteral("Description:"), client());
    label4->setObjectName(QStringLiteral("Label4"));
    m_txtDescr = new QPlainTextEdit(client());
    m_txtDescr->setObjectName(QStringLiteral("txtDescr"));
    m_txtDescr->setReadOnly(true);
    QPushButton* backButton = addButton(QStringLiteral("BackButton"), QStringLiteral("Back"));
    QPushButton* btnSubmit = addButton(QStringLiteral("btnSubmit"), QStringLiteral("Close"));

    // The user's choice of a cell, by the keys or the mouse; not the window's own moves while it fills.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!m_filling)
            showCarriedDataflows(row);
    });
    // A click on the cell that is already current emits no currentCellChanged, so clicks are
    // handled as well.
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row) { showCarriedDataflows(row); });
    connect(backButton, &QPushButton::clicked, this,
            [this] { guard::guarded(this, [this] { moveTo(m_design.backWindow); }); });
    connect(btnSubmit, &QPushButton::clicked, this, [this] { quit(); });
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { guard::guarded(this, [this] { help::showHelpTopic(m_design.helpTopic); }); });

    setControlRects(flowNamingLayout::designRects(kGridName, windowPlacement::minimumSizeFor(objectName())));
    // The viewport narrows when the vertical scroll bar comes, as well as when the window does.
    m_grid->viewport()->installEventFilter(this);
    setColumnWidths();
}

void flowNamingWindow::layOut() {
    // Before buildControls has made the grid there is nothing to place.
    if (!m_grid)
        return;
    const flowNamingLayout::Layout layout = flowNamingLayout::layOut(
        controlRects(), kGridName, windowPlacement::minimumSizeFor(objectName()), fromPixels(width()),
        fromPixels(height()), fromPixels(client()->width()), fromPixels(client()->height()));
    setControlRects(layout.rects);
}

// Both location columns get the same converted width, so they stay equal whatever the conversion
// to pixels rounds away.
void flowNamingWindow::setColumnWidths() {
    m_grid->setColumnWidth(2, twips::toPixels(m_grid, flowNamingLayout::kNameColumnWidth));
    const int viewportTwips = twips::fromPixels(m_grid, m_grid->viewport()->width());
    const int location = twips::toPixels(m_grid, flowNamingLayout::locationColumnWidth(viewportTwips));
    m_grid->setColumnWidth(3, location);
    m_grid->setColumnWidth(4, location);
}

// Only reacts to the resize and does not consume it; the base class decides what is returned.
bool flowNamingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (m_grid && watched == m_grid->viewport() && event->type() == QEvent::Resize)
        setColumnWidths();
    return viewpointWizardWindow::eventFilter(watched, event);
}

void flowNamingWindow::initForm() {
    hide();
    beginInitForm();
    // The waiting caption stays until the grid has been filled, and is replaced just before the
    // window is shown.
    setWindowTitle(kPleaseWait + m_design.caption);
    const qint64 viewpoint = m_design.currentViewpoint();
    // A failed visit has changed nothing: the flows of the last visit are still there to be shown.
    // Nothing to show of a Viewpoint that is not there: the wizard ends.
    Written written = Written::Failed;
    // Written starts as Failed, so an exception caught by the guard counts as a failed visit and
    // the stored flows are still shown below.
    guard::guarded(this, [&] {
        written = writeStep([&] { m_design.refresh(viewpoint); }, m_design.rebuildFailedMessage);
    });
    // Leaves before the description, the grid or the caption is touched, and without ending the
    // wizard a second time from here.
    if (written == Written::WindowClosed)
        return;
    const bool shown = guard::guarded(this, [&] {
        m_txtDescr->clear();
        fillDataflowGrid(viewpoint);
        setWindowTitle(m_design.caption);
        setColumnWidths();
        showPrepared();
        m_grid->setFocus();
    });
    if (!shown) {
        // No wizard without a window: the Viewpoint and database menus come back on.
        endOfWizard(kind());
        unload();
    }
}

// The rows are read before m_filling is set, so a database error during the reading leaves the
// flag off and the user's choices still work.
void flowNamingWindow::fillDataflowGrid(qint64 viewpoint) {
    QList<QStringList> rows;
    for (const flowNaming::NamedFlow& flow : flowNaming::namedFlows(m_design.flows, viewpoint))
        rows.append({QStringLiteral(" "), QString::number(flow.id), flow.pdName, flow.parent, flow.target});
    // Filling can move the current cell; the flag keeps such a move from fetching a description.
    m_filling = true;
    m_grid->fill(rows);
    m_filling = false;
}

void flowNamingWindow::showCarriedDataflows(int row) {
    // The row is -1 when the grid has no current cell, as when it is emptied.
    if (row < 0 || row >= m_grid->rowCount())
        return;
    guard::guarded(this, [&] {
        // The hidden text was written by QString::number, so it converts back to the same
        // identifier.
        const qint64 flow = m_grid->cell(row, 1).toLongLong();
        m_txtDescr->setPlainText(flowNaming::carriedDataflowsText(
            m_design.flows, flowNaming::carriedDataflowNames(m_design.flows, flow)));
    });
}

// Reads the mode from a shared variable, so it must be set before the window is asked to unload.
// The result is true in every mode: closing is never refused here.
bool flowNamingWindow::queryUnload() {
    if (sharedVars::exitMode == sharedVars::exitClosed || sharedVars::exitMode == sharedVars::exitQuit)
        endOfWizard(kind());
    return true;
}
