// "Report Saved": its controls, its text, Display In Excel through the launcher, and its showing
// after a report.
#include "platform/look.h"
#include "platform/qtPorts.h"
#include "reports/frmReportSaved.h"
#include "reports/reportSaved.h"
#include "reportsFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace reportsTest;

namespace {

// Shares the lookup of controls by name and the conversion of sizes. Most tests build the window
// on the stack; the one on the dispatch lets a finished report open it.
class ReportSavedWindow : public ReportsTest {
protected:
    // Records a failure and returns null for a wrong name, as ASSERT cannot be used in a function
    // that returns a value.
    template <class T> T* control(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Turns twips into pixels at the window's own resolution, 1440 twips to the inch. At 96 dots
    // per inch, 240 twips are 16 pixels and 11250 are 750.
    static int px(const QWidget& window, int twips) { return qRound(twips * window.logicalDpiX() / 1440.0); }
};

TEST_F(ReportSavedWindow, showsTheNameInItsBoxWithItsTwoButtonsInTheirPlaces) {
    frmReportSaved window;
    // Set before show, as in the other tests. The doubled slash checks that the name is displayed
    // as given and not tidied.
    window.ReportFileName = QStringLiteral("/data/reports//r.csv");
    window.show();
    EXPECT_EQ(window.objectName(), QStringLiteral("frmReportSaved"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Report Saved"));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.size(), QSize(px(window, 11250), px(window, 1710)));
    // The place is counted from the primary screen's corner, which need not be 0,0 when there are
    // several screens.
    const QPoint screenOrigin = QGuiApplication::primaryScreen()->geometry().topLeft();
    EXPECT_EQ(window.pos(), screenOrigin + QPoint(px(window, 2760), px(window, 3750)));

    auto* box = control<QPlainTextEdit>(window, "MessageBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Report saved in:  /data/reports//r.csv"));
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->geometry(), QRect(px(window, 240), px(window, 240), px(window, 10815), px(window, 855)));

    auto* display = control<QPushButton>(window, "DisplayInExcel");
    auto* ok = control<QPushButton>(window, "OKButton");
    ASSERT_TRUE(display && ok);
    EXPECT_EQ(display->text(), QStringLiteral("Display In Excel"));
    EXPECT_EQ(display->geometry(),
              QRect(px(window, 240), px(window, 1200), px(window, 1335), px(window, 375)));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(ok->geometry(), QRect(px(window, 9840), px(window, 1200), px(window, 1215), px(window, 375)));
}

TEST_F(ReportSavedWindow, displayInExcelOpensTheReportAndTheWindowStays) {
    frmReportSaved window;
    // The space and the # must reach the launcher unchanged. In a URL the # would begin a fragment
    // and cut the name short.
    window.ReportFileName = QStringLiteral("/data/my report #1.csv");
    window.show();
    auto* display = control<QPushButton>(window, "DisplayInExcel");
    ASSERT_NE(display, nullptr);
    // Two clicks open the report twice: the button stays usable and the window does not close.
    display->click();
    display->click();
    EXPECT_EQ(ports.launcher->opened, QStringList({QStringLiteral("/data/my report #1.csv"),
                                                   QStringLiteral("/data/my report #1.csv")}));
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ReportSavedWindow, withoutAProgramForTheReportAMessageSaysSo) {
    // The launcher's state, the failure it reports afterwards if there is one, and the message
    // expected.
    struct Case {
        bool available;
        bool opens;
        // How the desktop tells, after the launch, that it came to nothing.
        std::optional<ports::LaunchFailure> later;
        QString text;
    };
    for (const Case& c :
         {Case{false, true, std::nullopt, reportSaved::textNoProgram},
          Case{true, false, std::nullopt, reportSaved::textNotStarted},
          Case{true, true, ports::LaunchFailure::NoProgram, reportSaved::textNoProgram},
          Case{true, true, ports::LaunchFailure::ProgramFailed, reportSaved::textProgramFailed}}) {
        SCOPED_TRACE(c.text.toStdString());
        // All four cases share one set of recording ports, so what the previous case left is
        // cleared first.
        ports.messages->calls.clear();
        ports.launcher->watched.clear();
        ports.launcher->isAvailable = c.available;
        ports.launcher->opens = c.opens;
        frmReportSaved window;
        window.ReportFileName = QStringLiteral("/data/r.csv");
        window.show();
        control<QPushButton>(window, "DisplayInExcel")->click();
        if (c.later) {
            // The launch looked successful, so nothing may be said yet. The test then calls the
            // stored callback itself, in place of the desktop.
            EXPECT_TRUE(ports.messages->calls.isEmpty());
            ASSERT_EQ(ports.launcher->watched.size(), 1);
            ports.launcher->watched.at(0)(*c.later);
        }
        ASSERT_EQ(ports.messages->calls.size(), 1);
        EXPECT_EQ(ports.messages->calls.at(0).text, c.text);
        EXPECT_EQ(ports.messages->calls.at(0).buttons, ports::Buttons::Ok);
        EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Exclamation);
        EXPECT_EQ(ports.messages->calls.at(0).title, ports::applicationTitle);
        EXPECT_TRUE(window.isVisible());
    }
}

TEST_F(ReportSavedWindow, theMessageCannotBeChangedAndEnterOrEscapeClosesTheWindow) {
    struct Case {
        bool boxClicked; // the focus in the message box, or where the window put it
        Qt::Key key;
    };
    for (const Case& c :
         {Case{false, Qt::Key_Return}, Case{false, Qt::Key_Enter}, Case{false, Qt::Key_Escape},
          Case{true, Qt::Key_Return}, Case{true, Qt::Key_Escape}}) {
        SCOPED_TRACE(std::to_string(int(c.key)) + (c.boxClicked ? " in the box" : ""));
        frmReportSaved window;
        window.ReportFileName = QStringLiteral("/data/r.csv");
        window.show();
        // Key events are sent to the focus widget, and there is none unless a window of the
        // program is active.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        auto* box = control<QPlainTextEdit>(window, "MessageBox");
        // The focus must start outside the message box, so that Enter or Escape works at once.
        EXPECT_NE(QApplication::focusWidget(), box);
        if (c.boxClicked) {
            // A text edit takes its clicks on the viewport, not on the widget that holds the
            // scroll bars.
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(QApplication::focusWidget(), box);
        }
        // Whichever widget has the focus, typed letters must not change the text.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
        EXPECT_EQ(box->toPlainText(), QStringLiteral("Report saved in:  /data/r.csv"));
        QTest::keyClick(QApplication::focusWidget(), c.key);
        // In the box too, Enter and Escape must reach the window and not be swallowed by the text
        // edit.
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(box->toPlainText(), QStringLiteral("Report saved in:  /data/r.csv"));
    }
}

TEST_F(ReportSavedWindow, takesTheProgramsLookInWhichTheButtonsCaptionsFit) {
    frmReportSaved window;
    window.show();
    for (const char* name : {"DisplayInExcel", "OKButton"}) {
        SCOPED_TRACE(name);
        auto* button = control<QPushButton>(window, name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->font().family(), look::arial(8.25).family());
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 8.25);
        QStyleOptionButton option;
        // The style works out the room for the caption from the button's state, size and font, so
        // the option is filled from the real button. The result leaves out the frame; a wider
        // caption would be cut off.
        option.initFrom(button);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), contents.width());
    }
}

