/*
 * Checks the ordered collection of sections: lookup by name or by position, insertion, refusal of
 * bad insertions, and removal. Positions count from 1 and names match without regard to case.
 * Looking up a missing member gives an empty pointer, while adding at or removing from an unknown
 * place throws IniError.
 */
#include "settings/IniError.h"
#include "settings/Section.h"
#include "settings/Sections.h"

#include "settingsTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Sections, aMissingMemberGivesAnEmptyReference) {
    Sections sections;
    sections.Add(u"Database"_s);
    EXPECT_EQ(sections.item(u"Options"_s), nullptr);
    EXPECT_EQ(sections.item(0), nullptr);
    EXPECT_EQ(sections.item(2), nullptr);
    EXPECT_EQ(sections.item(-1), nullptr);
    EXPECT_EQ(sections.item(u"DATABASE"_s), sections.item(1));
}

TEST(Sections, addTakesTheRemarkRuleAndPlacesTheSection) {
    Sections sections;
    sections.Add(u"b"_s);
    sections.Add(u"a"_s, QString(), u"B"_s);
    // The last argument places the new section after position 1. The order was a,b because a went
    // in before "B", so c lands between them. Only the remark's first line lacks a semicolon, so
    // only that line gets one.
    const auto c = sections.Add(u"c"_s, u"first\r\n;second"_s, ItemIndex(), 1);
    EXPECT_EQ(namesOf(sections), u"a,c,b"_s);
    EXPECT_EQ(c->Remark(), u";first\r\n;second"_s);
    EXPECT_FALSE(c->InlineRemark());
}

TEST(Sections, aPresentNameOrAnUnknownPlaceIsRefusedAndNothingAdded) {
    Sections sections;
    sections.Add(u"Database"_s);
    const struct {
        QString name;
        ItemIndex before;
        int number;
    } cases[] = {
        {u"database"_s, ItemIndex(), 1003},
        {u"x"_s, 2, 1002},
        {u"x"_s, u"nowhere"_s, 1002},
    };
    // The count is 1, so position 2 is already unknown as a place to insert before.
    for (const auto& c : cases) {
        try {
            sections.Add(c.name, QString(), c.before);
            ADD_FAILURE() << "no error";
        } catch (const IniError& error) {
            EXPECT_EQ(error.number(), c.number);
            EXPECT_EQ(error.source(), u"Sections"_s);
        }
        EXPECT_EQ(namesOf(sections), u"Database"_s);
    }
}

TEST(Sections, sectionsOfOneNameAreAllKeptAndTheFirstIsFound) {
    Sections sections;
    const auto first = std::make_shared<Section>();
    first->setName(u"Database"_s);
    const auto second = std::make_shared<Section>();
    second->setName(u"DATABASE"_s);
    // AddExisting makes no check for a present name, unlike Add. The second section can then be
    // reached only by position, since a name finds the first match.
    sections.AddExisting(first);
    sections.AddExisting(second);
    EXPECT_EQ(sections.Count(), 2);
    EXPECT_EQ(sections.item(u"database"_s), first);
    EXPECT_EQ(sections.item(2), second);
}

TEST(Sections, removeAndClear) {
    Sections sections;
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s, u"d"_s})
        sections.Add(name);
    sections.Remove(u"B"_s);
    // Positions close up after a removal: with b gone the order is a,c,d, so 1 is a.
    sections.Remove(1);
    EXPECT_EQ(namesOf(sections), u"c,d"_s);
    EXPECT_THROW(sections.Remove(u"a"_s), IniError);
    EXPECT_THROW(sections.Remove(3), IniError);
    sections.Clear();
    EXPECT_EQ(sections.Count(), 0);
    EXPECT_EQ(sections.item(u"c"_s), nullptr);
    sections.Add(u"c"_s);
    EXPECT_EQ(sections.Count(), 1);
}

} // namespace
