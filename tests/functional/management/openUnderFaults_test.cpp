// New, Open and Clone on Viewpoints that other tools and other instances of the program have been
// at: identifiers left empty or "-1", a Viewpoint deleted after the list was filled, names that
// differ only in the case of letters beyond A to Z.
#include "functional/management/fassManagement.h"
#include "functional/management/newFunctionalViewpoint.h"
#include "functional/steps/selectionStepWindow.h"
#include "functionalTestSupport.h"
#include "mainWindowHost.h"
#include "shell/frmMain.h"
#include "withoutSampleViewpoints.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <sqlite3.h>

namespace {

using mainWindowHost::flush;

// Fixture with a main window on top of the test database. The tests work through its menu, combo
// box and OK button as a user would, and put rows in by SQL to get states that the program's own
// dialogs would refuse or not make.
class OpenUnderFaultsTest : public FunctionalDatabaseTest {
protected:
    void SetUp() override {
        FunctionalDatabaseTest::SetUp();
        testsupport::removeSampleViewpoints(*database);
        // The window comes last, when the database is ready and the samples are gone, so its lists
        // hold just what a test adds.
        main = mainWindowHost::openAfterDatabaseOpen();
    }
    void TearDown() override {
        // The window is closed while the database it works on is still there.
        mainWindowHost::closeAtSessionEnd(main);
        FunctionalDatabaseTest::TearDown();
    }

    // Writes the row directly and not through create(), which makes its own identifiers and
    // refuses names already taken. Thus a test can store an identifier such as "-1".
    void addViewpoint(const QString& id, const QString& name) {
        database->execute(QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, "
                                         "description, status) VALUES (?, ?, '', 2)"),
                          {id, name});
    }
    // Gives the visible subwindow with this object name, or nullptr. A hidden one counts as
    // absent, so the tests can also use it to check that a window has closed.
    QMdiSubWindow* window(const char* name) {
        flush();
        for (QMdiSubWindow* w : main->mdiArea()->subWindowList()) {
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return w;
        }
        return nullptr;
    }
    QMdiSubWindow* openTheOpenWindow() {
        main->menuItem(QStringLiteral("menuOpenFA"))->trigger();
        return window("frmFassOpen");
    }
    // Returns void because the ASSERT_ macros need that. The text must match an item of the list
    // exactly, as findText() gives -1 otherwise.
    static void choose(QWidget* w, const QString& text) {
        auto* box = w->findChild<QComboBox*>(QStringLiteral("cmbSource"));
        ASSERT_NE(box, nullptr);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // Qt emits activated() just for a choice made by the user, not for setCurrentIndex(), so
        // it is sent by hand to reach whatever listens to it.
        Q_EMIT box->activated(index);
    }
    // The names come in the order shown, so comparing the result checks the order too. Without the
    // combo box the list is empty.
    static QStringList listed(QWidget* w) {
        QStringList names;
        auto* box = w->findChild<QComboBox*>(QStringLiteral("cmbSource"));
        for (int i = 0; box && i < box->count(); ++i)
            names.append(box->itemText(i));
        return names;
    }
    static void clickOk(QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); }
    bool menuOn(const char* name) { return main->menuItem(QString::fromLatin1(name))->isEnabled(); }

    std::unique_ptr<frmMain> main;
};

} // namespace

TEST_F(OpenUnderFaultsTest, AViewpointWithoutAValidIdentifierCannotBeOpened) {
    struct Case {
        QString id;
        QString name;
    };
    const Case cases[] = {{QString(), QStringLiteral("Blank")},
                          {QStringLiteral("-1"), QStringLiteral("Minus one")},
                          {QStringLiteral("   "), QStringLiteral("Spaces")}};
    for (const Case& c : cases)
        addViewpoint(c.id, c.name);
    // A valid Viewpoint beside the three others, so that the list is not made up of refused
    // entries alone. It is not opened here.
    addViewpoint(QStringLiteral("ArchGood"), QStringLiteral("Good"));
    QMdiSubWindow* open = openTheOpenWindow();
    ASSERT_NE(open, nullptr);
    // All cases use the same open window, so each refusal also has to leave it fit for the next
    // choice.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ports.messages->calls.clear();
        choose(open, c.name);
        clickOk(open);
        flush();
        ASSERT_EQ(ports.messages->calls.size(), 1);
        EXPECT_EQ(ports.messages->calls.at(0).text,
                  fassManagement::textOpenRefused(fassManagement::OpenRefusal::InvalidIdentifier, c.name));
        EXPECT_EQ(ports.messages->calls.at(0).icon, ports::Icon::Exclamation);
        // The window stays for another choice; no step opened, no Viewpoint current.
        ASSERT_EQ(window("frmFassOpen"), open);
        EXPECT_EQ(selectionStepWindow::openStepWindow(QStringLiteral("frmFassSelUN")), nullptr);
        EXPECT_TRUE(sharedVars::currentFassOid.isEmpty());
        // These menus are still off because the open window has not finished its work; the next
        // test sees menuFunc on again once that window has closed.
        EXPECT_FALSE(menuOn("menuFunc"));
        EXPECT_FALSE(menuOn("menuToolsFunctSR"));
    }
    // Three refused names and "Good": an invalid identifier does not take its entry out of the
    // list, unlike a Viewpoint that is gone.
    EXPECT_EQ(listed(open).size(), 4);
}

