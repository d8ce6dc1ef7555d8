// The allocation to Sub-systems without a window: the grids' rows and order, the labels that tell
// locations apart, the one write of a change, the typed names and the copy buffer's keys.
#include "../physical/physicalFixture.h"
#include "viewpointWizard/allocation/allocationStep.h"

using allocation::AllocationStep;
using allocation::Cell;
using allocation::CopyBuffer;
using allocation::ElementKind;
using allocation::Key;
using allocation::Resolution;
using physicalTest::kDatastores;
using physicalTest::kFunctions;
using physicalTest::PhysicalTest;

namespace {

// Fixture with one Physical Viewpoint holding two Sub-systems, SubT named Tower and SubY named
// Yard, and nothing allocated. Each test adds the pairs it needs with allocate() and reads the
// stored ones back through allocations() as "element>sub-system".
class AllocationStepTest : public PhysicalTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the helpers below write into the database that
        // it prepares. The Viewpoint comes next because both Sub-systems are stored under its
        // identifier.
        PhysicalTest::SetUp();
        viewpoint = addPhysical(QStringLiteral("Depot"));
        addSubSystem(QStringLiteral("SubT"), viewpoint, QStringLiteral("Tower"));
        addSubSystem(QStringLiteral("SubY"), viewpoint, QStringLiteral("Yard"));
    }
    // Builds a new step over the same Viewpoint and the kComplete base on every call, so a test
    // calls it after adding the Sub-systems that it expects to see.
    AllocationStep step() { return AllocationStep(allocation::subSystems(), viewpoint, kComplete); }

    // Flattens each row to "id|label", for example "1.2.9|Tower", so that one list comparison
    // checks content, order and number of rows together.
    static QStringList shown(const QList<allocation::ElementRow>& rows) {
        QStringList texts;
        for (const allocation::ElementRow& row : rows)
            texts.append(row.shownId + u'|' + row.cell.label);
        return texts;
    }

    qint64 viewpoint = 0;
};

// Numbers in identifiers sort by value: 1.2.9 comes before 1.2.10 and D5.1 before D10, where plain
// text order would reverse both. The copy 1.2.1/x follows its original. 1.2.9 is given to the Yard
// first, yet its Tower row leads, so the order of insertion does not decide.
TEST_F(AllocationStepTest, RowsListEveryElementOnceUnallocatedAndOncePerSubSystem) {
    allocate(QStringLiteral("1.2.9"), QStringLiteral("SubY"));
    allocate(QStringLiteral("1.2.9"), QStringLiteral("SubT"));
    allocate(QStringLiteral("D10"), QStringLiteral("SubT"));
    // Neither shown nor touched: a Sub-system of another Viewpoint, an element not in the base.
    const qint64 other = addPhysical(QStringLiteral("Other"));
    addSubSystem(QStringLiteral("SubO"), other, QStringLiteral("Elsewhere"));
    allocate(QStringLiteral("1.2.1"), QStringLiteral("SubO"));
    // This pair belongs to a Sub-system of the Viewpoint under test, so only the base's list of
    // elements can keep 3.1.1 out of the rows.
    allocate(QStringLiteral("3.1.1"), QStringLiteral("SubT"));
    const AllocationStep s = step();
    EXPECT_EQ(shown(s.rows(ElementKind::Function)),
              (QStringList{QStringLiteral("1.2.1|not allocated"), QStringLiteral("1.2.1/x|not allocated"),
                           QStringLiteral("1.2.9|Tower"), QStringLiteral("1.2.9|Yard"),
                           QStringLiteral("1.2.10|not allocated")}));
    EXPECT_EQ(shown(s.rows(ElementKind::Datastore)),
              (QStringList{QStringLiteral("D1|not allocated"), QStringLiteral("D2|not allocated"),
                           QStringLiteral("D5.1|not allocated"), QStringLiteral("D10|Tower")}));
    const QList<allocation::ElementRow> rows = s.rows(ElementKind::Function);
    // The cell carries the identifier as well as the label, because a write needs the identifier
    // and a label alone may be shared.
    EXPECT_EQ(rows.at(2).cell, (Cell{QStringLiteral("SubT"), QStringLiteral("Tower")}));
    EXPECT_EQ(rows.at(1).elementId, QStringLiteral("1.2.1/x"));
}

