#pragma once

#include "settings/ItemIndex.h"
#include "settings/NamedCollection.h"

#include <memory>

class Section;

// The ordered sections of a settings file, 1-based, found by name without regard to case. Two sections
// of the same name are both kept; a look-up finds the first. Errors are raised with the source
// "Sections".
class Sections {
public:
    Sections();

    // A new section under its name, before or after the member given (a position or a name), else at
    // the end. A name already present raises IniError 1003, an unknown Before/After IniError 1002;
    // nothing is added then.
    std::shared_ptr<Section> Add(const QString& name, const QString& remark = QString(),
                                 const ItemIndex& before = ItemIndex(), const ItemIndex& after = ItemIndex());
    // Raise IniError 1002 when there is no such member.
    void Remove(int position);
    void Remove(const QString& name);
    // The member at a 1-based position or with a name; nullptr, and no error, when there is none.
    std::shared_ptr<Section> item(int position) const { return m_members.at(position); }
    std::shared_ptr<Section> item(const QString& name) const { return m_members.find(name); }
    int Count() const { return m_members.count(); }
    void Clear() { m_members.clear(); }
    // The members in order, as they are now.
    QList<std::shared_ptr<Section>> NewEnum() const { return m_members.members(); }
    // Adds the section under its name or, when the name is already present, at the end with no name by
    // which it can be found. Never fails.
    void AddExisting(const std::shared_ptr<Section>& section);

    auto begin() const { return m_members.members().cbegin(); }
    auto end() const { return m_members.members().cend(); }

private:
    NamedCollection<Section> m_members;
};