TEST_F(ReportSavedWindow, showsAScrollBarOnlyForANameLongerThanTheBox) {
    // Twenty letters fit the box with room to spare, while 400 are far wider than it. As lines do
    // not wrap, only the horizontal bar may appear.
    for (const int length : {20, 400}) {
        SCOPED_TRACE(length);
        frmReportSaved window;
        window.ReportFileName = u'/' + QString(length, u'n') + QStringLiteral(".csv");
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The scroll bars are settled during layout, so pending events are handled before they are
        // looked at.
        QApplication::processEvents();
        auto* box = control<QPlainTextEdit>(window, "MessageBox");
        EXPECT_EQ(box->horizontalScrollBar()->isVisible(), length > 20);
        EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    }
}

TEST_F(ReportSavedWindow, okClosesTheWindow) {
    frmReportSaved window;
    window.show();
    control<QPushButton>(window, "OKButton")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(ReportSavedWindow, isShownModallyAfterASavedReportAndTheDispatchEndsWhenItCloses) {
    addDataflows();
    // From here a saved report opens the real window instead of only being noted in savedShown.
    frmReportSaved::install();
    const QString path = reportPath(QStringLiteral("r.csv"));
    ports.files->answer(path);
    QString shownText;
    bool wasModal = false;
    // Queued before the dispatch, because SaveTheReport does not return while the modal window is
    // open. The timer fires inside that window's event loop, reads it and clicks OK, which lets
    // the call below end.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<frmReportSaved*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        wasModal = window->isModal();
        shownText = window->findChild<QPlainTextEdit*>(QStringLiteral("MessageBox"))->toPlainText();
        window->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    frmRep::SaveTheReport(QStringLiteral("FassSelectedDataflows"));
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(shownText, QStringLiteral("Report saved in:  ") + path);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The desktop's own launcher, with a stand-in for its opener that writes down what it was given and
// ends with the status of the case.
class DesktopLauncherTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));
    }
    void TearDown() override {
        qputenv("PATH", path);
        ReportsTest::TearDown();
    }
    void opener(int status) {
        QFile script(QDir(bin.path()).filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script needs nothing from PATH: the shell is named in full and printf is usually
        // built into it. Both values go in through one arg call, so a percent sign in the path is
        // not taken for a placeholder.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                         .arg(given(), QString::number(status))
                         .toUtf8());
        // Closed before it is run, as Linux refuses to execute a file that is still open for
        // writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString given() const { return QDir(bin.path()).filePath(QStringLiteral("given")); }

    QTemporaryDir bin;
    QByteArray path;
};

