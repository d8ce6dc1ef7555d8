// The Allocation to Sub-systems and Allocation to Organisations steps through their one window, each
// test over both kinds: the two grids, the description box, the dialog, the copy-buffer keys,
// locations of one name, OK's check, Back, Add Duplicates and Help, a row moved onto the location that
// another row of its element shows; and the Organisations' own limit on a copy's identifier.
#include "../organisational/orgFixture.h"
#include "organisational/allocation/frmOrgAllocToOrganisations.h"
#include "physical/allocation/frmPassOvwAllocSubSys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using physicalTest::column;
using physicalTest::kDatastores;
using physicalTest::kFunctions;
using ports::Answer;
using ports::Buttons;
using ports::Icon;

namespace {

const QString kNotAllocated = QStringLiteral("not allocated");
const QString kNotAllAllocated = QStringLiteral(
    "There are some Functions/DataStores not allocated yet.\nComplete the allocation before going ahead");

// What tells the two kinds of the step apart.
struct AllocationKind {
    const char* label;
    bool physical;
    const char* window;
    const char* next;
    const char* back;
    const char* duplicates;
    const char* backGrid; // the grid of the step that Back leads to
    QString caption;
    QString subtitle;
    QString locationHeader;
    QString dialogCaption;
    QString locationWord; // in the refusals
    QString noDetail;     // what a location of a shared name without its detail is shown with
    QString helpPage;
};
const AllocationKind kSubSystems{"SubSystems",
                                 true,
                                 "frmPassOvwAllocSubSys",
                                 "frmPassOvwModules",
                                 "frmPassOverviewSubSys",
                                 "frmPassAllocateDuplicates",
                                 "dbgSubSys",
                                 QStringLiteral("Sub-set Physical Viewpoint"),
                                 QStringLiteral(" Allocation of Functions/Data Stores to Sub-systems"),
                                 QStringLiteral("Subsystem"),
                                 QStringLiteral("Allocation of Function and DataStores"),
                                 QStringLiteral("subsystem"),
                                 QStringLiteral("(no location)"),
                                 QStringLiteral("physical_allocation_subsystems.html")};
const AllocationKind kOrganisations{"Organisations",
                                    false,
                                    "frmOrgAllocToOrganisations",
                                    "frmOrgNamingOrgDF",
                                    "frmOrgDefineOrganisations",
                                    "frmOrgAllocateDuplicates",
                                    "dbgOrganisations",
                                    QStringLiteral("Sub-set Organisational Viewpoint"),
                                    QStringLiteral(" Allocation of Functions/Data Stores to Organisations"),
                                    QStringLiteral("Organisation"),
                                    QStringLiteral("Allocate  Function and DataStores to Organisations"),
                                    QStringLiteral("organisation"),
                                    QStringLiteral("(no comments)"),
                                    QStringLiteral("organisational_allocation_subsystems.html")};

void PrintTo(const AllocationKind* kind, std::ostream* os) {
    *os << kind->label;
}

// The fixture of both kinds: the Organisational one is the Physical one with the Organisational
// tables added. A kind's locations are named by a letter after its prefix ("Sub", "Org").
class BothKindsAllocationTest : public orgTest::OrgWindowTest {
protected:
    // The kind's Viewpoint "Depot", current, with the Tower (T) and the Yard (Y), nothing allocated.
    void setUpLocations(const AllocationKind& allocationKind) {
        kind = &allocationKind;
        physical = kind->physical;
        prefix = physical ? QStringLiteral("Sub") : QStringLiteral("Org");
        viewpoint = addViewpoint(QStringLiteral("Depot"));
        addLocation(QStringLiteral("T"), QStringLiteral("Tower"));
        addLocation(QStringLiteral("Y"), QStringLiteral("Yard"));
        if (physical) {
            makeCurrent(viewpoint, QStringLiteral("Depot"));
            main->setViewpointMenusEnabled(false);
        } else {
            makeCurrentOrg(viewpoint, QStringLiteral("Depot"));
        }
    }
    // The same with every element with the Tower, and 1.2.9 with the Yard too: the Functions grid
    // reads 1.2.1 Tower, 1.2.1/x Tower, 1.2.9 Tower, 1.2.9 Yard, 1.2.10 Tower.
    void setUpKind(const AllocationKind& allocationKind) {
        setUpLocations(allocationKind);
        for (const QString& element : kFunctions + kDatastores)
            allocateHere(element, QStringLiteral("T"));
        allocateHere(QStringLiteral("1.2.9"), QStringLiteral("Y"));
    }

