#pragma once

#include "base/numberedError.h"

#include <QString>

namespace db {

// Numbers of the failures that the layer itself detects (the engine's own numbers are SQLite's
// extended result codes, passed on unchanged).
enum LayerError {
    errQueryNotFound = 9001,
    errParameterMissing = 9002,
    errNoCurrentRecord = 9003,
    errNotUpdatable = 9004,
    errNoUniqueIndex = 9005,
    errNameInUse = 9006,
    errRelationViolated = 9007,
    errItemNotFound = 9008,
    errDatabaseClosed = 9009,
    errNoTransaction = 9010,
    errQueryCycle = 9011,
    errInvalidOperation = 9012,
    errUpdateWithoutEdit = 9013,
    errRecordDeleted = 9014,
};

// A failure of the database engine or of the layer, with the engine's number and description.
class Error : public NumberedError {
public:
    Error(int number, const QString& description, const QString& source = QStringLiteral("database"));
};

} // namespace db
