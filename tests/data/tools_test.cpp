/*
 * Checks the free functions of tools in two groups, text cleaning and window placement, mostly by
 * running tables of input and expected output through one loop. The SQL cleaners are checked twice
 * per call, for the text they return and for what is left in the caller's variable, since they
 * shorten the latter. Placement depends on random numbers, which PortsFixture replaces with a
 * scripted list so that exact positions can be compared.
 */
#include "data/tools.h"
#include "scriptedPorts.h"

#include <gtest/gtest.h>

using namespace tools;

TEST(TextCleaners, StripLeadingChar) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Every leading zero goes, not just the first, but the result is never empty: "000" and ""
    // both give "0". Later zeros stay, as in "010" to "10".
    const Case cases[] = {
        {"007", "7"},           {"010", "10"}, {"000", "0"}, {"", "0"},
        {"3/North", "3/North"}, {"0D1", "D1"}, {"0", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stripLeadingChar(QString::fromUtf8(c.in), u'0'), QString::fromUtf8(c.out)) << c.in;
}

TEST(TextCleaners, EscapeForSQLCutsTheCallersTextThenTrimsAndDoublesQuotes) {
    struct Case {
        QString in;
        int maxLen;
        QString callerAfter;
        QString result;
    };
    // 19 characters and 41 x make 60. Cut to 50, 31 x remain; the trim then drops the two leading
    // blanks and the quote is doubled. A limit of 0 or -1 means no cut.
    const QString sixty = QStringLiteral("  O'Neill corridor ") + QString(41, u'x');
    const Case cases[] = {
        {QStringLiteral("  City's view "), -1, QStringLiteral("  City's view "),
         QStringLiteral("City''s view")},
        {sixty, 50, sixty.left(50), QStringLiteral("O''Neill corridor ") + QString(31, u'x')},
        {QStringLiteral("  abc  "), 0, QStringLiteral("  abc  "), QStringLiteral("abc")},
        {QStringLiteral("abc"), 3, QStringLiteral("abc"), QStringLiteral("abc")},
        {QStringLiteral("   "), -1, QStringLiteral("   "), QString()},
        // The cut comes before the trim, and doubling may make the result longer than maxLen.
        {QStringLiteral("ab ''cd"), 5, QStringLiteral("ab ''"), QStringLiteral("ab ''''")},
        // Only blanks are trimmed.
        {QStringLiteral("\tname\n"), -1, QStringLiteral("\tname\n"), QStringLiteral("\tname\n")},
    };
    for (const Case& c : cases) {
        // The call may shorten its argument, so it gets a copy; c.in stays whole as the failure
        // label.
        QString text = c.in;
        EXPECT_EQ(escapeForSQL(text, c.maxLen), c.result) << c.in.toStdString();
        EXPECT_EQ(text, c.callerAfter) << c.in.toStdString();
    }
}

TEST(TextCleaners, CleanForSQLKeepsQuotesForBoundValues) {
    QString text = QStringLiteral("  City's view of the ring road");
    // The first 13 characters include the two leading blanks. The trim affects only the returned
    // text, so the caller's variable keeps them.
    EXPECT_EQ(cleanForSQL(text, 13), QStringLiteral("City's view"));
    EXPECT_EQ(text, QStringLiteral("  City's view"));
    EXPECT_EQ(cleanForSQL(QStringLiteral(" it's ")), QStringLiteral("it's"));
}

TEST(TextCleaners, ACutNeverSplitsACharacterOutsideTheBasicPlane) {
    // The character outside the basic plane takes two UTF-16 units, at indexes 2 and 3. A cut
    // after 3 units would leave half a surrogate pair, so the text ends at 2 units instead.
    QString text = QStringLiteral("ab") + QString::fromUcs4(U"\U0001F68C") + QStringLiteral("cd");
    EXPECT_EQ(escapeForSQL(text, 3), QStringLiteral("ab"));
    EXPECT_EQ(text, QStringLiteral("ab"));
}

TEST(TextCleaners, EscapeForCSVDoublesDoubleQuotesAndKeepsBlanks) {
    const QString text = QStringLiteral("  the \"fast\" lane \"\" ");
    EXPECT_EQ(escapeForCSV(text, -1), QStringLiteral("  the \"\"fast\"\" lane \"\"\"\" "));
    // The cut comes first here too: a" is kept and its quote doubled, giving three characters for
    // a limit of 2.
    EXPECT_EQ(escapeForCSV(QStringLiteral("a\"bc"), 2), QStringLiteral("a\"\""));
    EXPECT_EQ(escapeForCSV(QStringLiteral("it's"), 0), QStringLiteral("it's"));
}

