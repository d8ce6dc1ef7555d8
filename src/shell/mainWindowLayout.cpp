#include "shell/mainWindowLayout.h"

#include <cmath>

namespace mainWindowLayout {
namespace {

// Rounds numerator / denominator (denominator > 0) half to even, in whole numbers only.
long long divideRoundingHalfToEven(long long numerator, long long denominator) {
    long long quotient = numerator / denominator;
    long long remainder = numerator % denominator;
    if (remainder < 0) {
        remainder += denominator;
        --quotient;
    }
    const long long twice = remainder * 2;
    if (twice > denominator || (twice == denominator && (quotient % 2 != 0)))
        ++quotient;
    return quotient;
}

int roundHalfToEven(double value) {
    return int(std::nearbyint(value));
}

} // namespace

int percentOf(int value, int percent) {
    return int(divideRoundingHalfToEven(qint64(value) * percent, 100));
}

QRect restoredMainWindow(int screenWidth, int screenHeight) {
    return QRect(percentOf(screenWidth, 6), percentOf(screenHeight, 6), percentOf(screenWidth, 85),
                 percentOf(screenHeight, 85));
}

int twipsToPixels(int twips, double logicalDpi) {
    return roundHalfToEven(twips * logicalDpi / twipsPerInch);
}

int pixelsToTwips(int pixels, double logicalDpi) {
    return roundHalfToEven(pixels * twipsPerInch / logicalDpi);
}

QRect twipsToPixels(const QRect& twips, double logicalDpi) {
    return QRect(twipsToPixels(twips.left(), logicalDpi), twipsToPixels(twips.top(), logicalDpi),
                 twipsToPixels(twips.width(), logicalDpi), twipsToPixels(twips.height(), logicalDpi));
}

} // namespace mainWindowLayout
