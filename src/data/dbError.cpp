/*
 * Hands a failure's number, description and source to NumberedError unchanged.
 */
#include "data/dbError.h"

namespace db {

Error::Error(int number, const QString& description, const QString& source)
    : NumberedError(number, description, source) {}

} // namespace db
