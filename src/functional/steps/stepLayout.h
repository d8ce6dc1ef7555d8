#pragma once

#include "platform/controlRects.h"
#include "functional/steps/stepTable.h"

#include <QRect>
#include <QSize>
#include <QString>

// The layout rule of the selection step window, in twips: the window hands in its sizes and the
// current places of its controls (by objectName) and gets the new places back. Pure arithmetic, so
// that it is tested without a window; the window converts to pixels once, when it applies them.
namespace functional {

using ControlRects = controlRects::ControlRects;

// The fixed sizes of the design, in twips.
namespace stepMetrics {
inline constexpr int buttonWidth = 1215;
inline constexpr int buttonHeight = 350;
inline constexpr int margin = 120;
inline constexpr int gap = 80;
inline constexpr int helpWidth = 375;
inline constexpr int labelLeft = 120;
} // namespace stepMetrics

struct StepLayoutInput {
    int innerWidth = 0;  // SW
    int innerHeight = 0; // SH
    int outerWidth = 0;  // W
    int outerHeight = 0; // H
    int widthThreshold = 11925;
    int heightThreshold = 7200;
    QString offeredName;   // treeUNs or lstOrig
    QString secondBoxName; // txtUserNeed, txtDirection, or empty
};

// The new places. Horizontal placement only when the outer width reaches its threshold, vertical
// only when the outer height reaches its own; otherwise that direction keeps the current places.
// Heights are the controls' current heights. Controls missing from `current` are left out.
ControlRects layOutStep(const StepLayoutInput& input, const ControlRects& current);

// The control names of a step's window and their design sizes (places before the first layout):
// label heights and widths come from the window, which measures its captions.
struct LabelSizes {
    QSize label1, label2, label3, label4;
};
ControlRects designRects(const StepDefinition& step, const LabelSizes& labels);

// The first layout of a step's window: the design places laid out for the given inner size.
ControlRects initialLayout(const StepDefinition& step, const LabelSizes& labels, QSize inner, QSize outer);

QString offeredControlName(const StepDefinition& step);
QString secondBoxControlName(const StepDefinition& step);

// Rounds half to even, as the twips arithmetic of the system does.
using controlRects::roundHalfEven;

} // namespace functional