TEST_F(OpenUnderFaultsTest, AViewpointDeletedSinceTheListWasFilledIsRefusedAndLeavesTheList) {
    addViewpoint(QStringLiteral("ArchAlpha"), QStringLiteral("Alpha"));
    addViewpoint(QStringLiteral("ArchBeta"), QStringLiteral("Beta"));
    QMdiSubWindow* open = openTheOpenWindow();
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(listed(open), QStringList({"Alpha", "Beta"}));

    // Another instance of the program deletes both, one after the other.
    sqlite3* other = nullptr;
    // A second connection to the same file, made with SQLite's own interface, bypasses the
    // program's database object. The list already on screen therefore still offers the deleted
    // names.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(temp.path()).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "DELETE FROM ArchitectureSubset WHERE architectureSubsetID = 'ArchBeta'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ports.messages->calls.clear();
    choose(open, QStringLiteral("Beta"));
    clickOk(open);
    flush();
    EXPECT_EQ(ports.messages->texts(), QStringList({fassManagement::textOpenRefused(
                                           fassManagement::OpenRefusal::Gone, QStringLiteral("Beta"))}));
    ASSERT_EQ(window("frmFassOpen"), open);
    // The refusal also refreshed the list, and the other Viewpoint stays on offer.
    EXPECT_EQ(listed(open), QStringList({"Alpha"}));
    EXPECT_EQ(selectionStepWindow::openStepWindow(QStringLiteral("frmFassSelUN")), nullptr);
    EXPECT_TRUE(sharedVars::currentFassOid.isEmpty());
    // Opening must not leave user need relations behind for a Viewpoint that no longer exists.
    EXPECT_EQ(rowCount(QStringLiteral("SELECT COUNT(*) FROM RelationArchitectureUserNeed WHERE "
                                      "architectureSubsetID = 'ArchBeta'")),
              0);

    // With the last one gone as well, nothing is left to list.
    ASSERT_EQ(sqlite3_exec(other, "DELETE FROM ArchitectureSubset", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    ports.messages->calls.clear();
    // Nothing is chosen first: the refusal below names "Alpha", the entry left selected when
    // "Beta" went. The list is then empty, so a second message follows, the window closes and
    // menuFunc is on again.
    clickOk(open);
    flush();
    EXPECT_EQ(ports.messages->texts(),
              QStringList({fassManagement::textOpenRefused(fassManagement::OpenRefusal::Gone,
                                                           QStringLiteral("Alpha")),
                           QStringLiteral("No Functional Viewpoints to open")}));
    EXPECT_EQ(window("frmFassOpen"), nullptr);
    EXPECT_TRUE(menuOn("menuFunc"));
}

// ---- Names that differ only in case ---------------------------------------------------------------

TEST_F(OpenUnderFaultsTest, NewAndCloneRefuseANameThatDiffersOnlyInTheCaseOfAnyLetter) {
    struct Case {
        const char* existing;
        const char* typed;
    };
    // The first three pairs differ in Ä, À and Ø as well, which SQLite's NOCASE would not treat as
    // equal, since it folds A to Z alone. The ß is the same in both spellings, so no pair depends
    // on turning it into SS.
    const Case cases[] = {
        {"Ärger Straße", "äRGER straße"},
        {"Città Nord", "CITTÀ NORD"},
        {"Øresund link", "øRESUND LINK"},
        {"Harbour link", "HARBOUR LINK"}, // A to Z, as before
    };
    for (const Case& c : cases) {
        // The literals are UTF-8 bytes and have to be decoded as such, or the accented letters
        // would be wrong before the comparison starts.
        const QString existing = QString::fromUtf8(c.existing);
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(c.typed);
        addViewpoint(QStringLiteral("Arch") + existing, existing);
        // The bare check, create() and namingRefusal() are asked in turn and must agree, so that
        // no way of naming a Viewpoint lets through what another refuses. The message quotes the
        // name as typed, not as stored.
        EXPECT_TRUE(functional::newFunctionalViewpoint::nameTaken(typed));
        ports.messages->calls.clear();
        EXPECT_EQ(functional::newFunctionalViewpoint::create(typed, QString()),
                  functional::newFunctionalViewpoint::Outcome::Refused);
        EXPECT_EQ(ports.messages->texts(),
                  QStringList({functional::newFunctionalViewpoint::nameExistsMessage(typed)}));
        EXPECT_EQ(fassManagement::namingRefusal(typed, QString()),
                  functional::newFunctionalViewpoint::nameExistsMessage(typed));
    }
    // One row for each of the four cases, all from addViewpoint(); the refused calls added none.
    EXPECT_EQ(rowCount(QStringLiteral("SELECT COUNT(*) FROM ArchitectureSubset")), 4);
    // A name that differs in more than case is free.
    EXPECT_FALSE(functional::newFunctionalViewpoint::nameTaken(QStringLiteral("Arger Strasse")));
}
