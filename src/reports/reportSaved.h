#pragma once

#include "platform/controlRects.h"

#include <QPoint>
#include <QSize>
#include <QString>

// What the "Report Saved" window says and does, and where its controls stand (twips).
namespace reportSaved {

// "Report saved in:  " and the name as the save dialog returned it.
QString messageText(const QString& reportFileName);

// Opens the report in the desktop's program for it, the path as one argument. When there is no
// such program, it does not start, or it ends with an error, a message says so (the last two
// later, when the desktop tells); nothing else changes.
void displayReport(const QString& reportFileName);

extern const QString textNoProgram;     // no program to open the report
extern const QString textNotStarted;    // the program did not start
extern const QString textProgramFailed; // the program ended with an error

// The client area, the window's place on the screen, and the controls by objectName.
QSize clientSize();
QPoint screenPosition();
controlRects::ControlRects controls();

} // namespace reportSaved
