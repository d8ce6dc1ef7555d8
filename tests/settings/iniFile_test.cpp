/*
 * Checks the whole path of a settings file: bytes are loaded, parsed into sections and keys,
 * composed into text again and saved. Some tests work on text alone through setText and Text;
 * those on the iniFileOnDisk fixture use real files in a temporary folder. Parsing is lenient,
 * counting failed steps and going on, while a file that can't be read or written throws IniError.
 * The composed form is fixed, so text already in that form must survive a round trip unchanged and
 * other text is brought into it.
 */
#include "settings/IniError.h"
#include "settings/Key.h"
#include "settings/Keys.h"
#include "settings/Section.h"
#include "settings/Sections.h"
#include "settings/iniFile.h"

#include "settingsTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <random>

using namespace Qt::StringLiterals;

namespace {

QString parsedAndComposed(const QString& text) {
    iniFile ini;
    ini.setText(text);
    return ini.Text();
}

// The section must exist: item gives an empty pointer for a missing one, and it is used here
// unchecked.
QString valueOf(const iniFile& ini, const QString& section, const QString& key) {
    return ini.Sections()->item(section)->Keys()->item(key)->Value().toString();
}

// googletest makes a new fixture object for each test, so each gets an empty folder of its own,
// which QTemporaryDir removes afterwards. A failed assertion in SetUp keeps the test body from
// running.
class iniFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString path(const QString& name) const { return folder.filePath(name); }

    // Loads the bytes from a file and saves them to another: what the file holds afterwards.
    QByteArray loadedAndSaved(const QByteArray& bytes) {
        // Reading and writing use different names, so the bytes returned must have come from Save
        // and can't be the input left untouched.
        writeFileBytes(path(u"in.ini"_s), bytes);
        iniFile ini;
        ini.Load(path(u"in.ini"_s));
        ini.Save(path(u"out.ini"_s));
        return readFileBytes(path(u"out.ini"_s));
    }

    QTemporaryDir folder;
};

TEST_F(iniFileOnDisk, theProgramsSettingsFileComesBackByteForByte) {
    const QByteArray file =
        "[Database]\r\nfullPathName=/home/user/.config/TavikSelectionTool/tavik_s.sqlite\r\n"_ba;
    writeFileBytes(path(u"tavik_s.ini"_s), file);

    iniFile ini;
    ini.Load(path(u"tavik_s.ini"_s));
    ASSERT_EQ(ini.Sections()->Count(), 1);
    const auto database = ini.Sections()->item(u"Database"_s);
    ASSERT_EQ(database->Keys()->Count(), 1);
    EXPECT_EQ(database->Keys()->item(u"fullPathName"_s)->Value().toString(),
              u"/home/user/.config/TavikSelectionTool/tavik_s.sqlite"_s);
    EXPECT_EQ(ini.ParsingErrors(), 0);
    EXPECT_EQ(ini.FileName(), path(u"tavik_s.ini"_s));

    ini.Save();
    // Composing ends each section with an empty line. The input had none, so the first save adds
    // one "\r\n"; a further save would add nothing, as empty lines are dropped in parsing.
    EXPECT_EQ(readFileBytes(path(u"tavik_s.ini"_s)), file + "\r\n");
}

TEST_F(iniFileOnDisk, composedFilesComeBackByteForByte) {
    // These inputs are already in composed form, so any difference is a loss. They cover names
    // repeated in another case, tab-led lines that count as keys, lone CR and LF inside a value,
    // NUL bytes, and bytes that aren't valid UTF-8. The _ba literals carry their length, so the
    // NULs don't cut them short.
    const QByteArray files[] = {
        ""_ba,
        "[Database]\r\nfullPathName=/data/tavik_s.sqlite\r\n\r\n"_ba,
        "[a] ;on the header line\r\nk=v\r\n\r\n"_ba,
        ";before the header\r\n;and more\r\n[a]\r\n;before the key\r\nk=v\r\n\r\n"_ba,
        "[flags]\r\nnoValue\r\nk=a=b\r\n\r\n"_ba,
        "[A]\r\nk=1\r\nK=2\r\n\r\n[a]\r\nk=3\r\n\r\n"_ba,
        "[ spaced name ]\r\nk=in side  blanks\r\n\r\n"_ba,
        "[s]\r\n\t;tab-led key\r\n\t[tab-led key]\r\n\r\n"_ba,
        "[s]\r\nlone=cr\rand\nlf\r\n\r\n"_ba,
        "[s]\r\nnul=a\0b\r\n\0name=\0\r\n\r\n"_ba,
        "[s\xC3\xA9]\r\nk=\xE2\x82\xAC \xF0\x9D\x84\x9E\r\n\r\n"_ba,
        "[s]\r\nk=\xFF\xFE\xC0\xAF\xED\xA0\x80\xE2\x82\r\n\r\n"_ba,
        "[s]\r\n;\r\nk=v\r\n\r\n"_ba,
    };
    for (const QByteArray& file : files)
        EXPECT_EQ(loadedAndSaved(file), file);
}