// A label gets its location in brackets when the bare name would be unclear. Two Towers need it,
// and so does a single Sub-system named "not allocated", which would otherwise read like an empty
// cell. Yard is unique and stays bare.
TEST_F(AllocationStepTest, LabelsTellApartSharedNamesAndTheLiteral) {
    // The spaces around the location are trimmed, giving "Tower (south)".
    addSubSystem(QStringLiteral("SubT2"), viewpoint, QStringLiteral("Tower"), QStringLiteral(" south "));
    // A null location still has to yield a distinct label, hence "(no location)".
    addSubSystem(QStringLiteral("SubN"), viewpoint, QStringLiteral("not allocated"), QVariant());
    QStringList labels;
    const AllocationStep s = step();
    for (const allocation::Location& location : s.locations())
        labels.append(location.label);
    // The order ignores letter case: "not allocated" precedes "Tower", although a capital T sorts
    // before a small n by character code.
    EXPECT_EQ(labels,
              (QStringList{QStringLiteral("not allocated (no location)"), QStringLiteral("Tower (north)"),
                           QStringLiteral("Tower (south)"), QStringLiteral("Yard")}));
}

// store() takes the element, the new Sub-system and the old one. An empty new identifier removes,
// an empty old one adds, and two filled ones move.
TEST_F(AllocationStepTest, StoreMovesAddsAndRemovesOnePairInOneTransaction) {
    const AllocationStep s = step();
    struct Case {
        const char* what;
        QString newId;
        QString oldId;
        QStringList after;
    };
    // A bystander pair that must survive every case, showing that a write touches only its own
    // element.
    allocate(QStringLiteral("1.2.9"), QStringLiteral("SubT"));
    const QList<Case> cases{
        {"first allocation",
         QStringLiteral("SubY"),
         QString(),
         {QStringLiteral("1.2.1>SubY"), QStringLiteral("1.2.9>SubT")}},
        {"a pair already there changes nothing",
         QStringLiteral("SubY"),
         QString(),
         {QStringLiteral("1.2.1>SubY"), QStringLiteral("1.2.9>SubT")}},
        {"move",
         QStringLiteral("SubT"),
         QStringLiteral("SubY"),
         {QStringLiteral("1.2.1>SubT"), QStringLiteral("1.2.9>SubT")}},
        {"nothing to remove",
         QString(),
         QStringLiteral("SubY"),
         {QStringLiteral("1.2.1>SubT"), QStringLiteral("1.2.9>SubT")}},
        {"remove", QString(), QStringLiteral("SubT"), {QStringLiteral("1.2.9>SubT")}},
        {"not allocated to not allocated", QString(), QString(), {QStringLiteral("1.2.9>SubT")}},
    };
    // The cases build on each other without a reset, so their order matters: "move" needs the SubY
    // pair that the first case stored, and "remove" needs the SubT pair that the move left.
    for (const Case& c : cases) {
        s.store(QStringLiteral("1.2.1"), c.newId, c.oldId);
        EXPECT_EQ(allocations(), c.after) << c.what;
    }
    // A move onto a pair that is there already leaves the element with that one pair.
    allocate(QStringLiteral("1.2.9"), QStringLiteral("SubY"));
    s.store(QStringLiteral("1.2.9"), QStringLiteral("SubY"), QStringLiteral("SubT"));
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.9>SubY")});
}

