#include "data/tools.h"

#include "data/sharedVars.h"
#include "platform/ports.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace tools {

namespace {

// Keeps carried text apart from the key inside the scratch lists. It sorts below every character of
// an identifier, so an entry orders by its key first and by its carried text after that.
constexpr QChar kCarriedSeparator(0x1F);

// Cuts to maxLen characters (never through the middle of a surrogate pair).
void cutTo(QString& text, int maxLen) {
    if (maxLen <= 0 || maxLen >= text.size())
        return;
    qsizetype keep = maxLen;
    if (text.at(keep - 1).isHighSurrogate() && text.at(keep).isLowSurrogate())
        --keep;
    text.truncate(keep);
}

// Leading and trailing blanks removed (blanks only: tabs and line breaks stay).
QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

bool allDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Appends the key of paddedId in one pass over the identifier: every dot-separated part of the
// body (up to the first "/") left-filled with "0" to three characters (an empty part becomes 000),
// then the tail from that "/" as it was.
void appendKey(const QString& id, DottedVariant variant, std::vector<char16_t>& out) {
    QString withoutLetter;
    QStringView source = id;
    if (variant == DottedVariant::DatastoresWithoutLetter) {
        const qsizetype letter = id.indexOf(u'D', 0, Qt::CaseInsensitive);
        if (letter >= 0) {
            withoutLetter = id;
            withoutLetter.remove(letter, 1);
            source = withoutLetter;
        }
    }
    const char16_t* text = source.utf16();
    const size_t size = size_t(source.size());
    size_t end = 0;
    size_t parts = 1;
    for (; end < size && text[end] != u'/'; ++end)
        parts += text[end] == u'.';
    // Written in place: at most three filling zeros per part (an empty part gets three).
    const size_t base = out.size();
    out.resize(base + size + 3 * parts);
    char16_t* write = out.data() + base;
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
    write = std::copy(text + end, text + size, write);
    out.resize(size_t(write - out.data()));
}

// The shown form of a key, in one pass: the filling zeros of every part stripped as
// stripLeadingChar strips them (a part of zeros alone, or an empty one, shows as 0), the tail as
// it was. The User Needs lists show every part as a plain number: there a part is stripped only
// when it is all digits, any other part stays as it is.
QString shownOf(const char16_t* key, qsizetype size, DottedVariant variant) {
    qsizetype end = 0;
    qsizetype parts = 1;
    for (; end < size && key[end] != u'/'; ++end)
        parts += key[end] == u'.';
    // Written in place: an empty part grows to one character, no other part grows.
    QString shown(size + parts, Qt::Uninitialized);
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

} // namespace

// ---------------------------------------------------------------------------------------------
// Text cleaners

QString escapeForSQL(QString& text, int maxLen) {
    QString result = cleanForSQL(text, maxLen);
    result.replace(u'\'', QStringLiteral("''"));
    return result;
}

QString cleanForSQL(QString& text, int maxLen) {
    cutTo(text, maxLen);
    return trimBlanks(text);
}

QString cleanForSQL(const QString& text) {
    return trimBlanks(text);
}

QString escapeForCSV(const QString& text, int maxLen) {
    QString result = text;
    cutTo(result, maxLen);
    result.replace(u'"', QStringLiteral("\"\""));
    return result;
}

QString stripLeadingChar(const QString& text, QChar ch) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != ch)
            return text.mid(i);
    }
    return QString(ch);
}

// ---------------------------------------------------------------------------------------------
// Ordering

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

// The identifiers of a whole architecture are ordered at every fill of a step: the keys are made
// and read back in one pass each, inside one buffer, and sorted by the library's sort.
QStringList sortByDottedID(const QStringList& ids, DottedVariant variant) {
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

QList<DottedEntry> sortEntriesByDottedID(const QList<DottedEntry>& entries, DottedVariant variant) {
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

QStringList sortByDottedID(const QList<DottedEntry>& entries, DottedVariant variant) {
    QStringList lines;
    for (const DottedEntry& entry : sortEntriesByDottedID(entries, variant))
        lines.append(entry.id + entry.carried);
    return lines;
}

// ---------------------------------------------------------------------------------------------
// Window placement

FormPosition placeForm(int left, int top, FormSize screen) {
    if (left >= 1 || top >= 1)
        return {left, top};
    const double width = screen.width;
    const double height = screen.height;
    // The random amounts are cut to whole twips, so that they stay below their bounds.
    const double right = std::floor(ports::random().next() * width * 0.12);
    const double down = std::floor(ports::random().next() * width * 0.10);
    return {int(std::nearbyint(width * 0.03) + right), int(std::nearbyint(height * 0.03) + down)};
}

WizardGeometry sizeToMainForm(std::optional<FormSize> mainWindow, FormSize minimum, bool maximised) {
    WizardGeometry geometry;
    if (maximised) {
        geometry.keepSize = true;
        return geometry;
    }
    if (!mainWindow) {
        geometry.width = minimum.width;
        geometry.height = minimum.height;
        return geometry;
    }
    geometry.width = std::max(int(std::nearbyint(mainWindow->width * 0.7)), minimum.width);
    geometry.height = std::max(int(std::nearbyint(mainWindow->height * 0.7)), minimum.height);
    return geometry;
}

FormSize minimumSizeFor(const QString& windowName) {
    struct Entry {
        const char16_t* name;
        FormSize size;
    };
    static const Entry table[] = {
        {u"frmFassSelUN", {11925, 7200}},
        {u"frmFassSelectionFunctions", {11925, 7200}},
        {u"frmFassSelDataFlows", {11925, 7200}},
        {u"frmFassSelDataStores", {11925, 6500}},
        {u"frmFassAdditionDF", {11925, 7200}},
        {u"frmFassSelTerminsActors", {11925, 6500}},
        {u"frmFassOverviewErrors", {12525, 6315}},
        {u"frmPassOverviewSubSys", {11925, 7200}},
        {u"frmPassOvwAllocSubSys", {11925, 7200}},
        {u"frmPassOvwModules", {11925, 7200}},
        {u"frmOvwAllocModules", {11925, 7200}},
        {u"frmPassNamingPhysDF", {11925, 7200}},
        {u"frmPassAllocateDuplicates", {11550, 7485}},
        {u"frmOrgDefineOrganisations", {11925, 7200}},
        {u"frmOrgAllocToOrganisations", {11925, 7200}},
        {u"frmOrgNamingOrgDF", {11925, 7200}},
        {u"frmOrgAllocateDuplicates", {11550, 7485}},
    };
    for (const Entry& entry : table) {
        if (windowName == QStringView(entry.name))
            return entry.size;
    }
    return {11925, 7200};
}

} // namespace tools
