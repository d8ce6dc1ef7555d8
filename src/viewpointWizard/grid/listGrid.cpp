#include "viewpointWizard/grid/listGrid.h"

#include "platform/ports.h"
#include "platform/windowTwips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The keys that the grid answers on their release, whatever Shift, Ctrl or Alt is held.
bool isActionKey(int key) {
    return isEnter(key) || key == Qt::Key_Delete || key == Qt::Key_Insert;
}

} // namespace

listGrid::listGrid(const QString& objectName, listGridTable::Table table, QWidget* parent)
    : QTableWidget(parent), m_table(std::move(table)) {
    setObjectName(objectName);
    setColumnCount(int(m_table.columns.size()));
    QStringList headers;
    for (const listGridTable::Column& column : std::as_const(m_table.columns))
        headers.append(column.header);
    setHorizontalHeaderLabels(headers);
    for (int c = 0; c < columnCount(); ++c)
        setColumnHidden(c, m_table.columns.at(c).hidden);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setVisible(false);
    // Rows one line high, and the last column takes what the scroll bar leaves, so that nothing is
    // cut off at the right.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
}

void listGrid::fill(const QList<QStringList>& rows) {
    clearContents();
    setRowCount(0);
    setRowCount(int(rows.size()));
    const int columns = columnCount();
    for (int r = 0; r < int(rows.size()); ++r) {
        const QStringList& cells = rows.at(r);
        for (int c = 0; c < columns; ++c)
            setItem(r, c, new QTableWidgetItem(cells.value(c)));
    }
    if (rows.isEmpty()) {
        setCurrentItem(nullptr);
        clearSelection();
        return;
    }
    int firstVisible = 0;
    while (firstVisible < columns - 1 && isColumnHidden(firstVisible))
        ++firstVisible;
    // Selects the row's visible cells too (rows are selected whole). selectRow would pick its column
    // from the header's geometry, which a grid not yet shown does not have.
    setCurrentCell(0, firstVisible);
}

QString listGrid::cell(int row, int column) const {
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void listGrid::setCell(int row, int column, const QString& text) {
    if (QTableWidgetItem* it = item(row, column))
        it->setText(text);
}

int listGrid::rowFor(listGridTable::Action action) const {
    const int row = currentRow();
    const QString refusal = listGridTable::refusal(m_table, action, rowCount(), row);
    if (!refusal.isEmpty()) {
        ports::message(refusal, ports::Buttons::Ok, ports::Icon::Exclamation);
        return -1;
    }
    return row;
}

void listGrid::setVisibleColumnWidths(int gridWidthTwips) {
    const int width = twips::toPixels(this, listGridTable::visibleColumnWidth(m_table, gridWidthTwips));
    for (int c = 0; c < columnCount(); ++c) {
        if (!m_table.columns.at(c).hidden)
            setColumnWidth(c, width);
    }
}

void listGrid::keyPressEvent(QKeyEvent* event) {
    // Answered on release; the press must not move the current row or start anything else.
    if (isActionKey(event->key())) {
        m_key.pressed(event);
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void listGrid::keyReleaseEvent(QKeyEvent* event) {
    // Only a key that went down here: the release of a key pressed in a dialog or message box that
    // has just closed is not the grid's.
    if (!isActionKey(event->key()) || !m_key.released(event)) {
        QTableWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (isEnter(event->key()))
        Q_EMIT modifyRequested();
    else if (event->key() == Qt::Key_Delete)
        Q_EMIT deleteRequested();
    else
        Q_EMIT newRequested();
}

void listGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT modifyRequested();
}
