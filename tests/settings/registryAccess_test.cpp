/*
 * Checks a stand-alone store that offers registry-style calls and keeps its values in a file. A
 * key is created or opened into an OpenKey, values are set or queried through it, and it is
 * closed; the functions report result codes. readRegistryText and saveRegistryDword are the
 * shortcuts that take root key, path and value name in one call. The store's path is state shared
 * by the whole process, so the fixture sets it before each test and resets it afterwards.
 */
#include "settings/registryAccess.h"

#include "settingsTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace registryAccess;

namespace {

const QString options = u"Software\\TavikS\\Options"_s;
const QString showSplash = u"ShowSplash"_s;

class registryStore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Neither of the two folders exists yet, so a test starts without a store, and the first
        // successful write has to create them.
        storePath = folder.filePath(u"config/TavikSelectionTool/registry.ini"_s);
        setRegistryStorePath(storePath);
    }
    // An empty path brings back the default, which lies in the user's config folder. Without this
    // a later test would use a path in a folder already removed.
    void TearDown() override { setRegistryStorePath(QString()); }

    // Saves a text as saveRegistryDword saves a number. The first failing result is returned, and
    // the key is closed on either path.
    int setText(const QString& subKey, const QString& name, const QString& text) {
        OpenKey key;
        int result = createRegistryKey(HKEY_CURRENT_USER, subKey, key);
        if (result == resultOk)
            result = setRegistryValue(key, name, REG_SZ, text);
        closeRegistryKey(key);
        return result;
    }

    QTemporaryDir folder;
    QString storePath;
};

TEST_F(registryStore, aMissingStoreKeyOrValueReadsAsTheEmptyText) {
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, options, showSplash), QString());
    // The three reads go one level deeper each time: no store file, then a parent key without
    // Options, then Options without the value. All three read as empty text, while the calls below
    // tell a missing key or value by resultNotFound.
    ASSERT_EQ(setText(u"Software\\TavikS"_s, u"Other"_s, u"x"_s), resultOk);
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, options, showSplash), QString());
    ASSERT_EQ(setText(options, u"Other"_s, u"x"_s), resultOk);
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, options, showSplash), QString());

    OpenKey key;
    EXPECT_EQ(openRegistryKey(HKEY_CURRENT_USER, u"Software\\Nobody"_s, key), resultNotFound);
    EXPECT_FALSE(key.isOpen);
    ASSERT_EQ(openRegistryKey(HKEY_CURRENT_USER, options, key), resultOk);
    // The old content shows that a query for a missing value clears the variable and doesn't
    // merely leave it alone.
    QVariant value = u"left over"_s;
    EXPECT_EQ(queryRegistryValue(key, showSplash, value), resultNotFound);
    EXPECT_FALSE(value.isValid());
}

TEST_F(registryStore, showSplashSavedAsANumberReadsAsItsText) {
    // Going back to 0 after 1 proves that a save replaces the value. -1 checks the sign, and
    // 2147483647 is the largest qint32; being last, it is also the value the typed query below
    // finds.
    for (const qint32 number : {0, 1, 0, -1, 2147483647}) {
        ASSERT_EQ(saveRegistryDword(HKEY_CURRENT_USER, options, showSplash, number), resultOk);
        EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, options, showSplash), QString::number(number));
    }

    OpenKey key;
    ASSERT_EQ(openRegistryKey(HKEY_CURRENT_USER, options, key), resultOk);
    QVariant value;
    EXPECT_EQ(queryRegistryValue(key, showSplash, value), resultOk);
    EXPECT_EQ(value.typeId(), QMetaType::Int);
    EXPECT_EQ(value.toInt(), 2147483647);
}

