#pragma once

#include <QString>

#include <stdexcept>

// A failure that the program reports by number and description ("number - description"): the
// database layer's and the settings file's failures both are one. The source names what raised it.
class NumberedError : public std::runtime_error {
public:
    NumberedError(int number, const QString& description, const QString& source);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const QString& source() const { return m_source; }
    // "number - description", the form in which the program shows such a failure.
    QString numberAndDescription() const;

private:
    int m_number;
    QString m_description;
    QString m_source;
};
