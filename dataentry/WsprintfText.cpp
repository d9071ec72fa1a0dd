// WsprintfText.cpp - the formatted print for texts.
#include "dataentry/WsprintfText.h"

#include <vector>

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a run of digits at position k; stops growing once it is absurdly large.
std::size_t read_count(std::string_view format, std::size_t& k) {
    std::size_t value = 0;
    while (k < format.size() && is_digit(format[k])) {
        // Past the limit further digits are skipped but still consumed, so parsing goes on after
        // the whole run. The value cannot exceed 999999.
        if (value < 100000) {
            value = value * 10 + static_cast<std::size_t>(format[k] - '0');
        }
        ++k;
    }
    return value;
}

} // namespace

// Copies plain characters and handles one '%' item at a time: flags, width, precision, then the
// conversion character. Only 's' takes an argument.
std::string format_wsprintf(std::string_view format, std::initializer_list<std::string_view> texts) {
    const std::vector<std::string_view> args(texts);
    std::size_t next_arg = 0;
    std::string out;
    std::size_t k = 0;
    // The length is tested between items only, so one wide item can overshoot the limit; the cut
    // after the loop trims that.
    while (k < format.size() && out.size() < WSPRINTF_MAX_OUTPUT) {
        const char c = format[k++];
        if (c != '%') {
            out += c;
            continue;
        }
        if (k >= format.size()) {
            break; // a lone '%' at the end gives nothing
        }
        bool left = false;
        char pad = ' ';
        // Flags may come in any order and number. A leading zero is taken here and not as part of
        // the width: "%05s" means pad with zeros to width 5.
        for (; k < format.size(); ++k) {
            const char flag = format[k];
            if (flag == '-') {
                left = true;
            } else if (flag == '0') {
                pad = '0';
            } else if (flag != '#' && flag != '+' && flag != ' ') {
                break;
            }
        }
        const std::size_t width = read_count(format, k);
        bool has_precision = false;
        std::size_t precision = 0;
        if (k < format.size() && format[k] == '.') {
            ++k;
            has_precision = true;
            // A point without digits reads as precision 0, which leaves the text empty.
            precision = read_count(format, k);
        }
        if (k >= format.size()) {
            break;
        }
        const char conversion = format[k++];
        if (conversion != 's') {
            // Width and precision are dropped here and no argument is used up: "%5d" gives just
            // "d".
            out += conversion; // "%%" and conversions this formatter does not know
            continue;
        }
        std::string_view text = next_arg < args.size() ? args[next_arg] : std::string_view{};
        ++next_arg;
        if (has_precision && text.size() > precision) {
            text = text.substr(0, precision);
        }
        // Computed after the precision cut: "%6.2s" with "abc" gives four blanks and "ab". The
        // test keeps the unsigned subtraction from wrapping.
        const std::size_t fill = width > text.size() ? width - text.size() : 0;
        if (left) {
            out += text;
            // Zeros are not used on the right, even when both flags are given.
            out.append(fill, ' ');
        } else {
            out.append(fill, pad);
            out += text;
        }
    }
    if (out.size() > WSPRINTF_MAX_OUTPUT) {
        out.resize(WSPRINTF_MAX_OUTPUT);
    }
    return out;
}
