// The export window in the main window, opened through its initForm and driven by its controls'
// names: its look, a completed export that closes it, a refused one that keeps it open with the
// typed name, and Cancel.
#include "reports/export/frmExport.h"

#include "exportFixture.h"
#include "mainWindowHost.h"
#include "platform/windowTwips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using exportTest::rowsOf;

// Adds a real main window to the export fixture, since the export window lives in its MDI area.
// The main window is opened after the database and its shared variables are ready, and closed
// before the base class takes its turn.
class ExportWindowTest : public exportTest::ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        main = mainWindowHost::openAfterDatabaseOpen();
    }

    void TearDown() override {
        mainWindowHost::closeAtSessionEnd(main);
        ExportTest::TearDown();
    }

    // Tests keep the result in a QPointer, because closing may delete the window and a plain
    // pointer would then dangle.
    static frmExport* openWindow() {
        frmExport* window = frmExport::instance();
        window->initForm();
        return window;
    }
    // Uses EXPECT because ASSERT needs a function that returns void. A wrong name or a null window
    // is recorded as a failure and gives null back.
    template <class T> static T* control(QWidget* window, const char* name) {
        T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Goes through key events, as a user's typing does, after clearing whatever an earlier step
    // left in the box.
    static void type(QWidget* window, const QString& text) {
        QLineEdit* box = control<QLineEdit>(window, "txtNomeFile");
        box->clear();
        QTest::keyClicks(box, text);
    }
    static void click(QWidget* window, const char* button) {
        QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
        mainWindowHost::flush();
    }
    // An item that is not found counts as disabled, so the list has seven entries in a fixed order
    // and two listings can be compared whole.
    QList<bool> menuStates() const {
        QList<bool> states;
        for (const char* name : {"menuFunc", "menuPhys", "menuOrg", "menuDbLocat", "menuToolsFunctSR",
                                 "menuToolsPhysSRep", "menuToolsOrgRep"}) {
            const QAction* item = main->menuItem(QString::fromLatin1(name));
            states.append(item && item->isEnabled());
        }
        return states;
    }
    // The full name of the copy. The OK test types it without the extension and still expects the
    // file here.
    QString target() const { return QDir(output.path()).filePath(QStringLiteral("reduced.sqlite")); }

    std::unique_ptr<frmMain> main;
};

} // namespace

