#pragma once

// The program's main window for the window tests: the windows under test open in its client area.
#include "app/wiring.h"
#include "data/sharedVars.h"
#include "platform/busyCursor.h"
#include "shell/frmMain.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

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

// The visible child window of that name in the main window's client area, or nullptr (after the
// waiting events have run).
inline QMdiSubWindow* visibleWindow(frmMain& main, const QString& name) {
    flush();
    for (QMdiSubWindow* window : main.mdiArea()->subWindowList()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

// A control of a window by its objectName; a missing one fails the test.
template <class T> T* control(QWidget* window, const QString& name) {
    T* found = window ? window->findChild<T*>(name) : nullptr;
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Clicks a button of a window, which must be there and enabled.
inline void click(QWidget* window, const QString& name) {
    QPushButton* button = control<QPushButton>(window, name);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << name.toStdString();
    button->click();
}

// Tab and Shift+Tab in a multi-line box of a shown window move the focus on and back, as in any
// other box, and put no tab character into it.
inline void expectTabMovesOn(QPlainTextEdit* box) {
    ASSERT_NE(box, nullptr);
    QWidget* window = box->window();
    box->setPlainText(QStringLiteral("Two words"));
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        box->setFocus();
        ASSERT_EQ(window->focusWidget(), box);
        QTest::keyClick(box, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_NE(window->focusWidget(), box) << int(key);
        EXPECT_EQ(box->toPlainText(), QStringLiteral("Two words")) << int(key);
    }
}

} // namespace mainWindowHost
