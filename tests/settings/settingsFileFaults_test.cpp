// The settings file as other programs leave it: a byte-order mark in front, a named pipe in its place.
#include "settings/IniError.h"
#include "settings/Key.h"
#include "settings/Keys.h"
#include "settings/Section.h"
#include "settings/Sections.h"
#include "settings/iniFile.h"

#include "namedPipe.h"
#include "settingsTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets its own temporary folder, so a pipe or file left by one can't be met by another.
class SettingsFileFaults : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

} // namespace

TEST_F(SettingsFileFaults, AByteOrderMarkAsWindowsEditorsWriteItIsSkipped) {
    // The three bytes in front are the mark in UTF-8. If they stayed in the text, the first line
    // wouldn't begin with the bracket: it would be read as a key, and no Database section would be
    // found.
    writeFileBytes(path(u"tavik_s.ini"_s), "\xEF\xBB\xBF[Database]\r\nfullPathName=/data/arch.sqlite\r\n"_ba);
    iniFile ini;
    ini.Load(path(u"tavik_s.ini"_s));
    ASSERT_EQ(ini.Sections()->Count(), 1);
    const auto section = ini.Sections()->item(u"Database"_s);
    ASSERT_TRUE(section);
    EXPECT_EQ(section->Keys()->item(u"fullPathName"_s)->Value().toString(), u"/data/arch.sqlite"_s);
    EXPECT_EQ(ini.ParsingErrors(), 0);
    // Saved again, the file holds the text alone.
    ini.Save(path(u"tavik_s.ini"_s));
    EXPECT_EQ(readFileBytes(path(u"tavik_s.ini"_s)),
              "[Database]\r\nfullPathName=/data/arch.sqlite\r\n\r\n"_ba);
}

TEST_F(SettingsFileFaults, OnlyTheMarkAtTheVeryStartIsSkipped) {
    // Further in, the same character is text like any other.
    writeFileBytes(path(u"a.ini"_s), "[s]\r\n\xEF\xBB\xBFkey=v\r\n"_ba);
    iniFile ini;
    ini.Load(path(u"a.ini"_s));
    // The key is fetched by position because its name begins with the invisible U+FEFF, so a
    // lookup for "key" wouldn't match it.
    EXPECT_EQ(ini.Sections()->item(u"s"_s)->Keys()->item(1)->Name(), u"\uFEFFkey"_s);
}

TEST_F(SettingsFileFaults, ANamedPipeIsRefusedAsAFileThatCannotBeRead) {
    const QString pipePath = path(u"tavik_s.ini"_s);
    testsupport::NamedPipe pipe(pipePath);
    // Without a real pipe at this path, Load would fail just because the file is missing, and the
    // test would prove nothing.
    ASSERT_TRUE(pipe.made());
    iniFile ini;
    ini.setText(u"[kept]\r\n"_s);
    try {
        ini.Load(pipePath);
        ADD_FAILURE() << "a named pipe was read";
    } catch (const IniError& error) {
        EXPECT_TRUE(error.description().startsWith(u"Unable to load file "_s + pipePath + u": "_s))
            << error.description().toStdString();
        EXPECT_EQ(error.source(), u"iniFile"_s);
        EXPECT_NE(error.number(), 0);
    }
    // Opening a pipe for reading normally waits until someone writes to it, which could hang the
    // program at start. So it isn't enough that Load throws: it must refuse before it opens the
    // pipe, and the count of readers shows that.
    EXPECT_EQ(pipe.readersSeen(), 0);
    EXPECT_EQ(ini.Text(), u"[kept]\r\n\r\n"_s);
}
