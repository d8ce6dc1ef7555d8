#pragma once

#include <QString>

// Names a member of a settings collection by its 1-based position or by its name, or names none at all
// (the default), as the optional Before and After arguments of Add do.
class ItemIndex {
public:
    ItemIndex() = default;
    ItemIndex(int position) : m_kind(Kind::Position), m_position(position) {}
    ItemIndex(const QString& name) : m_kind(Kind::Name), m_name(name) {}

    bool isGiven() const { return m_kind != Kind::None; }
    bool isPosition() const { return m_kind == Kind::Position; }
    int position() const { return m_position; }
    const QString& name() const { return m_name; }

private:
    enum class Kind { None, Position, Name };
    Kind m_kind = Kind::None;
    int m_position = 0;
    QString m_name;
};