    qint64 addViewpoint(const QString& name) {
        return physical ? addPhysical(name) : addOrganisational(name);
    }
    void addLocation(const QString& letter, const QString& name,
                     const QVariant& detail = QStringLiteral("north"), qint64 in = 0) {
        if (physical)
            addSubSystem(prefix + letter, in ? in : viewpoint, name, detail);
        else
            addOrganisation(prefix + letter, in ? in : viewpoint, name, detail);
    }
    void allocateHere(const QString& element, const QString& letter) {
        if (physical)
            allocate(element, prefix + letter);
        else
            allocateTo(element, prefix + letter);
    }
    // A stored pair as allocations() and orgAllocations() give it: "1.2.9>SubT".
    QString pair(const char* element, const char* letter) const {
        return QString::fromLatin1(element) + u'>' + prefix + QString::fromLatin1(letter);
    }
    QStringList stored() { return physical ? allocations() : orgAllocations(); }
    QString relationTable() const {
        return physical ? QStringLiteral("RelationSubsystemElement")
                        : QStringLiteral("RelationOrganisationElement");
    }
    QString locationColumn() const {
        return physical ? QStringLiteral("subsystemID") : QStringLiteral("organisationID");
    }
    QString locationTable() const {
        return physical ? QStringLiteral("SubSystem") : QStringLiteral("Organisation");
    }
    qint64 currentOid() const { return physical ? sharedVars::currentPassOid : sharedVars::currentOrgOid; }
    // The stored pairs of 1.2.9, as "1.2.9>T".
    QStringList storedOf1_2_9() {
        QStringList pairs;
        for (const QString& pair : stored()) {
            if (pair.startsWith(QStringLiteral("1.2.9>")))
                pairs.append(QStringLiteral("1.2.9>") + pair.mid(6 + prefix.size()));
        }
        return pairs;
    }

    QMdiSubWindow* open() {
        if (physical)
            frmPassOvwAllocSubSys::instance()->initForm();
        else
            frmOrgAllocToOrganisations::instance()->initForm();
        QMdiSubWindow* step = window(kind->window);
        EXPECT_NE(step, nullptr);
        return step;
    }
    QTableWidget* functions(QWidget* step) { return control<QTableWidget>(step, "dbgFunc"); }
    QTableWidget* datastores(QWidget* step) { return control<QTableWidget>(step, "dbgDatastore"); }
    QString descr(QWidget* step) { return control<QPlainTextEdit>(step, "txtDescr")->toPlainText(); }
    QStringList nextOnly() const { return QStringList{QString::fromLatin1(kind->next)}; }

    const AllocationKind* kind = nullptr;
    bool physical = true;
    QString prefix;
    qint64 viewpoint = 0;
};

class AllocationWindow : public BothKindsAllocationTest,
                         public ::testing::WithParamInterface<const AllocationKind*> {
protected:
    void SetUp() override {
        BothKindsAllocationTest::SetUp();
        setUpLocations(*GetParam());
    }
};

TEST_P(AllocationWindow, OpeningListsEveryElementInDottedOrderWithItsLocation) {
    allocateHere(QStringLiteral("1.2.9"), QStringLiteral("Y"));
    allocateHere(QStringLiteral("1.2.9"), QStringLiteral("T"));
    allocateHere(QStringLiteral("D2"), QStringLiteral("T"));
    // Another Viewpoint's allocation is neither shown nor touched.
    const qint64 other = addViewpoint(QStringLiteral("Apron"));
    addLocation(QStringLiteral("O"), QStringLiteral("Gate"), QStringLiteral("north"), other);
    allocateHere(QStringLiteral("1.2.1"), QStringLiteral("O"));
    QMdiSubWindow* step = open();
    EXPECT_EQ(step->windowTitle(), kind->caption);
    EXPECT_EQ(control<QLabel>(step, "lblSubTitle")->text(), kind->subtitle);
    EXPECT_EQ(control<QPushButton>(step, "btnDuplicate")->text(), QStringLiteral("Add Duplicates"));
    QTableWidget* f = functions(step);
    QTableWidget* d = datastores(step);
    EXPECT_EQ(f->horizontalHeaderItem(0)->text(), QStringLiteral("Function ID"));
    EXPECT_EQ(d->horizontalHeaderItem(0)->text(), QStringLiteral("Data Store ID"));
    for (QTableWidget* grid : {f, d}) {
        EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), kind->locationHeader);
        // The Sub-systems' grids keep the pair's location identifier in a hidden third column.
        EXPECT_EQ(grid->columnCount(), physical ? 3 : 2);
        if (physical) {
            EXPECT_TRUE(grid->isColumnHidden(2));
        }
    }
    EXPECT_EQ(column(f, 0),
              (QStringList{QStringLiteral("1.2.1"), QStringLiteral("1.2.1/x"), QStringLiteral("1.2.9"),
                           QStringLiteral("1.2.9"), QStringLiteral("1.2.10")}));
    EXPECT_EQ(column(f, 1), (QStringList{kNotAllocated, kNotAllocated, QStringLiteral("Tower"),
                                         QStringLiteral("Yard"), kNotAllocated}));
    EXPECT_EQ(column(d, 0), kDatastores);
    EXPECT_EQ(column(d, 1),
              (QStringList{kNotAllocated, QStringLiteral("Tower"), kNotAllocated, kNotAllocated}));
    if (physical) {
        // Only the Data Stores grid is positioned, on its hidden column.
        EXPECT_EQ(f->currentRow(), -1);
        EXPECT_EQ(d->currentRow(), 0);
        EXPECT_EQ(d->currentColumn(), 2);
    } else {
        // Without a hidden column both grids are positioned on their first location cell.
        for (QTableWidget* grid : {f, d}) {
            EXPECT_EQ(grid->currentRow(), 0);
            EXPECT_EQ(grid->currentColumn(), 1);
        }
    }
    // The Functions grid has the focus.
    EXPECT_TRUE(f->hasFocus());
    expectNoMessage();
    EXPECT_EQ(stored(),
              (QStringList{pair("1.2.1", "O"), pair("1.2.9", "T"), pair("1.2.9", "Y"), pair("D2", "T")}));
}

