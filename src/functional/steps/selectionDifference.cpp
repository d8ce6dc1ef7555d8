#include "functional/steps/selectionDifference.h"

#include "data/Database.h"

#include <QStringEncoder>

#include <algorithm>
#include <vector>

namespace functional::selectionDifference {

namespace {

bool isRefusedRow(const db::Error& error) {
    // The engine's constraint failures (a key already present, a relation's trigger) and the
    // layer's own relation check: the row is refused, the statement alone fails.
    return (error.number() & 0xff) == 19 || error.number() == db::errRelationViolated;
}

bool isIntegral(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

void insertRefusable(db::Database& database, const QString& sql, const QVariantList& params) {
    try {
        database.execute(sql, params);
    } catch (const db::Error& error) {
        if (!isRefusedRow(error))
            throw;
    }
}

Key keyOf(const QVariant& value) {
    Key key;
    if (isIntegral(value)) {
        key.kind = Key::Kind::Number;
        key.number = value.toLongLong();
    } else if (value.typeId() == QMetaType::QString) {
        key.kind = Key::Kind::Text;
        key.text = value.toString();
        // Shared with the value unless a letter must be folded.
        const auto upper =
            std::find_if(key.text.cbegin(), key.text.cend(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
        if (upper != key.text.cend()) {
            for (QChar& c : key.text) {
                if (c >= u'A' && c <= u'Z')
                    c = QChar(c.unicode() + (u'a' - u'A'));
            }
        }
    }
    return key;
}

bool sameValue(const QVariant& stored, const QVariant& chosen) {
    if (isIntegral(stored) && isIntegral(chosen))
        return stored.toLongLong() == chosen.toLongLong();
    if (stored.typeId() == QMetaType::QString && chosen.typeId() == QMetaType::QString)
        return stored.toString() == chosen.toString();
    return false;
}

namespace {

// A to Z folded, as the tables' keys compare; a UTF-8 byte of any other character is never a letter
// from A to Z, so folding the bytes folds the text.
constexpr char folded(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

quint64 mixed(quint64 h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

quint64 numberHash(qint64 number) {
    return mixed(quint64(number));
}

quint64 textHash(QByteArrayView bytes) {
    quint64 h = 0xcbf29ce484222325ULL;
    for (const char c : bytes)
        h = (h ^ quint8(folded(c))) * 0x100000001b3ULL;
    return mixed(h ^ 1);
}

bool sameKeyText(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (folded(a[i]) != folded(b[i]))
            return false;
    }
    return true;
}

// The chosen values by key, each with the place of the first chosen value of its key: built once,
// in a few allocations for tens of thousands of values; a stored row is looked up without a copy of
// its value (texts are compared as the engine's UTF-8 bytes).
class ChosenIndex {
public:
    explicit ChosenIndex(const QVariantList& chosen) : m_firstOf(size_t(chosen.size()), -1) {
        m_entries.reserve(size_t(chosen.size()));
        QStringEncoder toUtf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        qsizetype textBytes = 0;
        for (const QVariant& value : chosen) {
            if (value.typeId() == QMetaType::QString)
                textBytes += toUtf8.requiredSpace(value.toString().size());
        }
        m_texts.resize(textBytes);
        char* end = m_texts.data();
        size_t slots = 16;
        while (slots < size_t(chosen.size()) * 2)
            slots *= 2;
        m_slots.assign(slots, Slot{});
        for (qsizetype place = 0; place < chosen.size(); ++place) {
            const QVariant& value = chosen.at(place);
            Entry entry;
            if (isIntegral(value)) {
                entry.kind = Key::Kind::Number;
                entry.number = value.toLongLong();
                entry.hash = numberHash(entry.number);
            } else if (value.typeId() == QMetaType::QString) {
                entry.kind = Key::Kind::Text;
                entry.offset = end - m_texts.constData();
                end = toUtf8.appendToBuffer(end, value.toString());
                entry.length = end - m_texts.constData() - entry.offset;
                entry.hash = textHash(textOf(entry));
            } else {
                continue; // matches no stored row
            }
            entry.place = place;
            if (const Slot* found = find(entry.kind, textOf(entry), entry.hash)) {
                m_firstOf[size_t(place)] = found->place;
                continue;
            }
            m_firstOf[size_t(place)] = place;
            m_slots[slotFor(entry.hash)] =
                Slot{entry.hash, qint32(m_entries.size()), qint32(place), entry.kind};
            m_entries.push_back(entry);
        }
    }

    // The place of the first chosen value of the stored number's key whose value is the same, or -1.
    qsizetype matchNumber(qint64 number) const {
        const Slot* slot = find(Key::Kind::Number, {}, numberHash(number));
        return slot ? slot->place : -1;
    }
    // The same for a stored text: its key found, and the first value of that key byte for byte the same.
    qsizetype matchText(QByteArrayView bytes) const {
        const Slot* slot = find(Key::Kind::Text, bytes, textHash(bytes));
        return slot && textOf(m_entries[size_t(slot->entry)]) == bytes ? slot->place : -1;
    }
    // The place of the first chosen value with the key of the value at `place` (-1 for a value
    // without a key).
    qsizetype firstOf(qsizetype place) const { return m_firstOf[size_t(place)]; }

private:
    struct Entry {
        Key::Kind kind = Key::Kind::None;
        qint64 number = 0;
        qsizetype offset = 0;
        qsizetype length = 0;
        quint64 hash = 0;
        qsizetype place = 0;
    };
    // The hash table's slots: the key's hash and kind, its entry and the place of its first value.
    struct Slot {
        quint64 hash = 0;
        qint32 entry = -1;
        qint32 place = -1;
        Key::Kind kind = Key::Kind::None;
    };

    QByteArrayView textOf(const Entry& entry) const {
        return entry.kind == Key::Kind::Text
                   ? QByteArrayView(m_texts.constData() + entry.offset, entry.length)
                   : QByteArrayView();
    }
    // The free slot for a hash not yet in the table.
    size_t slotFor(quint64 hash) const {
        const size_t mask = m_slots.size() - 1;
        size_t slot = size_t(hash) & mask;
        while (m_slots[slot].entry >= 0)
            slot = (slot + 1) & mask;
        return slot;
    }
    // The slot of the key, or nullptr. A number's hash stands for it alone (the mixing is one to
    // one), so a number is found in its slot without a look at its entry.
    const Slot* find(Key::Kind kind, QByteArrayView text, quint64 hash) const {
        const size_t mask = m_slots.size() - 1;
        for (size_t at = size_t(hash) & mask; m_slots[at].entry >= 0; at = (at + 1) & mask) {
            const Slot& slot = m_slots[at];
            if (slot.hash != hash || slot.kind != kind)
                continue;
            if (kind == Key::Kind::Number || sameKeyText(textOf(m_entries[size_t(slot.entry)]), text))
                return &slot;
        }
        return nullptr;
    }

    std::vector<Entry> m_entries;
    std::vector<Slot> m_slots;
    std::vector<qsizetype> m_firstOf;
    QByteArray m_texts;
};

} // namespace

void write(db::Database& database, const Table& table, const QString& viewpoint, const QVariantList& chosen) {
    // Of the chosen values with one key, the rewrite inserts the first; the table refuses the rest.
    const ChosenIndex index(chosen);
    // The chosen values that a kept row stands for, by their place in the chosen list.
    std::vector<bool> kept(size_t(chosen.size()), false);
    QList<qint64> deletes;
    qsizetype storedRows = 0;
    qsizetype keptRows = 0;
    const QString insertable =
        table.insertableCondition.isEmpty() ? QStringLiteral("1") : table.insertableCondition;
    const QString value = QStringLiteral("r.") + table.column;
    // The rows of the Viewpoint are those that deleting "WHERE architectureSubsetID = ?" removes,
    // compared as the column compares. A row stays when the rewrite would give it again: under the
    // identifier byte for byte (a text column holds no number, and a blob equals no text), with the
    // first chosen value of its key byte for byte, and insertable.
    database.forEachRow(
        QStringLiteral("SELECT r.rowid, r.architectureSubsetID = {Viewpoint} COLLATE BINARY, typeof(") +
            value + QStringLiteral("), ") + value + QStringLiteral(", ") + insertable +
            QStringLiteral(" FROM ") + table.name + QStringLiteral(" AS r ") + table.insertableJoin +
            QStringLiteral(" WHERE r.architectureSubsetID = {Viewpoint}"),
        {{QStringLiteral("Viewpoint"), viewpoint}}, [&](const db::RowReader& row) {
            ++storedRows;
            qsizetype first = -1;
            if (row.integer(1) != 0 && row.integer(4) != 0) {
                const QByteArrayView kind = row.utf8(2);
                if (kind == "integer")
                    first = index.matchNumber(row.integer(3));
                else if (kind == "text")
                    first = index.matchText(row.utf8(3));
            }
            if (first >= 0 && !kept[size_t(first)]) {
                kept[size_t(first)] = true;
                ++keptRows;
            } else {
                deletes.append(row.integer(0));
            }
        });

    if (storedRows > 0 && keptRows == 0) {
        database.execute(QStringLiteral("DELETE FROM ") + table.name +
                             QStringLiteral(" WHERE architectureSubsetID = ?"),
                         {viewpoint});
    } else if (!deletes.isEmpty()) {
        const QString deleteSql =
            QStringLiteral("DELETE FROM ") + table.name + QStringLiteral(" WHERE rowid = ?");
        for (const qint64 rowId : std::as_const(deletes))
            database.execute(deleteSql, {rowId});
    }
    // A value whose key a kept row holds would be refused by the table's key, as the rewrite's second
    // value of that key is; the others are inserted in the chosen order.
    for (qsizetype place = 0; place < chosen.size(); ++place) {
        const qsizetype first = index.firstOf(place);
        if (first >= 0 && kept[size_t(first)])
            continue;
        insertRefusable(database, table.insertSql, {viewpoint, chosen.at(place)});
    }
}

} // namespace functional::selectionDifference
