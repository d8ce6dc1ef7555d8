#pragma once

// Where bold text is also emphasised (the chosen User Needs beside a Function, the summary lines of
// the consistency check), the second emphasis is this one character attribute, in every place.
namespace functional {

enum class SecondEmphasis { Italic, Underline };

inline constexpr SecondEmphasis secondEmphasis = SecondEmphasis::Italic;

} // namespace functional
