/*
 * Wraps the shared member collection for Key objects, leaving positions, names and placement to
 * it.
 */
#include "settings/Keys.h"

#include "settings/IniError.h"
#include "settings/Key.h"

Keys::Keys() : m_members(QStringLiteral("Keys")) {}

std::shared_ptr<Key> Keys::Add(const QString& name, const QVariant& value, const QString& remark,
                               const ItemIndex& before, const ItemIndex& after) {
    auto key = std::make_shared<Key>();
    // An empty name throws here, before the collection is touched.
    key->setName(name);
    if (value.isValid())
        key->setValue(value);
    key->setRemark(remark);
    m_members.add(key, name, before, after);
    return key;
}

void Keys::Remove(int position) {
    m_members.remove(position);
}

void Keys::Remove(const QString& name) {
    m_members.remove(name);
}

std::shared_ptr<Key> Keys::item(int position) const {
    return m_members.at(m_members.positionOf(position));
}

std::shared_ptr<Key> Keys::item(const QString& name) const {
    // A found key returns at once; otherwise positionOf is called only for the error it raises.
    if (auto key = m_members.find(name))
        return key;
    m_members.positionOf(name); // raises the missing-member error
    return nullptr;
}

void Keys::AddExisting(const std::shared_ptr<Key>& key) {
    if (!key)
        return;
    // A key that tryAdd turns down is still handed over, through addUnnamed, rather than dropped;
    // a null pointer is ignored above.
    if (!m_members.tryAdd(key, key->Name()))
        m_members.addUnnamed(key);
}
