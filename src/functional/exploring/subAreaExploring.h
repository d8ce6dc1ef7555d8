#pragma once

#include "platform/controlRects.h"

#include <QString>
#include <QStringList>

// What the Sub-area exploring window shows and how it lays itself out, without a window.
namespace subAreaExploring {

// "Exploring Sub-Area ", the identifier, a blank, the Sub-area's name in double quotes and a blank.
QString subtitle(const QString& idSubArea);

// The Functions of the Sub-area that serve none of the User Needs chosen in the Viewpoint (stored
// query qryUnAssociatedFunctions), each identifier trimmed; rows without an identifier are left out.
QStringList unassociatedFunctions(const QString& architectureSubsetID, const QString& idSubArea);

// Where each Function goes as the window opens: one already handed over to the Functions step
// (handedOverKeys, compared without case as keys are) is left out; one that the Functions step
// holds as chosen through this window (selectedFunctions, compared exactly) goes to the chosen
// list; every other one to the offered list.
struct Sides {
    QStringList offered;
    QStringList chosen;
};
Sides distribute(const QStringList& functionIDs, const QStringList& handedOverKeys,
                 const QStringList& selectedFunctions);

// A Function's name and description joined by " - " (the empty text when there is no such Function).
QString functionDescription(const QString& functionID);

// The message of the "?" button.
QString textNoHelp();

// Layout, in twips. The design size of the window and the places of its controls by objectName.
using ControlRects = controlRects::ControlRects;
inline constexpr int designWidth = 7005;
inline constexpr int designHeight = 7680;
// The client area at the design size, inside a window border and caption.
inline constexpr int designInnerWidth = 6885;
inline constexpr int designInnerHeight = 7290;
inline constexpr int buttonWidth = 1215;
inline constexpr int buttonHeight = 350;

// The places at the design size, for the given inner size of the window.
ControlRects designRects(int innerWidth, int innerHeight);
// The resize rule: horizontal places when the outer width is at least the design width, vertical
// ones when the outer height is at least the design height; below, that direction keeps `current`.
// Beside the lists, boxes and buttons, the subtitle follows the width and "?" the right edge.
ControlRects layOut(const ControlRects& current, int outerWidth, int outerHeight, int innerWidth,
                    int innerHeight);

} // namespace subAreaExploring
