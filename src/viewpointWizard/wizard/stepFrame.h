#pragma once

#include "platform/controlRects.h"
#include "platform/windowPlacement.h"

#include <QString>

// What the layouts of the Physical and Organisational step windows share, in twips: the button size
// and the margin, the subtitle and the help button across the top, and the window's frame around its
// inner area.
namespace stepFrame {

inline constexpr int kButtonWidth = 1215;
inline constexpr int kButtonHeight = 350;
inline constexpr int kMargin = 120;
inline constexpr int kSubtitleHeight = 280;
inline constexpr int kHelpWidth = 600;
// The window's border and title bar around its inner area.
inline constexpr int kFrameWidth = 120;
inline constexpr int kFrameHeight = 420;

// The subtitle across the inner area at the minimum width, and the help button at its top.
inline void insertTitle(controlRects::ControlRects& rects, windowPlacement::FormSize minimum) {
    rects.insert(QStringLiteral("lblSubTitle"), QRect(0, 0, minimum.width - kFrameWidth, kSubtitleHeight));
    rects.insert(QStringLiteral("cmdHelp"), QRect(0, 0, kHelpWidth, kSubtitleHeight));
}

// Across: the subtitle takes the inner width, the help button its right end.
inline void layTitleAcross(controlRects::ControlRects& rects, int innerWidth) {
    rects[QStringLiteral("lblSubTitle")].setWidth(innerWidth);
    QRect& help = rects[QStringLiteral("cmdHelp")];
    help.moveLeft(innerWidth - help.width());
}

} // namespace stepFrame
