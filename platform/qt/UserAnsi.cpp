// UserAnsi.cpp - the Windows-1252 table and the conversions.
#include "platform/qt/UserAnsi.h"

namespace {
// Code points of bytes 0x80 to 0x9F; the five undefined bytes map to the C1
// control characters of the same value, so every byte survives a round trip.
constexpr char16_t HIGH_TABLE[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// ASCII and 0xA0 to 0xFF have the same value in both sets; the rest is looked up in the table. The
// euro sign 0x20AC is entry 0 and becomes byte 0x80, while U+0080 itself is not in the table and
// gives nothing.
std::optional<char> encode(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (int i = 0; i < 32; ++i) {
        if (HIGH_TABLE[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return std::nullopt;
}
} // namespace

QString ansi_to_qstring(std::string_view ansi) {
    QString s;
    s.reserve(static_cast<qsizetype>(ansi.size()));
    for (char ch : ansi) {
        // Made unsigned first, because a plain char may be negative and would break the range test
        // and the table index.
        auto b = static_cast<unsigned char>(ch);
        s.append(QChar(b >= 0x80 && b < 0xA0 ? HIGH_TABLE[b - 0x80] : static_cast<char16_t>(b)));
    }
    return s;
}

// All or nothing: one character without a form discards the whole result. A character outside the
// basic plane arrives as two surrogates, neither of which encodes.
std::optional<std::string> qstring_to_ansi(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        auto e = encode(c.unicode());
        if (!e) {
            return std::nullopt;
        }
        out.push_back(*e);
    }
    return out;
}

bool is_ansi_encodable(const QString& text) {
    for (QChar c : text) {
        if (!encode(c.unicode())) {
            return false;
        }
    }
    return true;
}

// "Save &As" gives "Save As" and "A && B" gives "A & B"; a single & at the end is dropped.
QString strip_mnemonic(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                out.append(QLatin1Char('&'));
                ++i;
            }
            continue;
        }
        out.append(text[i]);
    }
    return out;
}
