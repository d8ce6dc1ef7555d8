#pragma once

// The program's main window for the window tests: the windows under test open in its client area.
#include "app/wiring.h"
#include "data/sharedVars.h"
#include "platform/busyCursor.h"
#include "shell/frmMain.h"

#include <QCoreApplication>

#include <memory>

namespace mainWindowHost {

// Runs the deferred deletions and the waiting events, as the event loop would between two clicks.
inline void flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The main window with its menus wired, shown at 1280 x 800 and as after a database open: the
// Viewpoint menus on, the report menus off.
inline std::unique_ptr<frmMain> openAfterDatabaseOpen() {
    auto main = std::make_unique<frmMain>();
    wireMenus(*main);
    main->resize(1280, 800);
    main->show();
    main->setViewpointMenusEnabled(true);
    main->setReportMenusEnabled(false, false, false);
    return main;
}

// The program's end: the windows close without a question or a save, then the main window goes and
// the cursor is restored.
inline void closeAtSessionEnd(std::unique_ptr<frmMain>& main) {
    sharedVars::exitMode = sharedVars::exitSessionEnd;
    main.reset();
    flush();
    busyCursor::restore();
}

} // namespace mainWindowHost