TEST(iniFile, parsingAndComposingFollowTheFileSyntax) {
    // Only CR LF ends a line, and only spaces are trimmed. So "[s]\nk=v\n" is one header line
    // whose text after the bracket is dropped, and the key with it. A bare "[]" becomes a key
    // named "[]" in a nameless section, which itself is written under "[]"; that is why the
    // composed text shows it twice.
    const struct {
        const char* what;
        QString text;
        QString composed;
    } cases[] = {
        {"blanks around lines, names and values go", u"  [s]  \r\n  k  =  v  \r\n"_s,
         u"[s]\r\nk=v\r\n\r\n"_s},
        {"tabs stay", u"[s]\r\n\tk\t=\tv\t\r\n"_s, u"[s]\r\n\tk\t=\tv\t\r\n\r\n"_s},
        {"an empty value loses its =", u"[s]\r\nk=\r\nj = \r\n"_s, u"[s]\r\nk\r\nj\r\n\r\n"_s},
        {"empty lines are dropped and keep the remark pending", u";r\r\n\r\n   \r\n[s]\r\n\r\nk=v\r\n\r\n"_s,
         u";r\r\n[s]\r\nk=v\r\n\r\n"_s},
        {"a remark at the end is lost", u"[s]\r\nk=v\r\n;last words\r\n"_s, u"[s]\r\nk=v\r\n\r\n"_s},
        {"other text after the bracket is dropped", u"[s]junk ;r\r\n"_s, u"[s]\r\n\r\n"_s},
        {"the first closing bracket ends the name", u"[a]b]\r\n"_s, u"[a]\r\n\r\n"_s},
        {"remark lines before a header win over the header-line remark", u";before\r\n[s] ;inline\r\n"_s,
         u";before\r\n[s]\r\n\r\n"_s},
        {"blanks before an inline remark shrink to one", u"[s]     ;r\r\n"_s, u"[s] ;r\r\n\r\n"_s},
        {"keys before the first header form a nameless section", u"k=v\r\n[s]\r\n"_s,
         u"[]\r\nk=v\r\n\r\n[s]\r\n\r\n"_s},
        {"[] is too short for a header", u"[]\r\nk=v\r\n"_s, u"[]\r\n[]\r\nk=v\r\n\r\n"_s},
        {"[] with more after it is a nameless header", u"[]x\r\nk=v\r\n"_s, u"[]\r\nk=v\r\n\r\n"_s},
        {"lines ending in LF alone are one line", u"[s]\nk=v\n"_s, u"[s]\r\n\r\n"_s},
        {"one LF-only line read as a key", u"k=v\nj=w\n"_s, u"[]\r\nk=v\nj=w\n\r\n\r\n"_s},
        {"a key name is what comes before the first =", u"[s]\r\na = b = c\r\n"_s,
         u"[s]\r\na=b = c\r\n\r\n"_s},
        {"a header wins over a remark character inside it", u"[;s]\r\n"_s, u"[;s]\r\n\r\n"_s},
        {"a line of blanks alone is empty", u"     "_s, u""_s},
        {"a remark alone gives nothing", u";only\r\n"_s, u""_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsedAndComposed(c.text), c.composed) << c.what;
}

TEST(iniFile, aHeaderWithBlanksInsideKeepsThem) {
    iniFile ini;
    ini.setText(u"[ Database ]\r\nfullPathName=/d.sqlite\r\n"_s);
    EXPECT_EQ(ini.Sections()->item(u"Database"_s), nullptr);
    // The blanks inside the brackets are part of the name, so a lookup must spell them too.
    // Position 1 finds the section whatever its name.
    ASSERT_NE(ini.Sections()->item(u" Database "_s), nullptr);
    EXPECT_EQ(ini.Sections()->item(1)->Name(), u" Database "_s);
}

TEST(iniFile, remarksBelongToTheHeaderOrKeyAfterThem) {
    iniFile ini;
    ini.setText(u";file\r\n;notes\r\n[s]\r\n;about k\r\nk=v\r\nj=w\r\n[t] ;inline\r\n"_s);
    const auto s = ini.Sections()->item(u"s"_s);
    // Remark lines gather until the next header or key takes them, line ends included. The key j
    // follows k directly, so nothing is left for it. An inline remark is kept without a line end.
    EXPECT_EQ(s->Remark(), u";file\r\n;notes\r\n"_s);
    EXPECT_FALSE(s->InlineRemark());
    EXPECT_EQ(s->Keys()->item(u"k"_s)->Remark(), u";about k\r\n"_s);
    EXPECT_EQ(s->Keys()->item(u"j"_s)->Remark(), QString());
    const auto t = ini.Sections()->item(u"t"_s);
    EXPECT_EQ(t->Remark(), u";inline"_s);
    EXPECT_TRUE(t->InlineRemark());
}

TEST(iniFile, remarksSetWithoutALineEnd) {
    iniFile ini;
    const auto section = ini.Sections()->Add(u"s"_s, u"section remark"_s);
    // A key's remark is written as it stands, directly in front of the name, so a caller who wants
    // it on its own line passes the "\r\n" with it. The section's remark gets its line end when
    // composed.
    section->Keys()->Add(u"k"_s, u"v"_s, u"key remark"_s);
    EXPECT_EQ(ini.Text(), u";section remark\r\n[s]\r\n;key remarkk=v\r\n\r\n"_s);
}

TEST(iniFile, failedStepsAreCountedAndParsingGoesOn) {
    // A line with nothing before its = counts as one failed step. In the third case "   =   v" and
    // "= " give 2, and k is still read. A key with neither name nor value is composed as a bare
    // line end, which accounts for the extra empty lines in the third and last results.
    const struct {
        QString text;
        int errors;
        QString composed;
    } cases[] = {
        {u"[s]\r\nk=v\r\n"_s, 0, u"[s]\r\nk=v\r\n\r\n"_s},
        {u"[s]\r\n=v\r\n"_s, 1, u"[s]\r\n=v\r\n\r\n"_s},
        {u"[s]\r\n   =   v\r\n= \r\nk=v\r\n"_s, 2, u"[s]\r\n=v\r\n\r\nk=v\r\n\r\n"_s},
        {u"=before any header\r\n"_s, 1, u"[]\r\n=before any header\r\n\r\n"_s},
        {u"=\r\n"_s, 1, u"[]\r\n\r\n\r\n"_s},
    };
    for (const auto& c : cases) {
        iniFile ini;
        ini.setText(c.text);
        EXPECT_EQ(ini.ParsingErrors(), c.errors) << c.text.toStdString();
        EXPECT_EQ(ini.Text(), c.composed);
    }
}

TEST(iniFile, aKeyWithoutANameIsStillAddedWithItsValueAndRemark) {
    iniFile ini;
    ini.setText(u"[s]\r\n;why\r\n=value\r\n=other\r\n"_s);
    EXPECT_EQ(ini.ParsingErrors(), 2);
    const auto keys = ini.Sections()->item(u"s"_s)->Keys();
    ASSERT_EQ(keys->Count(), 2);
    EXPECT_EQ(keys->item(1)->Name(), QString());
    EXPECT_EQ(keys->item(1)->Value().toString(), u"value"_s);
    // The pending remark goes to the first key even though that key has no name, so it can't drift
    // on to the second.
    EXPECT_EQ(keys->item(1)->Remark(), u";why\r\n"_s);
    EXPECT_EQ(keys->item(2)->Value().toString(), u"other"_s);

    // The count belongs to the latest parse and starts again from 0; it doesn't add up over calls.
    ini.setText(u"[s]\r\nk=v\r\n"_s);
    EXPECT_EQ(ini.ParsingErrors(), 0);
}

TEST(iniFile, duplicateNamesAreKeptAndTheFirstIsFound) {
    iniFile ini;
    // Repeated names are no parsing error and aren't merged. The first section keeps two keys, a
    // lookup by name gives /first, and /third can be reached only through the second section's
    // position.
    ini.setText(
        u"[Database]\r\nfullPathName=/first\r\nFULLPATHNAME=/second\r\n[DATABASE]\r\nfullPathName=/third\r\n"_s);
    ASSERT_EQ(ini.Sections()->Count(), 2);
    EXPECT_EQ(ini.Sections()->item(u"database"_s)->Keys()->Count(), 2);
    EXPECT_EQ(valueOf(ini, u"DataBase"_s, u"fullpathname"_s), u"/first"_s);
    EXPECT_EQ(ini.Sections()->item(2)->Keys()->item(1)->Value().toString(), u"/third"_s);
    EXPECT_EQ(ini.ParsingErrors(), 0);
}

TEST(iniFile, keysBeforeTheFirstHeaderAndAnEmptyNamedHeaderAreSeparateSections) {
    iniFile ini;
    // "[] ;r" is longer than the bare "[]", so it counts as a header. Both sections then have an
    // empty name, and looking up the empty name finds the one made for the keys in front.
    ini.setText(u"k=1\r\n[] ;r\r\nk=2\r\n"_s);
    ASSERT_EQ(ini.Sections()->Count(), 2);
    EXPECT_EQ(ini.Sections()->item(QString())->Keys()->item(u"k"_s)->Value().toString(), u"1"_s);
    EXPECT_EQ(ini.Sections()->item(2)->Keys()->item(u"k"_s)->Value().toString(), u"2"_s);
    EXPECT_EQ(ini.Text(), u"[]\r\nk=1\r\n\r\n[] ;r\r\nk=2\r\n\r\n"_s);
}

TEST(iniFile, sectionAndRemarkCharactersAreUsedForParsingOnly) {
    iniFile ini;
    EXPECT_EQ(ini.SectionChars(), u"[]"_s);
    EXPECT_EQ(ini.RemarkChars(), u";"_s);
    ini.setSectionChars(u"<>"_s);
    ini.setRemarkChars(u"#!"_s);
    // With these characters "[k]=v" is an ordinary key and ";not a remark" a key without a value.
    // Composing still writes [] and ;, so remarks that began with # or ! get a semicolon in front
    // and keep their own character. The remark after <s> gives way to the two lines before it.
    ini.setText(u"#one\r\n!two\r\n<s> #inline ignored\r\n[k]=v\r\n;not a remark\r\n<t> !on the line\r\n"_s);
    EXPECT_EQ(ini.ParsingErrors(), 0);
    EXPECT_EQ(ini.Text(),
              u";#one\r\n;!two\r\n[s]\r\n[k]=v\r\n;not a remark\r\n\r\n[t] ;!on the line\r\n\r\n"_s);
}

TEST(iniFile, theSameCharacterOpeningAndClosingLeavesNoRoomForAName) {
    iniFile ini;
    ini.setSectionChars(u"|"_s);
    // The header line counts as one failed step but still opens a section. That section has no
    // name, and the key on the next line goes into it.
    ini.setText(u"|s|\r\nk=v\r\n"_s);
    EXPECT_EQ(ini.ParsingErrors(), 1);
    ASSERT_EQ(ini.Sections()->Count(), 1);
    EXPECT_EQ(ini.Sections()->item(1)->Name(), QString());
    EXPECT_EQ(ini.Sections()->item(1)->Keys()->item(u"k"_s)->Value().toString(), u"v"_s);
}

TEST(iniFile, emptyCharacterSetsMakeNoHeadersAndNoRemarks) {
    iniFile ini;
    ini.setSectionChars(QString());
    ini.setRemarkChars(QString());
    // With no character to open a header, both lines are keys of one nameless section: "[s]" has
    // no value, and ";k" has the value v.
    ini.setText(u"[s]\r\n;k=v\r\n"_s);
    EXPECT_EQ(ini.Text(), u"[]\r\n[s]\r\n;k=v\r\n\r\n"_s);
}

TEST_F(iniFileOnDisk, aFileThatCannotBeReadRaisesAndChangesNothing) {
    iniFile ini;
    ini.setText(u"[kept]\r\n"_s);
    ini.setFileName(u"before.ini"_s);
    QDir(folder.path()).mkdir(u"folder.ini"_s);
    // An empty name passed outright is not replaced by FileName; only a call without an argument
    // falls back to it. The message for it therefore holds nothing between "file " and the colon.
    for (const QString& name : {path(u"missing.ini"_s), path(u"folder.ini"_s), QString()}) {
        try {
            ini.Load(name);
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const IniError& error) {
            const QString start = u"Unable to load file "_s + name + u": "_s;
            EXPECT_TRUE(error.description().startsWith(start)) << error.description().toStdString();
            // Only the start of the message is pinned. The reason after it has to be there, but
            // its wording is left open.
            EXPECT_GT(error.description().size(), start.size());
            EXPECT_EQ(error.source(), u"iniFile"_s);
            EXPECT_NE(error.number(), 0);
        }
        EXPECT_EQ(ini.FileName(), u"before.ini"_s);
        // A failed load must leave both the name and the sections as they were, so a caller who
        // catches the error can go on with the earlier settings.
        EXPECT_EQ(ini.Text(), u"[kept]\r\n\r\n"_s);
    }
}

TEST_F(iniFileOnDisk, aFileThatCannotBeWrittenRaisesAndKeepsTheFileName) {
    writeFileBytes(path(u"plain"_s), "not a folder"_ba);
    QDir(folder.path()).mkdir(u"folder.ini"_s);
    iniFile ini;
    ini.setText(u"[s]\r\n"_s);
    ini.setFileName(u"before.ini"_s);
    // Three ways to fail: a plain file stands where a folder is needed, the folders are missing
    // and Save doesn't create them, or the target itself is a folder.
    for (const QString& name :
         {path(u"plain/tavik_s.ini"_s), path(u"no/such/folder/tavik_s.ini"_s), path(u"folder.ini"_s)}) {
        try {
            ini.Save(name);
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const IniError& error) {
            const QString start = u"Unable to save file "_s + name + u"("_s;
            EXPECT_TRUE(error.description().startsWith(start)) << error.description().toStdString();
            EXPECT_TRUE(error.description().endsWith(u')'));
            // The 1 stands for the closing bracket, so this asks for at least one character of
            // reason between the brackets.
            EXPECT_GT(error.description().size(), start.size() + 1);
            EXPECT_EQ(error.source(), u"iniFile"_s);
            EXPECT_NE(error.number(), 0);
        }
        EXPECT_EQ(ini.FileName(), u"before.ini"_s);
    }
    EXPECT_EQ(readFileBytes(path(u"plain"_s)), "not a folder"_ba);
}

TEST_F(iniFileOnDisk, saveReplacesALongerFileWhole) {
    writeFileBytes(path(u"tavik_s.ini"_s), QByteArray(4096, 'x'));
    iniFile ini;
    ini.setText(u"[s]\r\n"_s);
    // The new text is 7 bytes against 4096, so any old bytes left behind it would show. A save
    // that succeeds also takes over the name given.
    ini.Save(path(u"tavik_s.ini"_s));
    EXPECT_EQ(readFileBytes(path(u"tavik_s.ini"_s)), "[s]\r\n\r\n"_ba);
    EXPECT_EQ(ini.FileName(), path(u"tavik_s.ini"_s));
}

TEST_F(iniFileOnDisk, aChangedValueIsSavedWithTheRestOfTheFile) {
    writeFileBytes(
        path(u"tavik_s.ini"_s),
        ";settings\r\n[Database]\r\nfullPathName=/old.sqlite\r\nother=1\r\n\r\n[More]\r\nx=y\r\n\r\n"_ba);
    iniFile ini;
    ini.Load(path(u"tavik_s.ini"_s));
    // The objects handed out are the file's own, so a value set here is what the next Save writes.
    // No step is needed to put the key back.
    ini.Sections()->item(u"Database"_s)->Keys()->item(u"fullPathName"_s)->setValue(u"/new.sqlite"_s);
    ini.Save();
    EXPECT_EQ(
        readFileBytes(path(u"tavik_s.ini"_s)),
        ";settings\r\n[Database]\r\nfullPathName=/new.sqlite\r\nother=1\r\n\r\n[More]\r\nx=y\r\n\r\n"_ba);
}

TEST_F(iniFileOnDisk, veryLongLinesAndManyKeysAreReadInOnePass) {
    // One value of 8 MiB, 1 MiB of blanks before a key, and 100000 short keys strain line
    // splitting, trimming and adding in turn. The count of 100002 is those keys plus long and
    // padded.
    const QByteArray longValue(8 << 20, 'v');
    QByteArray keyLines;
    for (int i = 0; i < 100000; ++i)
        keyLines += "key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    const QByteArray head = "[s]\r\nlong=" + longValue + "\r\n";
    writeFileBytes(path(u"big.ini"_s), head + QByteArray(1 << 20, ' ') + "padded=1\r\n" + keyLines);

    const auto start = std::chrono::steady_clock::now();
    iniFile ini;
    ini.Load(path(u"big.ini"_s));
    const auto keys = ini.Sections()->item(u"s"_s)->Keys();
    EXPECT_EQ(keys->Count(), 100002);
    EXPECT_EQ(keys->item(u"long"_s)->Value().toString().size(), longValue.size());
    EXPECT_EQ(keys->item(u"padded"_s)->Value().toString(), u"1"_s);
    EXPECT_EQ(keys->item(u"KEY99999"_s)->Value().toString(), u"99999"_s);
    ini.Save(path(u"big-out.ini"_s));
    // The limit is generous for work that grows with the file's size, but is meant to be passed if
    // each line or key costs a walk over all that came before. It covers loading, the lookups and
    // saving.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));

    EXPECT_EQ(readFileBytes(path(u"big-out.ini"_s)), head + "padded=1\r\n" + keyLines + "\r\n");
}

TEST_F(iniFileOnDisk, binaryJunkIsReadWithoutHarmAndSettles) {
    // The seed is fixed, and the standard defines the numbers mt19937 yields, so each run tests
    // the same bytes.
    std::mt19937 random(7);
    QByteArray junk = "[junk]\r\n"_ba;
    for (int i = 0; i < 1 << 20; ++i) {
        junk.append(char(random() & 0xFF));
        if (i % 97 == 0)
            junk.append("\r\n");
        if (i % 389 == 0)
            junk.append("\r\n=");
    }
    writeFileBytes(path(u"junk.ini"_s), junk);

    iniFile ini;
    ini.Load(path(u"junk.ini"_s));
    // The loop writes "\r\n=" at i = 0, 389, 778 and so on, 2696 times in all. Each one starts a
    // line without a key name, hence a failed step. The bound is 1048576 / 389 = 2695 in whole
    // numbers; random bytes may add more.
    EXPECT_GE(ini.ParsingErrors(), (1 << 20) / 389);
    ini.Save(path(u"once.ini"_s));
    const QByteArray once = readFileBytes(path(u"once.ini"_s));
    EXPECT_GT(once.size(), junk.size() / 2);
    // A nameless section is written under "[]", which reads back as a key: one more pass settles it.
    const QByteArray twice = loadedAndSaved(once);
    EXPECT_EQ(loadedAndSaved(twice), twice);
}

TEST_F(iniFileOnDisk, loadAndSaveWithoutANameUseFileName) {
    writeFileBytes(path(u"a.ini"_s), "[s]\r\nk=v\r\n"_ba);
    iniFile ini;
    ini.setFileName(path(u"a.ini"_s));
    ini.Load();
    EXPECT_EQ(valueOf(ini, u"s"_s, u"k"_s), u"v"_s);

    ini.Save(path(u"b.ini"_s));
    // Save with a name makes that name the current one, so the Save without a name below goes to
    // b.ini and a.ini keeps its bytes. With all sections cleared the text is empty, and so is the
    // file.
    EXPECT_EQ(ini.FileName(), path(u"b.ini"_s));
    ini.Sections()->Clear();
    ini.Save();
    EXPECT_EQ(readFileBytes(path(u"b.ini"_s)), QByteArray());
    EXPECT_EQ(readFileBytes(path(u"a.ini"_s)), "[s]\r\nk=v\r\n"_ba);
}

TEST(iniFile, rewritingTheFileWithOneSectionAndKey) {
    // as start-up does when no database opened from the file
    iniFile ini;
    ini.setText(u"[Other]\r\nx=1\r\n[Database]\r\nfullPathName=\r\n"_s);
    // Clearing drops [Other] as well, so the file ends up with the Database section alone. It also
    // means AddExisting, which accepts repeated names, can't leave the old empty path in front of
    // the new one.
    ini.Sections()->Clear();
    auto database = std::make_shared<Section>();
    database->setName(u"Database"_s);
    database->Keys()->Add(u"fullPathName"_s, u"/home/u/.config/TavikSelectionTool/tavik_s.sqlite"_s);
    ini.Sections()->AddExisting(database);
    EXPECT_EQ(ini.Text(),
              u"[Database]\r\nfullPathName=/home/u/.config/TavikSelectionTool/tavik_s.sqlite\r\n\r\n"_s);
}

} // namespace
