#pragma once

#include <QString>

namespace functional {

// A line of a formatted box; an emphasised line is bold with the second emphasis (textEmphasis.h).
struct RichLine {
    QString text;
    bool emphasised = false;
};

} // namespace functional