TEST_F(registryStore, showSplashSavedAsTextReadsAsThatText) {
    ASSERT_EQ(setText(options, showSplash, u"0"_s), resultOk);
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, options, showSplash), u"0"_s);

    OpenKey key;
    ASSERT_EQ(openRegistryKey(HKEY_CURRENT_USER, options, key), resultOk);
    QVariant value;
    EXPECT_EQ(queryRegistryValue(key, showSplash, value), resultOk);
    EXPECT_EQ(value.typeId(), QMetaType::QString);

    // the number written over the text replaces it
    ASSERT_EQ(saveRegistryDword(HKEY_CURRENT_USER, options, showSplash, 1), resultOk);
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, options, showSplash), u"1"_s);
    EXPECT_TRUE(readFileBytes(storePath).contains("dword:1"));
}

TEST_F(registryStore, textsComeBackAsWritten) {
    // Many of these hold characters with a meaning in an ini file, such as commas, quotes,
    // brackets, line ends and percent signs. "dword:5" looks like the way a number is stored, yet
    // has to come back as text. An empty text reads the same as a missing value here, because
    // QString compares the two as equal.
    const QString texts[] = {
        u""_s,
        u"a, b, c"_s,
        u"\"quoted\""_s,
        u"x=y;z [w]"_s,
        u"line one\nline two\r\n"_s,
        u"@Variant"_s,
        u"sz:dword:5"_s,
        u"dword:5"_s,
        u" padded "_s,
        u"caf\u00E9 \u20AC"_s,
        u"back\\slash/and%25percent"_s,
    };
    for (const QString& text : texts) {
        ASSERT_EQ(setText(options, u"Text"_s, text), resultOk);
        EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, options, u"Text"_s), text);
    }
}

TEST_F(registryStore, keyAndValueNamesAreFoundWithoutRegardToCase) {
    ASSERT_EQ(saveRegistryDword(HKEY_CURRENT_USER, options, showSplash, 0), resultOk);
    // Both path and value name may differ in case. The write below must find the value already
    // there, otherwise the file would hold two spellings and the read could meet the older one.
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, u"SOFTWARE\\taviks\\options"_s, u"showsplash"_s), u"0"_s);
    ASSERT_EQ(saveRegistryDword(HKEY_CURRENT_USER, u"software\\TAVIKS\\Options"_s, u"SHOWSPLASH"_s, 1),
              resultOk);
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, options, showSplash), u"1"_s);
    // one value, spelt as first written
    EXPECT_EQ(readFileBytes(storePath).count("ShowSplash"), 1);
    EXPECT_EQ(readFileBytes(storePath).count("SHOWSPLASH"), 0);
}

TEST_F(registryStore, namesMayHoldAnyCharacterAndTheUnnamedValueIsItsOwn) {
    const QString subKey = u"Types\\Content\\text/html"_s;
    const QString names[] = {QString(), u"@"_s, u"a/b"_s, u"a\\b"_s, u"100%"_s, u"%2F"_s, u"dotted.name"_s};
    // All names are written before any is read, so two names stored under the same spelling would
    // show up as a wrong value.
    for (const QString& name : names)
        ASSERT_EQ(setText(subKey, name, u"value of "_s + name), resultOk);
    for (const QString& name : names)
        EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, subKey, name), u"value of "_s + name);
    // A slash is an ordinary character in a key name and only the backslash divides keys. So the
    // value html of key text must not run into the key text/html.
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, u"Types\\Content\\text"_s, u"html"_s), QString());
}

TEST_F(registryStore, rootKeysAreSeparate) {
    ASSERT_EQ(saveRegistryDword(HKEY_LOCAL_MACHINE, options, showSplash, 0), resultOk);
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, options, showSplash), QString());
    EXPECT_EQ(readRegistryText(HKEY_CLASSES_ROOT, options, showSplash), QString());
    EXPECT_EQ(readRegistryText(HKEY_LOCAL_MACHINE, options, showSplash), u"0"_s);
}

