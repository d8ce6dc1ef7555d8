#pragma once

#include <QRect>

// Twips, the unit in which the program's layout rules are stated, and pixels, in which a window is
// drawn: 1440 twips to the logical inch, rounded half to even. A window converts once, where it
// applies a rule's result.
namespace twips {

constexpr int perInch = 1440;

int toPixels(int twips, double logicalDpi);
int fromPixels(int pixels, double logicalDpi);
QRect toPixels(const QRect& twips, double logicalDpi);

} // namespace twips