TEST(WindowPlacement, PlaceFormAtAGivenPositionOrNearTheTopLeftCorner) {
    testsupport::PortsFixture ports;
    const FormSize screen{19200, 14400}; // 1280 x 960 pixels

    // One coordinate above zero is enough for the position to be taken as given, even beside a
    // zero or negative one, and no random number is drawn.
    EXPECT_EQ(placeForm(900, 1300, screen), (FormPosition{900, 1300}));
    EXPECT_EQ(placeForm(0, 500, screen), (FormPosition{0, 500}));
    EXPECT_EQ(placeForm(-20, 1, screen), (FormPosition{-20, 1}));
    EXPECT_EQ(ports.random->drawn, 0);

    // 3% of 19200 = 576 and of 14400 = 432; then up to 12% of the width right, 10% of the width down.
    struct Case {
        double right;
        double down;
        FormPosition at;
    };
    // With 0.5 and 0.25 the offsets are 0.5 * 2304 = 1152 and 0.25 * 1920 = 480. The last case
    // shows that fractions are dropped: 0.9999999 * 2304 is just under 2304 and counts as 2303.
    const Case cases[] = {
        {0.0, 0.0, {576, 432}},
        {0.5, 0.25, {576 + 1152, 432 + 480}},
        {0.9999999, 0.9999999, {576 + 2303, 432 + 1919}},
    };
    for (const Case& c : cases) {
        // The order matters: the first number drawn moves the form right, the second down.
        ports.random->values = {c.right, c.down};
        ports.random->drawn = 0;
        EXPECT_EQ(placeForm(0, 0, screen), c.at) << c.right;
        EXPECT_EQ(ports.random->drawn, 2);
    }
    ports.random->values = {0.0};
    EXPECT_EQ(placeForm(-1, 0, screen), (FormPosition{576, 432}));
}

TEST(WindowPlacement, SizeToMainForm) {
    const FormSize minimum{11925, 7200};
    // 70% of 10000 x 9000 is 7000 x 6300, below the minimum, so the minimum is used. 20000 x 12000
    // gives 14000 x 8400, which is large enough.
    EXPECT_EQ(sizeToMainForm(FormSize{10000, 9000}, minimum, false),
              (WizardGeometry{0, 0, false, 11925, 7200}));
    EXPECT_EQ(sizeToMainForm(FormSize{20000, 12000}, minimum, false),
              (WizardGeometry{0, 0, false, 14000, 8400}));
    EXPECT_EQ(sizeToMainForm(FormSize{20000, 12000}, minimum, true).keepSize, true);
    EXPECT_EQ(sizeToMainForm(std::nullopt, minimum, true).keepSize, true);
    EXPECT_EQ(sizeToMainForm(std::nullopt, minimum, false), (WizardGeometry{0, 0, false, 11925, 7200}));
    // 70% of 15 is 10.5 and of 25 is 17.5: halves go to the even neighbour.
    EXPECT_EQ(sizeToMainForm(FormSize{15, 25}, FormSize{}, false), (WizardGeometry{0, 0, false, 10, 18}));
}

TEST(WindowPlacement, MinimumSizes) {
    struct Case {
        const char* name;
        FormSize size;
    };
    // 11925 x 7200 is also what a name without an entry of its own gets, as the lower-case
    // spelling in the last row shows.
    const Case cases[] = {
        {"frmFassSelUN", {11925, 7200}},
        {"frmFassSelDataStores", {11925, 6500}},
        {"frmFassSelTerminsActors", {11925, 6500}},
        {"frmFassOverviewErrors", {12525, 6315}},
        {"frmOvwAllocModules", {11925, 7200}},
        {"frmPassAllocateDuplicates", {11550, 7485}},
        {"frmOrgAllocateDuplicates", {11550, 7485}},
        {"frmOrgNamingOrgDF", {11925, 7200}},
        {"frmfassoverviewerrors", {11925, 7200}}, // names compare by character code
    };
    for (const Case& c : cases)
        EXPECT_EQ(minimumSizeFor(QString::fromUtf8(c.name)), c.size) << c.name;
}
