#pragma once

#include <QString>
#include <QVariant>

// The program's few remembered values (ShowSplash above all), kept in a small typed key-value store
// laid out like a registry: root keys, sub-keys written as paths with "\" between their parts (as in
// "Software\TavikS\Options") and named values of a type.
//
// The store is an INI file (QSettings IniFormat), by default
// <GenericConfigLocation>/TavikSelectionTool/registry.ini. Every key is a group under its root key's
// name, and every value is kept with its type in front of it: "sz:" followed by the text, or "dword:"
// followed by the number in decimal; a value in any other form is of a type that the program does not
// read. Key and value names are found without regard to case; "/", "\", "%" and "@" in a name are
// written as %2F, %5C, %25 and %40, and a key's unnamed value is kept under the name "@".
//
// Result codes: 0 done; -1 the value is of another type; 2 the key or value does not exist; 5 access
// denied (a key opened for reading only, or a store file that cannot be read or written); 6 the key is
// not open; 13 the store file is not readable as an INI file.
namespace registryAccess {

enum RootKey { HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

enum ValueType { REG_SZ = 1, REG_DWORD = 4 };

enum Result {
    resultOk = 0,
    resultOtherType = -1,
    resultNotFound = 2,
    resultAccessDenied = 5,
    resultInvalidHandle = 6,
    resultInvalidData = 13,
};

// An open key: which key it is, and whether it was opened for writing.
struct OpenKey {
    RootKey root = HKEY_CURRENT_USER;
    QString storeGroup; // the key's group in the store file
    bool isOpen = false;
    bool writable = false;
};

// The store file; an empty path restores the default. Tests point it at a temporary file.
void setRegistryStorePath(const QString& path);
QString registryStorePath();

// Opens an existing key for reading only.
int openRegistryKey(RootKey root, const QString& subKey, OpenKey& key);
// Opens a key for reading and writing, creating the missing parts of its path.
int createRegistryKey(RootKey root, const QString& subKey, OpenKey& key);
void closeRegistryKey(OpenKey& key);

// REG_SZ stores value as text, REG_DWORD as a 32-bit whole number; any other type stores nothing and
// gives 0.
int setRegistryValue(const OpenKey& key, const QString& valueName, int type, const QVariant& value);
// REG_SZ gives a QString, REG_DWORD an int. A value of another type gives -1 and leaves value as it
// was; any other failure gives its code and leaves value empty (invalid).
int queryRegistryValue(const OpenKey& key, const QString& valueName, QVariant& value);
// The value as text ("1" for the number 1); the empty text when the key or the value is missing or
// cannot be read.
QString readRegistryText(RootKey root, const QString& subKey, const QString& valueName);
// Creates or opens the key and stores the number as REG_DWORD; the result of the write.
int saveRegistryDword(RootKey root, const QString& subKey, const QString& valueName, qint32 value);

} // namespace registryAccess
