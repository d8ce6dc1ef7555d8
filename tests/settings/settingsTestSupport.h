/*
 * Makes failed comparisons readable and gives tests raw access to files. GoogleTest picks the
 * PrintTo overload that matches the compared type, so a differing line end shows up as \r or \n.
 * The plain functions are static and may go unused, so several test sources can include them
 * without link clashes or warnings.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <ostream>
#include <string>

// Shows texts and bytes with their line ends and control characters visible when a check fails.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os) {
    std::string shown = "\"";
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit == u'\r') {
            shown += "\\r";
        } else if (unit == u'\n') {
            shown += "\\n";
        } else if (unit < 0x20 || unit >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(unit));
            shown += escaped;
        } else {
            shown += char(unit);
        }
    }
    *os << shown << '"';
}

[[maybe_unused]] static void PrintTo(const QByteArray& bytes, std::ostream* os) {
    std::string shown = "\"";
    for (const char byte : bytes) {
        // Where char is signed, byte 0xE9 would be negative and fall below 0x20, so it is compared
        // as 233.
        const auto value = static_cast<unsigned char>(byte);
        if (value == '\r') {
            shown += "\\r";
        } else if (value == '\n') {
            shown += "\\n";
        } else if (value < 0x20 || value >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(value));
            shown += escaped;
        } else {
            shown += char(value);
        }
    }
    *os << shown << '"';
}

// The names of a collection's members (Keys, Sections) in their order, joined by commas.
template <class Collection> QString namesOf(const Collection& members) {
    QStringList names;
    for (const auto& member : members)
        names << member->Name();
    return names.join(u',');
}

// An unreadable file and an empty one both give an empty array. Without the Text flag, line ends
// stay as stored.
[[maybe_unused]] static QByteArray readFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Replaces any old content; a write that stores fewer bytes than given counts as a failure.
[[maybe_unused]] static bool writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
