#pragma once

// The fixture of the Physical Viewpoint tests: a fresh copy of the sample architecture with a
// complete Functional Viewpoint of its own, the real main window with its menus wired, scripted
// ports, and helpers that drive the windows by the names of their controls.
#include "data/Database.h"
#include "data/sharedVars.h"
#include "mainWindowHost.h"
#include "platform/wizard.h"
#include "scriptedPorts.h"
#include "sharedVarsGuard.h"
#include "shell/frmMain.h"
#include "tempDatabase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace physicalTest {

// The elements of the fixture's complete Functional Viewpoint, in the order in which the grids show
// them: a copy after its original, 1.9 before 1.10; D1, D2, D5.1, D10.
inline const QStringList kFunctions{QStringLiteral("1.2.1"), QStringLiteral("1.2.1/x"),
                                    QStringLiteral("1.2.9"), QStringLiteral("1.2.10")};
inline const QStringList kDatastores{QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D5.1"),
                                     QStringLiteral("D10")};

class PhysicalTest : public ::testing::Test {
protected:
    void SetUp() override {
        sharedVars::exitMode = sharedVars::exitClosed;
        // Every new dated identifier draws a random part of its own.
        ports.random->values.clear();
        for (int i = 0; i <= 1000; ++i)
            ports.random->values.append(i / 1000.0);
        // The fixture's Viewpoints alone, whatever the sample brings.
        for (const char* table :
             {"ArchitectureSubset", "RelationArchitectureUserNeed", "RelationArchitectureFunction",
              "RelationArchitectureDataflow", "RelationArchitectureDatastore",
              "RelationArchitectureTerminator", "RelationArchitectureActor", "PhysicalSystem", "SubSystem",
              "Module", "RelationSubsystemElement", "RelationModuleElement", "PhysicalDataflow",
              "RelationDataflowPhysicalDataflow"})
            database->execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        addFunctionalViewpoint(kComplete, QStringLiteral("Ring road"), 9, kFunctions, kDatastores,
                               QStringLiteral("The ring road's traffic control"));
    }

    void TearDown() override { sharedVars::exitMode = sharedVars::exitClosed; }

    // A Functional Viewpoint with its status and its chosen Functions and Data Stores.
    void addFunctionalViewpoint(const QString& id, const QString& name, int status,
                                const QStringList& functions, const QStringList& datastores,
                                const QString& description = QString()) {
        database->execute(QStringLiteral("INSERT INTO ArchitectureSubset (architectureSubsetID, name, "
                                         "description, status) VALUES (?, ?, ?, ?)"),
                          {id, name, description, status});
        for (const QString& function : functions)
            database->execute(
                QStringLiteral("INSERT INTO RelationArchitectureFunction (architectureSubsetID, "
                               "functionID) VALUES (?, ?)"),
                {id, function});
        for (const QString& datastore : datastores)
            database->execute(
                QStringLiteral("INSERT INTO RelationArchitectureDatastore (architectureSubsetID, "
                               "datastoreID) VALUES (?, ?)"),
                {id, datastore});
    }

    // A Physical Viewpoint on a Functional one; its number.
    qint64 addPhysical(const QString& name, int status = 1, const QString& architectureSubsetID = kComplete,
                       const QVariant& description = QStringLiteral("About it")) {
        database->execute(QStringLiteral("INSERT INTO PhysicalSystem (name, description, status, "
                                         "architectureSubsetID) VALUES (?, ?, ?, ?)"),
                          {name, description, status, architectureSubsetID});
        return database->lastInsertRowId();
    }

    void addSubSystem(const QString& id, qint64 physicalSystemID, const QString& name,
                      const QVariant& location = QStringLiteral("north")) {
        database->execute(
            QStringLiteral("INSERT INTO SubSystem (subsystemID, name, location, physicalSystemID) "
                           "VALUES (?, ?, ?, ?)"),
            {id, name, location, physicalSystemID});
    }

    void allocate(const QString& elementID, const QString& subsystemID) {
        database->execute(
            QStringLiteral("INSERT INTO RelationSubsystemElement (elementID, subsystemID) VALUES (?, ?)"),
            {elementID, subsystemID});
    }

