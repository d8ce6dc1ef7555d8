// The Modules step without its window: the tree's order and keys, the stored queries of the tree, the
// grid's rows, the writes (a move to another Sub-system, a delete with the flows at the Module, each
// in one transaction), the Sub-system text of the dialog and the status of the first pass.
#include "modules/modulesFixture.h"
#include "viewpointWizard/elementTree/elementTree.h"
#include "physical/modules/modulesStep.h"
#include "viewpointWizard/elementTree/treeGridLayout.h"

using namespace Qt::StringLiterals;
using allocation::Resolution;
using elementTree::Allocation;
using elementTree::Element;
using elementTree::Root;
using physicalTest::PhysicalTest;

namespace {

// Gives each test a current Viewpoint with two Sub-systems, Tower (SubT) and Yard (SubY), and no
// Modules. The tests add their own allocations, Modules and flows.
class ModulesStepTest : public PhysicalTest {
protected:
    void SetUp() override {
        // GoogleTest calls just the most derived SetUp, so the base class's has to be called here,
        // before its helpers add rows.
        PhysicalTest::SetUp();
        viewpoint = addPhysical(QStringLiteral("Depot"));
        addSubSystem(QStringLiteral("SubT"), viewpoint, QStringLiteral("Tower"));
        addSubSystem(QStringLiteral("SubY"), viewpoint, QStringLiteral("Yard"));
        makeCurrent(viewpoint, QStringLiteral("Depot"));
    }

