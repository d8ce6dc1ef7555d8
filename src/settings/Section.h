#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class Keys;
class QObject;

// One named section of a settings file with its keys. A section writes itself with its own enclosing
// characters "[]" and remark character ";", whatever the file was parsed with.
class Section {
public:
    Section();
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    // The name without the enclosing characters; any text, the empty one included.
    const QString& Name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    std::shared_ptr<::Keys> Keys() const { return m_keys; }

    const QString& Remark() const { return m_remark; }
    // Lines of the text that lack the remark character get it in front (settingsText::markRemarkLines).
    void setRemark(const QString& remark);

    // True when the remark stands on the header line, after the closing character.
    bool InlineRemark() const { return m_inlineRemark; }
    void setInlineRemark(bool inlineRemark) { m_inlineRemark = inlineRemark; }

    // The header line, with the remark on it or before it when remarks are included, then the key lines
    // when keys are included (with their remarks when remarks are included).
    QString GetText(bool includeKeys, bool includeRemarks) const;

    // Replaces the keys by one key per element, named prefix + the element's index in decimal. The
    // first element of arr has the index lowerBound.
    void LoadFromArray(const QStringList& arr, const QString& prefix = QStringLiteral("Item"),
                       bool ignoreEmptyItems = false, int lowerBound = 0);
    // Sets every element of arr to the value of the key named prefix + its index (the first element
    // having the index lowerBound); an element without such a key becomes empty.
    void SaveToArray(QStringList& arr, const QString& prefix = QStringLiteral("Item"),
                     int lowerBound = 0) const;

    // Adds one key per name in properties with the value of obj's property of that name (declared or
    // dynamic); a name that obj lacks, or that cannot be added, is passed over.
    void LoadFromObject(const QObject* obj, const QStringList& properties);
    // Sets the property of obj named by every key to the key's value. Following QObject, a name that obj
    // does not declare becomes a dynamic property; a refused write is passed over.
    void SaveToObject(QObject* obj) const;

private:
    QString m_name;
    std::shared_ptr<::Keys> m_keys;
    QString m_remark;
    bool m_inlineRemark = false;
    QString m_sectionChars = QStringLiteral("[]");
    QString m_remarkChars = QStringLiteral(";");
};
