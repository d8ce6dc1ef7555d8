#include "functional/steps/listEntries.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace functional::listEntries {

namespace {

// The caseless part of the list box order, made cheap for the plain ASCII texts that nearly every
// entry has: their first sixteen characters in lower case are packed once per entry into two
// numbers, which decide most comparisons; the rest is compared character by character. For such
// texts this is exactly the caseless comparison of listBoxLess. Any other text is compared as
// listBoxLess compares it.
struct OrderKey {
    quint64 head[2] = {0, 0};
    bool plain = true;
};

constexpr qsizetype kPackedCharacters = 16;

char16_t lowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

OrderKey orderKeyOf(const QString& text) {
    OrderKey key;
    const QStringView view(text);
    for (qsizetype i = 0; i < view.size(); ++i) {
        const char16_t c = view.utf16()[i];
        if (c >= 0x80) {
            key.plain = false;
            return key;
        }
        if (i < kPackedCharacters)
            key.head[i / 8] |= quint64(lowerAscii(c)) << (8 * (7 - i % 8));
    }
    return key;
}

int caselessCompare(const QString& a, const OrderKey& ka, const QString& b, const OrderKey& kb) {
    if (!ka.plain || !kb.plain)
        return a.compare(b, Qt::CaseInsensitive);
    for (int k = 0; k < 2; ++k) {
        if (ka.head[k] != kb.head[k])
            return ka.head[k] < kb.head[k] ? -1 : 1;
    }
    // The first sixteen characters agree (a shorter text's missing ones packed as zeros, so that
    // the lengths settle a tie below).
    const char16_t* pa = QStringView(a).utf16();
    const char16_t* pb = QStringView(b).utf16();
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = kPackedCharacters; i < common; ++i) {
        const char16_t ca = lowerAscii(pa[i]);
        const char16_t cb = lowerAscii(pb[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// The same caseless comparison without keys, for a few comparisons against a long list: plain
// ASCII characters are compared in lower case up to the first difference; a character beyond ASCII
// before it leaves the whole comparison to listBoxLess's own.
int caselessCompare(const QString& a, const QString& b) {
    const char16_t* pa = QStringView(a).utf16();
    const char16_t* pb = QStringView(b).utf16();
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (pa[i] >= 0x80 || pb[i] >= 0x80)
            return a.compare(b, Qt::CaseInsensitive);
        const char16_t ca = lowerAscii(pa[i]);
        const char16_t cb = lowerAscii(pb[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

bool lessWithKeys(const StepNode& a, const OrderKey& ka, const StepNode& b, const OrderKey& kb) {
    const int caseless = caselessCompare(a.text, ka, b.text, kb);
    if (caseless != 0)
        return caseless < 0;
    if (a.text != b.text)
        return a.text < b.text;
    return a.key < b.key;
}

} // namespace

bool listBoxLess(const StepNode& a, const StepNode& b) {
    const int caseless = a.text.compare(b.text, Qt::CaseInsensitive);
    if (caseless != 0)
        return caseless < 0;
    if (a.text != b.text)
        return a.text < b.text;
    return a.key < b.key;
}

void sortAsListBox(QList<StepNode>& entries) {
    // The key of every entry is made once, not at each of the many comparisons of a long list.
    struct Item {
        OrderKey key;
        qsizetype index;
    };
    std::vector<Item> items;
    items.reserve(size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i)
        items.push_back({orderKeyOf(entries.at(i).text), i});
    std::stable_sort(items.begin(), items.end(), [&entries](const Item& a, const Item& b) {
        return lessWithKeys(entries.at(a.index), a.key, entries.at(b.index), b.key);
    });
    QList<StepNode> sorted;
    sorted.reserve(entries.size());
    for (const Item& item : items)
        sorted.append(std::move(entries[item.index]));
    entries = std::move(sorted);
}

void mergeAsListBox(QList<StepNode>& sorted, QList<StepNode> moved) {
    if (moved.isEmpty())
        return;
    sortAsListBox(moved);
    QList<StepNode> merged;
    merged.reserve(sorted.size() + moved.size());
    auto from = sorted.begin();
    for (StepNode& entry : moved) {
        // After every equal entry of the list, as a stable sort of the list followed by the moved
        // entries places it.
        const auto at =
            std::upper_bound(from, sorted.end(), entry, [](const StepNode& value, const StepNode& element) {
                const int caseless = caselessCompare(value.text, element.text);
                if (caseless != 0)
                    return caseless < 0;
                if (value.text != element.text)
                    return value.text < element.text;
                return value.key < element.key;
            });
        std::move(from, at, std::back_inserter(merged));
        merged.append(std::move(entry));
        from = at;
    }
    std::move(from, sorted.end(), std::back_inserter(merged));
    sorted = std::move(merged);
}

QList<StepNode> takeTicked(QList<StepNode>& entries) {
    // One pass in place, so that a list of many thousand entries is split at once and without a
    // second list of them all.
    QList<StepNode> taken;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        StepNode& entry = entries[i];
        if (entry.ticked) {
            entry.ticked = false;
            taken.append(std::move(entry));
        } else {
            if (kept != i)
                entries[kept] = std::move(entry);
            ++kept;
        }
    }
    entries.resize(kept);
    std::reverse(taken.begin(), taken.end());
    return taken;
}

} // namespace functional::listEntries
