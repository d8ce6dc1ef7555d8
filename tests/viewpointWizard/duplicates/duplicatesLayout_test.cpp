// The layout arithmetic of the Duplicates step, in twips.
#include "viewpointWizard/duplicates/duplicatesLayout.h"

#include <gtest/gtest.h>

using duplicatesLayout::Column;

namespace {

// Width, then height. The second test goes under each side separately, with 11000 against 11550
// and 7000 against 7485, while 15120 by 9420 is over both.
const windowPlacement::FormSize kMinimum{11550, 7485};
constexpr int kLabelWidth = 810;

// A name missing from rects yields a default rectangle instead of an error, so a misspelt name
// shows up only as a wrong number in a comparison.
int left(const duplicatesLayout::Layout& layout, const char* name) {
    return layout.rects.value(QString::fromLatin1(name)).left();
}
int top(const duplicatesLayout::Layout& layout, const char* name) {
    return layout.rects.value(QString::fromLatin1(name)).top();
}
int width(const duplicatesLayout::Layout& layout, const char* name) {
    return layout.rects.value(QString::fromLatin1(name)).width();
}
int height(const duplicatesLayout::Layout& layout, const char* name) {
    return layout.rects.value(QString::fromLatin1(name)).height();
}

TEST(DuplicatesLayout, ThreeEqualColumnsTheSuffixRowUnderTheActiveOneAndTheDescriptionAcross) {
    const duplicatesLayout::Layout design = duplicatesLayout::designLayout(kMinimum, kLabelWidth);
    // Inner 15000 x 9000: w = (15000 - 400) / 3, rounded.
    const duplicatesLayout::Layout laid =
        duplicatesLayout::layOut(design, Column::Datastores, kMinimum, 15120, 9420, 15000, 9000);
    // The 400 is a margin of 120 at each side and two gaps of 80 between the columns. 14600 / 3 is
    // 4866.67, so w is 4867 and the lefts are 120, 5067 and 10014; the last column ends at 14881,
    // the rounding costing one twip of the right margin.
    const int w = 4867;
    EXPECT_EQ(laid.columns, (duplicatesLayout::ColumnLefts{120, 200 + w, 280 + 2 * w}));
    for (const char* list : {"FunctionList", "DatastoreList", "DataflowList"})
        EXPECT_EQ(width(laid, list), w) << list;
    EXPECT_EQ(left(laid, "DatastoreList"), 200 + w);
    EXPECT_EQ(left(laid, "DataflowListLab"), 280 + 2 * w);
    EXPECT_EQ(width(laid, "lblSubTitle"), 15000);
    // That is 13465. The buttons start 200 further on, at 13665, and 13665 + 1215 = 14880 keeps
    // 120 free at the right.
    EXPECT_EQ(width(laid, "Description"), 15000 - 240 - 1215 - 80);
    EXPECT_EQ(left(laid, "btnSubmit"), 15000 - 240 - 1215 - 80 + 200);
    EXPECT_EQ(left(laid, "btnQuit"), left(laid, "btnSubmit"));
    EXPECT_EQ(left(laid, "cmdHelp") + width(laid, "cmdHelp"), 15000);
    // The suffix row: label, box 80 to its right, Add 80 to the box's right.
    EXPECT_EQ(left(laid, "NewSuffixLab"), 200 + w);
    EXPECT_EQ(left(laid, "NewSuffix"), 200 + w + kLabelWidth + 80);
    EXPECT_EQ(left(laid, "NewSuffixButton"), left(laid, "NewSuffix") + width(laid, "NewSuffix") + 80);

    // Down: labels 120 under the subtitle, lists 80 under the labels, and the lists take what the
    // suffix row, the description and its label and two margins of 240 leave.
    const int labelTop = height(laid, "lblSubTitle") + 120;
    const int listTop = labelTop + height(laid, "FunctionListLab") + 80;
    EXPECT_EQ(top(laid, "DatastoreListLab"), labelTop);
    EXPECT_EQ(top(laid, "DataflowList"), listTop);
    // The gaps of 80, 120 and 80 below the lists use 280 of the 480, so Description ends at 8800
    // of 9000 whatever the heights of the controls.
    const int listHeight = 9000 - listTop - height(laid, "NewSuffix") - height(laid, "DescriptionLab") -
                           height(laid, "Description") - 480;
    EXPECT_EQ(height(laid, "FunctionList"), listHeight);
    EXPECT_EQ(top(laid, "NewSuffix"), listTop + listHeight + 80);
    EXPECT_EQ(top(laid, "NewSuffixLab"), top(laid, "NewSuffix") + 30);
    EXPECT_EQ(top(laid, "DescriptionLab"), top(laid, "NewSuffix") + height(laid, "NewSuffix") + 120);
    EXPECT_EQ(top(laid, "Description"), top(laid, "DescriptionLab") + height(laid, "DescriptionLab") + 80);
    // The buttons are placed from the bottom up: btnQuit ends at 8880 and btnSubmit ends 80 above
    // it.
    EXPECT_EQ(top(laid, "btnQuit") + height(laid, "btnQuit"), 9000 - 120);
    EXPECT_EQ(top(laid, "btnSubmit") + height(laid, "btnSubmit"), top(laid, "btnQuit") - 80);
}

TEST(DuplicatesLayout, BelowTheMinimumNothingMovesInThatDirection) {
    const duplicatesLayout::Layout design = duplicatesLayout::designLayout(kMinimum, kLabelWidth);
    EXPECT_EQ(left(design, "NewSuffixLab"), 120);
    const duplicatesLayout::Layout wide =
        duplicatesLayout::layOut(design, Column::Dataflows, kMinimum, 15120, 9420, 15000, 9000);
    // Too narrow: the columns and the suffix row stay where the last layout put them; too low: the
    // rows stay.
    const duplicatesLayout::Layout narrow =
        duplicatesLayout::layOut(wide, Column::Functions, kMinimum, 11000, 9420, 10880, 9000);
    // Functions was asked for, which would have brought the suffix row back from 10014 to the
    // first column; equal rects show that the request has no effect while the width is short.
    EXPECT_EQ(narrow.columns, wide.columns);
    EXPECT_EQ(narrow.rects, wide.rects);
    const duplicatesLayout::Layout low =
        duplicatesLayout::layOut(wide, Column::Dataflows, kMinimum, 15120, 7000, 15000, 6580);
    EXPECT_EQ(low.rects, wide.rects);
    EXPECT_EQ(left(wide, "NewSuffixLab"), wide.columns.dataflows);
}

} // namespace