TEST_F(ExportWindowTest, InitFormShowsTheFixedWindowWithAnEmptyNameAndChangesNoMenu) {
    // Read before the window opens, to have something to compare with afterwards.
    const QList<bool> menus = menuStates();
    QPointer<frmExport> window = openWindow();
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(window->objectName(), QStringLiteral("frmExport"));
    EXPECT_EQ(window->mdiArea(), main->mdiArea());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Export (make a new mdb...)"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // Sizes are given in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips, so 5295
    // by 960 becomes 353 by 64.
    EXPECT_EQ(window->client()->size(), QSize(twips::toPixels(window, 5295), twips::toPixels(window, 960)));

    EXPECT_EQ(control<QLabel>(window, "Label1")->text(), QStringLiteral("Filename:"));
    EXPECT_TRUE(control<QLineEdit>(window, "txtNomeFile")->text().isEmpty());
    EXPECT_EQ(control<QPushButton>(window, "OKButton")->text(), QStringLiteral("&OK"));
    EXPECT_EQ(control<QPushButton>(window, "CancelButton")->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(control<QLineEdit>(window, "txtNomeFile")->geometry(),
              twips::toPixels(window, QRect(1080, 120, 4095, 288)));
    EXPECT_EQ(menuStates(), menus);

    // A second initForm shows the same window and leaves the typed name.
    type(window, QStringLiteral("kept name"));
    EXPECT_EQ(openWindow(), window.data());
    EXPECT_EQ(control<QLineEdit>(window, "txtNomeFile")->text(), QStringLiteral("kept name"));
    EXPECT_TRUE(ports.messages->calls.isEmpty());
}

TEST_F(ExportWindowTest, OkWritesTheReducedCopyAndClosesTheWindow) {
    QPointer<frmExport> window = openWindow();
    type(window, QDir(output.path()).filePath(QStringLiteral("reduced")));
    click(window, "OKButton");

    EXPECT_TRUE(ports.messages->calls.isEmpty()) << ports.messages->texts().join(u'|').toStdString();
    // A closed window may be deleted or only hidden; the QPointer is null in the first case, and
    // both count as closed.
    EXPECT_TRUE(!window || !window->isVisible());
    auto copy = db::Database::open(target());
    // The source holds four Functional Viewpoints and the copy only the current one. Its two
    // Physical Viewpoints, 31 and 32, come along, while 33 belongs to the other and stays out.
    EXPECT_EQ(rowsOf(*copy, QStringLiteral("ArchitectureSubset")).size(), 1);
    EXPECT_EQ(rowsOf(*copy, QStringLiteral("PhysicalSystem")).size(), 2);
    // The export must leave the program on the database it had open, not on the copy.
    EXPECT_EQ(sharedVars::currentDatabase, database);
    EXPECT_TRUE(database->isOpen());
}

TEST_F(ExportWindowTest, ARefusedExportIsSaidAndTheWindowStaysOpenWithItsName) {
    QPointer<frmExport> window = openWindow();
    // Another spelling of the open database's path, with "/./" in it and no extension. Comparing
    // the typed text with the path would miss it; the refusal has to work on the file that the
    // name leads to.
    const QString typed = temp.folder() + QStringLiteral("/./architecture");
    type(window, typed);
    click(window, "OKButton");

    ASSERT_EQ(ports.messages->calls.size(), 1);
    const testsupport::RecordedMessage& said = ports.messages->calls.first();
    EXPECT_EQ(said.text, exportCopy::textRefusedOpenDatabase);
    EXPECT_EQ(said.buttons, ports::Buttons::Ok);
    EXPECT_EQ(said.icon, ports::Icon::Exclamation);
    EXPECT_EQ(said.title, ports::applicationTitle);
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(control<QLineEdit>(window, "txtNomeFile")->text(), typed);
    // All four viewpoints are still there, so the refusal came before anything was removed from
    // the open database.
    EXPECT_EQ(rowsOf(*database, QStringLiteral("ArchitectureSubset")).size(), 4);

    // Mended, the same window exports.
    type(window, target());
    click(window, "OKButton");
    // Still the one message of the refusal: the second try adds none.
    EXPECT_EQ(ports.messages->calls.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(target()));
    EXPECT_TRUE(!window || !window->isVisible());
}

TEST_F(ExportWindowTest, OkWithoutANameSaysSoAndTheWindowStaysOpen) {
    QPointer<frmExport> window = openWindow();
    // Blanks alone count as no name.
    type(window, QStringLiteral("  "));
    click(window, "OKButton");
    ASSERT_EQ(ports.messages->calls.size(), 1);
    const testsupport::RecordedMessage& said = ports.messages->calls.first();
    EXPECT_EQ(said.text, QStringLiteral("Type the name of the file for the export."));
    EXPECT_EQ(said.buttons, ports::Buttons::Ok);
    EXPECT_EQ(said.icon, ports::Icon::Exclamation);
    EXPECT_EQ(said.title, ports::applicationTitle);
    EXPECT_TRUE(window && window->isVisible());
}

TEST_F(ExportWindowTest, CancelClosesTheWindowAndWritesNothing) {
    QPointer<frmExport> window = openWindow();
    // A valid name is typed first, so that Cancel is the only reason why no file appears.
    type(window, target());
    click(window, "CancelButton");
    EXPECT_TRUE(!window || !window->isVisible());
    EXPECT_FALSE(QFileInfo::exists(target()));
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    // A new initForm builds a fresh window with an empty name.
    QPointer<frmExport> again = openWindow();
    // If the first window was deleted, its QPointer is null and differs from the new one even when
    // the new window got the same address.
    EXPECT_NE(again.data(), window.data());
    EXPECT_TRUE(control<QLineEdit>(again, "txtNomeFile")->text().isEmpty());
}