    qint64 viewpoint = 0;
};

// The elements of each root as shown, one text per root: "name: e1 e2".
QStringList shown(const QList<Root>& roots) {
    QStringList texts;
    for (const Root& root : roots) {
        // A root without elements still gives its name and colon, such as "Yard:", so the tests
        // can tell an empty root from a missing one.
        QString text = root.name + u':';
        for (const Element& element : root.elements)
            text += u' ' + element.shownId;
        texts.append(text);
    }
    return texts;
}

// Each case hands rows of Sub-system name and element identifier to build in a mixed order and
// compares the whole tree as text. No database is needed.
TEST(ElementTreeOrder, SortsByTheNameAndTheFilledIdentifierInCharacterCodeOrder) {
    struct Case {
        const char* what;
        // The rows in the order in which build receives them, which differs from the expected
        // order in most places.
        QList<Allocation> rows;
        QStringList expected;
    };
    // Number parts compare by value: 1.9 comes before 1.10.3, which a plain text comparison would
    // turn round because '1' is less than '9'. Names keep plain character codes, so "Yard" comes
    // before "yard". In the last case the Yard row is given first, yet 1.1 shows under Tower: the
    // sorted order decides which root is first, not the order of the rows.
    const QList<Case> cases{
        {"a Data Store after the Functions with short first parts, D1.2 before D12.1",
         {{u"S"_s, u"D12.1"_s}, {u"S"_s, u"D1.2"_s}, {u"S"_s, u"1.10.3"_s}, {u"S"_s, u"1.9"_s}},
         {u"S: 1.9 1.10.3 D1.2 D12.1"_s}},
        {"a copy after its original and before the next identifier",
         {{u"S"_s, u"1.2/x"_s}, {u"S"_s, u"1.3"_s}, {u"S"_s, u"1.2"_s}},
         {u"S: 1.2 1.2/x 1.3"_s}},
        {"names by character code, capitals first",
         {{u"yard"_s, u"1.1"_s}, {u"Tower"_s, u"1.2"_s}, {u"Yard"_s, u"1.3"_s}},
         {u"Tower: 1.2"_s, u"Yard: 1.3"_s, u"yard: 1.1"_s}},
        {"two Sub-systems of one name share one root",
         {{u"Tower"_s, u"1.1"_s}, {u"Yard"_s, u"1.2"_s}, {u"Tower"_s, u"1.3"_s}},
         {u"Tower: 1.1 1.3"_s, u"Yard: 1.2"_s}},
        {"an element of two Sub-systems shows under the first only; the second root stays",
         {{u"Yard"_s, u"1.1"_s}, {u"Tower"_s, u"1.1"_s}},
         {u"Tower: 1.1"_s, u"Yard:"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(elementTree::build(c.rows)), c.expected) << c.what;
}

TEST(ElementTreeOrder, ANameWithFullStopsOrLeadingZerosComesBackAsStored) {
    // The joined sort text of "A.1" and element 2 reads like "A" with element 1.2: the name and the
    // identifier travel apart from it.
    const QList<Root> roots = elementTree::build(
        {{u"A.1"_s, u"2"_s}, {u"A"_s, u"1.2"_s}, {u"007"_s, u"D1"_s}, {u"A.1"_s, u"D2/copy.x"_s}});
    // "007" keeps its zeros and comes first because digits have lower codes than letters; "A"
    // comes before the longer "A.1".
    EXPECT_EQ(shown(roots), (QStringList{u"007: D1"_s, u"A: 1.2"_s, u"A.1: 2 D2/copy.x"_s}));
    // The copy's identifier comes back whole, with the slash and the full stop in its suffix.
    EXPECT_EQ(roots.at(2).elements.at(1).elementId, u"D2/copy.x"_s);
    // Roots and elements have different key prefixes, so a Sub-system named D1 would get g_D1 and
    // could not clash with the element key s_D1.
    EXPECT_EQ(elementTree::rootKey(roots.at(0).name), u"g_007"_s);
    EXPECT_EQ(elementTree::elementKey(roots.at(0).elements.at(0).shownId), u"s_D1"_s);
}

// Both stored queries run on the same rows: one lists the elements of all the Viewpoint's
// Sub-systems, the other just those of Sub-systems that have a Module.
TEST_F(ModulesStepTest, TheTreesQueriesListTheAllocationsAndThoseOfSubSystemsWithModules) {
    allocate(u"1.2.1"_s, u"SubT"_s);
    allocate(u"D1"_s, u"SubT"_s);
    allocate(u"1.2.9"_s, u"SubY"_s);
    // Another Viewpoint's Sub-system is not listed.
    const qint64 other = addPhysical(u"Other"_s);
    // It is named Tower as well, so a row that slipped through from the other Viewpoint would show
    // as 1.2.10 under the Tower root.
    addSubSystem(u"SubO"_s, other, u"Tower"_s);
    allocate(u"1.2.10"_s, u"SubO"_s);
    modulesTest::addModule(*database, u"ModY"_s, u"SubY"_s, u"Crane"_s);
    // With a Module of its own, SubO would pass the second query too if that query did not look at
    // the Viewpoint.
    modulesTest::addModule(*database, u"ModO"_s, u"SubO"_s, u"Crane"_s);

    EXPECT_EQ(shown(elementTree::read(u"qryEleUnderSub"_s, viewpoint)),
              (QStringList{u"Tower: 1.2.1 D1"_s, u"Yard: 1.2.9"_s}));
    // Tower drops out because SubT has no Module. 1.2.9 is listed although it is not allocated to
    // ModY: what counts is that its Sub-system has a Module.
    EXPECT_EQ(shown(elementTree::read(u"qryEleUnderSubWithModule"_s, viewpoint)),
              QStringList{u"Yard: 1.2.9"_s});
    // An unnamed Sub-system gives the empty name, never a Null.
    database->execute(u"UPDATE SubSystem SET name = NULL WHERE subsystemID = 'SubT'"_s);
    // The empty name sorts before "Yard", and its root shows as a bare colon.
    EXPECT_EQ(shown(elementTree::read(u"qryEleUnderSub"_s, viewpoint)),
              (QStringList{u": 1.2.1 D1"_s, u"Yard: 1.2.9"_s}));
}

TEST_F(ModulesStepTest, DescriptionsComeFromTheFunctionOrTheDataStore) {
    // The text begins with the identifier, a colon and a blank; the rest comes from the database
    // and is not compared.
    EXPECT_TRUE(elementTree::description(u"1.2.9"_s).startsWith(u"1.2.9: "_s));
    EXPECT_TRUE(elementTree::description(u"D10"_s).startsWith(u"D10: "_s));
    // An identifier that is neither a Function nor a Data Store gives empty text. QString() equals
    // any empty string, so this does not tell null from empty.
    EXPECT_EQ(elementTree::description(u"9.9.9"_s), QString());
}

// Mod1 is added first but listed second, which shows that the rows follow the name and not the
// identifier or the order of insertion.
TEST_F(ModulesStepTest, TheGridListsTheViewpointsModulesByName) {
    modulesTest::addModule(*database, u"Mod1"_s, u"SubY"_s, u"crane"_s);
    modulesTest::addModule(*database, u"Mod2"_s, u"SubT"_s, u"Beacon 'north'"_s);
    // A Module of no Sub-system, or of another Viewpoint's, is not listed.
    modulesTest::addModule(*database, u"Mod3"_s, QString(), u"Lost"_s);
    const qint64 other = addPhysical(u"Other"_s);
    addSubSystem(u"SubO"_s, other, u"Tower"_s);
    modulesTest::addModule(*database, u"Mod4"_s, u"SubO"_s, u"Alien"_s);
    // A row holds an empty first cell, the Module's identifier, its name and the name of its
    // Sub-system. The quotation marks in the name come back unchanged.
    EXPECT_EQ(modulesStep::gridRows(viewpoint),
              (QList<QStringList>{{QString(), u"Mod2"_s, u"Beacon 'north'"_s, u"Tower"_s},
                                  {QString(), u"Mod1"_s, u"crane"_s, u"Yard"_s}}));
}

TEST_F(ModulesStepTest, AModuleIsStoredAsTypedWithANewIdentifier) {
    // Ten characters and 240 more make 250, within the limit of 255. The blanks at both ends and
    // the quotation marks would reveal trimming or a name pasted into the SQL text.
    const QString name = u" Gate 'A' "_s + QString(240, u'x');
    const QString id = modulesStep::insertModule(viewpoint, name, u"SubT"_s);
    EXPECT_TRUE(id.startsWith(u"Mod"_s));
    EXPECT_EQ(database->scalar(u"SELECT name FROM Module WHERE moduleID = ?"_s, {id}).toString(), name);
    EXPECT_EQ(modulesStep::subSystemOf(id), u"SubT"_s);
    EXPECT_EQ(modulesStep::nameSize(), 255);
}

// A Module may hold just elements that its Sub-system holds, so a move has to drop the allocations
// that no longer fit.
TEST_F(ModulesStepTest, AMoveToAnotherSubSystemKeepsOnlyTheAllocationsThatItHolds) {
    // 1.2.1 belongs to the Tower alone, 1.2.9 to both Sub-systems; the move below therefore treats
    // them differently.
    allocate(u"1.2.1"_s, u"SubT"_s);
    allocate(u"1.2.9"_s, u"SubT"_s);
    allocate(u"1.2.9"_s, u"SubY"_s);
    modulesTest::addModule(*database, u"ModT"_s, u"SubT"_s, u"Mast"_s);
    modulesTest::allocateToModule(*database, u"1.2.1"_s, u"ModT"_s);
    modulesTest::allocateToModule(*database, u"1.2.9"_s, u"ModT"_s);

    // A new name in the same Sub-system keeps every allocation.
    modulesStep::updateModule(viewpoint, u"ModT"_s, u"Mast 2"_s, u"SubT"_s);
    EXPECT_EQ(modulesTest::moduleAllocations(*database), (QStringList{u"1.2.1>ModT"_s, u"1.2.9>ModT"_s}));
    // In the Yard the Module keeps 1.2.9, which the Yard holds too, and loses 1.2.1.
    modulesStep::updateModule(viewpoint, u"ModT"_s, u"Mast 2"_s, u"SubY"_s);
    EXPECT_EQ(modulesTest::moduleAllocations(*database), QStringList{u"1.2.9>ModT"_s});
    // The new name and the new Sub-system are both stored, and the move has made no second Module.
    EXPECT_EQ(modulesTest::storedModules(*database), QStringList{u"Mast 2>SubY"_s});
}

// Deleting a Module also removes its allocations, the flows that start or end at it and the links
// of those flows.
TEST_F(ModulesStepTest, ADeleteTakesTheFlowsAtTheModuleWithTheirLinksAndNothingElse) {
    modulesTest::addModule(*database, u"ModT"_s, u"SubT"_s, u"Mast"_s);
    modulesTest::addModule(*database, u"ModY"_s, u"SubY"_s, u"Crane"_s);
    modulesTest::allocateToModule(*database, u"1.2.1"_s, u"ModT"_s);
    modulesTest::allocateToModule(*database, u"1.2.9"_s, u"ModY"_s);
    // One flow leaves ModT and one arrives there, so both the source and the target column have to
    // be searched.
    modulesTest::addFlow(*database, viewpoint, u"ModT"_s, u"ModY"_s, 11);
    modulesTest::addFlow(*database, viewpoint, u"ModY"_s, u"ModT"_s, 12);
    // This flow ends at SubT, the Sub-system that ModT belongs to. It stays, because the location
    // is the Sub-system and not the Module.
    const qint64 kept = modulesTest::addFlow(*database, viewpoint, u"ModY"_s, u"SubT"_s, 13);

    modulesStep::deleteModule(viewpoint, u"ModT"_s);
    EXPECT_EQ(modulesTest::storedModules(*database), QStringList{u"Crane>SubY"_s});
    EXPECT_EQ(modulesTest::moduleAllocations(*database), QStringList{u"1.2.9>ModY"_s});
    EXPECT_EQ(count(u"PhysicalDataflow"_s), 1);
    // Together with the count of all links below, this shows that the one remaining link is the
    // kept flow's.
    EXPECT_EQ(
        count(u"RelationDataflowPhysicalDataflow WHERE physicalDataflowID = ? AND dataflowID = 13"_s, {kept}),
        1);
    EXPECT_EQ(count(u"RelationDataflowPhysicalDataflow"_s), 1);
}

// Both writes change other tables before the Module row, so a refusal at the end must bring the
// earlier changes back as well.
TEST_F(ModulesStepTest, AFailingDeleteOrMoveLeavesEveryRow) {
    allocate(u"1.2.1"_s, u"SubT"_s);
    modulesTest::addModule(*database, u"ModT"_s, u"SubT"_s, u"Mast"_s);
    modulesTest::allocateToModule(*database, u"1.2.1"_s, u"ModT"_s);
    modulesTest::addFlow(*database, viewpoint, u"ModT"_s, u"SubY"_s, 11);
    // The engine refuses the last statement of each write.
    database->executeScript(
        u"CREATE TRIGGER refuseModuleDelete BEFORE DELETE ON Module BEGIN SELECT RAISE(ABORT, 'kept'); END;"
        "CREATE TRIGGER refuseModuleUpdate BEFORE UPDATE ON Module BEGIN SELECT RAISE(ABORT, 'kept'); END;"_s);
    EXPECT_THROW(modulesStep::deleteModule(viewpoint, u"ModT"_s), db::Error);
    // The Yard does not hold 1.2.1, so this move would take away the allocation; the check on the
    // allocations below shows that it is still there.
    EXPECT_THROW(modulesStep::updateModule(viewpoint, u"ModT"_s, u"Mast"_s, u"SubY"_s), db::Error);
    EXPECT_EQ(modulesTest::storedModules(*database), QStringList{u"Mast>SubT"_s});
    EXPECT_EQ(modulesTest::moduleAllocations(*database), QStringList{u"1.2.1>ModT"_s});
    EXPECT_EQ(count(u"PhysicalDataflow"_s), 1);
    EXPECT_EQ(count(u"RelationDataflowPhysicalDataflow"_s), 1);
    // Neither exception may leave a transaction open, or later writes would run inside it.
    EXPECT_EQ(database->transactionDepth(), 0);
}

// The text typed in the dialog is matched against the labels of the Sub-systems, and a bare name
// is accepted if it fits one of them alone.
TEST_F(ModulesStepTest, TheDialogsSubSystemTextMustNameOneSubSystem) {
    // A second Tower makes the name ambiguous, and a Sub-system called "not allocated" clashes
    // with the text that stands for no Sub-system at all.
    addSubSystem(u"SubT2"_s, viewpoint, u"Tower"_s, u"south"_s);
    addSubSystem(u"SubN"_s, viewpoint, u"not allocated"_s);
    const QList<allocation::Location> subSystems = modulesStep::subSystems(viewpoint);
    QStringList labels;
    for (const allocation::Location& subSystem : subSystems)
        labels.append(subSystem.label);
    // Yard is unique and needs no location. Both Towers carry theirs, and so does "not allocated",
    // although just one Sub-system has that name. It also sorts before "Tower", so case does not
    // count here, unlike in the tree.
    EXPECT_EQ(labels,
              (QStringList{u"not allocated (north)"_s, u"Tower (north)"_s, u"Tower (south)"_s, u"Yard"_s}));
    struct Case {
        QString text;
        Resolution::Kind kind;
        // Filled for the kind Location; for the other kinds the resolved identifier has to be
        // empty.
        QString id;
    };
    // Case is ignored ("yard" finds SubY), but a leading blank is not trimmed (" Yard" is
    // unknown). The bare "not allocated" means no Sub-system even though SubN bears that name;
    // SubN is reached through its label with the location.
    const QList<Case> cases{
        {u"Yard"_s, Resolution::Kind::Location, u"SubY"_s},
        {u"yard"_s, Resolution::Kind::Location, u"SubY"_s},
        {u"Tower (south)"_s, Resolution::Kind::Location, u"SubT2"_s},
        {u"Tower"_s, Resolution::Kind::Ambiguous, QString()},
        {u"not allocated"_s, Resolution::Kind::NotAllocated, QString()},
        {u"not allocated (north)"_s, Resolution::Kind::Location, u"SubN"_s},
        {u"Quay"_s, Resolution::Kind::Unknown, QString()},
        {u" Yard"_s, Resolution::Kind::Unknown, QString()},
    };
    for (const Case& c : cases) {
        const Resolution resolution = modulesStep::resolveSubSystem(subSystems, c.text);
        EXPECT_EQ(resolution.kind, c.kind) << c.text.toStdString();
        EXPECT_EQ(resolution.cell.locationId, c.id) << c.text.toStdString();
    }
}

// A remembered status below 4 leads to 4 if there are Modules and to 5 if there are none. From 4
// upwards nothing is written, so a later visit does not set a further advanced Viewpoint back.
TEST(ModulesStatus, OnlyTheFirstPassIsRecorded) {
    struct Case {
        int remembered;
        int modules;
        // std::nullopt stands for leaving the stored status as it is, which differs from writing
        // the same value again.
        std::optional<qint16> written;
    };
    const QList<Case> cases{
        {-1, 0, 5},           {1, 0, 5},           {1, 3, 4}, {3, 1, 4}, {4, 0, std::nullopt},
        {5, 2, std::nullopt}, {6, 1, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(modulesStep::statusAfterOk(c.remembered, c.modules), c.written)
            << c.remembered << " " << c.modules;
}

// Lays the window out once above its minimum size, with the numbers worked out by hand, and once
// below it.
TEST(ModulesLayout, PlacesTreeGridDescriptionAndButtonsAndKeepsThemBelowTheMinimum) {
    const treeGridLayout::Names names{u"Label1"_s,
                                      u"dbgModules"_s,
                                      u"Label2"_s,
                                      {u"btnModify"_s, u"cmdNew"_s, u"btnDelete"_s},
                                      {u"BackButton"_s, u"btnSubmit"_s, u"btnQuit"_s}};
    const windowPlacement::FormSize minimum{11925, 7200};
    const controlRects::ControlRects design = treeGridLayout::designRects(names, minimum);
    // Inner 13000 x 8000: W = 11465, H = 8000 - 280 - 240 - 240 - 1215 - 520 = 5505.
    const controlRects::ControlRects rects =
        treeGridLayout::layOut(design, names, minimum, 13120, 8420, 13000, 8000).rects;
    EXPECT_EQ(rects.value(treeGridLayout::tree), QRect(120, 720, 3440, 5505)); // 0.3 W = 3439.5
    // The grid takes the other 0.7 of W. 3639.5 + 8025.5 = 11665, so it ends where the column of
    // buttons begins.
    EXPECT_EQ(rects.value(u"dbgModules"_s), QRect(3640, 720, 8026, 5505));     // 3639.5, 8025.5
    EXPECT_EQ(rects.value(u"Label1"_s).topLeft(), QPoint(120, 400));
    EXPECT_EQ(rects.value(u"Label2"_s).topLeft(), QPoint(3640, 400));
    EXPECT_EQ(rects.value(treeGridLayout::descriptionLabel).top(), 720 + 5505 + 120);
    // The top is 6665, and 6665 + 1215 = 7880 leaves 120 below it in the inner height of 8000. The
    // text spans the full W, under both the tree and the grid.
    EXPECT_EQ(rects.value(treeGridLayout::description), QRect(120, 6345 + 240 + 80, 11465, 1215));
    // The upper buttons start level with the tree and follow each other downwards in steps of 430:
    // 720, 1150, 1580.
    EXPECT_EQ(rects.value(u"btnModify"_s).topLeft(), QPoint(11665, 720));
    EXPECT_EQ(rects.value(u"cmdNew"_s).top(), 1150);
    EXPECT_EQ(rects.value(u"btnDelete"_s).top(), 1580);
    // The lower buttons are counted from the bottom edge: 8000 - 470 = 7530 for the last, and the
    // other two 430 higher each time.
    EXPECT_EQ(rects.value(u"btnQuit"_s).topLeft(), QPoint(11665, 7530));
    EXPECT_EQ(rects.value(u"btnSubmit"_s).top(), 7100);
    EXPECT_EQ(rects.value(u"BackButton"_s).top(), 6670);
    EXPECT_EQ(rects.value(u"lblSubTitle"_s).width(), 13000);
    EXPECT_EQ(rects.value(u"cmdHelp"_s).left(), 13000 - 600);
    // Narrower and lower than the minimum: nothing moves.
    const treeGridLayout::Layout small =
        treeGridLayout::layOut(rects, names, minimum, 11000, 7000, 10880, 6580);
    EXPECT_FALSE(small.across);
    EXPECT_EQ(small.rects, rects);
}

} // namespace