TEST_F(registryStore, aValueOfAnotherTypeIsReportedAndLeavesTheValueAlone) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(storePath).absolutePath()));
    // Written by hand because the calls don't produce such entries: a number without its type, a
    // type that isn't handled, and a dword that is no number.
    ASSERT_TRUE(writeFileBytes(storePath, "[HKEY_CURRENT_USER]\n"
                                          "Software\\TavikS\\Options\\ShowSplash=0\n"
                                          "Software\\TavikS\\Options\\Binary=hex:00,01\n"
                                          "Software\\TavikS\\Options\\BadNumber=dword:zero\n"_ba));
    OpenKey key;
    ASSERT_EQ(openRegistryKey(HKEY_CURRENT_USER, options, key), resultOk);
    for (const QString& name : {showSplash, u"Binary"_s, u"BadNumber"_s}) {
        QVariant value = u"untouched"_s;
        EXPECT_EQ(queryRegistryValue(key, name, value), resultOtherType) << name.toStdString();
        // Unlike resultNotFound, which clears the variable, resultOtherType leaves it as it was. A
        // caller has to look at the result before using the value.
        EXPECT_EQ(value.toString(), u"untouched"_s);
        EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, options, name), QString());
    }
}

TEST_F(registryStore, writesNeedAnOpenKeyWithWriteAccessAndAKnownType) {
    OpenKey key;
    ASSERT_EQ(createRegistryKey(HKEY_CURRENT_USER, options, key), resultOk);
    // Type 3 is passed over: the result is resultOk, but the store still holds no bytes. resultOk
    // alone therefore doesn't prove that a value was written.
    EXPECT_EQ(setRegistryValue(key, u"Binary"_s, 3, u"x"_s), resultOk);
    EXPECT_EQ(readFileBytes(storePath), QByteArray());
    ASSERT_EQ(setRegistryValue(key, showSplash, REG_DWORD, 1), resultOk);
    closeRegistryKey(key);
    // A closed key refuses writes and queries alike, and the query also clears its variable.
    EXPECT_EQ(setRegistryValue(key, showSplash, REG_DWORD, 0), resultInvalidHandle);
    QVariant value = u"left over"_s;
    EXPECT_EQ(queryRegistryValue(key, showSplash, value), resultInvalidHandle);
    EXPECT_FALSE(value.isValid());

    ASSERT_EQ(openRegistryKey(HKEY_CURRENT_USER, options, key), resultOk);
    // A key from openRegistryKey is for reading only; createRegistryKey gives one that can write,
    // also for a key that exists. The refused 0 leaves the 1 from above in place.
    EXPECT_EQ(setRegistryValue(key, showSplash, REG_DWORD, 0), resultAccessDenied);
    closeRegistryKey(key);
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, options, showSplash), u"1"_s);
}

TEST_F(registryStore, aStoreThatCannotBeWrittenIsReported) {
    // A plain file named config stands where the store's folder should be, so the folder can't be
    // made. Saving reports this, but reading treats it like a missing store.
    ASSERT_TRUE(writeFileBytes(folder.filePath(u"config"_s), "a file, not a folder"_ba));
    EXPECT_EQ(saveRegistryDword(HKEY_CURRENT_USER, options, showSplash, 0), resultAccessDenied);
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, options, showSplash), QString());
}

TEST_F(registryStore, aDamagedStoreFileDoesNotStopTheProgram) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(storePath).absolutePath()));
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 7919) & 0xFF));
    ASSERT_TRUE(writeFileBytes(storePath, junk));
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, options, showSplash), QString());
    // The result isn't checked, because either outcome is accepted: the save takes and reads back
    // as 0, or the value stays empty.
    saveRegistryDword(HKEY_CURRENT_USER, options, showSplash, 0);
    const QString afterSave = readRegistryText(HKEY_CURRENT_USER, options, showSplash);
    EXPECT_TRUE(afterSave.isEmpty() || afterSave == u"0"_s);
}

TEST(registryStorePath, defaultsToTheProgramsFolderInTheConfigFolder) {
    setRegistryStorePath(QString());
    EXPECT_EQ(registryStorePath(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                       u"/TavikSelectionTool/registry.ini"_s);
    // Only the path is looked at and nothing is saved, so the default location isn't written to.
    // The last call resets the path for whatever test runs next.
    setRegistryStorePath(u"/tmp/elsewhere.ini"_s);
    EXPECT_EQ(registryStorePath(), u"/tmp/elsewhere.ini"_s);
    setRegistryStorePath(QString());
}

} // namespace
