// TrueTypeFont.h - what printing needs of a TrueType face: its name, its
// measures, the widths of the Windows-1252 characters, and a copy of the
// font file that keeps only the glyphs a document uses.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TrueTypeFont {
public:
    // The tables of a font file by their tags ("head", "glyf" ...); an empty
    // answer for a table the file lacks.
    using TableSource = std::function<std::string(std::string_view tag)>;

    // The face from its tables; nothing when they are not those of a
    // TrueType outline font (a font of another kind, or a damaged one).
    static std::optional<TrueTypeFont> read(const TableSource& tables);

    const std::string& postscript_name() const { return m_postscript_name; }
    // In thousandths of the em, as PDF measures fonts.
    int width(unsigned char code) const { return m_widths[code]; }
    bool has_glyph(unsigned char code) const { return m_glyphs[code] != 0; }
    int ascent() const { return scaled(m_ascent); }
    int descent() const { return scaled(m_descent); }
    int cap_height() const { return scaled(m_cap_height); }
    std::array<int, 4> bounding_box() const {
        return {scaled(m_box[0]), scaled(m_box[1]), scaled(m_box[2]), scaled(m_box[3])};
    }
    bool italic() const { return m_italic; }
    // The face's own measures, in its design units.
    int units_per_em() const { return m_units_per_em; }
    int ascender_units() const { return m_ascent; }
    int descender_units() const { return -m_descent; } // below the base line, as a positive length
    int line_gap_units() const { return m_line_gap; }
    int average_width_units() const { return m_average_width; }
    int max_advance_units() const { return m_max_advance; }
    bool fixed_pitch() const { return m_fixed_pitch; }

    // The font file with the glyphs of the used characters only (and those
    // they are built of), numbered anew, and a character map of just those
    // characters.
    std::string subset(const std::array<bool, 256>& used) const;

private:
    int scaled(int units) const {
        const long product = units * 1000L;
        return static_cast<int>((product >= 0 ? product + m_units_per_em / 2 : product - m_units_per_em / 2) /
                                m_units_per_em);
    }

    std::string m_head, m_hhea, m_maxp, m_hmtx, m_glyf, m_os2, m_cvt, m_fpgm, m_prep;
    std::vector<std::uint32_t> m_loca; // glyph offsets, numGlyphs + 1 of them
    std::string m_postscript_name;
    int m_units_per_em = 1000;
    int m_box[4] = {0, 0, 0, 0};
    int m_ascent = 0;
    int m_descent = 0;
    int m_cap_height = 0;
    int m_line_gap = 0;
    int m_average_width = 0;
    int m_max_advance = 0;
    bool m_italic = false;
    bool m_fixed_pitch = false;
    std::array<int, 256> m_widths{};
    std::array<std::uint16_t, 256> m_glyphs{}; // glyph of each Windows-1252 code, 0 for none
};
