/*
 * Rewrites SQL text so that stored queries and named parameters can be used in it. A small
 * tokenizer comes first, so that words and braces inside strings, quoted names or comments are not
 * mistaken for the real thing. Expansion follows each identifier through a caller-supplied
 * look-up, gathers the stored queries it reaches with dependencies first, and puts them in a WITH
 * clause in front of the text. Parameters become numbered placeholders, with one numbering shared
 * by the whole result. The same tokens also serve to tell whether a SELECT reads a single table.
 */
#include "data/sqlText.h"

#include "data/dbError.h"

#include <QSet>

namespace sqlText {
namespace {

enum class TokenKind { Space, Word, QuotedIdentifier, String, Parameter, Comment, Other };

// start and length are positions in the tokenized text, so a token is only usable together with
// that same text.
struct Token {
    TokenKind kind;
    int start;
    int length;
    QString value; // identifier or parameter name without its quotes or braces
};

bool isWordStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Splits SQL text into tokens, keeping every character in exactly one token.
QList<Token> tokenize(const QString& sql) {
    QList<Token> tokens;
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const int start = i;
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            while (i < n && sql.at(i).isSpace())
                ++i;
            tokens.append({TokenKind::Space, start, i - start, {}});
        } else if (c == u'\'') {
            ++i;
            while (i < n) {
                if (sql.at(i) == u'\'') {
                    // A doubled quote is an escaped one and does not end the string: 'it''s' is
                    // one token. An unclosed string runs to the end of the text.
                    if (i + 1 < n && sql.at(i + 1) == u'\'') {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            tokens.append({TokenKind::String, start, i - start, {}});
        } else if (c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? u']' : c;
            QString value;
            ++i;
            while (i < n) {
                if (sql.at(i) == close) {
                    // Doubling escapes the closing character for double quotes and backticks, so
                    // "a""b" has the value a"b. Square brackets have no such escape and end at the
                    // first "]".
                    if (close != u']' && i + 1 < n && sql.at(i + 1) == close) {
                        value += close;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += sql.at(i);
                ++i;
            }
            tokens.append({TokenKind::QuotedIdentifier, start, i - start, value});
        } else if (c == u'{') {
            const int close = int(sql.indexOf(u'}', i + 1));
            // An unclosed brace takes the rest of the text as the parameter name.
            const int end = close < 0 ? n : close + 1;
            tokens.append(
                {TokenKind::Parameter, start, end - start, sql.mid(i + 1, (close < 0 ? n : close) - i - 1)});
            i = end;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            // The line break is left out of the comment and becomes part of the next Space token.
            while (i < n && sql.at(i) != u'\n')
                ++i;
            tokens.append({TokenKind::Comment, start, i - start, {}});
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const int close = int(sql.indexOf(QStringLiteral("*/"), i + 2));
            i = close < 0 ? n : close + 2;
            tokens.append({TokenKind::Comment, start, i - start, {}});
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(sql.at(i)))
                ++i;
            tokens.append({TokenKind::Word, start, i - start, sql.mid(start, i - start)});
        } else {
            // Digits outside a word land here too, one token each: "12" gives two.
            ++i;
            tokens.append({TokenKind::Other, start, 1, QString(c)});
        }
    }
    return tokens;
}

bool isIdentifier(const Token& t) {
    return t.kind == TokenKind::Word || t.kind == TokenKind::QuotedIdentifier;
}

// Rewrites the parameters of one text, numbering them in the shared table.
QString replaceParameters(const QString& sql, QStringList& parameters) {
    QString out;
    out.reserve(sql.size());
    for (const Token& t : tokenize(sql)) {
        if (t.kind != TokenKind::Parameter) {
            // Everything else is copied by position, so quoting, comments and spacing stay exactly
            // as written.
            out += QStringView(sql).mid(t.start, t.length);
            continue;
        }
        int index = -1;
        for (int k = 0; k < parameters.size(); ++k) {
            // Names match without regard to case and share one number: "{From}, {to}, {FROM}"
            // becomes ":p1, :p2, :p1". The first spelling is the one kept in the list.
            if (parameters.at(k).compare(t.value, Qt::CaseInsensitive) == 0) {
                index = k;
                break;
            }
        }
        if (index < 0) {
            parameters.append(t.value);
            index = int(parameters.size()) - 1;
        }
        out += QStringLiteral(":p") + QString::number(index + 1);
    }
    return out;
}

// A stored query is placed inside brackets, where a semicolon would be a syntax error. Semicolons
// separated by blanks go too: "SELECT 1; ;" becomes "SELECT 1".
QString stripTrailingSemicolons(QString sql) {
    sql = sql.trimmed();
    while (sql.endsWith(u';'))
        sql = sql.left(sql.size() - 1).trimmed();
    return sql;
}

struct Expander {
    // Held by reference, so the function must outlive the Expander.
    const std::function<QString(const QString&)>& lookup;
    QStringList order; // lower-case names, dependencies first
    QHash<QString, QString> sqlOf;
    QHash<QString, QString> shownName;
    QSet<QString> visiting;

    // Walks depth first and appends a query only after everything it refers to. If a uses b and b
    // uses c, the order is c, b, a, so each WITH entry stands after those it needs.
    void visit(const QString& sql) {
        for (const Token& t : tokenize(sql)) {
            if (!isIdentifier(t))
                continue;
            const QString key = t.value.toLower();
            // A query reached by several paths is expanded once.
            if (sqlOf.contains(key))
                continue;
            // Still being visited means the chain of references has come back to this query;
            // without the check the recursion would not end.
            if (visiting.contains(key))
                throw db::Error(db::errQueryCycle,
                                QStringLiteral("The stored query '%1' refers to itself.").arg(t.value));
            // Each identifier is tried, keywords and column names included; an empty answer means
            // that it is not a stored query.
            const QString body = lookup(key);
            if (body.isEmpty())
                continue;
            visiting.insert(key);
            visit(body);
            visiting.remove(key);
            sqlOf.insert(key, stripTrailingSemicolons(body));
            // Keeps the spelling of the first reference for the WITH entry, since the key is
            // lower-case.
            shownName.insert(key, t.value);
            order.append(key);
        }
    }
};

} // namespace

Expanded expand(const QString& sql, const std::function<QString(const QString&)>& lookup) {
    Expander expander{lookup, {}, {}, {}, {}};
    expander.visit(sql);

    Expanded result;
    QString ctes;
    for (const QString& key : expander.order) {
        if (!ctes.isEmpty())
            ctes += QStringLiteral(", ");
        // The stored queries are numbered before the main text, so their parameters come first in
        // result.parameters.
        ctes += quoteIdentifier(expander.shownName.value(key)) + QStringLiteral(" AS (") +
                replaceParameters(expander.sqlOf.value(key), result.parameters) + QStringLiteral(")");
    }
    QString main = replaceParameters(stripTrailingSemicolons(sql), result.parameters);
    if (ctes.isEmpty()) {
        result.sql = main;
        return result;
    }
    // A text that has its own WITH clause gets the stored queries added to the front of it.
    const QList<Token> tokens = tokenize(main);
    for (int k = 0; k < tokens.size(); ++k) {
        const Token& t = tokens.at(k);
        if (t.kind == TokenKind::Space || t.kind == TokenKind::Comment)
            continue;
        // A statement takes only one WITH, so the new entries join the existing clause. They go
        // before its own entries, which may refer to them.
        if (t.kind == TokenKind::Word && t.value.compare(QStringLiteral("WITH"), Qt::CaseInsensitive) == 0) {
            int insertAt = t.start + t.length;
            QString prefix = main.left(insertAt);
            // RECURSIVE has to stay directly behind WITH, so when present the insertion point
            // moves past it.
            for (int m = k + 1; m < tokens.size(); ++m) {
                const Token& next = tokens.at(m);
                if (next.kind == TokenKind::Space || next.kind == TokenKind::Comment)
                    continue;
                if (next.kind == TokenKind::Word &&
                    next.value.compare(QStringLiteral("RECURSIVE"), Qt::CaseInsensitive) == 0) {
                    insertAt = next.start + next.length;
                    prefix = main.left(insertAt);
                }
                break;
            }
            result.sql = prefix + u' ' + ctes + QStringLiteral(", ") + main.mid(insertAt);
            return result;
        }
        // Only the first token that is neither blank nor comment decides.
        break;
    }
    // With q stored as "SELECT * FROM T WHERE a = {x}", the text "SELECT * FROM q WHERE b = {y}"
    // becomes: WITH "q" AS (SELECT * FROM T WHERE a = :p1) SELECT * FROM q WHERE b = :p2.
    result.sql = QStringLiteral("WITH ") + ctes + u' ' + main;
    return result;
}

QStringList parameterNames(const QString& sql) {
    QStringList names;
    // Only the list is wanted; the rewritten text is dropped. The name at position 0 belongs to
    // :p1.
    replaceParameters(sql, names);
    return names;
}

QString quoteIdentifier(const QString& name) {
    QString escaped = name;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

// Gives the table's name without quotes, or an empty text when the statement is not recognised as
// a plain SELECT from one table.
QString singleTableOf(const QString& sql) {
    QList<Token> tokens;
    for (const Token& t : tokenize(sql)) {
        if (t.kind != TokenKind::Space && t.kind != TokenKind::Comment)
            tokens.append(t);
    }
    auto isWord = [](const Token& t, const char* word) {
        return t.kind == TokenKind::Word && t.value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    };
    // The shortest accepted form, "SELECT x FROM t", has four tokens.
    if (tokens.size() < 4 || !isWord(tokens.at(0), "SELECT") || isWord(tokens.at(1), "DISTINCT"))
        return {};
    // Counting brackets passes over the FROM of a subquery: "SELECT (SELECT 1 FROM a) FROM b"
    // finds b.
    int depth = 0;
    int from = -1;
    for (int k = 1; k < tokens.size(); ++k) {
        const Token& t = tokens.at(k);
        if (t.kind == TokenKind::Other && t.value == QStringLiteral("("))
            ++depth;
        else if (t.kind == TokenKind::Other && t.value == QStringLiteral(")"))
            --depth;
        else if (depth == 0 && isWord(t, "FROM")) {
            from = k;
            break;
        }
    }
    if (from < 0 || from + 1 >= tokens.size() || !isIdentifier(tokens.at(from + 1)))
        return {};
    const QString table = tokens.at(from + 1).value;
    int k = from + 2;
    // Steps over AS and the alias after it. Without AS, an identifier other than the three clause
    // words is taken as the alias.
    if (k < tokens.size() && isWord(tokens.at(k), "AS"))
        k += 2;
    else if (k < tokens.size() && isIdentifier(tokens.at(k)) && !isWord(tokens.at(k), "WHERE") &&
             !isWord(tokens.at(k), "ORDER") && !isWord(tokens.at(k), "LIMIT"))
        ++k;
    // Anything else here means more than one plain table. In "FROM a JOIN b", JOIN was taken as
    // the alias and b is refused at this point; in "FROM a, b" it is the comma.
    if (k < tokens.size() && !isWord(tokens.at(k), "WHERE") && !isWord(tokens.at(k), "ORDER") &&
        !isWord(tokens.at(k), "LIMIT"))
        return {};
    // The rest is scanned for grouping and set operations, for example a UNION after the WHERE;
    // those inside brackets belong to subqueries and do not count.
    depth = 0;
    for (; k < tokens.size(); ++k) {
        const Token& t = tokens.at(k);
        if (t.kind == TokenKind::Other && t.value == QStringLiteral("("))
            ++depth;
        else if (t.kind == TokenKind::Other && t.value == QStringLiteral(")"))
            --depth;
        else if (depth == 0 && (isWord(t, "GROUP") || isWord(t, "UNION") || isWord(t, "JOIN") ||
                                isWord(t, "EXCEPT") || isWord(t, "INTERSECT") || isWord(t, "HAVING")))
            return {};
    }
    return table;
}

QByteArray nocaseKey(QByteArrayView utf8) {
    QByteArray key(utf8.data(), utf8.size());
    // Folds byte by byte, so the key has the same length as the input.
    for (char& c : key)
        c = nocaseFolded(c);
    return key;
}

QString nocaseKey(const QString& text) {
    QString key = text;
    for (QChar& c : key) {
        // Only the letters A to Z are folded, unlike toLower: "ÉTAT" becomes "État".
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return key;
}

} // namespace sqlText
