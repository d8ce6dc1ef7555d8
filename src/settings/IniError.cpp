/*
 * Hands its arguments to NumberedError, which takes the description before the source.
 */
#include "settings/IniError.h"

IniError::IniError(int number, const QString& source, const QString& description)
    : NumberedError(number, description, source) {}