    // Makes the Physical Viewpoint current, as its Open would.
    void makeCurrent(qint64 physicalSystemID, const QString& name) {
        sharedVars::currentPassOid = qint16(physicalSystemID);
        sharedVars::currentPassName = name;
        sharedVars::currentFassOid = kComplete;
        sharedVars::currentFassName = QStringLiteral("Ring road");
    }

    int count(const QString& fromWhere, const QVariantList& params = {}) {
        return database->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + fromWhere, params).toInt();
    }

    // The (elementID, subsystemID) pairs of RelationSubsystemElement, sorted, as "element>sub".
    QStringList allocations() {
        QStringList pairs;
        db::Recordset rs = database->openRecordset(
            QStringLiteral("SELECT elementID, subsystemID FROM RelationSubsystemElement ORDER BY elementID, "
                           "subsystemID"),
            db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext())
            pairs.append(rs.text(QStringLiteral("elementID")) + u'>' +
                         rs.text(QStringLiteral("subsystemID")));
        return pairs;
    }

    static inline const QString kComplete = QStringLiteral("Arch20/12/2012-14:05:09-517");

    testsupport::PortsFixture ports;
    testsupport::TempDatabase temp;
    std::shared_ptr<db::Database> database = temp.open();
    testsupport::SharedVarsGuard sharedState{database};
};

// The same with the real main window, and stand-ins for the windows that later steps add, which
// record that they were opened.
class PhysicalWindowTest : public PhysicalTest {
protected:
    void SetUp() override {
        PhysicalTest::SetUp();
        main = mainWindowHost::openAfterDatabaseOpen();
        for (const char* name : {"frmPassOvwModules", "frmPassAllocateDuplicates"}) {
            const QString windowName = QString::fromLatin1(name);
            replaced.append({windowName, wizard::setOpener(windowName, [this, windowName](const QString&) {
                                 opened.append(windowName);
                             })});
        }
    }

    void TearDown() override {
        for (const auto& [name, opener] : std::as_const(replaced))
            wizard::setOpener(name, opener);
        mainWindowHost::closeAtSessionEnd(main);
        PhysicalTest::TearDown();
    }

    // The visible child window of that name, or nullptr.
    QMdiSubWindow* window(const char* name) {
        return mainWindowHost::visibleWindow(*main, QString::fromLatin1(name));
    }

    template <class T> static T* control(QWidget* w, const char* name) {
        return mainWindowHost::control<T>(w, QString::fromLatin1(name));
    }

    static void click(QWidget* w, const char* name) { mainWindowHost::click(w, QString::fromLatin1(name)); }

    void trigger(const char* item) { main->menuItem(QString::fromLatin1(item))->trigger(); }
    bool menuOn(const char* name) { return main->menuItem(QString::fromLatin1(name))->isEnabled(); }
    // The Viewpoint and database menus all on (true) or all off (false).
    void expectViewpointMenus(bool on) {
        for (const char* name : {"menuFunc", "menuPhys", "menuOrg", "menuDbLocat"})
            EXPECT_EQ(menuOn(name), on) << name;
    }
    void expectReportMenus(bool functional, bool physical) {
        EXPECT_EQ(menuOn("menuToolsFunctSR"), functional);
        EXPECT_EQ(menuOn("menuToolsPhysSRep"), physical);
        EXPECT_FALSE(menuOn("menuToolsOrgRep"));
    }
    QString panel1() { return main->statusPanelText(1); }

