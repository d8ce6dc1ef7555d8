#pragma once

#include <QList>
#include <QString>

// The list grid of the Physical and Organisational wizard windows, as a table: its columns (the
// hidden ones carry the row's identifiers, the others show its texts) and the refusals of Modify and
// Delete. A window names its own columns and messages; the grid (listGrid) does the rest.
namespace listGridTable {

struct Column {
    QString header;
    // A hidden column has width 0 and is never seen: it holds a blank or an identifier.
    bool hidden = false;
};

struct Table {
    QList<Column> columns;
    QString noRowToModify; // "No SubSystem to modify"
    QString noRowToDelete; // "No SubSystem to delete"
    QString invalidRow;    // "Invalid SubSystem selected"
};

enum class Action { Modify, Delete };

// The refusal of an action on the grid's current row, or the empty text when it may go on: the
// grid holds no row (only its header), or the header row is current (currentRow below 0).
QString refusal(const Table& table, Action action, int rowCount, int currentRow);

// Each visible column of a grid of that width takes (width - 100) / the number of visible columns,
// rounded half to even.
int visibleColumnWidth(const Table& table, int gridWidthTwips);

} // namespace listGridTable
