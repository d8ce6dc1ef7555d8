/*
 * Orders list entries as a list box shows them and splits the ticked ones off a list.
 */
#include "functional/listEntries.h"

#include <algorithm>

namespace functional::listEntries {

// Letter case decides only between texts otherwise equal, and the key only between identical
// texts: "Ab" sorts before "ab", and both before "B".
bool listBoxLess(const StepNode& a, const StepNode& b) {
    const int caseless = a.text.compare(b.text, Qt::CaseInsensitive);
    if (caseless != 0)
        return caseless < 0;
    if (a.text != b.text)
        return a.text < b.text;
    return a.key < b.key;
}

void sortAsListBox(QList<StepNode>& entries) {
    std::stable_sort(entries.begin(), entries.end(), listBoxLess);
}

QList<StepNode> takeTicked(QList<StepNode>& entries) {
    // One pass, so that a list of many thousand entries is split at once.
    QList<StepNode> kept;
    // Filled from the end, so it runs backwards: a, b, c, d with b and d ticked returns d, b and
    // leaves a, c.
    QList<StepNode> taken;
    kept.reserve(entries.size());
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        StepNode& entry = entries[i];
        if (entry.ticked) {
            entry.ticked = false;
            taken.append(std::move(entry));
        } else {
            kept.append(std::move(entry));
        }
    }
    std::reverse(kept.begin(), kept.end());
    entries = std::move(kept);
    return taken;
}

} // namespace functional::listEntries