TEST_F(DesktopLauncherTest, tellsLaterWhenItsOpenerFindsNoProgramOrEndsWithAnError) {
    struct Case {
        int status;
        std::optional<ports::LaunchFailure> failure;
    };
    const QString report = reportPath(QStringLiteral("my report #1.csv"));
    // Status 0 tells nothing, 3 means that no program was found, and any other tried here, 4 and
    // 1, counts as a failed program.
    for (const Case& c :
         {Case{0, std::nullopt}, Case{3, ports::LaunchFailure::NoProgram},
          Case{4, ports::LaunchFailure::ProgramFailed}, Case{1, ports::LaunchFailure::ProgramFailed}}) {
        SCOPED_TRACE(c.status);
        // Otherwise the file from the previous case would end the wait below before this opener
        // has run.
        QFile::remove(given());
        opener(c.status);
        qtPorts::DesktopLauncher launcher;
        EXPECT_TRUE(launcher.available());
        std::optional<ports::LaunchFailure> told;
        bool ended = false;
        ASSERT_TRUE(launcher.openAndWatch(report, [&](ports::LaunchFailure failure) { told = failure; }));
        // The opener has run once it wrote down its argument; its end reaches the event loop soon after.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(given()).size() > 0; }, 5000));
        // A failure ends the wait as soon as it is told, within five seconds. For status 0 nothing
        // should come, so the whole 300 ms pass and the wait returns false.
        ended = QTest::qWaitFor([&] { return told.has_value(); }, c.failure ? 5000 : 300);
        EXPECT_EQ(ended, c.failure.has_value());
        EXPECT_EQ(told, c.failure);
        // The name arrived as a single argument, with its space and # intact.
        EXPECT_EQ(QString::fromUtf8(fileBytes(given())), report);
    }
}

TEST_F(DesktopLauncherTest, withoutAnOpenerNothingStarts) {
    // opener() is not called in this test, so the folder on PATH is empty and there is nothing to
    // start.
    qtPorts::DesktopLauncher launcher;
    EXPECT_FALSE(launcher.available());
    bool told = false;
    EXPECT_FALSE(launcher.openAndWatch(reportPath(QStringLiteral("r.csv")),
                                       [&](ports::LaunchFailure) { told = true; }));
    // Gives a late callback its chance to run. The false result has already told the caller, and a
    // callback on top would report the same failure twice.
    QApplication::processEvents();
    EXPECT_FALSE(told);
}

} // namespace
