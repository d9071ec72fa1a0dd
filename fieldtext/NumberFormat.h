// NumberFormat.h - the result formats of the tool dialogs.
//
// Numbers are shown in plain decimal, "-" in front when negative, "." as the
// decimal point, no thousands separators, right-aligned with blanks to a
// width. Rounding goes halves away from zero, to whole numbers or to cents.
// A number that cannot be shown whole in the room its field has (too long,
// or not a finite number at all) is shown as a row of '*' filling the width:
// never as a cut number, which would read as a different, plausible amount.
#pragma once

#include <cstddef>
#include <string>

// value rounded to a whole number, right-aligned to width characters; longer
// texts keep all their digits. Non-finite or astronomically large values give
// the overflow mark.
[[nodiscard]] std::string format_whole(long double value, std::size_t width);

// value rounded to two decimals, right-aligned to width characters; longer
// texts keep all their digits. Non-finite or astronomically large values give
// the overflow mark.
[[nodiscard]] std::string format_cents(long double value, std::size_t width);

// A formatted text as its field shows it: the text itself when it has at most
// room characters, otherwise the overflow mark (width characters of '*').
[[nodiscard]] std::string fit_field(const std::string& text, std::size_t width, std::size_t room);

// The overflow mark: width characters of '*'.
[[nodiscard]] std::string overflow_mark(std::size_t width);
