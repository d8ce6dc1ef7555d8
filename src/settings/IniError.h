#pragma once

#include "base/numberedError.h"

#include <QString>

// A failure raised by the settings-file classes: a number, the class that raised it and a description.
//
// Numbers of the classes' own failures:
//   1001  Key: "Invalid Key name" (a key cannot have the empty text as its name)
//   1002  Sections, Keys: no member at that position or with that name, or Before and After both given
//   1003  Sections, Keys: a member with that name is already present
// Load and Save pass on the number of the file failure (QFileDevice::FileError).
class IniError : public NumberedError {
public:
    static constexpr int InvalidKeyName = 1001;
    static constexpr int InvalidArgument = 1002;
    static constexpr int DuplicateName = 1003;

    IniError(int number, const QString& source, const QString& description);
};
