/*
 * Supplies the wording, layout and display action of the window that announces a saved report.
 * Opening the report goes through the launcher port, and a failure found before, at or after the
 * start is told in a message box.
 */
#include "reports/reportSaved.h"

#include "platform/ports.h"

namespace reportSaved {

const QString textNoProgram =
    QStringLiteral("No program to display the report is registered on this computer.");
const QString textNotStarted =
    QStringLiteral("The program registered to display the report could not be started.");
const QString textProgramFailed = QStringLiteral(
    "The program registered to display the report ended with an error, so the report may not be displayed.");

QString messageText(const QString& reportFileName) {
    return QStringLiteral("Report saved in:  ") + reportFileName;
}

void displayReport(const QString& reportFileName) {
    ports::LauncherPort& launcher = ports::launcher();
    if (!launcher.available()) {
        ports::message(textNoProgram, ports::Buttons::Ok, ports::Icon::Exclamation);
        return;
    }
    // The desktop tells only later whether it found a program and the program opened the file.
    const bool started = launcher.openAndWatch(reportFileName, [](ports::LaunchFailure failure) {
        // Runs after displayReport may have returned, so it captures nothing. Any failure other
        // than NoProgram gets the text about a program that failed.
        ports::message(failure == ports::LaunchFailure::NoProgram ? textNoProgram : textProgramFailed,
                       ports::Buttons::Ok, ports::Icon::Exclamation);
    });
    if (!started)
        ports::message(textNotStarted, ports::Buttons::Ok, ports::Icon::Exclamation);
}

QSize clientSize() {
    return {11250, 1710};
}

QPoint screenPosition() {
    return {2760, 3750};
}

controlRects::ControlRects controls() {
    // Both the message box (240 + 10815) and the OK button (9840 + 1215) end at 11055, inside the
    // client width of 11250; keep these in step when resizing.
    return {
        {QStringLiteral("MessageBox"), QRect(240, 240, 10815, 855)},
        {QStringLiteral("DisplayInExcel"), QRect(240, 1200, 1335, 375)},
        {QStringLiteral("OKButton"), QRect(9840, 1200, 1215, 375)},
    };
}

} // namespace reportSaved
