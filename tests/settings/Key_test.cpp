/*
 * Checks a single Key by itself: the name it refuses, its value before and after setting, and the
 * text GetText() makes from name, value and remark. Each test builds its own Key, so no state
 * passes between them.
 */
#include "settings/IniError.h"
#include "settings/Key.h"

#include "settingsTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Key, emptyNameIsRefusedWithError1001AndTheOldNameStays) {
    Key key;
    key.setName(u"fullPathName"_s);
    try {
        key.setName(QString());
        // Reached only when setName() raised nothing; without it a missing error would pass
        // unnoticed.
        FAIL() << "no error";
    } catch (const IniError& error) {
        EXPECT_EQ(error.number(), 1001);
        EXPECT_EQ(error.source(), u"Key"_s);
        EXPECT_EQ(error.description(), u"Invalid Key name"_s);
    }
    EXPECT_EQ(key.Name(), u"fullPathName"_s);
}

TEST(Key, valueIsEmptyUntilSet) {
    Key key;
    EXPECT_FALSE(key.Value().isValid());
    key.setValue(u"x"_s);
    EXPECT_EQ(key.Value().toString(), u"x"_s);
}

TEST(Key, writesItsLine) {
    // An unset value and an empty string both leave out the equals sign, while 0 is written as
    // name=0. Only the front of a remark gains a semicolon, so its second line brings its own.
    const struct {
        QVariant value;
        QString remark;
        bool includeRemark;
        QString text;
    } cases[] = {
        {u"/data/tavik_s.sqlite"_s, QString(), true, u"name=/data/tavik_s.sqlite\r\n"_s},
        {QVariant(), QString(), true, u"name\r\n"_s},
        {u""_s, QString(), true, u"name\r\n"_s},
        {0, QString(), true, u"name=0\r\n"_s},
        {u" padded "_s, QString(), true, u"name= padded \r\n"_s},
        {u"v"_s, u"first\r\n;second\r\n"_s, true, u";first\r\n;second\r\nname=v\r\n"_s},
        {u"v"_s, u"first\r\n"_s, false, u"name=v\r\n"_s},
        // a remark without its own line end stands on the key's line
        {u"v"_s, u"inline"_s, true, u";inlinename=v\r\n"_s},
    };
    for (const auto& c : cases) {
        Key key;
        key.setName(u"name"_s);
        key.setValue(c.value);
        key.setRemark(c.remark);
        EXPECT_EQ(key.GetText(c.includeRemark), c.text);
    }
}

} // namespace
