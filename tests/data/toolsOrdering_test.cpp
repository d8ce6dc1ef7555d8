#include "data/sharedVars.h"
#include "data/tools.h"
#include "data/toolsOrdering.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tools;

namespace tools {
// Failures show the identifier and its carried text, not their bytes.
void PrintTo(const DottedEntry& entry, std::ostream* out) {
    *out << '{' << entry.id.toStdString() << " | " << entry.carried.toStdString() << '}';
}
} // namespace tools

namespace {

QStringList list(std::initializer_list<const char*> items) {
    QStringList result;
    for (const char* item : items)
        result.append(QString::fromUtf8(item));
    return result;
}

// The dotted ordering carried out step by step as its rule reads: the tail set aside, the body split
// on "." and every part filled, the keys heap-sorted by sortCollection, and every part of a sorted
// key split off again and stripped by stripLeadingChar. The quicker one-pass ordering must agree
// with it on every input.
QString stepwiseKey(const QString& id, DottedVariant variant) {
    QString source = id;
    if (variant == DottedVariant::DatastoresWithoutLetter) {
        const qsizetype letter = source.indexOf(u'D', 0, Qt::CaseInsensitive);
        if (letter >= 0)
            source.remove(letter, 1);
    }
    const qsizetype slash = source.indexOf(u'/');
    QStringList parts = (slash < 0 ? source : source.left(slash)).split(u'.');
    for (QString& part : parts)
        part = part.rightJustified(3, u'0');
    return parts.join(u'.') + (slash < 0 ? QString() : source.mid(slash));
}

QString stepwiseShown(const QString& key, DottedVariant variant) {
    const qsizetype slash = key.indexOf(u'/');
    QStringList parts = (slash < 0 ? key : key.left(slash)).split(u'.');
    for (QString& part : parts) {
        const bool number = !part.isEmpty() && std::all_of(part.cbegin(), part.cend(),
                                                           [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (variant != DottedVariant::UserNeeds || number)
            part = stripLeadingChar(part, u'0');
    }
    return parts.join(u'.') + (slash < 0 ? QString() : key.mid(slash));
}

QList<DottedEntry> stepwiseSort(const QList<DottedEntry>& entries, DottedVariant variant) {
    const QChar separator(0x1F);
    QStringList keys;
    for (const DottedEntry& entry : entries)
        keys.append(stepwiseKey(entry.id, variant) + separator + entry.carried);
    QList<DottedEntry> shown;
    for (const QString& item : sortCollection(keys)) {
        const qsizetype at = item.indexOf(separator);
        shown.append({stepwiseShown(item.left(at), variant), item.mid(at + 1)});
    }
    return shown;
}

QString randomText(QRandomGenerator& generator, const char16_t* alphabet, int alphabetSize, int maxLength) {
    QString text;
    const int length = int(generator.bounded(maxLength + 1));
    for (int k = 0; k < length; ++k)
        text.append(QChar(alphabet[generator.bounded(alphabetSize)]));
    return text;
}

} // namespace

TEST(Ordering, SortCollectionSmallCases) {
    EXPECT_TRUE(sortCollection({}).isEmpty());
    EXPECT_EQ(sortCollection(list({"b", "a", "b"})), list({"a", "b", "b"}));
    // By character code: upper case before lower case.
    EXPECT_EQ(sortCollection(list({"a", "D", "0", "d"})), list({"0", "D", "a", "d"}));
    const QStringList input = list({"c", "a"});
    sortCollection(input);
    EXPECT_EQ(input, list({"c", "a"}));
}

TEST(Ordering, SortCollectionAgreesWithAPlainSortOnManyLists) {
    QRandomGenerator generator(20121220);
    for (int round = 0; round < 200; ++round) {
        QStringList input;
        const int n = int(generator.bounded(40));
        for (int i = 0; i < n; ++i) {
            QString item;
            const int length = int(generator.bounded(4));
            for (int k = 0; k < length; ++k)
                item.append(QChar(u"aAbB0./"[generator.bounded(7)]));
            input.append(item);
        }
        QStringList expected = input;
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(sortCollection(input), expected) << input.join(u',').toStdString();
    }
}

TEST(Ordering, ClearCollection) {
    QStringList items = list({"a", "b", "c"});
    clearCollection(&items);
    EXPECT_TRUE(items.isEmpty());
    clearCollection(nullptr);
}

TEST(Ordering, PaddedIdFillsEveryPartAndKeepsTheTail) {
    struct Case {
        const char* id;
        DottedVariant variant;
        const char* key;
    };
    const Case cases[] = {
        {"7", DottedVariant::Functions, "007"},
        {"1.10.2/North", DottedVariant::Functions, "001.010.002/North"},
        {"1.2.0/North.East", DottedVariant::Functions, "001.002.000/North.East"},
        {"1234.5", DottedVariant::Functions, "1234.005"},
        {"D1.12", DottedVariant::DatastoresWithLetter, "0D1.012"},
        {"D12", DottedVariant::DatastoresWithLetter, "D12"},
        {"D1.12", DottedVariant::DatastoresWithoutLetter, "001.012"},
        {"d3/West", DottedVariant::DatastoresWithoutLetter, "003/West"},
        {"1.2.3.4", DottedVariant::UserNeeds, "001.002.003.004"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paddedId(QString::fromUtf8(c.id), c.variant), QString::fromUtf8(c.key)) << c.id;
}

TEST(Ordering, SortByDottedIDOrdersNumericallyAndShowsIdentifiersAsTheyWere) {
    struct Case {
        DottedVariant variant;
        QStringList in;
        QStringList out;
    };
    const Case cases[] = {
        {DottedVariant::Functions, list({"1.10.2", "1.9.2", "1.9.2/B", "1.9.2/A"}),
         list({"1.9.2", "1.9.2/A", "1.9.2/B", "1.10.2"})},
        {DottedVariant::Functions, list({"1.2.0/North", "1.2", "10", "2.3.1/North", "2.3.1", "2.3.10"}),
         list({"1.2", "1.2.0/North", "2.3.1", "2.3.1/North", "2.3.10", "10"})},
        {DottedVariant::Functions, list({"01.2/007"}), list({"1.2/007"})},
        {DottedVariant::UserNeeds, list({"1.10.2.3", "1.2.10.1", "1.2.9.1", "01.2.3.4"}),
         list({"1.2.3.4", "1.2.9.1", "1.2.10.1", "1.10.2.3"})},
        {DottedVariant::DatastoresWithLetter, list({"D12", "D2", "D1.1", "D1"}),
         list({"D1", "D1.1", "D2", "D12"})},
        {DottedVariant::DatastoresWithoutLetter, list({"D10", "D2", "d1.2"}), list({"1.2", "2", "10"})},
        {DottedVariant::Functions, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sortByDottedID(c.in, c.variant), c.out) << c.in.join(u' ').toStdString();
        EXPECT_TRUE(sharedVars::collUnsorted.isEmpty());
        EXPECT_TRUE(sharedVars::collSorted.isEmpty());
    }
}

TEST(Ordering, CarriedTextComesBackExactlyAndBreaksTies) {
    const QList<DottedEntry> datastores{
        {QStringLiteral("D10"), QStringLiteral(" - Parking 0.07 spaces")},
        {QStringLiteral("D2/North"), QStringLiteral(" - Road works / closures")},
        {QStringLiteral("D2"), QStringLiteral(" - Road works")},
        {QStringLiteral("d1.2"), QStringLiteral(" - Timetables")},
    };
    EXPECT_EQ(sortByDottedID(datastores, DottedVariant::DatastoresWithoutLetter),
              QStringList({QStringLiteral("1.2 - Timetables"), QStringLiteral("2 - Road works"),
                           QStringLiteral("2/North - Road works / closures"),
                           QStringLiteral("10 - Parking 0.07 spaces")}));

    // Report lines: the rest of the line rides along; equal identifiers keep an order by that rest.
    const QList<DottedEntry> lines{
        {QStringLiteral("3.1"), QStringLiteral(",\"b\",\"1.02\"")},
        {QStringLiteral("3.1"), QStringLiteral(",\"a\",\"x/y\"")},
        {QStringLiteral("1.10"), QStringLiteral(",\"c\"")},
        {QStringLiteral("1.9"), QString()},
    };
    const QList<DottedEntry> sorted = sortEntriesByDottedID(lines, DottedVariant::Functions);
    EXPECT_EQ(sorted, (QList<DottedEntry>{{QStringLiteral("1.9"), QString()},
                                          {QStringLiteral("1.10"), QStringLiteral(",\"c\"")},
                                          {QStringLiteral("3.1"), QStringLiteral(",\"a\",\"x/y\"")},
                                          {QStringLiteral("3.1"), QStringLiteral(",\"b\",\"1.02\"")}}));
    EXPECT_TRUE(sharedVars::collUnsorted.isEmpty());
    EXPECT_TRUE(sharedVars::collSorted.isEmpty());
}

TEST(Ordering, SortByDottedIDAgreesWithTheStepwiseRuleOnManyIdentifiers) {
    // Parts of any length with leading zeros, empty parts, letters (a Data Store's D in either
    // case), tails with dots, slashes and zeros, and carried text that looks like an identifier.
    const char16_t idAlphabet[] = u"0000123456789....Dd/x \x1F";
    const char16_t carriedAlphabet[] = u"0 1.-/aAzZ\x1F";
    const int idSize = int(std::size(idAlphabet)) - 1;
    const int carriedSize = int(std::size(carriedAlphabet)) - 1;
    const DottedVariant variants[] = {DottedVariant::UserNeeds, DottedVariant::Functions,
                                      DottedVariant::DatastoresWithoutLetter,
                                      DottedVariant::DatastoresWithLetter};
    QRandomGenerator generator(20240611);
    for (int round = 0; round < 400; ++round) {
        const DottedVariant variant = variants[round % 4];
        QList<DottedEntry> entries;
        QStringList ids;
        const int n = int(generator.bounded(60));
        for (int i = 0; i < n; ++i) {
            // Mostly well-formed identifiers, so that many keys share their first parts.
            QString id =
                generator.bounded(3) == 0
                    ? randomText(generator, idAlphabet, idSize, 12)
                    : QString::number(generator.bounded(12)) + u'.' +
                          QString::number(generator.bounded(120)) +
                          (generator.bounded(2) ? u'.' + QString::number(generator.bounded(9)) : QString()) +
                          (generator.bounded(4) == 0 ? u'/' + randomText(generator, idAlphabet, idSize, 4)
                                                     : QString());
            ids.append(id);
            entries.append({id, randomText(generator, carriedAlphabet, carriedSize, 6)});
        }
        if (n > 1 && generator.bounded(2))
            entries.append(entries.first()); // an entry twice
        const QList<DottedEntry> expected = stepwiseSort(entries, variant);
        ASSERT_EQ(sortEntriesByDottedID(entries, variant), expected) << round;

        QStringList keys;
        for (const QString& id : std::as_const(ids))
            keys.append(stepwiseKey(id, variant));
        QStringList expectedIds;
        for (const QString& key : sortCollection(keys))
            expectedIds.append(stepwiseShown(key, variant));
        ASSERT_EQ(sortByDottedID(ids, variant), expectedIds) << round;
        for (const QString& id : std::as_const(ids)) {
            ASSERT_EQ(paddedId(id, variant), stepwiseKey(id, variant)) << id.toStdString();
            ASSERT_EQ(unpaddedId(id, variant), stepwiseShown(id, variant)) << id.toStdString();
        }
    }
    EXPECT_TRUE(sharedVars::collUnsorted.isEmpty());
    EXPECT_TRUE(sharedVars::collSorted.isEmpty());
}

TEST(Ordering, SortByDottedIDAgreesWithTheStepwiseRuleOnNumericIdentifiers) {
    // Identifiers made of numbers alone, as most architectures have them: these are ordered by
    // numbers packed from their parts, not by text. Parts of up to three digits with filling zeros,
    // empty parts, one to five parts, tails with dots, slashes, zeros, letters, a tab (below the
    // carried separator) and the separator itself, a Data Store's letter in either case and
    // anywhere, the same identifier twice, lists long enough to be put into buckets first, and in
    // some rounds one identifier that cannot be packed or parts too wide to pack together. The
    // separator stands last in the tail alphabet, so that most rounds can leave it out.
    const char16_t tailAlphabet[] = u"0019../Dd x\t\x1F";
    const char16_t carriedAlphabet[] = u"0 1.-/aZ\t\x1F";
    const int carriedSize = int(std::size(carriedAlphabet)) - 1;
    const DottedVariant variants[] = {DottedVariant::UserNeeds, DottedVariant::Functions,
                                      DottedVariant::DatastoresWithoutLetter,
                                      DottedVariant::DatastoresWithLetter};
    QRandomGenerator generator(20240612);
    for (int round = 0; round < 240; ++round) {
        const DottedVariant variant = variants[round % 4];
        const int n = round % 12 == 5 ? 1100 + int(generator.bounded(900)) : int(generator.bounded(80));
        // Some rounds have five parts up to 999, too wide to pack together with their positions.
        const bool wide = round % 10 == 9;
        const int maxParts = wide ? 5 : 1 + round % 5;
        const quint32 largest = wide ? 1000 : 1 + generator.bounded(200);
        const int tailSize = int(std::size(tailAlphabet)) - (round % 6 == 0 ? 1 : 2);
        auto part = [&]() {
            const quint32 roll = generator.bounded(12);
            if (roll == 0)
                return QString();
            if (roll < 3)
                return QString::number(generator.bounded(10))
                    .rightJustified(int(generator.bounded(1, 4)), u'0');
            return QString::number(generator.bounded(largest));
        };
        QStringList ids;
        QList<DottedEntry> entries;
        for (int i = 0; i < n; ++i) {
            QString id;
            const int parts = int(generator.bounded(1, maxParts + 1));
            for (int p = 0; p < parts; ++p)
                id += (p ? QStringLiteral(".") : QString()) + part();
            if (generator.bounded(4) == 0)
                id += u'/' + randomText(generator, tailAlphabet, tailSize, 4);
            if (variant == DottedVariant::DatastoresWithoutLetter && generator.bounded(4) != 0)
                id.insert(int(generator.bounded(id.size() + 1)), generator.bounded(2) ? u'D' : u'd');
            if (variant == DottedVariant::DatastoresWithLetter && generator.bounded(2))
                id.prepend(u'D');
            if (i > 0 && generator.bounded(20) == 0)
                id = ids.at(int(generator.bounded(i)));
            ids.append(id);
            entries.append({id, randomText(generator, carriedAlphabet, carriedSize, 3)});
        }
        if (round % 7 == 0 && n > 0) {
            // A part of four digits, or a sixth part.
            const int at = int(generator.bounded(n));
            const QString odd = round % 14 == 0 ? QStringLiteral("2.1234") : QStringLiteral("0.1.2.3.4.5");
            ids[at] = odd;
            entries[at].id = odd;
        }

        QStringList keys;
        for (const QString& id : std::as_const(ids))
            keys.append(stepwiseKey(id, variant));
        QStringList expectedIds;
        for (const QString& key : sortCollection(keys))
            expectedIds.append(stepwiseShown(key, variant));
        ASSERT_EQ(sortByDottedID(ids, variant), expectedIds) << round;
        ASSERT_EQ(sortEntriesByDottedID(entries, variant), stepwiseSort(entries, variant)) << round;
    }
    EXPECT_TRUE(sharedVars::collUnsorted.isEmpty());
    EXPECT_TRUE(sharedVars::collSorted.isEmpty());
}
