/*
 * Keeps registry-style keys and values in an INI file through QSettings. Opening resolves a root
 * and a backslash-separated path to a settings group held in an OpenKey; reading or writing a
 * value then opens the store afresh and works in that group, so no file stays open between calls.
 * Names are escaped and matched without regard to case, and values are text with a tag for their
 * type. Failures come back as result codes.
 */
#include "settings/registryAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace registryAccess {

namespace {

const QString textTag = QStringLiteral("sz:");
const QString numberTag = QStringLiteral("dword:");

QString& storePathOverride() {
    static QString path;
    return path;
}

QString rootName(RootKey root) {
    switch (root) {
    case HKEY_CLASSES_ROOT:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_LOCAL_MACHINE:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case HKEY_CURRENT_USER:
        break;
    }
    return QStringLiteral("HKEY_CURRENT_USER");
}

// QSettings takes "/" and "\" for group separators, so a name that holds them is escaped.
QString storeName(const QString& name) {
    // The empty name is kept as "@", so a real "@" is escaped to stay apart from it. "%" is
    // escaped for the same reason: "a/b" becomes "a%2Fb", while a literal "a%2Fb" becomes
    // "a%252Fb".
    if (name.isEmpty())
        return QStringLiteral("@");
    QString escaped;
    escaped.reserve(name.size());
    for (const QChar ch : name) {
        switch (ch.unicode()) {
        case u'%':
            escaped += QStringLiteral("%25");
            break;
        case u'/':
            escaped += QStringLiteral("%2F");
            break;
        case u'\\':
            escaped += QStringLiteral("%5C");
            break;
        case u'@':
            escaped += QStringLiteral("%40");
            break;
        default:
            escaped += ch;
        }
    }
    return escaped;
}

// The name as the store already spells it, or the empty text when it has no such name.
QString existingName(const QStringList& names, const QString& name) {
    // The empty result is unambiguous, because storeName never gives an empty text to look for.
    for (const QString& candidate : names) {
        if (QString::compare(candidate, name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return QString();
}

int resultOf(QSettings::Status status) {
    switch (status) {
    case QSettings::NoError:
        return resultOk;
    case QSettings::AccessError:
        return resultAccessDenied;
    case QSettings::FormatError:
        break;
    }
    return resultInvalidData;
}

int openKey(RootKey root, const QString& subKey, bool forWriting, OpenKey& key) {
    // Reset first, so that a failure below leaves the caller with a closed key.
    key = OpenKey();
    QSettings store(registryStorePath(), QSettings::IniFormat);
    if (store.status() != QSettings::NoError)
        return resultOf(store.status());
    QString group = rootName(root);
    // Each level is looked up inside the group found so far, keeping the spelling in the store:
    // with "software" stored, "Software\App" under the current user leads to
    // "HKEY_CURRENT_USER/software/App" if App is new. Empty parts are dropped, so an empty subKey
    // opens the root itself.
    for (const QString& part : subKey.split(u'\\', Qt::SkipEmptyParts)) {
        store.beginGroup(group);
        const QString existing = existingName(store.childGroups(), storeName(part));
        store.endGroup();
        // Only reading needs the group to exist. For writing, the path is merely composed; the
        // group appears in the store once a value is set in it.
        if (existing.isEmpty() && !forWriting)
            return resultNotFound;
        group += QLatin1Char('/') + (existing.isEmpty() ? storeName(part) : existing);
    }
    key.root = root;
    key.storeGroup = group;
    key.isOpen = true;
    key.writable = forWriting;
    return resultOk;
}

} // namespace

void setRegistryStorePath(const QString& path) {
    // An empty path brings back the default location. The path is asked for on each call, so a key
    // already open goes on with its old group in the new store.
    storePathOverride() = path;
}

QString registryStorePath() {
    if (!storePathOverride().isEmpty())
        return storePathOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/TavikSelectionTool/registry.ini");
}

int openRegistryKey(RootKey root, const QString& subKey, OpenKey& key) {
    return openKey(root, subKey, false, key);
}

int createRegistryKey(RootKey root, const QString& subKey, OpenKey& key) {
    return openKey(root, subKey, true, key);
}

void closeRegistryKey(OpenKey& key) {
    // No store is held open, so closing only clears the flags that the value functions check.
    key.isOpen = false;
    key.writable = false;
}

int setRegistryValue(const OpenKey& key, const QString& valueName, int type, const QVariant& value) {
    QString stored;
    // Numbers are cut to 32 bits and kept signed: 4294967295 is stored as "dword:-1", which the
    // int conversion in queryRegistryValue can read back.
    if (type == REG_SZ)
        stored = textTag + value.toString();
    else if (type == REG_DWORD)
        stored = numberTag + QString::number(static_cast<qint32>(value.toLongLong()));
    else
        return resultOk;
    if (!key.isOpen)
        return resultInvalidHandle;
    if (!key.writable)
        return resultAccessDenied;

    const QString path = registryStorePath();
    QSettings store(path, QSettings::IniFormat);
    if (store.status() != QSettings::NoError)
        return resultOf(store.status());
    store.beginGroup(key.storeGroup);
    // Reusing the stored spelling makes "NAME" overwrite an earlier "Name" instead of adding a
    // second entry.
    const QString existing = existingName(store.childKeys(), storeName(valueName));
    store.setValue(existing.isEmpty() ? storeName(valueName) : existing, stored);
    store.endGroup();
    // The store's folder is made on first use; when that fails the sync reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // setValue returns no result, so the write is forced here and the status read afterwards
    // covers it.
    store.sync();
    return resultOf(store.status());
}

int queryRegistryValue(const OpenKey& key, const QString& valueName, QVariant& value) {
    if (!key.isOpen) {
        value = QVariant();
        return resultInvalidHandle;
    }
    QSettings store(registryStorePath(), QSettings::IniFormat);
    if (store.status() != QSettings::NoError) {
        value = QVariant();
        return resultOf(store.status());
    }
    store.beginGroup(key.storeGroup);
    const QString name = existingName(store.childKeys(), storeName(valueName));
    if (name.isEmpty()) {
        value = QVariant();
        return resultNotFound;
    }
    const QVariant stored = store.value(name);
    // QSettings returns an unquoted INI value with commas as a string list, which has no tag to
    // check. Unlike the failures above, resultOtherType leaves the caller's value as it was.
    if (stored.typeId() != QMetaType::QString)
        return resultOtherType;
    const QString text = stored.toString();
    if (text.startsWith(textTag)) {
        value = text.sliced(textTag.size());
        return resultOk;
    }
    // A tag followed by something that is not an int, such as "dword:x", falls through to
    // resultOtherType.
    if (text.startsWith(numberTag)) {
        bool isNumber = false;
        const int number = text.sliced(numberTag.size()).toInt(&isNumber);
        if (isNumber) {
            value = number;
            return resultOk;
        }
    }
    return resultOtherType;
}

QString readRegistryText(RootKey root, const QString& subKey, const QString& valueName) {
    OpenKey key;
    // Every failure becomes the empty text, so the caller cannot tell a missing value from an
    // empty one. A stored number comes back as decimal text, "dword:42" as "42".
    if (openRegistryKey(root, subKey, key) != resultOk)
        return QString();
    QVariant value;
    const int result = queryRegistryValue(key, valueName, value);
    closeRegistryKey(key);
    return result == resultOk ? value.toString() : QString();
}

int saveRegistryDword(RootKey root, const QString& subKey, const QString& valueName, qint32 value) {
    OpenKey key;
    int result = createRegistryKey(root, subKey, key);
    // The first failure is the one returned; closing a key that did not open is harmless, as
    // openKey has reset it.
    if (result == resultOk)
        result = setRegistryValue(key, valueName, REG_DWORD, value);
    closeRegistryKey(key);
    return result;
}

} // namespace registryAccess
