// "Report Saved": its controls, its text, Display In Excel through the launcher, and its showing
// after a report.
#include "reports/frmReportSaved.h"
#include "reports/reportSaved.h"
#include "reportsFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace reportsTest;

namespace {

// Checks the window that follows a saved report, first by itself and then as the dispatch opens
// it. By itself it is given ReportFileName and shown, and its controls are found by object name,
// clicked and compared, with ports.launcher and ports.messages recording what the clicks caused.
// ReportFileName is set before show in these tests. The last test installs the window into the
// dispatch, where it runs modally and holds up SaveTheReport until it is closed.
class ReportSavedWindow : public ReportsTest {
protected:
    // Looks a control up by both type and object name. A missing one fails the test but is still
    // returned as null, since EXPECT does not leave the function, so a caller that goes on to use
    // it should assert first.
    template <class T> T* control(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Sizes are given in twips, 1440 to the inch, and depend on the resolution of the window. At
    // 96 dots per inch 240 twips are 16 pixels and 11250 are 750.
    static int px(const QWidget& window, int twips) { return qRound(twips * window.logicalDpiX() / 1440.0); }
};

TEST_F(ReportSavedWindow, showsTheNameInItsBoxWithItsTwoButtonsInTheirPlaces) {
    frmReportSaved window;
    // The doubled slash must come out in the box just as it was given.
    window.ReportFileName = QStringLiteral("/data/reports//r.csv");
    window.show();
    EXPECT_EQ(window.objectName(), QStringLiteral("frmReportSaved"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Report Saved"));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.size(), QSize(px(window, 11250), px(window, 1710)));
    // On a desktop with several screens the primary one need not start at 0,0, so the expected
    // position is counted from its own corner.
    const QPoint screenOrigin = QGuiApplication::primaryScreen()->geometry().topLeft();
    EXPECT_EQ(window.pos(), screenOrigin + QPoint(px(window, 2760), px(window, 3750)));

    auto* box = control<QPlainTextEdit>(window, "MessageBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Report saved in:  /data/reports//r.csv"));
    // A long path stays on one line and is reached by the scroll bar, which is why the bar is
    // always there.
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box->geometry(), QRect(px(window, 240), px(window, 240), px(window, 10815), px(window, 855)));

    auto* display = control<QPushButton>(window, "DisplayInExcel");
    auto* ok = control<QPushButton>(window, "OKButton");
    // Both are checked at once before either is used below.
    ASSERT_TRUE(display && ok);
    EXPECT_EQ(display->text(), QStringLiteral("Display In Excel"));
    EXPECT_EQ(display->geometry(),
              QRect(px(window, 240), px(window, 1200), px(window, 1335), px(window, 375)));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(ok->geometry(), QRect(px(window, 9840), px(window, 1200), px(window, 1215), px(window, 375)));
}

TEST_F(ReportSavedWindow, displayInExcelOpensTheReportAndTheWindowStays) {
    frmReportSaved window;
    // A space and a "#" would be changed or cut off if the name were treated as a web address. The
    // launcher must receive it unchanged.
    window.ReportFileName = QStringLiteral("/data/my report #1.csv");
    window.show();
    auto* display = control<QPushButton>(window, "DisplayInExcel");
    ASSERT_NE(display, nullptr);
    display->click();
    // The second click shows that the button still works after the first and that the window did
    // not close.
    display->click();
    EXPECT_EQ(ports.launcher->opened, QStringList({QStringLiteral("/data/my report #1.csv"),
                                                   QStringLiteral("/data/my report #1.csv")}));
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ReportSavedWindow, withoutAProgramForTheReportAMessageSaysSo) {
    // With available false no program is found for the file. With available true and opens false a
    // program is there but does not start, which has a message of its own.
    struct Case {
        bool available;
        bool opens;
        QString text;
    };
    for (const Case& c :
         {Case{false, true, reportSaved::textNoProgram}, Case{true, false, reportSaved::textNotStarted}}) {
        // The same recorder serves both cases, so it is emptied for the count of one to hold in
        // the second.
        ports.messages->calls.clear();
        ports.launcher->isAvailable = c.available;
        ports.launcher->opens = c.opens;
        frmReportSaved window;
        window.ReportFileName = QStringLiteral("/data/r.csv");
        window.show();
        control<QPushButton>(window, "DisplayInExcel")->click();
        ASSERT_EQ(ports.messages->calls.size(), 1);
        EXPECT_EQ(ports.messages->calls.at(0).text, c.text);
        EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Exclamation);
        EXPECT_TRUE(window.isVisible());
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
    // From here on a saved report opens the real window, so the dispatch below blocks until
    // somebody closes it.
    frmReportSaved::install();
    const QString path = reportPath(QStringLiteral("r.csv"));
    ports.files->answer(path);
    QString shownText;
    bool wasModal = false;
    // Has to be set before the dispatch is called, because SaveTheReport does not return while the
    // window is open. The timer fires inside the window's own event loop, reads what is shown and
    // presses OK. Without it the test would wait for ever.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<frmReportSaved*>(QApplication::activeModalWidget());
        // Leaves only this function and not the test, as it runs inside the timer's call.
        ASSERT_NE(window, nullptr);
        wasModal = window->isModal();
        shownText = window->findChild<QPlainTextEdit*>(QStringLiteral("MessageBox"))->toPlainText();
        window->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    frmRep::SaveTheReport(QStringLiteral("FassSelectedDataflows"));
    // Reached only after the dispatch has returned, so the values filled in by the timer are there
    // to be read.
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(shownText, QStringLiteral("Report saved in:  ") + path);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
