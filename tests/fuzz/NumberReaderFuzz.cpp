// NumberReaderFuzz.cpp - fuzz target: the tools' number reader on any text.
// Its answers are compared with a reference written from the grammar: blanks,
// an optional sign, then digits (whole numbers within -32768..32767) or
// digits with one point (decimal numbers), nothing after. A text that is not
// entirely a number reads as 0; a number read is finite and never -0.
#include "FuzzCheck.h"

#include "fieldtext/NumberReader.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Shape {
    bool negative = false;
    std::string_view body; // after blanks and sign
};

Shape split(std::string_view text) {
    std::size_t k = 0;
    while (k < text.size() && (text[k] == ' ' || text[k] == '\t')) {
        ++k;
    }
    Shape shape;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
        shape.negative = text[k] == '-';
        ++k;
    }
    shape.body = text.substr(k);
    return shape;
}

bool all_digits(std::string_view text) {
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

std::optional<std::int16_t> reference_integer(std::string_view text) {
    const Shape shape = split(text);
    if (shape.body.empty() || !all_digits(shape.body)) {
        return std::nullopt;
    }
    std::string_view digits = shape.body;
    while (digits.size() > 1 && digits.front() == '0') {
        digits.remove_prefix(1);
    }
    if (digits.size() > 5) {
        return std::nullopt;
    }
    const long magnitude = std::strtol(std::string(digits).c_str(), nullptr, 10);
    const long value = shape.negative ? -magnitude : magnitude;
    if (value < -32768 || value > 32767) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

struct Reference {
    double value = 0.0;
    bool out_of_range = false; // beyond double's range, or below its normal range
};

// Whether the text is entirely a decimal number; its value by strtod.
std::optional<Reference> reference_real(std::string_view text) {
    const Shape shape = split(text);
    const std::size_t point = shape.body.find('.');
    const std::string_view whole = shape.body.substr(0, point);
    const std::string_view part =
        point == std::string_view::npos ? std::string_view{} : shape.body.substr(point + 1);
    if (!all_digits(whole) || !all_digits(part) || whole.size() + part.size() == 0) {
        return std::nullopt;
    }
    errno = 0;
    const double magnitude = std::strtod(std::string(shape.body).c_str(), nullptr);
    const bool range_error = errno == ERANGE;
    return Reference{shape.negative ? -magnitude : magnitude, range_error || std::isinf(magnitude)};
}

void check_text(std::string_view text) {
    const std::optional<std::int16_t> integer = parse_integer(text);
    FUZZ_CHECK(integer == reference_integer(text), "parse_integer differs from the grammar");
    FUZZ_CHECK(read_integer(text) == integer.value_or(0), "read_integer is not parse_integer or 0");

    const std::optional<double> real = parse_real(text);
    const std::optional<Reference> expected = reference_real(text);
    if (real) {
        FUZZ_CHECK(std::isfinite(*real), "parse_real answered a value that is not finite");
        FUZZ_CHECK(*real != 0.0 || !std::signbit(*real), "parse_real answered -0");
        FUZZ_CHECK(expected.has_value(), "parse_real read a text that is not entirely a number");
    }
    if (expected) {
        const double magnitude = std::fabs(expected->value);
        if (std::isinf(magnitude)) {
            FUZZ_CHECK(!real, "a number beyond the range of double was read as one");
        } else if (expected->out_of_range || (magnitude != 0.0 && magnitude < DBL_MIN)) {
            // Below the normal range: read to the same value or refused.
            FUZZ_CHECK(!real || *real == expected->value + 0.0, "a tiny number was read to another value");
        } else {
            FUZZ_CHECK(real.has_value(), "parse_real refused a decimal number");
            FUZZ_CHECK(*real == expected->value + 0.0,
                       "parse_real read another value than the nearest double");
        }
    }
    FUZZ_CHECK(read_real(text) == real.value_or(0.0), "read_real is not parse_real or 0");
    if (integer) {
        FUZZ_CHECK(real && *real == static_cast<double>(*integer),
                   "a whole number reads otherwise as a real");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // GETTEXT with every buffer size up to one past the text.
    for (std::size_t buffer = 0; buffer <= size + 1 && buffer < 80; ++buffer) {
        const std::string_view read = text_as_read(text, buffer);
        const std::size_t expected = buffer == 0 ? 0 : std::min(size, buffer - 1);
        FUZZ_CHECK(read.data() == text.data() || read.empty(), "text_as_read does not start at the text");
        FUZZ_CHECK(read.size() == expected, "text_as_read does not keep buffer size - 1 characters");
        check_text(read);
    }
    check_text(text);
    return 0;
}
