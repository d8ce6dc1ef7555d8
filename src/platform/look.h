#pragma once

#include <QColor>
#include <QFont>

class QComboBox;
class QWidget;

// The program's look, in one place: its fonts and the colours that stand for the system colours.
namespace look {

// Arial at that size (Debian serves it through the metric-compatible Liberation fonts).
QFont arial(double points, bool bold = false);

// The system's active-border colour has no palette role: a fixed light grey stands for it.
inline const QColor activeBorderGrey(212, 208, 200);
inline const QColor navy(0, 0, 128);

// A drop-down list keeps its designed width, and its open list grows to show its longest entry
// whole. Call it once the entries are in.
void widenOpenList(QComboBox* box);

// Paints a window's client area in the tooltip background colour, with the tooltip text colour.
void useTooltipBackground(QWidget* client);

} // namespace look
