/*
 * Works out screen percentages in whole twips, without floating point.
 */
#include "shell/mainWindowLayout.h"

#include <cmath>

namespace mainWindowLayout {
namespace {

// Rounds numerator / denominator (denominator > 0) half to even, in whole numbers only.
long long divideRoundingHalfToEven(long long numerator, long long denominator) {
    long long quotient = numerator / denominator;
    long long remainder = numerator % denominator;
    // Division truncates towards zero, so a negative remainder is shifted into range: -250 / 100
    // gives -2 and -50, then -3 and 50. That is a tie with an odd quotient, so the result is -2.
    if (remainder < 0) {
        remainder += denominator;
        --quotient;
    }
    const long long twice = remainder * 2;
    if (twice > denominator || (twice == denominator && (quotient % 2 != 0)))
        ++quotient;
    return quotient;
}

} // namespace

int percentOf(int value, int percent) {
    // Widened first, so that the product cannot overflow an int.
    return int(divideRoundingHalfToEven(qint64(value) * percent, 100));
}

QRect restoredMainWindow(int screenWidth, int screenHeight) {
    return QRect(percentOf(screenWidth, 6), percentOf(screenHeight, 6), percentOf(screenWidth, 85),
                 percentOf(screenHeight, 85));
}

} // namespace mainWindowLayout
