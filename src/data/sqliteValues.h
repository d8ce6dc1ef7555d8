#pragma once

#include <QVariant>

struct sqlite3_stmt;

namespace db {

// A column of the current row of an engine statement, as the layer hands values out.
QVariant columnValue(sqlite3_stmt* stmt, int column);

} // namespace db
