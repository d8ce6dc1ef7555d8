/*
 * Converts between twips and pixels at a given resolution; at 96 dpi a pixel is 15 twips, so 120
 * twips make 8 pixels.
 */
#include "platform/twips.h"

#include <cmath>

namespace twips {

int toPixels(int twips, double logicalDpi) {
    return int(std::nearbyint(twips * logicalDpi / perInch));
}

int fromPixels(int pixels, double logicalDpi) {
    return int(std::nearbyint(pixels * perInch / logicalDpi));
}

QRect toPixels(const QRect& twips, double logicalDpi) {
    // Position and size are rounded separately, so the far edge can differ by a pixel from its own
    // conversion: at 96 dpi, left 20 and width 20 give 1 + 1, while 40 alone gives 3.
    return QRect(toPixels(twips.left(), logicalDpi), toPixels(twips.top(), logicalDpi),
                 toPixels(twips.width(), logicalDpi), toPixels(twips.height(), logicalDpi));
}

} // namespace twips
