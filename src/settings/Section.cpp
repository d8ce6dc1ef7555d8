/*
 * Composes a section's text and moves its keys to and from string lists and QObject properties.
 * The collection made in the constructor is kept for the section's whole life, so the loops here
 * use m_keys without a null check and LoadFromArray empties it in place. LoadFromObject, in
 * contrast, adds to the keys already there.
 */
#include "settings/Section.h"

#include "settings/IniError.h"
#include "settings/Key.h"
#include "settings/Keys.h"
#include "settings/settingsText.h"

#include <QMetaObject>
#include <QObject>

Section::Section() : m_keys(std::make_shared<::Keys>()) {}

void Section::setRemark(const QString& remark) {
    m_remark = settingsText::markRemarkLines(remark, m_remarkChars.front());
}

QString Section::GetText(bool includeKeys, bool includeRemarks) const {
    const QString header = m_sectionChars.front() + m_name + m_sectionChars.back();
    QString text;
    if (includeRemarks && !m_remark.isEmpty()) {
        if (m_inlineRemark) {
            text = header + QLatin1Char(' ') + m_remark;
        } else {
            text = m_remark;
            // The line end is added only when missing, so that no empty line comes between the
            // remark and the header.
            if (!text.endsWith(settingsText::lineEnd))
                text += settingsText::lineEnd;
            text += header;
        }
    } else {
        text = header;
    }
    text += settingsText::lineEnd;
    if (includeKeys) {
        for (const auto& key : *m_keys)
            text += key->GetText(includeRemarks);
    }
    return text;
}

void Section::LoadFromArray(const QStringList& arr, const QString& prefix, bool ignoreEmptyItems,
                            int lowerBound) {
    m_keys->RemoveAll();
    for (qsizetype i = 0; i < arr.size(); ++i) {
        if (ignoreEmptyItems && arr.at(i).isEmpty())
            continue;
        // A skipped element still uses up its index: "a", "", "c" with lowerBound 1 and
        // ignoreEmptyItems gives Item1 and Item3.
        m_keys->Add(prefix + QString::number(lowerBound + i), arr.at(i), QString());
    }
}

void Section::SaveToArray(QStringList& arr, const QString& prefix, int lowerBound) const {
    for (qsizetype i = 0; i < arr.size(); ++i) {
        // Cleared first because item throws for a missing key before the assignment is reached.
        // The size of arr decides which indexes are looked up.
        arr[i].clear();
        try {
            arr[i] = m_keys->item(prefix + QString::number(lowerBound + i))->Value().toString();
        } catch (const IniError&) {
            // no such key: the element stays empty
        }
    }
}

namespace {

bool hasProperty(const QObject& obj, const QByteArray& name) {
    return obj.metaObject()->indexOfProperty(name.constData()) >= 0 ||
           obj.dynamicPropertyNames().contains(name);
}

} // namespace

void Section::LoadFromObject(const QObject* obj, const QStringList& properties) {
    if (!obj)
        return;
    for (const QString& name : properties) {
        const QByteArray propertyName = name.toUtf8();
        // QObject::property gives an invalid QVariant for an unknown name, which would otherwise
        // be added as a key.
        if (!hasProperty(*obj, propertyName))
            continue;
        try {
            m_keys->Add(name, obj->property(propertyName.constData()));
        } catch (const IniError&) {
            // an empty or repeated name: passed over
        }
    }
}

void Section::SaveToObject(QObject* obj) const {
    if (!obj)
        return;
    for (const auto& key : *m_keys) {
        if (!key->Name().isEmpty())
            obj->setProperty(key->Name().toUtf8().constData(), key->Value());
    }
}
