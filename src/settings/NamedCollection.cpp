/*
 * Keeps members in order and finds them by case-folded name through three containers that must
 * change together: the member list, the parallel list of optional names and the hash from name to
 * member. The ways of adding meet in insertAt, while remove and clear take entries out of all
 * three. add and remove settle positions through positionOf, which throws before anything has
 * changed.
 */
#include "settings/NamedCollection.h"

#include "settings/IniError.h"
#include "settings/Key.h"
#include "settings/Section.h"

template <typename T> NamedCollection<T>::NamedCollection(const QString& source) : m_source(source) {}

template <typename T> std::shared_ptr<T> NamedCollection<T>::at(int position) const {
    if (position < 1 || position > count())
        return nullptr;
    return m_members.at(position - 1);
}

template <typename T> std::shared_ptr<T> NamedCollection<T>::find(const QString& name) const {
    return m_byKey.value(folded(name));
}

template <typename T> void NamedCollection<T>::raiseMissing() const {
    throw IniError(IniError::InvalidArgument, m_source,
                   QStringLiteral("No member at that position or with that name"));
}

template <typename T> int NamedCollection<T>::positionOf(const ItemIndex& index) const {
    if (index.isPosition()) {
        if (index.position() < 1 || index.position() > count())
            raiseMissing();
        return index.position();
    }
    if (index.isGiven()) {
        const QString key = folded(index.name());
        // The hash rules out unknown names without a walk; the walk is still needed because the
        // hash holds the member, not its position. An entry without a name never equals key.
        if (m_byKey.contains(key)) {
            for (qsizetype i = 0; i < m_keys.size(); ++i) {
                if (m_keys.at(i) == key)
                    return int(i + 1);
            }
        }
    }
    raiseMissing();
}

template <typename T>
void NamedCollection<T>::insertAt(qsizetype offset, const std::shared_ptr<T>& member,
                                  std::optional<QString> key) {
    // A member without a key stays out of the hash, so find keeps returning the one added under
    // that name.
    if (key)
        m_byKey.insert(*key, member);
    m_members.insert(offset, member);
    m_keys.insert(offset, std::move(key));
}

template <typename T>
void NamedCollection<T>::add(const std::shared_ptr<T>& member, const QString& name, const ItemIndex& before,
                             const ItemIndex& after) {
    if (before.isGiven() && after.isGiven())
        throw IniError(IniError::InvalidArgument, m_source,
                       QStringLiteral("Before and After cannot both be given"));
    const QString key = folded(name);
    if (m_byKey.contains(key))
        throw IniError(IniError::DuplicateName, m_source,
                       QStringLiteral("A member with that name is already present"));
    // Offsets are 0-based and positions 1-based: before position 2 gives offset 1, after position
    // 2 gives offset 2, and neither gives the end.
    qsizetype offset = m_members.size();
    if (before.isGiven())
        offset = positionOf(before) - 1;
    else if (after.isGiven())
        offset = positionOf(after);
    insertAt(offset, member, key);
}

template <typename T> bool NamedCollection<T>::tryAdd(const std::shared_ptr<T>& member, const QString& name) {
    const QString key = folded(name);
    if (m_byKey.contains(key))
        return false;
    insertAt(m_members.size(), member, key);
    return true;
}

template <typename T> void NamedCollection<T>::addUnnamed(const std::shared_ptr<T>& member) {
    insertAt(m_members.size(), member, std::nullopt);
}

template <typename T> void NamedCollection<T>::remove(const ItemIndex& index) {
    const qsizetype offset = positionOf(index) - 1;
    if (const auto& key = m_keys.at(offset))
        m_byKey.remove(*key);
    m_members.removeAt(offset);
    m_keys.removeAt(offset);
}

template <typename T> void NamedCollection<T>::clear() {
    m_members.clear();
    m_keys.clear();
    m_byKey.clear();
}

// The members are defined here and the header declares these instances extern, so a collection of
// another type needs its own line here to link.
template class NamedCollection<Section>;
template class NamedCollection<Key>;
