#include "viewpointWizard/allocation/allocationGrid.h"

#include "platform/windowTwips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int IdRole = Qt::UserRole;
constexpr int GroupRole = Qt::UserRole + 1;

enum Column { ElementColumn = 0, LocationColumn = 1, HiddenColumn = 2 };

} // namespace

allocationGrid::allocationGrid(const QString& objectName, const Columns& columns, QWidget* parent)
    : QTableWidget(parent), m_hiddenThirdColumn(columns.hiddenThirdColumn) {
    setObjectName(objectName);
    setColumnCount(columns.hiddenThirdColumn ? 3 : 2);
    QStringList headers{columns.idHeader, columns.locationHeader};
    if (columns.hiddenThirdColumn) {
        headers.append(QString());
        setColumnHidden(HiddenColumn, true);
    }
    setHorizontalHeaderLabels(headers);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setVisible(false);
    // Rows one line high, and the location column takes what the scroll bar leaves, so that nothing
    // is cut off at the right.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(LocationColumn, QHeaderView::Stretch);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
}

void allocationGrid::fill(const QList<allocation::ElementRow>& rows) {
    clearContents();
    setRowCount(0);
    setRowCount(int(rows.size()));
    const QBrush fixed = palette().button();
    for (int r = 0; r < int(rows.size()); ++r) {
        const allocation::ElementRow& row = rows.at(r);
        auto* element = new QTableWidgetItem(row.shownId);
        element->setData(IdRole, row.elementId);
        element->setData(GroupRole, row.group);
        // The grid's fixed column: shown like a header, never selected.
        element->setFlags(Qt::ItemIsEnabled);
        element->setBackground(fixed);
        setItem(r, ElementColumn, element);
        auto* location = new QTableWidgetItem(row.cell.label);
        location->setData(IdRole, row.cell.locationId);
        setItem(r, LocationColumn, location);
        if (m_hiddenThirdColumn)
            setItem(r, HiddenColumn, new QTableWidgetItem());
    }
    setCurrentItem(nullptr);
    clearSelection();
}

QString allocationGrid::elementId(int row) const {
    const QTableWidgetItem* it = item(row, ElementColumn);
    return it ? it->data(IdRole).toString() : QString();
}

allocation::Cell allocationGrid::cellAt(int row) const {
    const QTableWidgetItem* it = item(row, LocationColumn);
    if (!it)
        return {};
    return {it->data(IdRole).toString(), it->text()};
}

allocation::ElementRow allocationGrid::rowAt(int row) const {
    allocation::ElementRow element;
    if (const QTableWidgetItem* it = item(row, ElementColumn)) {
        element.elementId = it->data(IdRole).toString();
        element.shownId = it->text();
        element.group = it->data(GroupRole).toString();
    }
    element.cell = cellAt(row);
    return element;
}

void allocationGrid::setCellAt(int row, const allocation::Cell& cell) {
    if (QTableWidgetItem* it = item(row, LocationColumn)) {
        it->setText(cell.label);
        it->setData(IdRole, cell.locationId);
    }
}

void allocationGrid::removeRowsLike(int row) {
    const allocation::ElementRow kept = rowAt(row);
    // An element's rows stand together (the grid is filled in the elements' order), so only the rows
    // beside it can repeat its pair: a paste into a grid of thousands of rows looks at a few.
    int first = row;
    while (first > 0 && elementId(first - 1) == kept.elementId)
        --first;
    int last = row;
    while (last + 1 < rowCount() && elementId(last + 1) == kept.elementId)
        ++last;
    // From the bottom, so that the rows still to be looked at keep their numbers.
    for (int r = last; r >= first; --r) {
        if (r == row)
            continue;
        const allocation::ElementRow other = rowAt(r);
        if (other.elementId == kept.elementId && other.group == kept.group &&
            other.cell.locationId == kept.cell.locationId)
            removeRow(r);
    }
}

QList<allocation::Cell> allocationGrid::cells() const {
    QList<allocation::Cell> all;
    all.reserve(rowCount());
    for (int r = 0; r < rowCount(); ++r)
        all.append(cellAt(r));
    return all;
}

void allocationGrid::setColumnWidthsTwips(int widthTwips) {
    const int width = twips::toPixels(this, std::max(0, widthTwips));
    setColumnWidth(ElementColumn, width);
}

void allocationGrid::markLocationCell(int row) {
    if (row >= 0 && row < rowCount())
        setCurrentCell(row, LocationColumn);
}

void allocationGrid::markHiddenColumn(int row) {
    if (row < 0 || row >= rowCount())
        return;
    if (m_hiddenThirdColumn)
        setCurrentCell(row, HiddenColumn);
    else
        clearSelection();
}

void allocationGrid::keyPressEvent(QKeyEvent* event) {
    // The key is answered on its release, as the modifiers held when it went down make it: Ctrl may
    // come up before the letter does.
    const allocation::Key key = allocation::keyFor(event->key(), event->modifiers());
    if (key == allocation::Key::None) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) {
        m_pressedKey = event->key();
        m_pressed = key;
    }
    // The press does nothing else (no copy to the clipboard, no move).
    event->accept();
}

void allocationGrid::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat() || m_pressed == allocation::Key::None || event->key() != m_pressedKey) {
        QTableWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    const allocation::Key key = m_pressed;
    m_pressed = allocation::Key::None;
    m_pressedKey = 0;
    Q_EMIT keyReleased(key);
}

void allocationGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    Q_EMIT focused();
}

void allocationGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableWidget::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid())
        Q_EMIT rowDoubleClicked(index.row());
}
