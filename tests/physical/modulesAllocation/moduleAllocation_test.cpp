// The allocation to Modules without its window: the availability query, the rows with their order,
// the Modules that a row may take, the typed names, and the fill's needing no query definition.
#include "modules/modulesFixture.h"
#include "physical/modulesAllocation/moduleAllocation.h"

using namespace Qt::StringLiterals;
using allocation::ElementRow;
using allocation::Resolution;
using moduleAllocation::ModuleAllocationStep;
using modulesTest::kNotAllocated;

namespace {

// The Viewpoint under test holds a Sub-system with two Modules (SubT), one with a single Module
// (SubY) and one with none (SubE). Each test adds its own allocations of elements to Sub-systems,
// since the rows depend on them.
class ModuleAllocationTest : public physicalTest::PhysicalTest {
protected:
    void SetUp() override {
        PhysicalTest::SetUp();
        viewpoint = addPhysical(u"Depot"_s);
        addSubSystem(u"SubT"_s, viewpoint, u"Tower"_s);
        addSubSystem(u"SubY"_s, viewpoint, u"Yard"_s);
        addSubSystem(u"SubE"_s, viewpoint, u"Empty"_s);
        makeCurrent(viewpoint, u"Depot"_s);
        addModule(u"ModT1"_s, u"SubT"_s, u"Mast"_s);
        addModule(u"ModT2"_s, u"SubT"_s, u"Beacon"_s);
        addModule(u"ModY"_s, u"SubY"_s, u"Crane"_s);
        // The second Viewpoint repeats the names Tower and Mast under other IDs. A lookup by name,
        // or one that lost its Viewpoint filter, would bring ModO into the results for Depot.
        const qint64 other = addPhysical(u"Other"_s);
        addSubSystem(u"SubO"_s, other, u"Tower"_s);
        addModule(u"ModO"_s, u"SubO"_s, u"Mast"_s);
    }

    void addModule(const QString& id, const QString& subsystemID, const QString& name) {
        modulesTest::addModule(*database, id, subsystemID, name);
    }

    // The rows as "shown>cell@group".
    static QStringList texts(const QList<ElementRow>& rows) {
        QStringList all;
        for (const ElementRow& row : rows)
            all.append(row.shownId + u'>' + row.cell.label + u'@' + row.group);
        return all;
    }

    // Builds a row by hand instead of taking it from allRows(). Its cell keeps the default value,
    // so the row counts as unallocated whatever the database holds; the group is the Sub-system's
    // ID, not its name.
    static ElementRow rowOf(const QString& element, const QString& group) {
        ElementRow row;
        row.elementId = element;
        row.shownId = element;
        row.group = group;
        return row;
    }

