#include "data/toolsOrdering.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>
#include <vector>

namespace tools {

namespace {

// Keeps carried text apart from the key inside the scratch lists. It sorts below every character of
// an identifier, so an entry orders by its key first and by its carried text after that.
constexpr QChar kCarriedSeparator(0x1F);

bool allDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Calls make(text, size) with the characters that the key of id is made of: the identifier, less
// its first "D" (either case) for DatastoresWithoutLetter. A short identifier is copied on the stack.
template <class Make> auto withKeySource(const QString& id, DottedVariant variant, Make make) {
    const qsizetype letter =
        variant == DottedVariant::DatastoresWithoutLetter ? id.indexOf(u'D', 0, Qt::CaseInsensitive) : -1;
    const char16_t* const text = QStringView(id).utf16();
    const size_t size = size_t(id.size());
    if (letter < 0)
        return make(text, size);
    constexpr size_t kShort = 64;
    if (size <= kShort) {
        char16_t without[kShort];
        std::copy(text, text + letter, without);
        std::copy(text + letter + 1, text + size, without + letter);
        return make(static_cast<const char16_t*>(without), size - 1);
    }
    QString without = id;
    without.remove(letter, 1);
    return make(QStringView(without).utf16(), size - 1);
}

// The room that the key of text takes at most: at most three filling zeros per part of the body (an
// empty part gets three).
size_t keyRoom(const char16_t* text, size_t size) {
    size_t parts = 1;
    for (size_t i = 0; i < size && text[i] != u'/'; ++i)
        parts += text[i] == u'.';
    return size + 3 * parts;
}

// Writes the key of paddedId in one pass over text: every dot-separated part of the body (up to the
// first "/") left-filled with "0" to three characters (an empty part becomes 000), then the tail
// from that "/" as it was. Returns the end of what it wrote (at most keyRoom characters).
char16_t* writeKey(const char16_t* text, size_t size, char16_t* write) {
    size_t end = 0;
    while (end < size && text[end] != u'/')
        ++end;
    size_t start = 0;
    for (size_t i = 0; i <= end; ++i) {
        if (i < end && text[i] != u'.')
            continue;
        for (size_t filled = i - start; filled < 3; ++filled)
            *write++ = u'0';
        write = std::copy(text + start, text + i, write);
        if (i < end)
            *write++ = u'.';
        start = i + 1;
    }
    return std::copy(text + end, text + size, write);
}

// Appends the key of paddedId.
void appendKey(const QString& id, DottedVariant variant, std::vector<char16_t>& out) {
    withKeySource(id, variant, [&out](const char16_t* text, size_t size) {
        const size_t base = out.size();
        out.resize(base + keyRoom(text, size));
        out.resize(size_t(writeKey(text, size, out.data() + base) - out.data()));
    });
}

// The shown form of a key, in one pass: the filling zeros of every part stripped as
// stripLeadingChar strips them (a part of zeros alone, or an empty one, shows as 0), the tail as
// it was. The User Needs lists show every part as a plain number: there a part is stripped only
// when it is all digits, any other part stays as it is.
// A suffix may follow, written into the same text.
QString shownOf(const char16_t* key, qsizetype size, DottedVariant variant, QStringView suffix = {}) {
    qsizetype end = 0;
    qsizetype parts = 1;
    for (; end < size && key[end] != u'/'; ++end)
        parts += key[end] == u'.';
    // Written in place: an empty part grows to one character, no other part grows.
    QString shown(size + parts + suffix.size(), Qt::Uninitialized);
    char16_t* const first = reinterpret_cast<char16_t*>(shown.data());
    char16_t* write = first;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= end; ++i) {
        if (i < end && key[i] != u'.')
            continue;
        const char16_t* part = key + start;
        const qsizetype length = i - start;
        qsizetype zeros = 0;
        while (zeros < length && part[zeros] == u'0')
            ++zeros;
        if (variant == DottedVariant::UserNeeds && !allDigits(QStringView(part, length)))
            write = std::copy(part, part + length, write);
        else if (zeros == length)
            *write++ = u'0';
        else
            write = std::copy(part + zeros, part + length, write);
        if (i < end)
            *write++ = u'.';
        start = i + 1;
    }
    write = std::copy(key + end, key + size, write);
    write = std::copy(suffix.utf16(), suffix.utf16() + suffix.size(), write);
    shown.truncate(write - first);
    return shown;
}

// The sort items of one ordering side by side in one buffer, so that no text is made for a key,
// sorted by character code: the order of sortCollection (items that neither precedes are the same
// text, so any correct sort gives the same list). Each item carries its first twelve characters
// packed into three numbers, which decide nearly every comparison without reading the buffer.
class SortItems {
public:
    explicit SortItems(qsizetype count) {
        m_items.reserve(size_t(count));
        m_text.reserve(size_t(count) * 16);
    }
    std::vector<char16_t>& text() { return m_text; }
    // Ends the item that the text has received since the last one.
    void close() {
        const size_t start = m_items.empty() ? 0 : size_t(m_items.back().start) + m_items.back().size;
        Item item{{0, 0, 0}, quint32(start), quint32(m_text.size() - start)};
        const size_t packed = std::min<size_t>(item.size, 4 * std::size(item.head));
        for (size_t k = 0; k < packed; ++k)
            item.head[k / 4] |= quint64(m_text[start + k]) << (16 * (3 - k % 4));
        m_items.push_back(item);
    }
    void sort() {
        const char16_t* text = m_text.data();
        std::sort(m_items.begin(), m_items.end(), [text](const Item& a, const Item& b) {
            for (size_t k = 0; k < std::size(a.head); ++k) {
                if (a.head[k] != b.head[k])
                    return a.head[k] < b.head[k];
            }
            return std::u16string_view(text + a.start, a.size) < std::u16string_view(text + b.start, b.size);
        });
    }
    qsizetype count() const { return qsizetype(m_items.size()); }
    const char16_t* at(qsizetype k) const { return m_text.data() + m_items[size_t(k)].start; }
    qsizetype sizeAt(qsizetype k) const { return qsizetype(m_items[size_t(k)].size); }

private:
    // 32 bytes; the texts of one ordering stay far below 4 GB.
    struct Item {
        quint64 head[3];
        quint32 start;
        quint32 size;
    };
    std::vector<char16_t> m_text;
    std::vector<Item> m_items;
};

// The identifiers of nearly every architecture have at most five parts of at most three digits.
// The key of such an identifier has a fixed shape (three digits to a part, then ".", "/" or the
// end), so it is packed into one number that orders exactly as the key's text: part by part, the
// value (0-999) and then the character after it, as end < "." < "/". Only the text after a "/"
// (and the carried text) is compared as text, and only when the numbers are equal.
constexpr int kPackedParts = 5;
constexpr int kFieldBits = 12;
constexpr quint64 kEnd = 0;
constexpr quint64 kDot = 1;
constexpr quint64 kSlash = 2;

struct PackedId {
    quint64 key = 0;
    // Where the text after the "/" starts in the identifier; 0 when there is no "/".
    quint32 tail = 0;
    // The shown form is the identifier itself (no filling zeros, no empty part, no letter taken out).
    bool asShown = false;
};

// Packs the identifier of `size` characters at text. False when it is not of the packed form: then
// the whole ordering goes by text.
bool packId(const char16_t* text, qsizetype size, PackedId& out) {
    const char16_t* read = text;
    const char16_t* const end = text + size;
    quint64 key = 0;
    bool asShown = true;
    for (int part = 0;; ++part) {
        const char16_t* const start = read;
        quint64 value = 0;
        while (read != end && char16_t(*read - u'0') <= 9) {
            value = value * 10 + quint64(*read - u'0');
            ++read;
        }
        const qsizetype digits = read - start;
        if (digits > 3)
            return false;
        // An empty part shows as 0, a filling zero is not shown.
        if (digits == 0 || (digits > 1 && *start == u'0'))
            asShown = false;
        quint64 separator = kEnd;
        if (read != end) {
            if (*read == u'.')
                separator = kDot;
            else if (*read == u'/')
                separator = kSlash;
            else
                return false;
        }
        if (separator == kDot && part == kPackedParts - 1)
            return false;
        key |= ((value << 2) | separator) << (kFieldBits * (kPackedParts - 1 - part));
        if (separator == kDot) {
            ++read;
            continue;
        }
        out.tail = 0;
        if (separator == kSlash) {
            ++read;
            // Carried text is split off a key at its first separator: a tail that holds one goes by
            // text, where it splits as it always has.
            if (std::find(read, end, kCarriedSeparator.unicode()) != end)
                return false;
            out.tail = quint32(read - text);
        }
        break;
    }
    out.key = key;
    out.asShown = asShown;
    return true;
}

// The same for an identifier in the ordering of `variant`: a Data Store's letter is left out first
// (the identifier is then never shown as it came).
bool packId(const QString& id, DottedVariant variant, PackedId& out) {
    const qsizetype size = id.size();
    if (size >= qsizetype(1) << 30)
        return false;
    const qsizetype letter =
        variant == DottedVariant::DatastoresWithoutLetter ? id.indexOf(u'D', 0, Qt::CaseInsensitive) : -1;
    const char16_t* const text = QStringView(id).utf16();
    if (letter < 0)
        return packId(text, size, out);
    constexpr qsizetype kLongest = 64;
    if (size > kLongest)
        return false;
    char16_t without[kLongest];
    std::copy(text, text + letter, without);
    std::copy(text + letter + 1, text + size, without + letter);
    if (!packId(without, size - 1, out))
        return false;
    // The tail is read from the identifier itself: a letter taken out of the tail would split it.
    if (out.tail != 0) {
        if (qsizetype(out.tail) <= letter)
            return false;
        ++out.tail;
    }
    out.asShown = false;
    return true;
}

// The shown form of a packed key: every part as a plain number, then the tail of id from its "/"
// (tail being where the text after it starts; 0 when there is none).
QString shownOfPacked(quint64 key, const QString& id, quint32 tail) {
    char16_t body[kPackedParts * 4];
    char16_t* write = body;
    for (int part = 0; part < kPackedParts; ++part) {
        const quint64 field = (key >> (kFieldBits * (kPackedParts - 1 - part))) & ((1u << kFieldBits) - 1);
        const unsigned value = unsigned(field >> 2);
        if (value >= 100)
            *write++ = char16_t(u'0' + value / 100);
        if (value >= 10)
            *write++ = char16_t(u'0' + value / 10 % 10);
        *write++ = char16_t(u'0' + value % 10);
        if ((field & 3) != kDot)
            break;
        *write++ = u'.';
    }
    const qsizetype bodySize = qsizetype(write - body);
    if (tail == 0)
        return QString(reinterpret_cast<const QChar*>(body), bodySize);
    const QStringView rest = QStringView(id).mid(tail);
    QString shown(bodySize + 1 + rest.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(shown.data());
    out = std::copy(body, write, out);
    *out++ = u'/';
    std::copy(rest.utf16(), rest.utf16() + rest.size(), out);
    return shown;
}

std::u16string_view viewOf(QStringView text, qsizetype from = 0) {
    return std::u16string_view(text.utf16() + from, size_t(text.size() - from));
}

// Orders a + U+001F + b against c + U+001F + d as one text each (the tail, the separator and the
// carried text of two entries), character by character.
bool joinedLess(std::u16string_view a, std::u16string_view b, std::u16string_view c, std::u16string_view d) {
    const size_t left = a.size() + 1 + b.size();
    const size_t right = c.size() + 1 + d.size();
    for (size_t k = 0; k < left && k < right; ++k) {
        const char16_t x = k < a.size()    ? a[k]
                           : k == a.size() ? kCarriedSeparator.unicode()
                                           : b[k - a.size() - 1];
        const char16_t y = k < c.size()    ? c[k]
                           : k == c.size() ? kCarriedSeparator.unicode()
                                           : d[k - c.size() - 1];
        if (x != y)
            return x < y;
    }
    return left < right;
}

// The identifiers of a list lie all over memory: the loops over them ask for the text of the one a
// few places on while they read this one.
constexpr qsizetype kReadAhead = 8;

void readAhead(const QString& text) {
#if defined(__GNUC__)
    __builtin_prefetch(text.constData());
#else
    Q_UNUSED(text);
#endif
}

// The packed ordering of one call. Each key is narrowed to the bits that its parts take in this
// input (a part whose values all fit in b bits keeps b bits; narrowing keeps the order), so that the
// key, the position of its identifier and whether it is shown from its key fit in one number:
// sorting the numbers sorts the keys. Identifiers with equal keys are then ordered by their tails
// and carried texts.
class PackedOrder {
public:
    // False when an identifier is not of the packed form or the keys do not fit: the ordering then
    // goes by text.
    template <class IdOf> bool pack(qsizetype count, IdOf idOf, DottedVariant variant) {
        if (count <= 0 || count >= qsizetype(1) << 31)
            return false;
        m_items.resize(size_t(count));
        quint64 used = 0;
        for (qsizetype k = 0; k < count; ++k) {
            if (k + kReadAhead < count)
                readAhead(idOf(k + kReadAhead));
            PackedId packed;
            if (!packId(idOf(k), variant, packed))
                return false;
            // The lowest bit of a key is free (no "." follows the last part): it keeps whether the
            // identifier is shown from its key.
            m_items[size_t(k)] = packed.key | (packed.asShown ? 0 : 1);
            used |= packed.key;
        }
        int width = 0;
        for (int part = 0; part < kPackedParts; ++part) {
            m_widths[part] = std::bit_width(field(used, part));
            width += m_widths[part];
        }
        m_lowBits = std::bit_width(quint64(count - 1)) + 1;
        m_bits = width + m_lowBits;
        if (m_bits > 64)
            return false;
        for (size_t k = 0; k < m_items.size(); ++k) {
            const quint64 item = m_items[k];
            m_items[k] = (narrowed(item & ~quint64(1)) << m_lowBits) | (k << 1) | (item & 1);
        }
        return true;
    }

    // Sorts by key and, between equal keys, by tieLess(a, b) over the positions of two identifiers.
    template <class TieLess> void sort(TieLess tieLess) {
        sortNumbers();
        for (auto run = m_items.begin(); run != m_items.end();) {
            auto next = run + 1;
            while (next != m_items.end() && (*next >> m_lowBits) == (*run >> m_lowBits))
                ++next;
            if (next - run > 1) {
                std::sort(run, next, [this, &tieLess](quint64 a, quint64 b) {
                    return tieLess(positionOf(a), positionOf(b));
                });
            }
            run = next;
        }
    }

    // Calls write(k, at, key) for every identifier k of the input in turn, at being its place in the
    // order and key its packed key, or null when the identifier is shown as it came. The input is
    // so read one after the other rather than all over memory.
    template <class Write> void writeInPlace(Write write) {
        const size_t n = m_items.size();
        std::vector<quint32> place(n);
        for (size_t at = 0; at < n; ++at)
            place[positionOf(m_items[at])] = quint32(at);
        for (size_t k = 0; k < n; ++k) {
            const quint64 item = m_items[place[k]];
            if (item & 1) {
                const quint64 key = widened(item >> m_lowBits);
                write(qsizetype(k), quint32(place[k]), &key);
            } else {
                write(qsizetype(k), quint32(place[k]), nullptr);
            }
        }
    }

private:
    // A long list is first put into buckets by the highest bits of its numbers, in place, and each
    // bucket is then sorted alone: the comparison sort's cost per identifier then stays near that of
    // a short list.
    void sortNumbers() {
        constexpr size_t kBucketsFrom = 1024;
        constexpr int kBucketBits = 11;
        const size_t n = m_items.size();
        if (n < kBucketsFrom) {
            std::sort(m_items.begin(), m_items.end());
            return;
        }
        const int bucketBits = std::min(kBucketBits, m_bits);
        const int shift = m_bits - bucketBits;
        const size_t buckets = size_t(1) << bucketBits;
        std::array<quint32, (size_t(1) << kBucketBits) + 1> end{};
        for (const quint64 item : m_items)
            ++end[size_t(item >> shift) + 1];
        for (size_t b = 1; b <= buckets; ++b)
            end[b] += end[b - 1];
        // end[b] is now where bucket b starts; next[b] is where its next item goes.
        std::array<quint32, size_t(1) << kBucketBits> next;
        std::copy(end.begin(), end.begin() + buckets, next.begin());
        for (size_t b = 0; b < buckets; ++b) {
            while (next[b] < end[b + 1]) {
                quint64 item = m_items[next[b]];
                for (size_t to = size_t(item >> shift); to != b; to = size_t(item >> shift))
                    std::swap(item, m_items[next[to]++]);
                m_items[next[b]++] = item;
            }
        }
        for (size_t b = 0; b < buckets; ++b) {
            if (end[b + 1] - end[b] > 1)
                std::sort(m_items.begin() + end[b], m_items.begin() + end[b + 1]);
        }
    }

    static quint64 field(quint64 key, int part) {
        return (key >> (kFieldBits * (kPackedParts - 1 - part))) & ((quint64(1) << kFieldBits) - 1);
    }
    quint32 positionOf(quint64 item) const { return quint32((item & ((quint64(1) << m_lowBits) - 1)) >> 1); }
    quint64 narrowed(quint64 key) const {
        quint64 narrow = 0;
        for (int part = 0; part < kPackedParts; ++part)
            narrow = (narrow << m_widths[part]) | field(key, part);
        return narrow;
    }
    quint64 widened(quint64 narrow) const {
        quint64 key = 0;
        for (int part = kPackedParts - 1; part >= 0; --part) {
            key |= (narrow & ((quint64(1) << m_widths[part]) - 1))
                   << (kFieldBits * (kPackedParts - 1 - part));
            narrow >>= m_widths[part];
        }
        return key;
    }

    // The numbers: narrowed key, position, shown from the key; after sort(), in order.
    std::vector<quint64> m_items;
    int m_widths[kPackedParts] = {};
    int m_lowBits = 0;
    // The bits that the numbers take.
    int m_bits = 0;
};

// Where the text after the "/" starts in a packed identifier; 0 when there is none. Its body holds
// no "/" (nor does its letter stand in its tail), so that is after the first one.
quint32 tailOf(const QString& id) {
    return quint32(id.indexOf(u'/') + 1);
}

} // namespace

void swapIndexes(QList<int>& index, int a, int b) {
    std::swap(index[a], index[b]);
}

void siftDown(const QStringList& list, QList<int>& index, int a, int n) {
    while (a < n / 2) {
        int c = 2 * a + 1;
        if (2 * a + 2 < n && list.at(index.at(c)) < list.at(index.at(2 * a + 2)))
            c = 2 * a + 2;
        if (!(list.at(index.at(a)) < list.at(index.at(c))))
            return;
        swapIndexes(index, a, c);
        a = c;
    }
}

QStringList sortCollection(const QStringList& list) {
    int n = int(list.size());
    if (n == 0)
        return {};
    QList<int> index(n);
    for (int i = 0; i < n; ++i)
        index[i] = i;
    for (int a = n / 2 - 1; a >= 0; --a)
        siftDown(list, index, a, n);
    while (n > 1) {
        --n;
        swapIndexes(index, 0, n);
        siftDown(list, index, 0, n);
    }
    QStringList sorted;
    sorted.reserve(list.size());
    for (int i : index)
        sorted.append(list.at(i));
    return sorted;
}

void clearCollection(QStringList* list) {
    if (list)
        list->clear();
}

QString paddedId(const QString& id, DottedVariant variant) {
    std::vector<char16_t> key;
    appendKey(id, variant, key);
    return QString(reinterpret_cast<const QChar*>(key.data()), qsizetype(key.size()));
}

QString unpaddedId(const QString& key, DottedVariant variant) {
    return shownOf(QStringView(key).utf16(), key.size(), variant);
}

void appendPaddedId(const QString& id, DottedVariant variant, std::vector<char16_t>& out) {
    appendKey(id, variant, out);
}

QString unpaddedId(QStringView key, DottedVariant variant, QStringView suffix) {
    return shownOf(key.utf16(), key.size(), variant, suffix);
}

namespace {

// The ordering by the keys' text, for any identifiers: the keys are made and read back in one pass
// each, inside one buffer, and sorted by the library's sort.
QStringList sortIdsByText(const QStringList& ids, DottedVariant variant) {
    SortItems items(ids.size());
    for (const QString& id : ids) {
        appendKey(id, variant, items.text());
        items.close();
    }
    items.sort();
    QStringList shown;
    shown.reserve(items.count());
    for (qsizetype k = 0; k < items.count(); ++k)
        shown.append(shownOf(items.at(k), items.sizeAt(k), variant));
    return shown;
}

QList<DottedEntry> sortEntriesByText(const QList<DottedEntry>& entries, DottedVariant variant) {
    SortItems items(entries.size());
    for (const DottedEntry& entry : entries) {
        appendKey(entry.id, variant, items.text());
        items.text().push_back(kCarriedSeparator.unicode());
        items.text().insert(items.text().end(), entry.carried.utf16(),
                            entry.carried.utf16() + entry.carried.size());
        items.close();
    }
    items.sort();
    QList<DottedEntry> shown;
    shown.reserve(items.count());
    for (qsizetype k = 0; k < items.count(); ++k) {
        const QStringView item(items.at(k), items.sizeAt(k));
        const qsizetype at = item.indexOf(kCarriedSeparator);
        shown.append({shownOf(item.utf16(), at, variant), item.mid(at + 1).toString()});
    }
    return shown;
}

} // namespace

// The identifiers of a whole architecture are ordered at every fill of a step. Those of the usual
// form are ordered by their packed keys, and one that needs no change to be shown is shown as the
// very text that it came as (shared, not copied).
QStringList sortByDottedID(const QStringList& ids, DottedVariant variant) {
    if (ids.isEmpty())
        return {};
    PackedOrder order;
    if (!order.pack(
            ids.size(), [&ids](qsizetype k) -> const QString& { return ids.at(k); }, variant))
        return sortIdsByText(ids, variant);
    // Equal keys have their "/" in the same place, or neither has one.
    order.sort([&ids](quint32 a, quint32 b) {
        const quint32 tail = tailOf(ids.at(a));
        return tail != 0 && viewOf(ids.at(a), tail) < viewOf(ids.at(b), tailOf(ids.at(b)));
    });
    QStringList shown(ids.size());
    QString* const out = shown.data();
    order.writeInPlace([&ids, out](qsizetype k, quint32 at, const quint64* key) {
        if (k + kReadAhead < ids.size())
            readAhead(ids.at(k + kReadAhead));
        if (key)
            out[at] = shownOfPacked(*key, ids.at(k), tailOf(ids.at(k)));
        else
            out[at] = ids.at(k);
    });
    return shown;
}

QList<DottedEntry> sortEntriesByDottedID(const QList<DottedEntry>& entries, DottedVariant variant) {
    if (entries.isEmpty())
        return {};
    PackedOrder order;
    if (!order.pack(
            entries.size(), [&entries](qsizetype k) -> const QString& { return entries.at(k).id; }, variant))
        return sortEntriesByText(entries, variant);
    order.sort([&entries](quint32 a, quint32 b) {
        const DottedEntry& left = entries.at(a);
        const DottedEntry& right = entries.at(b);
        const quint32 tail = tailOf(left.id);
        if (tail == 0)
            return viewOf(left.carried) < viewOf(right.carried);
        // The key's text goes on with the tail, the separator and the carried text.
        return joinedLess(viewOf(left.id, tail), viewOf(left.carried), viewOf(right.id, tailOf(right.id)),
                          viewOf(right.carried));
    });
    QList<DottedEntry> shown(entries.size());
    DottedEntry* const out = shown.data();
    order.writeInPlace([&entries, out](qsizetype k, quint32 at, const quint64* key) {
        if (k + kReadAhead < entries.size()) {
            readAhead(entries.at(k + kReadAhead).id);
            readAhead(entries.at(k + kReadAhead).carried);
        }
        const DottedEntry& entry = entries.at(k);
        if (key)
            out[at].id = shownOfPacked(*key, entry.id, tailOf(entry.id));
        else
            out[at].id = entry.id;
        out[at].carried = entry.carried;
    });
    return shown;
}

QStringList sortByDottedID(const QList<DottedEntry>& entries, DottedVariant variant) {
    QStringList lines;
    for (const DottedEntry& entry : sortEntriesByDottedID(entries, variant))
        lines.append(entry.id + entry.carried);
    return lines;
}

} // namespace tools