TEST_P(AllocationWindow, AClickDescribesTheElementAndMovesTheOtherGridOffItsCellsWhereItCan) {
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    QTableWidget* d = datastores(step);
    // On the location cell and on the element's own.
    for (const int cell : {1, 0}) {
        clickRow(d, 3, 1);
        EXPECT_TRUE(descr(step).startsWith(QStringLiteral("D10: "))) << cell;
        EXPECT_EQ(d->currentColumn(), 1) << cell;
        clickRow(f, 2, cell);
        EXPECT_TRUE(descr(step).startsWith(QStringLiteral("1.2.9: "))) << cell;
        EXPECT_EQ(f->currentColumn(), 1) << cell;
        // The other grid keeps its row; it leaves its visible cells for the hidden column if it has one.
        EXPECT_EQ(d->currentRow(), 3) << cell;
        EXPECT_EQ(d->currentColumn(), physical ? 2 : 1) << cell;
    }
    // A copy without a row of its own describes nothing.
    clickRow(f, 1);
    EXPECT_EQ(descr(step), QString());
}

TEST_P(AllocationWindow, TheArrowKeysDescribeTheRowTheyReachAsAClickDoes) {
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    QTableWidget* d = datastores(step);
    auto* description = control<QPlainTextEdit>(step, "txtDescr");
    // Opening positions the Data Stores grid itself: nothing is described yet.
    EXPECT_EQ(description->toPlainText(), QString());
    clickRow(d, 2);
    key(d, Qt::Key_Down);
    EXPECT_EQ(d->currentRow(), 3);
    EXPECT_TRUE(description->toPlainText().startsWith(QStringLiteral("D10: ")))
        << description->toPlainText().toStdString();
    EXPECT_EQ(d->currentColumn(), 1);
    clickRow(f, 0);
    key(f, Qt::Key_Down);
    key(f, Qt::Key_Down);
    EXPECT_TRUE(description->toPlainText().startsWith(QStringLiteral("1.2.9: ")));
    // The other grid leaves its cells as after a click.
    EXPECT_EQ(d->currentRow(), 3);
    EXPECT_EQ(d->currentColumn(), physical ? 2 : 1);
}

// The list keeps its designed width; a name longer than that is read whole in the open list.
TEST_P(AllocationWindow, TheOpenListIsAsWideAsItsLongestName) {
    const QString longName = QStringLiteral("Information and guidance centre with a long descriptive name");
    addLocation(QStringLiteral("L"), longName);
    QMdiSubWindow* step = open();
    clickRow(datastores(step), 0);
    int designedWidth = 0;
    int widthAfterwards = 0;
    int openWidth = 0;
    int textWidth = 0;
    whenDialogShows([&](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>();
        designedWidth = list->width();
        textWidth = list->view()->fontMetrics().horizontalAdvance(longName);
        list->showPopup();
        openWidth = list->view()->viewport()->width();
        list->hidePopup();
        widthAfterwards = list->width();
        dialog.reject();
    });
    click(step, "btnModify");
    EXPECT_GT(designedWidth, 0);
    EXPECT_GT(textWidth, designedWidth);
    EXPECT_EQ(widthAfterwards, designedWidth);
    EXPECT_GT(openWidth, textWidth);
}

TEST_P(AllocationWindow, ALongNameInTheListBoxShowsItsBeginning) {
    const QString longName = QStringLiteral("Information and guidance centre with a long descriptive name");
    addLocation(QStringLiteral("L"), longName);
    allocateHere(QStringLiteral("1.2.1"), QStringLiteral("L"));
    QMdiSubWindow* step = open();
    QTableWidget* grid = functions(step);
    const int row = column(grid, 1).indexOf(longName);
    ASSERT_GE(row, 0);
    clickRow(grid, row);
    QString shown;
    int designedWidth = 0;
    int textWidth = 0;
    int cursor = -1;
    QString selected;
    whenDialogShows([&](QDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>();
        shown = list->currentText();
        designedWidth = list->lineEdit()->width();
        textWidth = list->lineEdit()->fontMetrics().horizontalAdvance(longName);
        cursor = list->lineEdit()->cursorPosition();
        selected = list->lineEdit()->selectedText();
        dialog.reject();
    });
    click(step, "btnModify");
    ASSERT_EQ(shown, longName);
    EXPECT_GT(textWidth, designedWidth);
    EXPECT_EQ(cursor, 0);
    // The list takes the focus with its text selected, so that typing replaces it.
    EXPECT_EQ(selected, longName);
}