TEST_F(AllocationStepTest, AWriteThatTheEngineRefusesLeavesEveryRow) {
    allocate(QStringLiteral("1.2.1"), QStringLiteral("SubT"));
    // The trigger fires on UPDATE only, so this test relies on store() moving a pair by updating
    // its row. A move done as delete and insert would pass it by.
    database->execute(
        QStringLiteral("CREATE TRIGGER noYard BEFORE UPDATE ON RelationSubsystemElement WHEN "
                       "NEW.subsystemID = 'SubY' BEGIN SELECT RAISE(ABORT, 'the yard is full'); END"));
    EXPECT_THROW(step().store(QStringLiteral("1.2.1"), QStringLiteral("SubY"), QStringLiteral("SubT")),
                 db::Error);
    EXPECT_EQ(allocations(), QStringList{QStringLiteral("1.2.1>SubT")});
    // A depth of zero shows that the transaction was closed on the way out of the exception.
    EXPECT_EQ(database->transactionDepth(), 0);
}

// The literal "not allocated" wins over the Sub-system of that name, which is reached only by its
// full label. A name shared by two locations is ambiguous, letter case is ignored, and "%" is an
// ordinary character, not a wildcard. Empty text is unknown and does not mean "not allocated".
TEST_F(AllocationStepTest, ATypedTextNamesALabelTheLiteralOrOneName) {
    addSubSystem(QStringLiteral("SubT2"), viewpoint, QStringLiteral("Tower"), QStringLiteral("south"));
    addSubSystem(QStringLiteral("SubN"), viewpoint, QStringLiteral("not allocated"), QStringLiteral("gate"));
    const AllocationStep s = step();
    struct Case {
        QString typed;
        Resolution::Kind kind;
        QString id;
    };
    for (const Case& c :
         {Case{QStringLiteral("Tower (south)"), Resolution::Kind::Location, QStringLiteral("SubT2")},
          Case{QStringLiteral("Yard"), Resolution::Kind::Location, QStringLiteral("SubY")},
          Case{QStringLiteral("yard"), Resolution::Kind::Location, QStringLiteral("SubY")},
          Case{QStringLiteral("not allocated"), Resolution::Kind::NotAllocated, QString()},
          Case{QStringLiteral("not allocated (gate)"), Resolution::Kind::Location, QStringLiteral("SubN")},
          Case{QStringLiteral("Tower"), Resolution::Kind::Ambiguous, QString()},
          Case{QStringLiteral("Yar%"), Resolution::Kind::Unknown, QString()},
          Case{QString(), Resolution::Kind::Unknown, QString()}}) {
        const Resolution r = s.resolve(c.typed);
        EXPECT_EQ(r.kind, c.kind) << c.typed.toStdString();
        // Only a resolved location carries an identifier; the other kinds leave it empty.
        EXPECT_EQ(r.cell.locationId, c.id) << c.typed.toStdString();
    }
}

// Shift or Alt beside Ctrl cancels a copy-buffer key, while the keypad flag is ignored. Delete,
// Return and Enter count whatever modifiers are held.
TEST_F(AllocationStepTest, KeysAreCtrlAloneExceptEnterAndDelete) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        Key expected;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    for (const Case& c :
         {Case{Qt::Key_C, ctrl, Key::Copy}, Case{Qt::Key_X, ctrl, Key::Cut},
          Case{Qt::Key_V, ctrl, Key::Paste}, Case{Qt::Key_V, ctrl | Qt::KeypadModifier, Key::Paste},
          Case{Qt::Key_C, ctrl | Qt::ShiftModifier, Key::None},
          Case{Qt::Key_V, ctrl | Qt::AltModifier, Key::None}, Case{Qt::Key_C, {}, Key::None},
          Case{Qt::Key_Delete, {}, Key::Delete}, Case{Qt::Key_Delete, ctrl | Qt::ShiftModifier, Key::Delete},
          Case{Qt::Key_Return, Qt::AltModifier, Key::Modify}, Case{Qt::Key_Enter, {}, Key::Modify},
          Case{Qt::Key_Insert, {}, Key::None}, Case{Qt::Key_A, ctrl, Key::None}})
        EXPECT_EQ(allocation::keyFor(c.key, c.modifiers), c.expected) << c.key << " " << int(c.modifiers);
}

