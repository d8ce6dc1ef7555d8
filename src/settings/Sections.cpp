/*
 * Hands the storage of sections to NamedCollection, filing each one under the name it has when it
 * is added.
 */
#include "settings/Sections.h"

#include "settings/Section.h"

Sections::Sections() : m_members(QStringLiteral("Sections")) {}

std::shared_ptr<Section> Sections::Add(const QString& name, const QString& remark, const ItemIndex& before,
                                       const ItemIndex& after) {
    auto section = std::make_shared<Section>();
    section->setName(name);
    section->setRemark(remark);
    m_members.add(section, name, before, after);
    return section;
}

void Sections::Remove(int position) {
    m_members.remove(position);
}

void Sections::Remove(const QString& name) {
    m_members.remove(name);
}

void Sections::AddExisting(const std::shared_ptr<Section>& section) {
    if (!section)
        return;
    // tryAdd changes nothing on a repeated name, so the section is then kept at the end, reached
    // by position or enumeration.
    if (!m_members.tryAdd(section, section->Name()))
        m_members.addUnnamed(section);
}