    qint64 viewpoint = 0;
};

TEST_F(ModuleAllocationTest, TheAvailabilityQueryAllowsTheModulesOfTheElementsSubSystems) {
    allocate(u"1.2.1"_s, u"SubT"_s);
    allocate(u"1.2.9"_s, u"SubT"_s);
    allocate(u"1.2.9"_s, u"SubY"_s);
    allocate(u"D1"_s, u"SubY"_s);
    // SubO belongs to the other Viewpoint. Element and Module do share this Sub-system, so only
    // the Viewpoint can make the pair unavailable.
    allocate(u"1.2.10"_s, u"SubO"_s);
    struct Case {
        QString element;
        QString module;
        bool available;
    };
    // A pair is available when the Module's Sub-system is one of those the element is allocated
    // to. 1.2.9 is in SubT and SubY, so it may take ModT2 and ModY; 1.2.1 is in SubT alone, so
    // ModY is refused. An unknown Module, an empty one and an element with a quote in it must
    // answer false, not throw.
    const QList<Case> cases{
        {u"1.2.1"_s, u"ModT1"_s, true},   {u"1.2.1"_s, u"ModT2"_s, true}, {u"1.2.1"_s, u"ModY"_s, false},
        {u"1.2.9"_s, u"ModY"_s, true},    {u"1.2.9"_s, u"ModT2"_s, true}, {u"D1"_s, u"ModY"_s, true},
        {u"1.2.10"_s, u"ModO"_s, false}, // another Viewpoint's
        {u"1.2.1"_s, u"NoSuch"_s, false}, {u"1.2.1"_s, QString(), false}, {u"1.2.1'"_s, u"ModT1"_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(moduleAllocation::ElementsCanBeAllocatedToModules(viewpoint, c.element, c.module),
                  c.available)
            << c.element.toStdString() << " " << c.module.toStdString();
    EXPECT_EQ(moduleAllocation::getSubSystemIDByModuleID(u"ModY"_s), u"SubY"_s);
    // An unknown Module gives an empty ID and no error. QString compares null and empty as equal,
    // so this check accepts either.
    EXPECT_EQ(moduleAllocation::getSubSystemIDByModuleID(u"NoSuch"_s), QString());
}

TEST_F(ModuleAllocationTest, RowsFollowTheFilledIdentifierThenTheModuleName) {
    // The elements go in out of their expected order, so rows that merely kept the order of
    // insertion would fail. 1.2 and 1.10 also tell a numeric order from a plain text order, which
    // would put 1.10 first.
    for (const char* element : {"1.2", "1.2.3", "1.2/x", "D1", "1.10", "D12.1"})
        allocate(QString::fromLatin1(element), u"SubT"_s);
    allocate(u"1.2.9"_s, u"SubT"_s);
    allocate(u"1.2.9"_s, u"SubY"_s);
    // A Sub-system without Modules gives no row.
    allocate(u"1.3"_s, u"SubE"_s);
    modulesTest::allocateToModule(*database, u"1.2"_s, u"ModT1"_s);
    modulesTest::allocateToModule(*database, u"1.2.3"_s, u"ModT2"_s);
    // ModY belongs to SubY, so only that row of 1.2.9 shows Crane; its row in SubT must still read
    // as not allocated.
    modulesTest::allocateToModule(*database, u"1.2.9"_s, u"ModY"_s);
    const ModuleAllocationStep step(viewpoint);
    // With Module names that begin with a letter, 1.2.3 and 1.2.9 come before 1.2, and the copy
    // after them; the two rows of 1.2.9 by Module name; the Data Stores after the Functions.
    EXPECT_EQ(texts(step.allRows()),
              (QStringList{u"1.2.3>Beacon@SubT"_s, u"1.2.9>Crane@SubY"_s, u"1.2.9>not allocated@SubT"_s,
                           u"1.2>Mast@SubT"_s, u"1.2/x>not allocated@SubT"_s, u"1.10>not allocated@SubT"_s,
                           u"D1>not allocated@SubT"_s, u"D12.1>not allocated@SubT"_s}));
}

TEST_F(ModuleAllocationTest, ARowTakesOnlyAModuleOfItsOwnSubSystem) {
    allocate(u"1.2.9"_s, u"SubT"_s);
    allocate(u"1.2.9"_s, u"SubY"_s);
    // This name differs from Mast only in case, which gives the typed names below both an exact
    // match and an ambiguous one.
    addModule(u"ModT3"_s, u"SubT"_s, u"mast"_s);
    const ModuleAllocationStep step(viewpoint);
    const ElementRow tower = rowOf(u"1.2.9"_s, u"SubT"_s);
    QStringList names;
    for (const allocation::Location& module : step.locationsFor(tower))
        names.append(module.label);
    EXPECT_EQ(names, (QStringList{u"Beacon"_s, u"Mast"_s, u"mast"_s}));
    // The query allows the Yard's Crane for 1.2.9, but not in the Tower's row.
    EXPECT_TRUE(step.canStore(tower, u"ModT1"_s));
    EXPECT_FALSE(step.canStore(tower, u"ModY"_s));
    EXPECT_TRUE(step.canStore(rowOf(u"1.2.9"_s, u"SubY"_s), u"ModY"_s));
    // An empty Module ID stands for deallocation, which a row may store although no Module has
    // that ID.
    EXPECT_TRUE(step.canStore(tower, QString()));
    // ModT1 is of the row's own Sub-system, but 1.2.1 has no allocation to SubT in this test, so
    // the availability query still refuses it. Both conditions have to hold.
    EXPECT_FALSE(step.canStore(rowOf(u"1.2.1"_s, u"SubT"_s), u"ModT1"_s));

    struct Case {
        QString typed;
        Resolution::Kind kind;
        QString id;
    };
    // An exact match wins over one that ignores case: "mast" gives ModT3 although Mast differs
    // only in case. Without an exact match a single case-blind match is enough, as "beacon" gives
    // ModT2, while "MAST" fits both Mast and mast and is ambiguous. Every outcome other than
    // Location carries an empty ID.
    const QList<Case> cases{
        {u"Mast"_s, Resolution::Kind::Location, u"ModT1"_s},
        {u"mast"_s, Resolution::Kind::Location, u"ModT3"_s},
        {u"MAST"_s, Resolution::Kind::Ambiguous, QString()},
        {u"beacon"_s, Resolution::Kind::Location, u"ModT2"_s},
        {u"Crane"_s, Resolution::Kind::Unknown, QString()}, // the Yard's
        {kNotAllocated, Resolution::Kind::NotAllocated, QString()},
        {u"Quay"_s, Resolution::Kind::Unknown, QString()},
    };
    for (const Case& c : cases) {
        const Resolution resolution = step.resolveFor(tower, c.typed);
        EXPECT_EQ(resolution.kind, c.kind) << c.typed.toStdString();
        EXPECT_EQ(resolution.cell.locationId, c.id) << c.typed.toStdString();
    }
}

TEST_F(ModuleAllocationTest, ARefusedPasteWritesNothingAndCutLeavesAnUnallocatedRowAlone) {
    allocate(u"1.2.9"_s, u"SubT"_s);
    allocate(u"1.2.9"_s, u"SubY"_s);
    modulesTest::allocateToModule(*database, u"1.2.9"_s, u"ModY"_s);
    const ModuleAllocationStep step(viewpoint);
    allocation::CopyBuffer buffer;
    // The buffer is filled directly, so the Paste below starts with the Yard's Module without a
    // Copy on another row.
    buffer.cell = step.cellOf(u"ModY"_s);
    ElementRow tower = rowOf(u"1.2.9"_s, u"SubT"_s);
    const allocation::KeyOutcome refused = allocation::applyKey(step, allocation::Key::Paste, tower, buffer);
    EXPECT_TRUE(refused.refused);
    // A refusal is told by its flag and gives no new cell, so a caller has nothing to show in the
    // row.
    EXPECT_FALSE(refused.cell.has_value());
    EXPECT_EQ(modulesTest::moduleAllocations(*database), QStringList{u"1.2.9>ModY"_s});

    const allocation::KeyOutcome cut = allocation::applyKey(step, allocation::Key::Cut, tower, buffer);
    EXPECT_FALSE(cut.cell.has_value());
    // Cut on a row without a Module must not empty the buffer, or the Module copied earlier would
    // be lost. The assertion also guards the dereference on the next line.
    ASSERT_TRUE(buffer.cell.has_value());
    EXPECT_EQ(buffer.cell->locationId, u"ModY"_s);

    buffer.cell = step.cellOf(u"ModT2"_s);
    const allocation::KeyOutcome pasted = allocation::applyKey(step, allocation::Key::Paste, tower, buffer);
    EXPECT_FALSE(pasted.refused);
    ASSERT_TRUE(pasted.cell.has_value());
    EXPECT_EQ(pasted.cell->label, u"Beacon"_s);
    // The paste writes the pair of the Tower's row only. 1.2.9 keeps ModY from its row in the
    // Yard, so storing must replace pairs per Sub-system and not per element.
    EXPECT_EQ(modulesTest::moduleAllocations(*database), (QStringList{u"1.2.9>ModT2"_s, u"1.2.9>ModY"_s}));
}

TEST_F(ModuleAllocationTest, TheFillNeedsNoQueryDefinitionAndLeavesNoneBehind) {
    allocate(u"1.2.1"_s, u"SubT"_s);
    // The names are compared with this list and not with an empty one, so query definitions that
    // the database already has do not disturb the test.
    const QStringList before = database->queryDefNames();
    ASSERT_FALSE(database->hasQueryDef(u"q1"_s));
    EXPECT_EQ(texts(ModuleAllocationStep(viewpoint).allRows()), QStringList{u"1.2.1>not allocated@SubT"_s});
    EXPECT_EQ(database->queryDefNames(), before);
    // A failing fill leaves none either.
    database->execute(u"ALTER TABLE RelationSubsystemElement RENAME TO RelationSubsystemElementAway"_s);
    // With its table renamed the fill's query fails, which checks the path where an exception
    // leaves the fill early.
    EXPECT_THROW(ModuleAllocationStep(viewpoint).allRows(), db::Error);
    EXPECT_EQ(database->queryDefNames(), before);
    // The table must get its name back before the last fill, which reads it again.
    database->execute(u"ALTER TABLE RelationSubsystemElementAway RENAME TO RelationSubsystemElement"_s);
    // A "q1" that an earlier program left in the database plays no part.
    database->createQueryDef(u"q1"_s, u"SELECT 'SubY' AS subsystemID"_s);
    // Had the fill read the stored q1, SubY would have come into the result; the unchanged SubT
    // row shows that it did not.
    EXPECT_EQ(texts(ModuleAllocationStep(viewpoint).allRows()), QStringList{u"1.2.1>not allocated@SubT"_s});
}

} // namespace
