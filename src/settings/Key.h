#pragma once

#include <QString>
#include <QVariant>

// One key of a section: a name, a value and the remark lines written before its line.
class Key {
public:
    Key() = default;

    const QString& Name() const { return m_name; }
    // The empty text raises IniError 1001 "Invalid Key name" and leaves the name unchanged.
    void setName(const QString& name);

    // Empty (an invalid QVariant) until set; the program itself only stores texts.
    const QVariant& Value() const { return m_value; }
    void setValue(const QVariant& value) { m_value = value; }

    const QString& Remark() const { return m_remark; }
    // Lines of the text that lack the remark character get it in front (settingsText::markRemarkLines).
    void setRemark(const QString& remark);

    // The remark (when asked for), then "Name=Value", or the name alone when the value reads as the
    // empty text, then CR LF.
    QString GetText(bool includeRemark) const;

private:
    QString m_name;
    QVariant m_value;
    QString m_remark;
    QString m_remarkChars = QStringLiteral(";");
};