TEST_P(AllocationWindow, TheKeysCopyCutPasteAndDeleteAcrossBothGrids) {
    allocateHere(QStringLiteral("1.2.1"), QStringLiteral("T"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    QTableWidget* d = datastores(step);
    if (physical) {
        // Keys on the Functions grid before a row is current do nothing.
        ASSERT_EQ(f->currentRow(), -1);
        ctrl(f, Qt::Key_X);
        key(f, Qt::Key_Delete);
        EXPECT_EQ(stored(), QStringList{pair("1.2.1", "T")});
    }
    // Paste with an empty buffer does nothing.
    clickRow(f, 1);
    ctrl(f, Qt::Key_V);
    EXPECT_EQ(column(f, 1).at(1), kNotAllocated);

    clickRow(f, 0);
    ctrl(f, Qt::Key_C);
    EXPECT_EQ(stored(), QStringList{pair("1.2.1", "T")});
    clickRow(d, 0);
    ctrl(d, Qt::Key_V);
    EXPECT_EQ(column(d, 1).at(0), QStringLiteral("Tower"));
    // Cut moves the name into the buffer and unallocates the row; paste puts it elsewhere.
    clickRow(f, 0);
    ctrl(f, Qt::Key_X);
    EXPECT_EQ(column(f, 1).at(0), kNotAllocated);
    clickRow(f, 3);
    ctrl(f, Qt::Key_V);
    EXPECT_EQ(column(f, 1).at(3), QStringLiteral("Tower"));
    // Delete, with any modifier, unallocates without touching the buffer; Ctrl with Shift is no copy
    // key.
    clickRow(d, 0);
    key(d, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(column(d, 1).at(0), kNotAllocated);
    clickRow(d, 3);
    key(d, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(column(d, 1).at(3), kNotAllocated);
    ctrl(d, Qt::Key_V);
    EXPECT_EQ(column(d, 1).at(3), QStringLiteral("Tower"));
    EXPECT_EQ(stored(), (QStringList{pair("1.2.10", "T"), pair("D10", "T")}));
    // Pasting onto the location that the row has already writes nothing and says nothing.
    ctrl(d, Qt::Key_V);
    EXPECT_EQ(stored(), (QStringList{pair("1.2.10", "T"), pair("D10", "T")}));
    // Pasting a copied "not allocated" removes the row's allocation.
    clickRow(d, 1);
    ctrl(d, Qt::Key_C);
    clickRow(d, 3);
    ctrl(d, Qt::Key_V);
    EXPECT_EQ(column(d, 1).at(3), kNotAllocated);
    EXPECT_EQ(stored(), QStringList{pair("1.2.10", "T")});
    expectNoMessage();
}

TEST_P(AllocationWindow, AKeyCountsWithTheModifiersHeldAtItsPress) {
    allocateHere(QStringLiteral("1.2.1"), QStringLiteral("T"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    // Ctrl comes up before the letter, as it often does.
    clickRow(f, 0);
    QTest::keyPress(f, Qt::Key_C, Qt::ControlModifier);
    QTest::keyRelease(f, Qt::Key_C, Qt::NoModifier);
    clickRow(f, 3);
    QTest::keyPress(f, Qt::Key_V, Qt::ControlModifier);
    QTest::keyRelease(f, Qt::Key_V, Qt::NoModifier);
    EXPECT_EQ(column(f, 1).at(3), QStringLiteral("Tower"));
    // A release without its press here (a key pressed elsewhere) does nothing.
    QTest::keyRelease(f, Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(column(f, 1).at(3), QStringLiteral("Tower"));
    EXPECT_EQ(stored(), (QStringList{pair("1.2.1", "T"), pair("1.2.10", "T")}));
}

TEST_P(AllocationWindow, CutOnOneOfTwoAllocationsRemovesOnlyThatPair) {
    allocateHere(QStringLiteral("1.2.9"), QStringLiteral("T"));
    allocateHere(QStringLiteral("1.2.9"), QStringLiteral("Y"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    clickRow(f, 3);
    ctrl(f, Qt::Key_X);
    EXPECT_EQ(column(f, 1).mid(2, 2), (QStringList{QStringLiteral("Tower"), kNotAllocated}));
    EXPECT_EQ(stored(), QStringList{pair("1.2.9", "T")});
}

TEST_P(AllocationWindow, TheBufferIsEmptyEachTimeTheWindowOpens) {
    allocateHere(QStringLiteral("1.2.1"), QStringLiteral("T"));
    QMdiSubWindow* step = open();
    clickRow(functions(step), 0);
    ctrl(functions(step), Qt::Key_C);
    click(step, "BackButton");
    ASSERT_NE(window(kind->back), nullptr);
    click(window(kind->back), "btnSubmit");
    step = window(kind->window);
    ASSERT_NE(step, nullptr);
    clickRow(functions(step), 3);
    ctrl(functions(step), Qt::Key_V);
    EXPECT_EQ(column(functions(step), 1).at(3), kNotAllocated);
    EXPECT_EQ(stored(), QStringList{pair("1.2.1", "T")});
    expectNoMessage();
}

TEST_P(AllocationWindow, ModifyAllocatesThroughTheDialog) {
    allocateHere(QStringLiteral("1.2.9"), QStringLiteral("T"));
    allocateHere(QStringLiteral("1.2.9"), QStringLiteral("Y"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    QTableWidget* d = datastores(step);
    clickRow(d, 2);
    DialogSeen seen;
    answerDialog({{}, QStringLiteral("Yard")}, &seen);
    click(step, "btnModify");
    EXPECT_EQ(seen.caption, kind->dialogCaption);
    EXPECT_EQ(seen.nameLabel, QStringLiteral("DataStore"));
    EXPECT_EQ(seen.name, QStringLiteral("D5.1"));
    EXPECT_EQ(seen.list, kNotAllocated);
    EXPECT_EQ(seen.entries, (QStringList{kNotAllocated, QStringLiteral("Tower"), QStringLiteral("Yard")}));
    EXPECT_EQ(column(d, 1).at(2), QStringLiteral("Yard"));
    EXPECT_EQ(stored(), (QStringList{pair("1.2.9", "T"), pair("1.2.9", "Y"), pair("D5.1", "Y")}));

    // A double-click and Enter are Modify too; picking an entry and Enter in the list confirm.
    answerDialog({{}, {}, Close::EnterInList, 1}, &seen);
    QTest::mouseDClick(f->viewport(), Qt::LeftButton, {}, f->visualItemRect(f->item(0, 1)).center());
    EXPECT_EQ(seen.nameLabel, QStringLiteral("Function"));
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower"));
    // Moving one of an element's two pairs onto its other location is no error: one pair stays, and
    // one row shows it.
    clickRow(f, 2);
    answerDialog({{}, QStringLiteral("Yard")});
    key(f, Qt::Key_Return);
    expectNoMessage();
    EXPECT_EQ(column(f, 0), kFunctions);
    EXPECT_EQ(column(f, 1).at(2), QStringLiteral("Yard"));
    EXPECT_EQ(stored(), (QStringList{pair("1.2.1", "T"), pair("1.2.9", "Y"), pair("D5.1", "Y")}));
    // A location that the Viewpoint does not have is refused; a name in other letter case is the
    // location, as the database compares names.
    clickRow(f, 0);
    answerDialog({{}, QStringLiteral("Gate")});
    click(step, "btnModify");
    expectMessages({{QStringLiteral("The ") + kind->locationWord + QStringLiteral(" Gate does not exist"),
                     Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower"));
    answerDialog({{}, QStringLiteral("yARD")});
    click(step, "btnModify");
    expectNoMessage();
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Yard"));
    EXPECT_EQ(stored(), (QStringList{pair("1.2.1", "Y"), pair("1.2.9", "Y"), pair("D5.1", "Y")}));
    // "not allocated" picked in the list unallocates; Cancel and an empty text change nothing.
    answerDialog({{}, kNotAllocated});
    key(f, Qt::Key_Return);
    EXPECT_EQ(column(f, 1).at(0), kNotAllocated);
    answerDialog({{}, QStringLiteral("Yard"), Close::Cancel});
    key(f, Qt::Key_Return);
    answerDialog({{}, QString()}, &seen);
    key(f, Qt::Key_Return);
    EXPECT_TRUE(seen.stayedOpen);
    EXPECT_EQ(column(f, 1).at(0), kNotAllocated);
    EXPECT_EQ(stored(), (QStringList{pair("1.2.9", "Y"), pair("D5.1", "Y")}));
    expectNoMessage();
}

TEST_P(AllocationWindow, AModifyToALocationThatDoesNotExistIsRefused) {
    allocateHere(QStringLiteral("1.2.1"), QStringLiteral("T"));
    QMdiSubWindow* step = open();
    clickRow(functions(step), 0);
    answerDialog({{}, QStringLiteral("Gate")});
    click(step, "btnModify");
    expectMessages({{QStringLiteral("The ") + kind->locationWord + QStringLiteral(" Gate does not exist"),
                     Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(column(functions(step), 1).at(0), QStringLiteral("Tower"));
    EXPECT_EQ(stored(), QStringList{pair("1.2.1", "T")});
    // A name typed in other letter case names the location, as the database compares names.
    answerDialog({{}, QStringLiteral("yard")});
    click(step, "btnModify");
    expectNoMessage();
    EXPECT_EQ(column(functions(step), 1).at(0), QStringLiteral("Yard"));
    EXPECT_EQ(stored(), QStringList{pair("1.2.1", "Y")});
}

TEST_P(AllocationWindow, LocationsOfOneNameAndOneNamedNotAllocatedAreToldApart) {
    addLocation(QStringLiteral("T2"), QStringLiteral("Tower"), QStringLiteral("south"));
    addLocation(QStringLiteral("N"), QStringLiteral("not allocated"), QStringLiteral("gate"));
    allocateHere(QStringLiteral("1.2.1"), QStringLiteral("T2"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower (south)"));
    clickRow(f, 0);
    DialogSeen seen;
    // The other Tower, picked from the list: the pair moves from one to the other.
    answerDialog({{}, {}, Close::Ok, 3}, &seen);
    click(step, "btnModify");
    EXPECT_EQ(seen.list, QStringLiteral("Tower (south)"));
    EXPECT_EQ(seen.entries, (QStringList{kNotAllocated, QStringLiteral("not allocated (gate)"),
                                         QStringLiteral("Tower (north)"), QStringLiteral("Tower (south)"),
                                         QStringLiteral("Yard")}));
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower (south)"));
    answerDialog({{}, {}, Close::Ok, 2});
    click(step, "btnModify");
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower (north)"));
    EXPECT_EQ(stored(), QStringList{pair("1.2.1", "T")});
    // A bare shared name is refused rather than guessed.
    answerDialog({{}, QStringLiteral("Tower")});
    click(step, "btnModify");
    expectMessages({{QStringLiteral("More than one ") + kind->locationWord +
                         QStringLiteral(" is named Tower: choose the one you mean from the list"),
                     Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(stored(), QStringList{pair("1.2.1", "T")});
    // The location named "not allocated" is a location like any other, and OK counts it so.
    answerDialog({{}, {}, Close::Ok, 1});
    click(step, "btnModify");
    EXPECT_EQ(stored(), QStringList{pair("1.2.1", "N")});
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("not allocated (gate)"));
    QTableWidget* d = datastores(step);
    for (QTableWidget* grid : {f, d}) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (grid->item(r, 1)->text() == kNotAllocated) {
                clickRow(grid, r);
                answerDialog({{}, {}, Close::Ok, 1});
                click(step, "btnModify");
            }
        }
    }
    click(step, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(opened, nextOnly());
}

TEST_P(AllocationWindow, LocationsOfOneNameAreToldApartByTheirTrimmedDetail) {
    addLocation(QStringLiteral("T2"), QStringLiteral("Tower"), QStringLiteral("south "));
    addLocation(QStringLiteral("T3"), QStringLiteral("Tower"), QStringLiteral(" "));
    allocateHere(QStringLiteral("1.2.1"), QStringLiteral("T2"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower (south)"));
    clickRow(f, 0);
    DialogSeen seen;
    answerDialog({{}, {}, Close::Ok, 2}, &seen);
    click(step, "btnModify");
    const QString noDetail = QStringLiteral("Tower ") + kind->noDetail;
    EXPECT_EQ(seen.list, QStringLiteral("Tower (south)"));
    EXPECT_EQ(seen.entries, (QStringList{kNotAllocated, QStringLiteral("Tower (north)"),
                                         QStringLiteral("Tower (south)"), noDetail, QStringLiteral("Yard")}));
    EXPECT_EQ(stored(), QStringList{pair("1.2.1", "T2")});
    answerDialog({{}, {}, Close::Ok, 3});
    click(step, "btnModify");
    EXPECT_EQ(column(f, 1).at(0), noDetail);
    EXPECT_EQ(stored(), QStringList{pair("1.2.1", "T3")});
    // A bare shared name is refused rather than guessed.
    answerDialog({{}, QStringLiteral("Tower")});
    click(step, "btnModify");
    expectMessages({{QStringLiteral("More than one ") + kind->locationWord +
                         QStringLiteral(" is named Tower: choose the one you mean from the list"),
                     Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(stored(), QStringList{pair("1.2.1", "T3")});
}

TEST_P(AllocationWindow, AWriteThatTheEngineRefusesLeavesCellAndDatabaseAsTheyWere) {
    allocateHere(QStringLiteral("1.2.1"), QStringLiteral("T"));
    database->execute(QStringLiteral("CREATE TRIGGER noYard BEFORE INSERT ON ") + relationTable() +
                      QStringLiteral(" WHEN NEW.") + locationColumn() + QStringLiteral(" = '") + prefix +
                      QStringLiteral("Y' BEGIN SELECT RAISE(ABORT, 'the yard is full'); END"));
    database->execute(QStringLiteral("CREATE TRIGGER keepTower BEFORE DELETE ON ") + relationTable() +
                      QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'the tower keeps it'); END"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    clickRow(f, 3);
    answerDialog({{}, QStringLiteral("Yard")});
    click(step, "btnModify");
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.first().icon, Icon::Critical);
    EXPECT_TRUE(ports.messages->calls.first().text.contains(QStringLiteral("the yard is full")));
    ports.messages->calls.clear();
    EXPECT_EQ(column(f, 1).at(3), kNotAllocated);
    // A refused cut: neither the cell nor the buffer changes.
    clickRow(f, 0);
    ctrl(f, Qt::Key_X);
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_TRUE(ports.messages->calls.first().text.contains(QStringLiteral("the tower keeps it")));
    ports.messages->calls.clear();
    EXPECT_EQ(column(f, 1).at(0), QStringLiteral("Tower"));
    clickRow(f, 1);
    ctrl(f, Qt::Key_V);
    EXPECT_EQ(column(f, 1).at(1), kNotAllocated);
    EXPECT_EQ(stored(), QStringList{pair("1.2.1", "T")});
    EXPECT_EQ(database->transactionDepth(), 0);
}

TEST_P(AllocationWindow, OkNeedsEveryRowAllocatedWhileTheViewpointHasLocations) {
    QMdiSubWindow* step = open();
    click(step, "btnSubmit");
    expectMessages({{kNotAllAllocated, Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(window(kind->window), step);
    EXPECT_TRUE(opened.isEmpty());
    for (const QString& element : kFunctions + kDatastores)
        allocateHere(element, QStringLiteral("T"));
    step = open();
    click(step, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(window(kind->window), nullptr);
    EXPECT_EQ(opened, nextOnly());
}

TEST_P(AllocationWindow, WithoutLocationsOkGoesOnAtOnce) {
    database->execute(QStringLiteral("DELETE FROM ") + locationTable());
    QMdiSubWindow* step = open();
    EXPECT_EQ(column(functions(step), 1), QStringList(kFunctions.size(), kNotAllocated));
    click(step, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(window(kind->window), nullptr);
    EXPECT_EQ(opened, nextOnly());
    EXPECT_EQ(sharedVars::exitMode, sharedVars::exitNavigate);
    expectViewpointMenus(false);
}

TEST_P(AllocationWindow, BackAndAddDuplicatesMoveWithoutAQuestion) {
    QMdiSubWindow* step = open();
    click(step, "btnDuplicate");
    expectNoMessage();
    EXPECT_EQ(window(kind->window), nullptr);
    EXPECT_EQ(opened, QStringList{QString::fromLatin1(kind->duplicates)});
    step = open();
    click(step, "BackButton");
    expectNoMessage();
    EXPECT_EQ(window(kind->window), nullptr);
    EXPECT_NE(window(kind->back), nullptr);
}

TEST_P(AllocationWindow, AStepThatIsNotPartOfTheProgramYetKeepsTheWindowOpen) {
    wizard::setOpener(QString::fromLatin1(kind->next), {});
    database->execute(QStringLiteral("DELETE FROM ") + locationTable());
    QMdiSubWindow* step = open();
    click(step, "btnSubmit");
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.first().icon, Icon::Critical);
    ports.messages->calls.clear();
    EXPECT_EQ(window(kind->window), step);
    EXPECT_EQ(currentOid(), viewpoint);
}

TEST_P(AllocationWindow, HelpOpensItsPage) {
    QMdiSubWindow* step = open();
    click(step, "cmdHelp");
    ASSERT_EQ(ports.launcher->opened.size(), 1);
    EXPECT_TRUE(ports.launcher->opened.first().endsWith(kind->helpPage));
}

TEST_P(AllocationWindow, AStepThatCannotBeFilledSaysWhyAndEndsTheWizard) {
    // What the step reads is gone (another program, a damaged file): the step cannot be worked in.
    database->execute(QStringLiteral("ALTER TABLE ") + relationTable() + QStringLiteral(" RENAME TO ") +
                      relationTable() + QStringLiteral("Gone"));
    if (physical)
        frmPassOvwAllocSubSys::instance()->initForm();
    else
        frmOrgAllocToOrganisations::instance()->initForm();
    const auto calls = ports.messages->calls;
    ports.messages->calls.clear();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.front().icon, Icon::Critical);
    EXPECT_EQ(window(kind->window), nullptr);
    // Not a window-less wizard with its menus off: the Viewpoint menus are back, no current Viewpoint.
    expectViewpointMenus(true);
    EXPECT_LT(currentOid(), 1);
}

TEST_P(AllocationWindow, DeletingALocationLeavesItsElementsUnallocated) {
    allocateHere(QStringLiteral("1.2.1"), QStringLiteral("Y"));
    allocateHere(QStringLiteral("D1"), QStringLiteral("Y"));
    QMdiSubWindow* step = open();
    EXPECT_EQ(column(functions(step), 1).at(0), QStringLiteral("Yard"));
    click(step, "BackButton");
    QMdiSubWindow* locations = window(kind->back);
    ASSERT_NE(locations, nullptr);
    clickRow(control<QTableWidget>(locations, kind->backGrid), 1, 3);
    ports.messages->answer(Answer::Yes);
    click(locations, "btnDelete");
    ports.messages->calls.clear();
    click(locations, "btnSubmit");
    step = window(kind->window);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(column(functions(step), 1).at(0), kNotAllocated);
    EXPECT_EQ(column(datastores(step), 1).at(0), kNotAllocated);
    EXPECT_TRUE(stored().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothKinds, AllocationWindow, ::testing::Values(&kSubSystems, &kOrganisations),
                         [](const ::testing::TestParamInfo<const AllocationKind*>& info) {
                             return std::string(info.param->label);
                         });

// The Organisations' own limit: their allocation table holds identifiers of at most 60 characters.
class OrganisationsAllocationWindow : public BothKindsAllocationTest {
protected:
    void SetUp() override {
        BothKindsAllocationTest::SetUp();
        setUpLocations(kOrganisations);
    }
};

TEST_F(OrganisationsAllocationWindow, ACopyWhoseIdentifierTheTableCannotHoldIsRefusedWithAMessage) {
    const QString longCopy = QStringLiteral("1.2.1/") + QString(55, u'x');
    database->execute(
        QStringLiteral("INSERT INTO RelationArchitectureFunction (architectureSubsetID, functionID) "
                       "VALUES (?, ?)"),
        {kComplete, longCopy});
    allocateHere(QStringLiteral("1.2.1"), QStringLiteral("T"));
    QMdiSubWindow* step = open();
    QTableWidget* f = functions(step);
    const int row = int(column(f, 0).indexOf(longCopy));
    ASSERT_GE(row, 0);
    const QString refusal =
        QStringLiteral("The identifier ") + longCopy +
        QStringLiteral(" has 61 characters: an allocation to an Organisation holds identifiers "
                       "of at most 60 characters, so it cannot be allocated.");
    clickRow(f, row);
    answerDialog({{}, QStringLiteral("Yard")});
    click(step, "btnModify");
    expectMessages({{refusal, Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(column(f, 1).at(row), kNotAllocated);
    clickRow(f, 0);
    ctrl(f, Qt::Key_C);
    clickRow(f, row);
    ctrl(f, Qt::Key_V);
    expectMessages({{refusal, Buttons::Ok, Icon::Exclamation}});
    EXPECT_EQ(column(f, 1).at(row), kNotAllocated);
    // Its keys that allocate nothing still work.
    key(f, Qt::Key_Delete);
    ctrl(f, Qt::Key_X);
    expectNoMessage();
    EXPECT_EQ(stored(), QStringList{pair("1.2.1", "T")});
}

// Both kinds of the step: a row moved onto the location that another row of its element shows, and
// OK, which reads what is stored.
enum class Move { Modify, Paste };
enum class Then { ModifyToYard, Delete };

struct MoveCase {
    const AllocationKind* kind;
    Move move;
    Then then;
};

class AMoveOntoAnotherRowsLocation : public BothKindsAllocationTest,
                                     public ::testing::WithParamInterface<MoveCase> {};

TEST_P(AMoveOntoAnotherRowsLocation, LeavesOneRowForThePairWhichLaterChangesAndOkFollow) {
    const auto [kind, move, then] = GetParam();
    setUpKind(*kind);
    QMdiSubWindow* step = open();
    ASSERT_NE(step, nullptr);
    auto* f = control<QTableWidget>(step, "dbgFunc");
    ASSERT_EQ(column(f, 1).mid(2, 2), (QStringList{QStringLiteral("Tower"), QStringLiteral("Yard")}));

    // The Yard row of 1.2.9 moves onto the Tower, which its other row shows.
    if (move == Move::Modify) {
        clickRow(f, 3);
        answerDialog({{}, QStringLiteral("Tower")});
        click(step, "btnModify");
    } else {
        clickRow(f, 0);
        ctrl(f, Qt::Key_C);
        clickRow(f, 3);
        ctrl(f, Qt::Key_V);
    }
    expectNoMessage();
    EXPECT_EQ(storedOf1_2_9(), QStringList{QStringLiteral("1.2.9>T")});
    // One row for the one pair, and it is the current row.
    EXPECT_EQ(column(f, 0), kFunctions);
    EXPECT_EQ(column(f, 1), QStringList(kFunctions.size(), QStringLiteral("Tower")));
    EXPECT_EQ(f->currentRow(), 2);

    // A later change of that row changes the one pair, and the grid shows what is stored.
    if (then == Then::ModifyToYard) {
        answerDialog({{}, QStringLiteral("Yard")});
        click(step, "btnModify");
        EXPECT_EQ(storedOf1_2_9(), QStringList{QStringLiteral("1.2.9>Y")});
        EXPECT_EQ(column(f, 1).at(2), QStringLiteral("Yard"));
    } else {
        key(f, Qt::Key_Delete);
        EXPECT_EQ(storedOf1_2_9(), QStringList());
        EXPECT_EQ(column(f, 1).at(2), kNotAllocated);
    }
    EXPECT_EQ(column(f, 0), kFunctions);
    expectNoMessage();

    click(step, "btnSubmit");
    if (then == Then::ModifyToYard) {
        expectNoMessage();
        EXPECT_EQ(window(kind->window), nullptr);
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(kind->next)});
    } else {
        expectMessages({{kNotAllAllocated, Buttons::Ok, Icon::Exclamation}});
        EXPECT_EQ(window(kind->window), step);
        EXPECT_TRUE(opened.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, AMoveOntoAnotherRowsLocation,
                         ::testing::Values(MoveCase{&kSubSystems, Move::Modify, Then::ModifyToYard},
                                           MoveCase{&kSubSystems, Move::Paste, Then::Delete},
                                           MoveCase{&kSubSystems, Move::Modify, Then::Delete},
                                           MoveCase{&kSubSystems, Move::Paste, Then::ModifyToYard},
                                           MoveCase{&kOrganisations, Move::Modify, Then::ModifyToYard},
                                           MoveCase{&kOrganisations, Move::Paste, Then::Delete},
                                           MoveCase{&kOrganisations, Move::Modify, Then::Delete},
                                           MoveCase{&kOrganisations, Move::Paste, Then::ModifyToYard}),
                         [](const ::testing::TestParamInfo<MoveCase>& info) {
                             return std::string(info.param.kind->label) +
                                    (info.param.move == Move::Modify ? "_Modify" : "_Paste") +
                                    (info.param.then == Then::ModifyToYard ? "ThenModify" : "ThenDelete");
                         });

class OkReadsWhatIsStored : public BothKindsAllocationTest,
                            public ::testing::WithParamInterface<const AllocationKind*> {};

TEST_P(OkReadsWhatIsStored, NotTheGrid) {
    const AllocationKind& kind = *GetParam();
    setUpKind(kind);
    QMdiSubWindow* step = open();
    ASSERT_NE(step, nullptr);
    auto* f = control<QTableWidget>(step, "dbgFunc");
    // Another window takes a Data Store's allocation away: the grid still shows it.
    database->execute(QStringLiteral("DELETE FROM ") + relationTable() +
                          QStringLiteral(" WHERE elementID = ?"),
                      {QStringLiteral("D10")});
    click(step, "btnSubmit");
    expectMessages({{kNotAllAllocated, Buttons::Ok, Icon::Exclamation}});
    ASSERT_EQ(window(kind.window), step);

    // A row cut beside another row of its element reads "not allocated"; the element is still allocated.
    allocateHere(QStringLiteral("D10"), QStringLiteral("T"));
    clickRow(f, 3);
    ctrl(f, Qt::Key_X);
    EXPECT_EQ(column(f, 1).at(3), kNotAllocated);
    EXPECT_EQ(storedOf1_2_9(), QStringList{QStringLiteral("1.2.9>T")});
    click(step, "btnSubmit");
    expectNoMessage();
    EXPECT_EQ(opened, QStringList{QString::fromLatin1(kind.next)});
}

INSTANTIATE_TEST_SUITE_P(BothKinds, OkReadsWhatIsStored, ::testing::Values(&kSubSystems, &kOrganisations),
                         [](const ::testing::TestParamInfo<const AllocationKind*>& info) {
                             return std::string(info.param->label);
                         });

} // namespace
