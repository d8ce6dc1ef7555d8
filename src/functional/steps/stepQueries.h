#pragma once

#include "data/QueryDef.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// Small reading helpers of the selection steps.
namespace functional::stepQueries {

// The texts of one column of a stored query's rows, in row order, each once.
QStringList columnOfQuery(const QString& queryName, const db::NamedParams& params, const QString& column);

// The text of one field of the first row of an SQL text; the empty text without a row.
QString firstText(const QString& sql, const QVariantList& params, const QString& field);
// Whether the SQL text yields a row.
bool hasRow(const QString& sql, const QVariantList& params);

// "name - description" of the row of a reference table whose keyField (a column, or an expression
// of one) is id, an empty part read as the empty text; the empty text without a row.
QString nameAndDescription(const QString& table, const QString& keyField, const QString& id);

} // namespace functional::stepQueries
