#pragma once

#include <QRect>

// The main window's and the splash window's layout rules, kept in twips as the program states them.
// A window converts the results once, where it applies them (platform/twips.h).
namespace mainWindowLayout {

// Height of the main window's status bar.
constexpr int statusBarHeight = 360;

// value * percent / 100, rounded to a whole twip with halves going to the even neighbour.
int percentOf(int value, int percent);

// The main window's restored place and size on a screen of the given size (all in twips): 85% of the
// screen's width and height, 6% of them from the left and top edges.
QRect restoredMainWindow(int screenWidth, int screenHeight);

} // namespace mainWindowLayout
