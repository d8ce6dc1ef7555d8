/*
 * Builds the error so that what() gives the bare description, while the number and source stay
 * separately readable.
 */
#include "base/numberedError.h"

NumberedError::NumberedError(int number, const QString& description, const QString& source)
    : std::runtime_error(description.toStdString()), m_number(number), m_description(description),
      m_source(source) {}

QString NumberedError::numberAndDescription() const {
    return QString::number(m_number) + QStringLiteral(" - ") + m_description;
}
