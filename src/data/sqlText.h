#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// The text work that the database layer does on SQL before the engine sees it.
namespace sqlText {

struct Expanded {
    QString sql;            // with "{name}" parameters turned into ":pN" and stored queries expanded
    QStringList parameters; // parameter names in the order of ":p1", ":p2", ...
};

// Turns "{Parameter Name}" into bound parameters and puts the stored queries that the text names
// (lookup by lower-case name gives their SQL, or an empty text) in front of it as common table
// expressions, their own parameters passed down. Throws db::Error on a cycle of queries.
Expanded expand(const QString& sql, const std::function<QString(const QString&)>& lookup);

// The names of the "{...}" parameters of a text, in order of appearance, each once.
QStringList parameterNames(const QString& sql);

// Quotes an identifier for the engine.
QString quoteIdentifier(const QString& name);

// For a plain "SELECT ... FROM table [WHERE/ORDER BY ...]" over one table (no join, grouping or
// DISTINCT): the table's name. Empty otherwise.
QString singleTableOf(const QString& sql);

// The engine's NOCASE comparison: the letters A to Z equal a to z, every other character (and byte)
// stands as it is. Two keys made so are equal, and order bytewise in UTF-8, as the engine compares
// the texts in a NOCASE column.
inline char nocaseFolded(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}
QByteArray nocaseKey(QByteArrayView utf8);
QString nocaseKey(const QString& text);

} // namespace sqlText
