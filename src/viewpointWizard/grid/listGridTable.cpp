/*
 * Decides whether Modify or Delete may go ahead on a grid row, and how wide each visible column
 * is, from plain values without touching a widget.
 */
#include "viewpointWizard/grid/listGridTable.h"

#include "platform/controlRects.h"

#include <algorithm>

namespace listGridTable {

QString refusal(const Table& table, Action action, int rowCount, int currentRow) {
    if (rowCount <= 0)
        return action == Action::Modify ? table.noRowToModify : table.noRowToDelete;
    if (currentRow < 0 || currentRow >= rowCount)
        return table.invalidRow;
    return {};
}

int visibleColumnWidth(const Table& table, int gridWidthTwips) {
    const auto visible = std::count_if(table.columns.cbegin(), table.columns.cend(),
                                       [](const Column& column) { return !column.hidden; });
    if (visible == 0)
        return 0;
    // 1105 twips over two visible columns give 502.5, rounded to 502; a grid narrower than 100
    // twips gives 0, not a negative width.
    return std::max(0, controlRects::roundHalfEven(double(gridWidthTwips - 100) / double(visible)));
}

} // namespace listGridTable
