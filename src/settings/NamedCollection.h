#pragma once

#include "settings/ItemIndex.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The ordered, 1-based store behind Sections and Keys. A member is found by the name it was added
// under, compared without regard to case; renaming the object later does not change that name. A
// member added without a name can be reached only by its position.
template <typename T> class NamedCollection {
public:
    using Members = QList<std::shared_ptr<T>>;

    // source: the class named in the errors that this collection raises
    explicit NamedCollection(const QString& source);

    int count() const { return int(m_members.size()); }
    const Members& members() const { return m_members; }

    // nullptr when the position is outside 1..count
    std::shared_ptr<T> at(int position) const;
    // nullptr when no member was added under that name
    std::shared_ptr<T> find(const QString& name) const;

    // Adds under a name before or after another member (at most one of them given), else at the end.
    // Throws IniError DuplicateName or InvalidArgument and then adds nothing.
    void add(const std::shared_ptr<T>& member, const QString& name, const ItemIndex& before,
             const ItemIndex& after);
    // Adds at the end under a name; false, and nothing added, when the name is already present.
    bool tryAdd(const std::shared_ptr<T>& member, const QString& name);
    // Adds at the end with no name by which it can be found.
    void addUnnamed(const std::shared_ptr<T>& member);

    // Throws IniError InvalidArgument when there is no such member.
    void remove(const ItemIndex& index);
    void clear();

    // The 1-based position of a member; throws IniError InvalidArgument when there is none.
    int positionOf(const ItemIndex& index) const;

private:
    static QString folded(const QString& name) { return name.toCaseFolded(); }
    [[noreturn]] void raiseMissing() const;
    void insertAt(qsizetype offset, const std::shared_ptr<T>& member, std::optional<QString> key);

    QString m_source;
    Members m_members;
    QList<std::optional<QString>> m_keys;       // parallel to m_members: the folded name, if any
    QHash<QString, std::shared_ptr<T>> m_byKey; // folded name -> member, for look-ups of large files
};

class Section;
class Key;
extern template class NamedCollection<Section>;
extern template class NamedCollection<Key>;
