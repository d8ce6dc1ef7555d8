/*
 * Checks a key's name, marks its remark and renders it as settings text.
 */
#include "settings/Key.h"

#include "settings/IniError.h"
#include "settings/settingsText.h"

void Key::setName(const QString& name) {
    if (name.isEmpty())
        throw IniError(IniError::InvalidKeyName, QStringLiteral("Key"), QStringLiteral("Invalid Key name"));
    m_name = name;
}

void Key::setRemark(const QString& remark) {
    m_remark = settingsText::markRemarkLines(remark, m_remarkChars.front());
}

QString Key::GetText(bool includeRemark) const {
    QString text;
    if (includeRemark)
        text += m_remark;
    text += m_name;
    const QString value = m_value.toString();
    // No equals sign is written for an empty value: Size with 5 gives Size=5, with an empty text
    // just Size.
    if (!value.isEmpty())
        text += QLatin1Char('=') + value;
    return text + settingsText::lineEnd;
}
