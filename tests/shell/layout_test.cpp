// The layout arithmetic of the main window, in twips.
#include "platform/twips.h"
#include "shell/mainWindowLayout.h"

#include <gtest/gtest.h>

using namespace mainWindowLayout;

namespace {

TEST(MainWindowLayout, percentsRoundHalfToEven) {
    struct Case {
        int value, percent, expected;
    };
    const Case cases[] = {
        {10, 85, 8},                                                 // 8.5
        {30, 85, 26},                                                // 25.5
        {25, 6, 2},                                                  // 1.5
        {75, 6, 4},                                                  // 4.5
        {28800, 85, 24480}, {16200, 6, 972}, {0, 85, 0}, {1, 85, 1}, // 0.85
    };
    for (const Case& c : cases)
        EXPECT_EQ(percentOf(c.value, c.percent), c.expected) << c.value << " * " << c.percent << "%";
}

TEST(MainWindowLayout, theRestoredWindowIs85PercentAt6Percent) {
    // A screen of 1920 by 1080 pixels at 96 dpi.
    EXPECT_EQ(restoredMainWindow(28800, 16200), QRect(1728, 972, 24480, 13770));
    // 1280 by 800 pixels.
    EXPECT_EQ(restoredMainWindow(19200, 12000), QRect(1152, 720, 16320, 10200));
    EXPECT_EQ(twips::toPixels(restoredMainWindow(19200, 12000), 96), QRect(77, 48, 1088, 680));
}

TEST(MainWindowLayout, twipsAndPixelsConvertAt1440PerInch) {
    EXPECT_EQ(twips::toPixels(statusBarHeight, 96), 24);
    EXPECT_EQ(twips::toPixels(5850, 96), 390);
    EXPECT_EQ(twips::toPixels(1440, 120), 120);
    EXPECT_EQ(twips::fromPixels(1920, 96), 28800);
    EXPECT_EQ(twips::fromPixels(100, 144), 1000);
    // At 144 dpi ten twips make a pixel: halves go to the even neighbour.
    EXPECT_EQ(twips::toPixels(5, 144), 0);
    EXPECT_EQ(twips::toPixels(15, 144), 2);
    EXPECT_EQ(twips::toPixels(25, 144), 2);
}

} // namespace
