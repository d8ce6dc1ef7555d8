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

} // namespace functional::stepQueries
