#pragma once

#include "platform/controlRects.h"
#include "platform/windowPlacement.h"

#include <QString>
#include <QStringList>

// The layout of the Modules steps' windows, in twips: the subtitle and the help button across the
// top; under them the tree's label (and the grid's, level with it), the tree of elements on the left
// and the grid beside it; the description label and box under both; the button column on the right,
// its top buttons level with the tree and 430 apart, its bottom buttons placed from the window's
// bottom, 430 apart.
namespace treeGridLayout {

struct Names {
    QString treeLabel;
    QString grid;
    // Empty when the grid has no label.
    QString gridLabel;
    QStringList topButtons;    // from the top: Modify, New, Delete
    QStringList bottomButtons; // from the top down, the last one lowest: Back, OK, Quit
};

struct Layout {
    controlRects::ControlRects rects;
    // Whether the layout ran across, so that the grid's columns share its new width.
    bool across = false;
};

// The names of the controls that every such window has.
inline const QString tree = QStringLiteral("treeUNs");
inline const QString descriptionLabel = QStringLiteral("Label4");
inline const QString description = QStringLiteral("txtDescr");

controlRects::ControlRects designRects(const Names& names, windowPlacement::FormSize minimum);

// While the outer width is at least the minimum width, with W = inner width - 1535: the tree 0.3 W
// wide, the grid from 0.3 W + 200 and W - 0.3 W wide, the description box W wide, the buttons from
// W + 200. While the outer height is at least the minimum height, with H = inner height - the heights
// of the subtitle, both labels and the description box - 520: the tree's label 120 below the
// subtitle, tree and grid 80 below it and H high, the description label 120 below them and the box
// 80 below that; the lowest bottom button at inner height - 470. Below a minimum nothing moves in
// that direction.
Layout layOut(const controlRects::ControlRects& current, const Names& names,
              windowPlacement::FormSize minimum, int outerWidth, int outerHeight, int innerWidth,
              int innerHeight);

} // namespace treeGridLayout
