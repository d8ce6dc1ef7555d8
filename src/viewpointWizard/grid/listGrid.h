#pragma once

#include "viewpointWizard/grid/listGridTable.h"
#include "viewpointWizard/grid/releasedKey.h"

#include <QStringList>
#include <QTableWidget>

// The list grid of the Physical and Organisational wizard windows, configured by its column table:
// a header row, hidden columns that carry each row's identifiers, one current row. Keys act on their
// release while the grid has the focus: Enter asks for Modify, Delete for Delete, Insert for New; a
// double-click asks for Modify too. The window answers those requests.
class listGrid : public QTableWidget {
    Q_OBJECT
public:
    listGrid(const QString& objectName, listGridTable::Table table, QWidget* parent);

    const listGridTable::Table& table() const { return m_table; }

    // Clears the grid down to its header and adds one row per entry, the cells in column order.
    // With rows, the first becomes current with its visible cells selected; without, no row is.
    void fill(const QList<QStringList>& rows);
    // The text of a cell (the empty text outside the grid).
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);

    // The current row for an action, or -1 after the refusal was shown (exclamation icon).
    int rowFor(listGridTable::Action action) const;

    // The visible columns share the grid's width, given in twips, as the column table says.
    void setVisibleColumnWidths(int gridWidthTwips);

Q_SIGNALS:
    void modifyRequested();
    void deleteRequested();
    void newRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    listGridTable::Table m_table;
    releasedKey m_key;
};
