#pragma once

#include "viewpointWizard/allocation/allocationStep.h"

#include <QTableWidget>

// An allocation grid: one row per (element, location) pair and per element without one, the
// element's identifier in the first column (which acts as the grid's fixed column) and its location
// in the second; a third, hidden column where the step has one. Each row carries the element's and
// the location's identifiers. The copy, cut, paste, Delete and Enter keys are reported on their
// release, as the modifiers held at their press make them; the window gives them their effect.
class allocationGrid : public QTableWidget {
    Q_OBJECT
public:
    struct Columns {
        QString idHeader;       // "Function ID", "Data Store ID"
        QString locationHeader; // "Subsystem", "Organisation"
        bool hiddenThirdColumn = false;
    };

    allocationGrid(const QString& objectName, const Columns& columns, QWidget* parent);

    // Clears the grid down to its header and adds the rows; no row is current afterwards.
    void fill(const QList<allocation::ElementRow>& rows);
    QString elementId(int row) const;
    allocation::Cell cellAt(int row) const;
    // The row as the grid holds it: the element's identifiers, its cell and its group.
    allocation::ElementRow rowAt(int row) const;
    void setCellAt(int row, const allocation::Cell& cell);
    // Removes the other rows that show the same element of the same group with the same location as
    // the row: a fill shows each pair once. The row stays current where it was.
    void removeRowsLike(int row);
    QList<allocation::Cell> cells() const;

    // The element column takes this width, in twips; the location column takes the same or, where a
    // scroll bar shows, what is left beside it.
    void setColumnWidthsTwips(int widthTwips);
    // The current cell of a row becomes its location cell, or the hidden column (no visible cell is
    // then marked).
    void markLocationCell(int row);
    void markHiddenColumn(int row);

Q_SIGNALS:
    void keyReleased(allocation::Key key);
    void focused();
    // A double-click on a row.
    void rowDoubleClicked(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_hiddenThirdColumn = false;
    // The key now down, as its press made it.
    int m_pressedKey = 0;
    allocation::Key m_pressed = allocation::Key::None;
};
