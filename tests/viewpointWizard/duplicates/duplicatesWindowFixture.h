/*
 * Opens the main window over the sample database and lets a test work a Duplicates step as the
 * user would, by clicks and key strokes on controls found by object name. SetUp builds the data
 * first and the window on top of it; TearDown closes the window before the database. Messages are
 * recorded by the scripted ports, and expectMessages compares and empties that record, so each
 * call covers only what was shown since the one before.
 */
#pragma once

// The Duplicates fixture with the real main window and its wiring, and helpers that drive a
// Duplicates step window by the names of its controls.
#include "duplicatesFixture.h"
#include "mainWindowHost.h"
#include "platform/wizard.h"
#include "shell/frmMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <utility>

namespace duplicatesTest {

class DuplicatesWindowTest : public DuplicatesTest {
protected:
    void SetUp() override {
        DuplicatesTest::SetUp();
        // An ASSERT in the base SetUp leaves only that method; without this check the window would
        // open on unfinished data.
        if (HasFatalFailure())
            return;
        main = mainWindowHost::openAfterDatabaseOpen();
        // Starts with the menus off, so that menuOn can show a step turning them on again.
        main->setViewpointMenusEnabled(false);
    }

    void TearDown() override {
        for (const auto& [name, opener] : std::as_const(replaced))
            wizard::setOpener(name, opener);
        // main is null when SetUp stopped early. The window has to close while the database is
        // still open.
        if (main)
            mainWindowHost::closeAtSessionEnd(main);
        DuplicatesTest::TearDown();
    }

    // Puts a stand-in in place of a window that records that it was opened.
    void standIn(const QString& windowName) {
        // setOpener hands back the opener it displaces, which is kept for TearDown.
        replaced.append({windowName, wizard::setOpener(windowName, [this, windowName](const QString&) {
                             opened.append(windowName);
                         })});
    }

    // The visible child window of that name, or nullptr.
    QMdiSubWindow* window(const QString& name) {
        // Pending events are worked off first, so that a window opened or closed a moment ago is
        // seen in its settled state.
        mainWindowHost::flush();
        for (QMdiSubWindow* w : main->mdiArea()->subWindowList()) {
            if (w->objectName() == name && w->isVisible())
                return w;
        }
        return nullptr;
    }

    template <class T> static T* control(QWidget* w, const char* name) {
        T* found = w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value; callers may therefore get nullptr.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QListWidget* list(QWidget* w, const char* name) { return control<QListWidget>(w, name); }

    static QStringList texts(const QListWidget* list) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries.append(list->item(i)->text());
        return entries;
    }
    static QStringList selectedTexts(const QListWidget* list) {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->isSelected())
                entries.append(list->item(i)->text());
        }
        return entries;
    }
    static int rowOf(const QListWidget* list, const QString& text) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text() == text)
                return i;
        }
        return -1;
    }

    // Clicks the entry of that text, as the user does (with Ctrl or Shift held when given).
    static void clickEntry(QListWidget* list, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
        const int row = rowOf(list, text);
        ASSERT_GE(row, 0) << text.toStdString();
        // The click is aimed at a point of the viewport, so the entry has to be scrolled into view
        // first.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualItemRect(list->item(row)).center());
    }
    static void click(QWidget* w, const char* name) {
        QPushButton* button = control<QPushButton>(w, name);
        ASSERT_NE(button, nullptr);
        // click() does nothing on a disabled button, which would otherwise pass unnoticed here.
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }
    static void typeSuffix(QWidget* w, const QString& suffix) {
        QLineEdit* box = control<QLineEdit>(w, "NewSuffix");
        ASSERT_TRUE(box->isEnabled());
        // Selected so that the keys replace an earlier suffix instead of adding to it.
        box->selectAll();
        QTest::keyClicks(box, suffix);
    }
    // The left edge of a control, in pixels of its window.
    static int leftOf(QWidget* w, const char* name) {
        return w->findChild<QWidget*>(QString::fromLatin1(name))->x();
    }

    struct Expected {
        QString text;
        ports::Buttons buttons;
        ports::Icon icon;
        QString title;
    };
    // Every message since the last call, in order; the record is emptied.
    void expectMessages(const QList<Expected>& expected) {
        // Copied and emptied before the checks, so that a mismatch here does not spill into the
        // next call.
        const auto calls = ports.messages->calls;
        ports.messages->calls.clear();
        QStringList shown;
        for (const testsupport::RecordedMessage& call : calls)
            shown.append(call.text);
        ASSERT_EQ(calls.size(), expected.size()) << shown.join(u'|').toStdString();
        for (qsizetype i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls.at(i).text, expected.at(i).text) << i;
            EXPECT_EQ(calls.at(i).buttons, expected.at(i).buttons) << i;
            EXPECT_EQ(calls.at(i).icon, expected.at(i).icon) << i;
            EXPECT_EQ(calls.at(i).title, expected.at(i).title) << i;
        }
    }
    void expectNoMessage() { expectMessages({}); }

    bool menuOn(const char* name) { return main->menuItem(QString::fromLatin1(name))->isEnabled(); }

    std::unique_ptr<frmMain> main;
    QStringList opened;
    QList<std::pair<QString, wizard::Opener>> replaced;
};

} // namespace duplicatesTest
