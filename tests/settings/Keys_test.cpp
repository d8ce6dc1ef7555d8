/*
 * Checks the ordered collection of Key objects, which can be reached by a position counted from 1
 * or by a name in any case. Most tests start from the three keys of abc() and compare the
 * resulting order through namesOf(). Refusals go through sourceOfError(), which checks the number
 * of the IniError and hands back its source. The later tests show that the name used for finding a
 * member is separate from the name the Key itself holds.
 */
#include "settings/IniError.h"
#include "settings/Key.h"
#include "settings/Keys.h"

#include "settingsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

Keys abc() {
    Keys keys;
    keys.Add(u"a"_s, u"1"_s);
    keys.Add(u"b"_s, u"2"_s);
    keys.Add(u"c"_s, u"3"_s);
    return keys;
}

// Runs the action, which must raise the given error number, and returns the source it named.
QString sourceOfError(const std::function<void()>& action, int number) {
    // An exception of another type is not caught here and fails the test through GoogleTest.
    try {
        action();
    } catch (const IniError& error) {
        EXPECT_EQ(error.number(), number);
        return error.source();
    }
    // Does not end the test; the empty source returned next then fails the caller's comparison as
    // well.
    ADD_FAILURE() << "no error";
    return QString();
}

TEST(Keys, addPlacesTheNewKeyBeforeOrAfterAMemberOrAtTheEnd) {
    // An ItemIndex() without a value means that side is not given. Before 2 puts x in front of b
    // (a,x,b,c), after 3 puts it at the end, and the name C finds c.
    const struct {
        ItemIndex before;
        ItemIndex after;
        QString order;
    } cases[] = {
        {ItemIndex(), ItemIndex(), u"a,b,c,x"_s}, {1, ItemIndex(), u"x,a,b,c"_s},
        {2, ItemIndex(), u"a,x,b,c"_s},           {u"C"_s, ItemIndex(), u"a,b,x,c"_s},
        {ItemIndex(), 1, u"a,x,b,c"_s},           {ItemIndex(), 3, u"a,b,c,x"_s},
        {ItemIndex(), u"b"_s, u"a,b,x,c"_s},
    };
    for (const auto& c : cases) {
        Keys keys = abc();
        keys.Add(u"x"_s, u"9"_s, QString(), c.before, c.after);
        EXPECT_EQ(namesOf(keys), c.order);
        EXPECT_EQ(keys.item(u"x"_s)->Value().toString(), u"9"_s);
    }
}

TEST(Keys, refusedAddsLeaveTheCollectionAsItWas) {
    // With three members the valid positions are 1 to 3, so both 0 and 4 are refused. A name
    // differing only in case counts as present.
    const struct {
        const char* what;
        QString name;
        ItemIndex before;
        ItemIndex after;
        int number;
    } cases[] = {
        {"empty name", QString(), ItemIndex(), ItemIndex(), 1001},
        {"name present in another case", u"B"_s, ItemIndex(), ItemIndex(), 1003},
        {"position 0", u"x"_s, 0, ItemIndex(), 1002},
        {"position past the end", u"x"_s, ItemIndex(), 4, 1002},
        {"unknown name", u"x"_s, u"zz"_s, ItemIndex(), 1002},
        {"both before and after", u"x"_s, 1, 2, 1002},
    };
    for (const auto& c : cases) {
        Keys keys = abc();
        const QString source =
            sourceOfError([&] { keys.Add(c.name, u"9"_s, QString(), c.before, c.after); }, c.number);
        // The empty name is reported with Key as its source, the other refusals with Keys.
        EXPECT_EQ(source, c.number == 1001 ? u"Key"_s : u"Keys"_s) << c.what;
        EXPECT_EQ(namesOf(keys), u"a,b,c"_s) << c.what;
        EXPECT_EQ(keys.item(u"b"_s)->Value().toString(), u"2"_s) << c.what;
    }
}

TEST(Keys, itemFindsByPositionOrByNameInAnyCase) {
    Keys keys = abc();
    EXPECT_EQ(keys.item(2)->Name(), u"b"_s);
    EXPECT_EQ(keys.item(u"B"_s)->Value().toString(), u"2"_s);
    EXPECT_EQ(keys.Count(), 3);
}

TEST(Keys, aMissingMemberRaisesTheInvalidArgumentError) {
    Keys keys = abc();
    EXPECT_EQ(sourceOfError([&] { keys.item(u"zz"_s); }, 1002), u"Keys"_s);
    EXPECT_EQ(sourceOfError([&] { keys.item(0); }, 1002), u"Keys"_s);
    EXPECT_EQ(sourceOfError([&] { keys.item(4); }, 1002), u"Keys"_s);
    EXPECT_EQ(sourceOfError([&] { keys.Remove(u"zz"_s); }, 1002), u"Keys"_s);
    EXPECT_EQ(sourceOfError([&] { keys.Remove(4); }, 1002), u"Keys"_s);
    EXPECT_EQ(keys.Count(), 3);
}

TEST(Keys, valueIsStoredOnlyWhenGiven) {
    Keys keys;
    EXPECT_FALSE(keys.Add(u"k"_s)->Value().isValid());
    // The remark comes back with a semicolon in front, although it was given without one.
    EXPECT_EQ(keys.Add(u"r"_s, QVariant(), u"why"_s)->Remark(), u";why"_s);
}

TEST(Keys, aKeyAddedAgainUnderAPresentNameGoesToTheEndWithoutAName) {
    Keys keys = abc();
    auto second = std::make_shared<Key>();
    second->setName(u"A"_s);
    keys.AddExisting(second);

    EXPECT_EQ(namesOf(keys), u"a,b,c,A"_s);
    EXPECT_EQ(keys.item(u"a"_s)->Value().toString(), u"1"_s);
    // The second key is the very object that was passed in, reachable by its position 4.
    EXPECT_EQ(keys.item(4), second);

    // once the first is gone the second still cannot be found by name
    keys.Remove(u"A"_s);
    EXPECT_EQ(namesOf(keys), u"b,c,A"_s);
    EXPECT_EQ(sourceOfError([&] { keys.item(u"a"_s); }, 1002), u"Keys"_s);
    // With a gone, the remaining A has moved from position 4 to 3, and only the position can
    // remove it.
    keys.Remove(3);
    EXPECT_EQ(namesOf(keys), u"b,c"_s);
}

TEST(Keys, aKeyIsFoundByTheNameItWasAddedUnder) {
    Keys keys = abc();
    // Renames the Key object directly; the collection goes on finding it under a.
    keys.item(u"a"_s)->setName(u"renamed"_s);
    EXPECT_EQ(keys.item(u"a"_s)->Name(), u"renamed"_s);
    EXPECT_EQ(sourceOfError([&] { keys.item(u"renamed"_s); }, 1002), u"Keys"_s);
}

TEST(Keys, removeAllStartsAnEmptyCollection) {
    Keys keys = abc();
    // Taken before the removal, this list keeps its three members while the collection itself
    // drops to none.
    const auto before = keys.NewEnum();
    keys.RemoveAll();
    EXPECT_EQ(keys.Count(), 0);
    EXPECT_EQ(before.size(), 3);
    // The name a is free again after RemoveAll(); otherwise this would be refused as already
    // present.
    keys.Add(u"a"_s, u"new"_s);
    EXPECT_EQ(keys.item(u"A"_s)->Value().toString(), u"new"_s);
}

} // namespace
