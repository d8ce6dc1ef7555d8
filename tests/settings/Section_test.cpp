/*
 * Checks what one section of a settings file writes as text and how its keys are filled from, and
 * copied back to, a string list or a QObject. Each test builds its own Section, so no state passes
 * between them. Loads are judged by the text of the resulting keys, which pins names, values and
 * order together; saves are judged by the list or object they wrote to.
 */
#include "settings/Key.h"
#include "settings/Keys.h"
#include "settings/Section.h"

#include "settingsTestSupport.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Section, startsNamelessWithNoKeysAndNoRemark) {
    Section section;
    EXPECT_EQ(section.Name(), QString());
    EXPECT_EQ(section.Keys()->Count(), 0);
    EXPECT_EQ(section.Remark(), QString());
    EXPECT_FALSE(section.InlineRemark());
    EXPECT_EQ(section.GetText(true, true), u"[]\r\n"_s);
}

TEST(Section, writesItsHeaderRemarkAndKeys) {
    const struct {
        const char* what;
        QString remark;
        bool inlineRemark;
        bool includeKeys;
        bool includeRemarks;
        QString text;
    } cases[] = {
        {"everything", u";about\r\n"_s, false, true, true,
         u";about\r\n[Database]\r\n;where\r\nfullPathName=/d.sqlite\r\nflag\r\n"_s},
        {"no remarks", u";about\r\n"_s, false, true, false,
         u"[Database]\r\nfullPathName=/d.sqlite\r\nflag\r\n"_s},
        {"no keys", u";about\r\n"_s, false, false, true, u";about\r\n[Database]\r\n"_s},
        {"remark without a line end gets one", u";about"_s, false, false, true,
         u";about\r\n[Database]\r\n"_s},
        {"remark on the header line", u";about"_s, true, false, true, u"[Database] ;about\r\n"_s},
        {"inline remark left out", u";about"_s, true, false, false, u"[Database]\r\n"_s},
    };
    for (const auto& c : cases) {
        Section section;
        section.setName(u"Database"_s);
        section.setRemark(c.remark);
        section.setInlineRemark(c.inlineRemark);
        // The remark is given without a semicolon, yet the text expected has ";where": Add puts it
        // in. The section's own remark goes through setRemark, so the cases spell out its
        // semicolon themselves.
        section.Keys()->Add(u"fullPathName"_s, u"/d.sqlite"_s, u"where\r\n"_s);
        section.Keys()->Add(u"flag"_s);
        EXPECT_EQ(section.GetText(c.includeKeys, c.includeRemarks), c.text) << c.what;
    }
}

QString keysText(const Section& section) {
    QString text;
    for (const auto& key : *section.Keys())
        text += key->GetText(true);
    return text;
}

TEST(Section, loadFromArrayReplacesTheKeysByOnePerElement) {
    const QStringList arr{u"red"_s, QString(), u"blue"_s};
    // A key's number is the element's index plus lowerBound, and a skipped empty element still
    // uses up its number. With lowerBound -1, red is -1, the empty one would be 0 and blue is 1,
    // so the result has no key 0.
    const struct {
        QString prefix;
        bool ignoreEmpty;
        int lowerBound;
        QString keys;
    } cases[] = {
        {u"Item"_s, false, 0, u"Item0=red\r\nItem1\r\nItem2=blue\r\n"_s},
        {u"Item"_s, true, 0, u"Item0=red\r\nItem2=blue\r\n"_s},
        {u"Colour"_s, false, 1, u"Colour1=red\r\nColour2\r\nColour3=blue\r\n"_s},
        {QString(), true, -1, u"-1=red\r\n1=blue\r\n"_s},
    };
    for (const auto& c : cases) {
        Section section;
        section.Keys()->Add(u"old"_s, u"gone"_s);
        section.LoadFromArray(arr, c.prefix, c.ignoreEmpty, c.lowerBound);
        EXPECT_EQ(keysText(section), c.keys);
    }

    Section section;
    section.LoadFromArray(arr);
    EXPECT_EQ(keysText(section), u"Item0=red\r\nItem1\r\nItem2=blue\r\n"_s);
}

TEST(Section, saveToArraySetsEveryElementFromItsKeyOrEmptiesIt) {
    Section section;
    section.Keys()->Add(u"item1"_s, u"one"_s);
    section.Keys()->Add(u"Item3"_s, u"three"_s);
    section.Keys()->Add(u"Other2"_s, u"two"_s);

    QStringList arr{u"x"_s, u"x"_s, u"x"_s};
    // The list keeps the size the caller gave it. With lowerBound 1, element 0 takes Item1, found
    // as "item1" because case is ignored; element 1 finds no Item2 and is emptied, not left as
    // "x".
    section.SaveToArray(arr, u"Item"_s, 1);
    EXPECT_EQ(arr, (QStringList{u"one"_s, QString(), u"three"_s}));

    QStringList fromZero{u"x"_s, u"x"_s};
    section.SaveToArray(fromZero);
    EXPECT_EQ(fromZero, (QStringList{QString(), u"one"_s}));
}

TEST(Section, loadFromObjectAddsAKeyPerPropertyThatTheObjectHas) {
    QTimer timer;
    timer.setObjectName(u"clock"_s);
    timer.setInterval(250);
    timer.setProperty("colour", u"red"_s);

    Section section;
    section.Keys()->Add(u"kept"_s, u"1"_s);
    // Unknown and empty property names are passed over, and the repeated interval gives one key.
    // Unlike LoadFromArray, this keeps the keys already there.
    section.LoadFromObject(
        &timer, {u"interval"_s, u"noSuchProperty"_s, u"colour"_s, u"objectName"_s, u"interval"_s, QString()});
    EXPECT_EQ(keysText(section), u"kept=1\r\ninterval=250\r\ncolour=red\r\nobjectName=clock\r\n"_s);

    section.LoadFromObject(nullptr, {u"interval"_s});
    EXPECT_EQ(section.Keys()->Count(), 4);
}

TEST(Section, saveToObjectSetsAPropertyPerKeyAndPassesOverRefusals) {
    Section section;
    section.Keys()->Add(u"interval"_s, u"750"_s);
    section.Keys()->Add(u"active"_s, u"true"_s); // read-only: refused
    section.Keys()->Add(u"objectName"_s, u"clock"_s);
    section.Keys()->Add(u"colour"_s, u"blue"_s);

    QTimer timer;
    // The texts are converted to the property's type, so "750" becomes the int 750. QTimer
    // declares no colour property, so setting it creates a dynamic one.
    section.SaveToObject(&timer);
    EXPECT_EQ(timer.interval(), 750);
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(timer.objectName(), u"clock"_s);
    EXPECT_EQ(timer.property("colour").toString(), u"blue"_s);

    section.SaveToObject(nullptr);
}

} // namespace