// applyKey() returns the cell to show after the write, or no cell when the grid stays as it is.
// The steps share one buffer and build on each other.
TEST_F(AllocationStepTest, TheCopyBufferKeysWriteFirstAndChangeTheCellAfter) {
    const AllocationStep s = step();
    const Cell tower{QStringLiteral("SubT"), QStringLiteral("Tower")};
    const Cell none{};
    CopyBuffer buffer;
    // Paste with an empty buffer does nothing.
    EXPECT_FALSE(allocation::applyKey(s, Key::Paste, QStringLiteral("1.2.1"), none, buffer).cell);
    // Copy an unallocated cell, then paste it over an allocation: the pair goes.
    allocate(QStringLiteral("1.2.9"), QStringLiteral("SubT"));
    // Copying an unallocated cell fills the buffer with "not allocated", which differs from an
    // empty buffer: the next paste removes a pair instead of doing nothing.
    EXPECT_FALSE(allocation::applyKey(s, Key::Copy, QStringLiteral("1.2.1"), none, buffer).cell);
    EXPECT_EQ(*allocation::applyKey(s, Key::Paste, QStringLiteral("1.2.9"), tower, buffer).cell, none);
    EXPECT_TRUE(allocations().isEmpty());
    // Cut fills the buffer and removes; Delete removes and leaves the buffer.
    allocate(QStringLiteral("1.2.9"), QStringLiteral("SubT"));
    EXPECT_EQ(*allocation::applyKey(s, Key::Cut, QStringLiteral("1.2.9"), tower, buffer).cell, none);
    // The buffer holds the cell as it was before the cut, and the paste below does not use it up.
    EXPECT_EQ(*buffer.cell, tower);
    EXPECT_EQ(*allocation::applyKey(s, Key::Paste, QStringLiteral("1.2.10"), none, buffer).cell, tower);
    EXPECT_EQ(*allocation::applyKey(s, Key::Delete, QStringLiteral("1.2.10"), tower, buffer).cell, none);
    EXPECT_EQ(*buffer.cell, tower);
    EXPECT_TRUE(allocations().isEmpty());
    // Modify comes back as a flag for the caller to act on.
    EXPECT_TRUE(allocation::applyKey(s, Key::Modify, QStringLiteral("1.2.1"), none, buffer).modify);

    // A refused cut changes neither the buffer nor the cell.
    allocate(QStringLiteral("D1"), QStringLiteral("SubY"));
    database->execute(
        QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON RelationSubsystemElement BEGIN SELECT "
                       "RAISE(ABORT, 'kept'); END"));
    const Cell yard{QStringLiteral("SubY"), QStringLiteral("Yard")};
    // The write has to come before the buffer is filled: in the other order the failed cut would
    // leave Yard there instead of Tower.
    EXPECT_THROW(allocation::applyKey(s, Key::Cut, QStringLiteral("D1"), yard, buffer), db::Error);
    EXPECT_EQ(*buffer.cell, tower);
}

TEST_F(AllocationStepTest, DescriptionsNameTheElement) {
    EXPECT_EQ(AllocationStep::description(ElementKind::Function, QStringLiteral("1.2.1")).section(u':', 0, 0),
              QStringLiteral("1.2.1"));
    // The lookup ignores letter case and the text shows the identifier as stored, so "d1" gives
    // "D1: ".
    EXPECT_TRUE(AllocationStep::description(ElementKind::Datastore, QStringLiteral("d1"))
                    .startsWith(QStringLiteral("D1: ")));
    // A copy has no row of its own in the Function table, so its description is empty.
    EXPECT_EQ(AllocationStep::description(ElementKind::Function, QStringLiteral("1.2.1/x")), QString());
    // With a null description the text simply ends after the separator.
    database->execute(QStringLiteral("UPDATE Function SET description = NULL WHERE functionID = '1.2.9'"));
    EXPECT_TRUE(AllocationStep::description(ElementKind::Function, QStringLiteral("1.2.9"))
                    .endsWith(QStringLiteral(" - ")));
}

} // namespace
