#pragma once

#include "settings/ItemIndex.h"
#include "settings/NamedCollection.h"

#include <QVariant>

#include <memory>

class Key;

// The ordered keys of one section, 1-based, found by name without regard to case. Two keys of the same
// name are both kept; a look-up finds the first. Errors are raised with the source "Keys".
class Keys {
public:
    Keys();

    // A new key under its name, before or after the member given (a position or a name), else at the
    // end. The value is stored only when given. An empty name raises IniError 1001, a name already
    // present IniError 1003, an unknown Before/After IniError 1002; nothing is added then.
    std::shared_ptr<Key> Add(const QString& name, const QVariant& value = QVariant(),
                             const QString& remark = QString(), const ItemIndex& before = ItemIndex(),
                             const ItemIndex& after = ItemIndex());
    // Raise IniError 1002 when there is no such member.
    void Remove(int position);
    void Remove(const QString& name);
    // The member at a 1-based position or with a name; IniError 1002 when there is none.
    std::shared_ptr<Key> item(int position) const;
    std::shared_ptr<Key> item(const QString& name) const;
    int Count() const { return m_members.count(); }
    void RemoveAll() { m_members.clear(); }
    // The members in order, as they are now.
    QList<std::shared_ptr<Key>> NewEnum() const { return m_members.members(); }
    // Adds the key under its name or, when the name is already present, at the end with no name by
    // which it can be found. Never fails.
    void AddExisting(const std::shared_ptr<Key>& key);

    auto begin() const { return m_members.members().cbegin(); }
    auto end() const { return m_members.members().cend(); }

private:
    NamedCollection<Key> m_members;
};
