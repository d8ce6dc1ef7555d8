#include "functional/steps/listEntries.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using functional::StepNode;
namespace listEntries = functional::listEntries;

namespace {

// Texts that share long beginnings and differ in case only, texts longer than the part of a text
// that the quick order packs, empty texts, and texts beyond plain ASCII (whose case the quick
// order does not fold itself), so that every branch of the order meets the plain comparison.
QString randomText(QRandomGenerator& generator) {
    // Beyond ASCII: letters with case, and the Kelvin sign and the long s, whose case folds to a
    // plain k and s.
    static const char16_t alphabet[] =
        u"aAbB_0 zZkKsSi\u0000\u00e9\u00c9\u00df\u03a3\u03c3\u0130\u212a\u017f";
    const int alphabetSize = int(std::size(alphabet)) - 1;
    const int plainSize = 15; // the characters before the first one beyond ASCII
    QString text;
    if (generator.bounded(3) == 0)
        text = QStringLiteral("pedestrian_stage_");
    const bool plainOnly = generator.bounded(4) != 0;
    const int length = int(generator.bounded(22));
    for (int k = 0; k < length; ++k)
        text.append(QChar(alphabet[generator.bounded(plainOnly ? plainSize : alphabetSize)]));
    if (generator.bounded(5) == 0)
        text.append(QChar(u'\0'));
    return text;
}

QList<StepNode> randomEntries(QRandomGenerator& generator, int count) {
    QList<StepNode> entries;
    for (int i = 0; i < count; ++i) {
        StepNode entry{QString::number(generator.bounded(50)), randomText(generator), false, false, {}};
        // Now and then an entry twice, or one whose text differs from another's in case only.
        if (!entries.isEmpty() && generator.bounded(6) == 0)
            entry.text = entries.at(int(generator.bounded(int(entries.size())))).text;
        if (!entries.isEmpty() && generator.bounded(8) == 0)
            entry.text = entries.at(int(generator.bounded(int(entries.size())))).text.toUpper();
        entry.ticked = generator.bounded(2) == 0;
        entries.append(entry);
    }
    return entries;
}

// What a list shows of its entries, in order: key, text and tick.
std::vector<std::string> shown(const QList<StepNode>& entries) {
    std::vector<std::string> lines;
    for (const StepNode& entry : entries)
        lines.push_back(entry.key.toStdString() + " [" + entry.text.toStdString() + "]" +
                        (entry.ticked ? " ticked" : ""));
    return lines;
}

} // namespace

TEST(ListEntries, SortAndMergeAgreeWithAStableSortByTheListBoxOrder) {
    QRandomGenerator generator(20121220);
    for (int round = 0; round < 300; ++round) {
        const QList<StepNode> input = randomEntries(generator, int(generator.bounded(80)));

        QList<StepNode> expected = input;
        std::stable_sort(expected.begin(), expected.end(), listEntries::listBoxLess);
        QList<StepNode> sorted = input;
        listEntries::sortAsListBox(sorted);
        ASSERT_EQ(shown(sorted), shown(expected)) << round;

        // Moving entries into a sorted list puts each where sorting the joined lists would.
        const QList<StepNode> moved = randomEntries(generator, int(generator.bounded(30)));
        QList<StepNode> joined = expected + moved;
        std::stable_sort(joined.begin(), joined.end(), listEntries::listBoxLess);
        listEntries::mergeAsListBox(sorted, moved);
        ASSERT_EQ(shown(sorted), shown(joined)) << round;
    }
}

TEST(ListEntries, TakeTickedReturnsTheTickedEntriesLastFirstAndKeepsTheOthersInOrder) {
    QList<StepNode> entries;
    for (const char* key : {"1", "2", "3", "4", "5", "6"})
        entries.append(StepNode{
            QString::fromLatin1(key), QStringLiteral("flow ") + QString::fromLatin1(key), false, false, {}});
    entries[1].ticked = true;
    entries[2].ticked = true;
    entries[5].ticked = true;

    const QList<StepNode> taken = listEntries::takeTicked(entries);
    EXPECT_EQ(shown(taken), (std::vector<std::string>{"6 [flow 6]", "3 [flow 3]", "2 [flow 2]"}));
    EXPECT_EQ(shown(entries), (std::vector<std::string>{"1 [flow 1]", "4 [flow 4]", "5 [flow 5]"}));
    EXPECT_TRUE(listEntries::takeTicked(entries).isEmpty());
    EXPECT_EQ(entries.size(), 3);
}