    struct Expected {
        QString text;
        ports::Buttons buttons;
        ports::Icon icon;
    };
    // Every message since the last call, in order; the record is emptied.
    void expectMessages(const QList<Expected>& expected) {
        const auto calls = ports.messages->calls;
        ports.messages->calls.clear();
        QStringList texts;
        for (const testsupport::RecordedMessage& call : calls)
            texts.append(call.text);
        ASSERT_EQ(calls.size(), expected.size()) << texts.join(u'|').toStdString();
        for (qsizetype i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls.at(i).text, expected.at(i).text) << i;
            EXPECT_EQ(calls.at(i).buttons, expected.at(i).buttons) << i;
            EXPECT_EQ(calls.at(i).icon, expected.at(i).icon) << i;
        }
    }
    void expectNoMessage() { expectMessages({}); }

    // Runs `act` on the modal dialog that the next action shows, as the user would while it is open.
    // The dialog must show within a second.
    static void whenDialogShows(std::function<void(QDialog&)> act) {
        auto attempt = std::make_shared<std::function<void(int)>>();
        *attempt = [act = std::move(act), weak = std::weak_ptr<std::function<void(int)>>(attempt)](int left) {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                act(*dialog);
                return;
            }
            if (left <= 0) {
                ADD_FAILURE() << "no modal dialog showed";
                return;
            }
            if (auto next = weak.lock())
                QTimer::singleShot(5, [next, left] { (*next)(left - 1); });
        };
        QTimer::singleShot(0, [attempt] { (*attempt)(200); });
    }

    // How the next edit dialog is answered: the texts typed (the name only where it can be edited and
    // is given), then how it is closed.
    enum class Close { Ok, Cancel, CloseBox, EnterInName, EnterInList };
    struct DialogAnswer {
        std::optional<QString> name;
        std::optional<QString> list;
        Close how = Close::Ok;
        // Picks the list's entry of that index instead of typing.
        int entry = -1;
    };
    // What the dialog showed when it opened, and whether it stayed open after the answer (a silent
    // refusal; the test then closes it).
    struct DialogSeen {
        bool shown = false;
        QString caption;
        QString nameLabel;
        QString name;
        QString list;
        QStringList entries;
        bool stayedOpen = false;
        // Where the focus stood once the answer was given: "txtName", the list's name, or empty.
        QString focused;
        // What the boxes held then.
        QString nameAfter;
        QString listAfter;
    };
    static void answerDialog(const DialogAnswer& answer, DialogSeen* seen = nullptr) {
        if (seen)
            *seen = DialogSeen{};
        whenDialogShows([answer, seen](QDialog& dialog) {
            auto* txtName = dialog.findChild<QLineEdit*>(QStringLiteral("txtName"));
            auto* list = dialog.findChild<QComboBox*>();
            ASSERT_NE(txtName, nullptr);
            ASSERT_NE(list, nullptr);
            if (seen) {
                seen->shown = true;
                seen->caption = dialog.windowTitle();
                for (QLabel* label : dialog.findChildren<QLabel*>()) {
                    if (label->objectName() != QStringLiteral("lblList"))
                        seen->nameLabel = label->text();
                }
                seen->name = txtName->text();
                seen->list = list->currentText();
                for (int i = 0; i < list->count(); ++i)
                    seen->entries.append(list->itemText(i));
            }
            if (answer.name)
                txtName->setText(*answer.name);
            if (answer.entry >= 0)
                list->setCurrentIndex(answer.entry);
            else if (answer.list)
                list->setEditText(*answer.list);
            switch (answer.how) {
            case Close::Ok:
                dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
                break;
            case Close::Cancel:
                dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
                break;
            case Close::CloseBox:
                dialog.close();
                break;
            case Close::EnterInName:
                QTest::keyClick(txtName, Qt::Key_Return);
                break;
            case Close::EnterInList:
                // Where the key goes when the user presses it: to the combo box, which has the focus.
                QTest::keyClick(list, Qt::Key_Return);
                break;
            }
            if (seen) {
                seen->stayedOpen = dialog.isVisible();
                QWidget* focus = dialog.focusWidget();
                while (focus && focus != txtName && focus != list)
                    focus = focus->parentWidget();
                seen->focused = focus ? focus->objectName() : QString();
                seen->nameAfter = txtName->text();
                seen->listAfter = list->currentText();
            }
            if (dialog.isVisible())
                dialog.reject();
        });
    }

    // Presses and releases a key on a widget, with modifiers.
    static void key(QWidget* widget, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(widget, k, modifiers);
    }

    std::unique_ptr<frmMain> main;
    QStringList opened;
    QList<std::pair<QString, wizard::Opener>> replaced;
};

// The texts of one column of a grid, from the first row to the last.
inline QStringList column(const QTableWidget* grid, int c) {
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r)
        texts.append(grid->item(r, c) ? grid->item(r, c)->text() : QString());
    return texts;
}

} // namespace physicalTest
