// The splash window in its start-up and About forms, and the ShowSplash value that it writes.
#include "shellTestSupport.h"

#include "shell/frmMain.h"
#include "data/help.h"
#include "shell/splashLayout.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using namespace shelltest;

namespace {

// Holds no window of its own: the tests reach the one splash through frmSplash, and the helpers
// choose its form before showing it.
class Splash : public ShellTest {
protected:
    // Finds a control by type and objectName. Null means that no splash exists, or that it has no
    // such child.
    template <typename T> T* control(const char* name) const {
        frmSplash* splash = frmSplash::existing();
        if (!splash)
            return nullptr;
        return splash->findChild<T*>(QString::fromUtf8(name));
    }
    frmSplash* showStartUpForm() const {
        frmSplash* splash = frmSplash::instance();
        // Set before showForm(), which shows the start-up form for true and the About form for
        // false.
        splash->Splash = true;
        splash->showForm();
        return splash;
    }
    frmSplash* showAboutForm() const {
        frmSplash* splash = frmSplash::instance();
        splash->Splash = false;
        splash->showForm();
        return splash;
    }
    // No event loop runs in these tests, so objects waiting after deleteLater() would stay; this
    // carries out their deletion at once.
    void closeWindows() const { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(Splash, theStartUpFormHasItsControlsAndTexts) {
    frmSplash* splash = showStartUpForm();

    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->parentWidget(), nullptr);
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // A pixel is 1440 / 96 = 15 twips, so 5850 / 15 = 390 and 7410 / 15 = 494.
    EXPECT_EQ(splash->size(), QSize(390, 494)); // 5850 by 7410 twips at 96 dpi
    EXPECT_EQ(splash->palette().color(QPalette::Window), QColor(192, 255, 255));

    auto* product = control<QLabel>("lblProductName");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->text(), QStringLiteral("TAVIK Selection Tool"));
    EXPECT_EQ(product->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(product->font().pointSize(), 18);
    EXPECT_TRUE(product->font().bold());
    EXPECT_EQ(product->palette().color(QPalette::WindowText), QColor(Qt::red));
    auto* version = control<QLabel>("lblVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("Version 3.0.0"));
    EXPECT_EQ(version->font().pointSize(), 12);
    EXPECT_TRUE(version->font().bold());

    ASSERT_NE(control<QLabel>("Picture1"), nullptr);
    ASSERT_NE(control<QLabel>("Image1"), nullptr);
    // The image is a child of the picture box, so its position counts from the box's corner and
    // not from the window's.
    EXPECT_EQ(control<QLabel>("Image1")->parentWidget(), control<QLabel>("Picture1"));
    EXPECT_EQ(control<QLabel>("Image1")->pixmap().size(), QSize(32, 32));
    auto* funded = control<QLabel>("FundedLab");
    ASSERT_NE(funded, nullptr);
    EXPECT_TRUE(funded->wordWrap());
    EXPECT_FALSE(funded->text().isEmpty());
    EXPECT_EQ(control<QLabel>("InfoLab")->text(),
              QStringLiteral("Further information about the TAVIK Architecture can be found at:"));
    auto* url = control<QLabel>("URL");
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(url->text(), frmSplash::makerAddress());
    EXPECT_TRUE(url->text().endsWith(QStringLiteral("/index.html")));
    EXPECT_TRUE(url->font().underline());
    EXPECT_EQ(url->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // BitmapCursor is the shape of a cursor made from a picture instead of one of the stock
    // shapes.
    EXPECT_EQ(url->cursor().shape(), Qt::BitmapCursor);

    auto* disclaimer = control<QTextEdit>("Disclaimer");
    ASSERT_NE(disclaimer, nullptr);
    EXPECT_TRUE(disclaimer->isReadOnly());
    EXPECT_EQ(disclaimer->toPlainText(),
              QStringLiteral("Disclaimer: Users of the TAVIK Selection Tool are "
                             "responsible for the use they make of the information "
                             "provided by the tool."));
    QTextCursor cursor(disclaimer->document());
    // charFormat() describes the character before the cursor, so position 1 reads the format of
    // the D.
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    // The bold heading has 12 characters, so position 13 reads the U of Users, the first character
    // after it.
    cursor.setPosition(QStringLiteral("Disclaimer: ").size() + 1);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);

    auto* dontShow = control<QCheckBox>("DontShow");
    ASSERT_NE(dontShow, nullptr);
    EXPECT_TRUE(dontShow->isVisible());
    EXPECT_FALSE(dontShow->isChecked());
    EXPECT_EQ(dontShow->text(),
              QStringLiteral("Do not show this message again (it is available from \"Help/About\")"));
    EXPECT_EQ(control<QPushButton>("StartButton")->text(), QStringLiteral("Start"));
}

// Runs the form twice, since the box decides what Start writes: 0 when ticked, 1 when not.
TEST_F(Splash, startWithTheBoxTickedWritesZeroAndUntickedWritesOne) {
    showStartUpForm();
    control<QCheckBox>("DontShow")->setChecked(true);
    control<QPushButton>("StartButton")->click();
    // The click alone must make the splash unreachable, before any pending deletion has been
    // carried out.
    EXPECT_EQ(frmSplash::existing(), nullptr);
    EXPECT_EQ(showSplash(), QStringLiteral("0"));
    // Clears away the first window, so that the second round does not meet remains of it.
    closeWindows();

    showStartUpForm();
    EXPECT_FALSE(control<QCheckBox>("DontShow")->isChecked()); // a fresh window
    control<QPushButton>("StartButton")->click();
    EXPECT_EQ(showSplash(), QStringLiteral("1"));
}

// Closing the About form stores 1 over an earlier 0, so a look at About undoes the choice not to
// see the message again.
TEST_F(Splash, theAboutFormHasACloseButtonNoBoxAndWritesOneEvenAfterZero) {
    setShowSplash(QStringLiteral("0"));
    showAboutForm();
    EXPECT_EQ(control<QPushButton>("StartButton")->text(), QStringLiteral("Close"));
    EXPECT_FALSE(control<QCheckBox>("DontShow")->isVisible());
    control<QPushButton>("StartButton")->click();
    EXPECT_EQ(showSplash(), QStringLiteral("1"));
}

// About must not turn an open start-up splash into the About form: the same window stays, with its
// Start button and its box.
TEST_F(Splash, aboutWhileTheStartUpSplashIsOpenBringsThatSameWindowForward) {
    frmMain window;
    frmSplash* startUp = showStartUpForm();
    window.menuItem(QStringLiteral("menuAbout"))->trigger();
    EXPECT_EQ(frmSplash::existing(), startUp);
    EXPECT_EQ(control<QPushButton>("StartButton")->text(), QStringLiteral("Start"));
    EXPECT_TRUE(control<QCheckBox>("DontShow")->isVisible());
}

// The first click goes through the launcher port. The second finds it unavailable and must end in
// a message.
TEST_F(Splash, clickingTheAddressOpensItInTheWebBrowser) {
    showAboutForm();
    QTest::mouseClick(control<QLabel>("URL"), Qt::LeftButton);
    EXPECT_EQ(ports.launcher->opened, QStringList{frmSplash::makerAddress()});
    EXPECT_TRUE(ports.messages->calls.isEmpty());

    ports.launcher->isAvailable = false;
    QTest::mouseClick(control<QLabel>("URL"), Qt::LeftButton);
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls[0].text, QStringLiteral("Failed to open the web browser"));
    EXPECT_EQ(ports.messages->calls[0].icon, ports::Icon::Exclamation);
    EXPECT_EQ(ports.messages->calls[0].title, QStringLiteral("TAVIK Selection Tool"));
    // Still the one address from the first click; the failed attempt is not noted as opened.
    EXPECT_EQ(ports.launcher->opened.size(), 1);
}

// Works on the layout rectangles alone and needs no window. Image1 is missing from the names
// because it lies inside Picture1 by design and is checked separately.
TEST(SplashLayout, everyControlLiesInsideTheWindowAndNoneOverlapsAnother) {
    const char* names[] = {"Picture1", "lblProductName", "lblVersion", "FundedLab",  "InfoLab",
                           "URL",      "Disclaimer",     "DontShow",   "StartButton"};
    const QRect window(0, 0, splashLayout::windowWidth, splashLayout::windowHeight);
    for (const char* a : names) {
        const QRect rectA = splashLayout::control(QString::fromUtf8(a));
        // An unknown name gives an empty rectangle, which would overlap nothing, so a misspelt
        // name has to be caught here.
        EXPECT_FALSE(rectA.isEmpty()) << a;
        EXPECT_TRUE(window.contains(rectA)) << a;
        for (const char* b : names) {
            // Compares pointers, which is enough to skip a control against itself, as both loops
            // walk the same array. Two controls may touch: intersects() needs a shared pixel.
            if (a != b) {
                EXPECT_FALSE(rectA.intersects(splashLayout::control(QString::fromUtf8(b))))
                    << a << " and " << b;
            }
        }
    }
    const QRect picture = splashLayout::control(QStringLiteral("Picture1"));
    // Image1 is placed relative to Picture1, so the box is moved to the origin before the two are
    // compared.
    EXPECT_TRUE(
        QRect(QPoint(0, 0), picture.size()).contains(splashLayout::control(QStringLiteral("Image1"))));
    EXPECT_TRUE(splashLayout::control(QStringLiteral("Nothing")).isEmpty());
}

} // namespace
