// PdfWriter.cpp - the PDF file format, as much of it as a printed page needs.
#include "drivers/common/PdfWriter.h"

#include "platform/gdi/FontFaces.h"
#include "platform/gdi/LineSteps.h"
#include "platform/gdi/TrueTypeFont.h"
#include "platform/kernel/Cp1252.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// Appends a number as PDF writes it: no exponent, at most four decimals,
// no trailing zeros.
void put_number(std::string& out, double value) {
    // Infinity and NaN have no form in PDF and would break the operator they stand in, so 0 is
    // written.
    if (!std::isfinite(value)) {
        value = 0;
    }
    // For example 1/3 becomes 0.3333, and a value below half of the fourth decimal becomes 0.
    double rounded = std::round(value * 10000.0) / 10000.0;
    if (rounded == 0) {
        rounded = 0; // never "-0"
    }
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // Zeros are trimmed only behind a decimal point; without this test 100 would shrink to 1.
    if (text.find('.') != std::string_view::npos) {
        while (text.back() == '0') {
            text.remove_suffix(1);
        }
        if (text.back() == '.') {
            text.remove_suffix(1);
        }
    }
    out += text;
}

// Writes straight from the buffer up to the end to_chars reports, as there is no terminating null.
// The buffer holds every 64-bit value with its sign.
void put_int(std::string& out, long long value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Writes the numbers from left to right with a blank after each, so the operator name can follow
// directly.
template <typename... Numbers> void put_numbers(std::string& out, Numbers... numbers) {
    ((put_number(out, static_cast<double>(numbers)), out += ' '), ...);
}

// A string of Windows-1252 bytes as a PDF literal string.
void put_literal(std::string& out, std::string_view bytes) {
    out += '(';
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        // An unescaped parenthesis or backslash could end the string early or change the
        // characters after it.
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            // Always three octal digits, so a digit that follows in the text is not read as part
            // of the escape: a line feed gives \012. The buffer holds the backslash, three digits
            // and the null.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        } else {
            // Bytes from 0x80 up go out raw; the fonts declare WinAnsiEncoding, under which they
            // are read as Windows-1252.
            out += c;
        }
    }
    out += ')';
}

// A text for the document's information as UTF-16 with its byte-order mark
// (Windows-1252 has nothing beyond the first plane).
void put_text_string(std::string& out, std::string_view cp1252) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    out += "<FEFF";
    for (char c : cp1252) {
        const char32_t unit = cp1252_char(static_cast<unsigned char>(c));
        // Four hexadecimal digits per character, highest first: "A" gives 0041, and the euro sign,
        // byte 0x80, gives 20AC.
        for (int shift = 12; shift >= 0; shift -= 4) {
            out += HEX[(unit >> shift) & 0xF];
        }
    }
    out += '>';
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool serif_family(std::string_view family) {
    return contains(family, "Serif") || contains(family, "Times") || contains(family, "Roman");
}

// The standard face a family, weight and slant is printed in when its own
// font file cannot be carried: "Helvetica", "Times-Bold", "Courier-Oblique" ...
std::string standard_face(std::string_view family, int weight, bool italic) {
    // The same limit decides in PageContent whether two weights share a font.
    const bool bold = weight >= FW_DEMIBOLD;
    if (serif_family(family)) {
        if (bold) {
            return italic ? "Times-BoldItalic" : "Times-Bold";
        }
        return italic ? "Times-Italic" : "Times-Roman";
    }
    std::string face = contains(family, "Mono") || contains(family, "Courier") ? "Courier" : "Helvetica";
    // Times names its slant "Italic" and its plain face "Roman"; the other two use "Oblique" and
    // no suffix at all when plain.
    if (bold || italic) {
        face += '-';
        face += bold ? "Bold" : "";
        face += italic ? "Oblique" : "";
    }
    return face;
}

// A face the document's text uses: its family and style, its font file, and
// the characters drawn in it.
struct FontUse {
    int index = 0; // the resource name is "F<index>"
    std::string family;
    const TrueTypeFont* file = nullptr; // null: the standard face of its kind
    int weight = FW_NORMAL;
    bool italic = false;
    // Indexed by the Windows-1252 byte. Drawing text fills it over all pages, and write_font then
    // takes the character range and the subset from it.
    std::array<bool, 256> used{};
};

// The content stream of one page, in device pixels with y down.
class PageContent {
public:
    // The fonts and images are borrowed from write_pdf and shared by all pages, so they must
    // outlive this object.
    PageContent(const PaperSetup& setup, std::map<std::string, FontUse>& fonts,
                std::vector<std::unique_ptr<PixelImage>>& images)
        : m_fonts(fonts), m_images(images) {
        const double scale = 72.0 / setup.dpi;
        const double margin = setup.margin_pixels() * scale;
        // Moves the origin to the top left of the printable area and turns y downward. Landscape
        // Letter at 300 dpi has scale 0.24 and margin 36, so pixel (0, 0) lands at (36, 576)
        // points and pixel (3000, 2250) at (756, 36).
        put_numbers(m_out, scale, 0, 0, -scale, margin, setup.height_points() - margin);
        // Lines end square, half their width beyond their end points, as
        // the pixels a pen puts down do.
        m_out += "cm 2 J\n";
    }

    // Records must come in the order they were recorded, since later ones paint over earlier ones
    // and the remembered colours follow the stream.
    void draw(const GdiRecord& record) {
        switch (record.kind) {
        case GdiOp::TextOut:
            text(record);
            break;
        case GdiOp::LineTo:
            line(record);
            break;
        case GdiOp::Rectangle:
            rectangle(record);
            break;
        case GdiOp::BitBlt:
            bitmap(record);
            break;
        }
    }

    // Moves the stream out, so call it once, after the last draw.
    std::string take() { return std::move(m_out); }

private:
    // Writes the colour only when it changes. The flag is needed because m_fill starts at 0, which
    // is also black, and the first colour must be written. Bitmaps do not upset this, as they
    // change only the matrix between their q and Q.
    void fill_color(COLORREF color) {
        if (m_have_fill && color == m_fill) {
            return;
        }
        put_color(color);
        m_out += "rg\n";
        m_fill = color;
        m_have_fill = true;
    }

    // PDF keeps stroking and filling colours apart, so lines have a memory of their own beside the
    // one for areas and text.
    void stroke_color(COLORREF color) {
        if (m_have_stroke && color == m_stroke) {
            return;
        }
        put_color(color);
        m_out += "RG\n";
        m_stroke = color;
        m_have_stroke = true;
    }

    void put_color(COLORREF color) {
        // PDF takes each part from 0 to 1, so 255 becomes 1.
        put_numbers(m_out, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
    }

    // With y running down, left and top are the upper corner and the height extends downward.
    // Empty areas are skipped, which callers rely on, for instance when a pen leaves no inside.
    void fill_rect(int left, int top, int width, int height, COLORREF color) {
        if (width <= 0 || height <= 0) {
            return;
        }
        fill_color(color);
        put_numbers(m_out, left, top, width, height);
        m_out += "re f\n";
    }

    // Paints in layers: background, glyphs, then the lines under or through them. The record's
    // point is the top left of the text cell, and the baseline lies one ascent below it.
    void text(const GdiRecord& r) {
        // Pages are printed in the measures they were laid out in.
        const PrintedFont* printed = resolve_printed_font(r.font);
        const ResolvedFontInfo info = printed != nullptr ? printed->info : resolve_font(r.font);
        const int x = r.x + r.viewport.x;
        const int y = r.y + r.viewport.y;
        const int ascent = info.metrics.tmAscent;
        const bool decorated = r.font.lfUnderline != 0 || r.font.lfStrikeOut != 0;
        int width = 0;
        // The width is measured only when a background or a decoration needs it; the glyphs
        // themselves do not.
        if (r.bk_mode == OPAQUE || decorated) {
            width =
                printed != nullptr ? printed_text_width(*printed, r.text) : font_text_width(r.font, r.text);
        }
        if (r.bk_mode == OPAQUE) {
            fill_rect(x, y, width, info.metrics.tmHeight, r.bk_color);
        }
        if (r.text.empty()) {
            return;
        }
        // A weight of 0 means no preference and is taken as normal.
        const int weight = r.font.lfWeight <= 0 ? FW_NORMAL : r.font.lfWeight;
        const bool bold = weight >= FW_DEMIBOLD;
        // Only bold or not enters the key, so weights 700 and 800 of a family share one font, with
        // the weight of the first text that used it. Plain text of a family F has the key "F//".
        const std::string key =
            info.family + (bold ? "/bold" : "/") + (r.font.lfItalic != 0 ? "/italic" : "/");
        auto [font, added] = m_fonts.try_emplace(key);
        if (added) {
            // The new entry is already counted, so indexes run from 1 in order of first use,
            // whatever place the key has in the map.
            font->second.index = static_cast<int>(m_fonts.size());
            font->second.family = info.family;
            font->second.file = printed != nullptr ? printed->file : nullptr;
            font->second.weight = weight;
            font->second.italic = r.font.lfItalic != 0;
        }
        for (char c : r.text) {
            // Needed for each text, not only the first: a character missing here may have no glyph
            // in the carried subset.
            font->second.used[static_cast<unsigned char>(c)] = true;
        }
        fill_color(r.text_color);
        const int size = std::max(1, info.pixel_size);
        m_out += "BT /F";
        put_int(m_out, font->second.index);
        m_out += " 1 Tf ";
        // Horizontal scaling outlasts the text object, so it is written only when it changes.
        if (info.stretch != m_stretch) {
            put_int(m_out, info.stretch);
            m_out += " Tz ";
            m_stretch = info.stretch;
        }
        // The text space is turned upright again inside the page's y-down space.
        put_numbers(m_out, size, 0, 0, -size, x, y + ascent);
        m_out += "Tm ";
        put_literal(m_out, r.text);
        m_out += " Tj ET\n";
        if (decorated) {
            const int thickness = std::max(1, static_cast<int>(std::lround(size / 16.0)));
            if (r.font.lfUnderline != 0) {
                fill_rect(x, y + ascent + std::max(1, size / 10), width, thickness, r.text_color);
            }
            if (r.font.lfStrikeOut != 0) {
                fill_rect(x, y + ascent - ascent * 3 / 10, width, thickness, r.text_color);
            }
        }
    }

    // A line covers the pixels a pen of its width puts down along the path
    // from its start up to, not including, its end point: a stroke from the
    // first pixel's centre to the last one's with square ends.
    void line(const GdiRecord& r) {
        if (r.pen_null) {
            return;
        }
        // A pen of width 0 still draws one pixel wide.
        const int pen = std::max(1, r.pen_width);
        const int from_x = r.x + r.viewport.x;
        const int from_y = r.y + r.viewport.y;
        const int to_x = r.x2 + r.viewport.x;
        const int to_y = r.y2 + r.viewport.y;
        // The end point is not drawn, so a line that ends where it starts leaves nothing.
        if (from_x == to_x && from_y == to_y) {
            return;
        }
        // The last pixel the line puts down before its end point.
        int last_x = from_x;
        int last_y = from_y;
        // Each step overwrites the last, which leaves the final pixel; if there is no step, the
        // start pixel stands.
        step_line(POINT{from_x, from_y}, POINT{to_x, to_y}, [&](int x, int y) {
            last_x = x;
            last_y = y;
        });
        const int offset = pen / 2;
        // A line of a single pixel becomes a filled square, because PDF paints nothing for a
        // stroke without length when its ends are square.
        if (last_x == from_x && last_y == from_y) {
            fill_rect(from_x - offset, from_y - offset, pen, pen, r.pen_color);
            return;
        }
        stroke_color(r.pen_color);
        if (pen != m_line_width) {
            put_int(m_out, pen);
            m_out += " w\n";
            m_line_width = pen;
        }
        // An odd pen is centred on the middle of a pixel, an even one on its edge: width 1 gives
        // 0.5 and width 2 gives 0. A line from x 10 to 20 with width 1 ends at pixel 19, is
        // stroked from 10.5 to 19.5, and its square ends make it cover 10 to 20.
        const double centre = pen / 2.0 - offset;
        put_numbers(m_out, from_x + centre, from_y + centre);
        m_out += "m ";
        put_numbers(m_out, last_x + centre, last_y + centre);
        m_out += "l S\n";
    }

    // Rectangles as the screen paints them: the inside in the brush, then a
    // band of the pen's width along each side.
    void rectangle(const GdiRecord& r) {
        const int left = r.x + r.viewport.x;
        const int top = r.y + r.viewport.y;
        const int width = r.x2 - r.x;
        const int height = r.y2 - r.y;
        if (width <= 0 || height <= 0) {
            return;
        }
        // Without a pen the band has no width, and the brush fills the whole rectangle.
        const int pen = r.pen_null ? 0 : std::max(1, r.pen_width);
        if (!r.brush_null) {
            // Leaves out the bands: 100 x 50 with a pen of 3 has an inside of 94 x 44.
            fill_rect(left + pen, top + pen, width - 2 * pen, height - 2 * pen, r.brush_color);
        }
        if (pen > 0) {
            // Keeps a pen wider than the rectangle from painting outside it.
            const int band_x = std::min(pen, width);
            const int band_y = std::min(pen, height);
            fill_rect(left, top, width, band_y, r.pen_color);
            fill_rect(left, top + height - band_y, width, band_y, r.pen_color);
            fill_rect(left, top, band_x, height, r.pen_color);
            fill_rect(left + width - band_x, top, band_x, height, r.pen_color);
        }
    }

    // Copies at one source pixel per device pixel. What reaches past the source is left out, not
    // stretched: 100 columns asked from column 10 of an image 80 wide give 70.
    void bitmap(const GdiRecord& r) {
        if (r.bitmap == nullptr || r.width() <= 0 || r.height() <= 0) {
            return;
        }
        // The part of the source the copy takes, as an image of its own.
        const PixelImage& source = *r.bitmap;
        const int left = std::clamp(r.source_x, 0, source.width);
        const int top = std::clamp(r.source_y, 0, source.height);
        const int width = std::min(r.width(), source.width - left);
        const int height = std::min(r.height(), source.height - top);
        if (width <= 0 || height <= 0) {
            return;
        }
        auto part = std::make_unique<PixelImage>(width, height);
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                part->pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                             static_cast<std::size_t>(column)] = source.at(left + column, top + row);
            }
        }
        // The images are written only after all pages are drawn, so the list keeps its own copy of
        // the pixels.
        m_images.push_back(std::move(part));
        m_out += "q ";
        // PDF draws an image into the unit square with its first row at the top, where y is 1.
        // Starting at the lower edge with a negative height puts that row at the top in y-down
        // space.
        put_numbers(m_out, width, 0, 0, -height, r.x + r.viewport.x, r.y + r.viewport.y + height);
        m_out += "cm /Im";
        // The count after the insertion is the image's number, from 1; write_pdf names the
        // resources by the same rule.
        put_int(m_out, static_cast<long long>(m_images.size()));
        m_out += " Do Q\n";
    }

    std::string m_out;
    std::map<std::string, FontUse>& m_fonts;
    std::vector<std::unique_ptr<PixelImage>>& m_images;
    COLORREF m_fill = 0;
    bool m_have_fill = false;
    COLORREF m_stroke = 0;
    bool m_have_stroke = false;
    // A stream starts with line width 1 in PDF, so a pen of 1 needs no operator until another
    // width was used.
    int m_line_width = 1;
    // The scaling PDF starts with, in percent.
    int m_stretch = 100;
};

// The objects of the file, numbered from 1, and where each starts.
class PdfFile {
public:
    // The comment with four bytes above 127 tells tools that handle the file that it is binary.
    PdfFile() { m_out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }

    // Gives out a number before the object is written, so that others can refer to it. Every
    // number must be passed to begin before finish, or its table entry keeps offset 0.
    int reserve() {
        m_offsets.push_back(0);
        return static_cast<int>(m_offsets.size());
    }

    // Starts object number (reserved before); the caller writes its body.
    std::string& begin(int number) {
        // Taken before the object's heading, which is where the cross-reference table must point.
        // The caller writes into the file itself, so an object has to be ended before the next one
        // begins.
        m_offsets[static_cast<std::size_t>(number - 1)] = m_out.size();
        put_int(m_out, number);
        m_out += " 0 obj\n";
        return m_out;
    }

    void end() { m_out += "\nendobj\n"; }

    // The extra entries must start with a blank, as they follow the length directly. The line
    // break before "endstream" is not part of the length.
    void stream(int number, std::string_view dictionary_extra, std::string_view data) {
        std::string& out = begin(number);
        out += "<< /Length ";
        put_int(out, static_cast<long long>(data.size()));
        out += dictionary_extra;
        out += " >>\nstream\n";
        out += data;
        out += "\nendstream";
        end();
    }

    // Writes the table that finds the objects by number, which is why they may stand in the file
    // in any order. The buffer is moved out, so nothing can be added afterwards.
    std::string finish(int catalog, int info) {
        const std::size_t xref = m_out.size();
        m_out += "xref\n0 ";
        // One more than the objects, for the free entry number 0 that heads the table.
        put_int(m_out, static_cast<long long>(m_offsets.size()) + 1);
        m_out += "\n0000000000 65535 f \n";
        for (std::size_t offset : m_offsets) {
            char entry[24];
            // Each entry must be exactly 20 bytes, which the blank before the line break makes up,
            // since readers compute an entry's place from its number.
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
            m_out += entry;
        }
        m_out += "trailer\n<< /Size ";
        put_int(m_out, static_cast<long long>(m_offsets.size()) + 1);
        m_out += " /Root ";
        put_int(m_out, catalog);
        m_out += " 0 R /Info ";
        put_int(m_out, info);
        m_out += " 0 R >>\nstartxref\n";
        put_int(m_out, static_cast<long long>(xref));
        m_out += "\n%%EOF\n";
        return std::move(m_out);
    }

private:
    std::string m_out;
    std::vector<std::size_t> m_offsets;
};

// The tag that marks a font file as a subset: six capitals, made from the
// face and the characters it holds, so that two subsets differ in their names.
std::string subset_tag(const FontUse& use) {
    std::uint32_t hash = 2166136261u;
    auto mix = [&](unsigned char byte) { hash = (hash ^ byte) * 16777619u; };
    for (char c : use.family) {
        mix(static_cast<unsigned char>(c));
    }
    // Takes in all 256 flags, used or not, so each character keeps its own place in the hash.
    for (unsigned code = 0; code < 256; ++code) {
        mix(use.used[code] ? 1 : 0);
    }
    mix(static_cast<unsigned char>(use.weight));
    mix(use.italic ? 1 : 0);
    std::string tag;
    // Takes letters from the lowest base-26 digit up: a hash of 27 would give "BBAAAA".
    for (int i = 0; i < 6; ++i) {
        tag += static_cast<char>('A' + hash % 26);
        hash /= 26;
    }
    return tag + "+";
}

// The font's objects: the face's own glyphs carried along when its file is
// a TrueType one, else the standard face of the same kind, which every
// reader has. Answers the font dictionary's object.
int write_font(PdfFile& file, const FontUse& use) {
    const TrueTypeFont* font = use.file;
    const int dictionary = file.reserve();
    // A standard face needs only its dictionary; descriptor and program are reserved further down
    // so that no unused number is left behind.
    if (font == nullptr) {
        std::string& out = file.begin(dictionary);
        out += "<< /Type /Font /Subtype /Type1 /BaseFont /";
        out += standard_face(use.family, use.weight, use.italic);
        out += " /Encoding /WinAnsiEncoding >>";
        file.end();
        return dictionary;
    }
    const int descriptor = file.reserve();
    const int program = file.reserve();
    // Starts the wrong way round, so that the first used character sets both ends.
    int first = 255;
    int last = 0;
    for (int code = 0; code < 256; ++code) {
        if (use.used[static_cast<std::size_t>(code)]) {
            first = std::min(first, code);
            last = std::max(last, code);
        }
    }
    // With no character used the range would stay inverted; the blank stands in.
    if (first > last) {
        first = last = 32;
    }
    // The font dictionary and the descriptor must carry the same name, so it is made once.
    const std::string name = subset_tag(use) + font->postscript_name();
    {
        std::string& out = file.begin(dictionary);
        out += "<< /Type /Font /Subtype /TrueType /BaseFont /";
        out += name;
        out += " /FirstChar ";
        put_int(out, first);
        out += " /LastChar ";
        put_int(out, last);
        out += " /Widths [";
        // A reader finds a width by its distance from FirstChar, so unused codes in between need
        // one too: the characters A and C give three widths, 65 to 67.
        for (int code = first; code <= last; ++code) {
            put_int(out, font->width(static_cast<unsigned char>(code)));
            out += ' ';
        }
        out += "] /Encoding /WinAnsiEncoding /FontDescriptor ";
        put_int(out, descriptor);
        out += " 0 R >>";
        file.end();
    }
    {
        // The flags add up: an italic serif face has 32 + 2 + 64 = 98.
        int flags = 32; // the standard Latin character set
        flags |= font->fixed_pitch() ? 1 : 0;
        flags |= serif_family(use.family) ? 2 : 0;
        flags |= use.italic ? 64 : 0;
        const std::array<int, 4> box = font->bounding_box();
        std::string& out = file.begin(descriptor);
        out += "<< /Type /FontDescriptor /FontName /";
        out += name;
        out += " /Flags ";
        put_int(out, flags);
        out += " /FontBBox [";
        put_numbers(out, box[0], box[1], box[2], box[3]);
        out += "] /ItalicAngle ";
        // A nominal slant, not one read from the font.
        put_int(out, use.italic ? -12 : 0);
        out += " /Ascent ";
        put_int(out, font->ascent());
        out += " /Descent ";
        put_int(out, font->descent());
        out += " /CapHeight ";
        put_int(out, font->cap_height());
        out += " /StemV ";
        // A rough stem width chosen by weight alone.
        put_int(out, use.weight >= FW_DEMIBOLD ? 140 : 80);
        out += " /FontFile2 ";
        put_int(out, program);
        out += " 0 R >>";
        file.end();
    }
    // Holds the used characters only, which is why all pages must have been drawn before.
    const std::string data = font->subset(use.used);
    // The length of the font program before compression; as the stream is not compressed, it
    // equals /Length.
    std::string extra = " /Length1 ";
    put_int(extra, static_cast<long long>(data.size()));
    file.stream(program, extra, data);
    return dictionary;
}

} // namespace

// Draws all pages first, because only that fills the lists of fonts and images; then writes those,
// and the resources, page tree, information and catalog last. Without pages the document has an
// empty page tree.
std::string write_pdf(const std::vector<const RecordingDC*>& pages, const PaperSetup& setup,
                      std::string_view title) {
    PdfFile file;
    // Reserved ahead because each page names the tree and the resources, which can be written only
    // after the last page.
    const int catalog = file.reserve();
    const int tree = file.reserve();
    const int info = file.reserve();
    const int resources = file.reserve();

    std::map<std::string, FontUse> fonts;
    std::vector<int> page_objects;
    std::vector<std::unique_ptr<PixelImage>> images;
    std::vector<int> image_objects;
    for (const RecordingDC* recorded : pages) {
        // A new one per page, since each PDF page starts with fresh colours, line width and
        // scaling; fonts and images carry over.
        PageContent content(setup, fonts, images);
        for (const GdiRecord& record : recorded->records()) {
            content.draw(record);
        }
        const int page = file.reserve();
        const int stream = file.reserve();
        page_objects.push_back(page);
        std::string& out = file.begin(page);
        out += "<< /Type /Page /Parent ";
        put_int(out, tree);
        out += " 0 R /MediaBox [0 0 ";
        put_numbers(out, setup.width_points(), setup.height_points());
        out += "] /Resources ";
        put_int(out, resources);
        out += " 0 R /Contents ";
        put_int(out, stream);
        out += " 0 R >>";
        file.end();
        file.stream(stream, "", content.take());
    }

    for (const auto& image : images) {
        const int object = file.reserve();
        image_objects.push_back(object);
        std::string samples;
        samples.reserve(image->pixels.size() * 3);
        for (std::uint32_t argb : image->pixels) {
            // Red, green and blue in the order PDF expects; the top byte, alpha, is dropped. Three
            // whole bytes a pixel mean that rows need no padding.
            samples += static_cast<char>((argb >> 16) & 0xFF);
            samples += static_cast<char>((argb >> 8) & 0xFF);
            samples += static_cast<char>(argb & 0xFF);
        }
        std::string extra = " /Type /XObject /Subtype /Image /Width ";
        put_int(extra, image->width);
        extra += " /Height ";
        put_int(extra, image->height);
        extra += " /ColorSpace /DeviceRGB /BitsPerComponent 8";
        file.stream(object, extra, samples);
    }

    // Sorted by index, while fonts is sorted by key, so the resource list runs F1, F2 and so on.
    std::map<int, int> font_objects; // resource index -> object
    for (const auto& [key, use] : fonts) {
        font_objects[use.index] = write_font(file, use);
    }

    {
        std::string& out = file.begin(resources);
        out += "<< /ProcSet [/PDF /Text /ImageC] /Font <<";
        for (const auto& [index, object] : font_objects) {
            out += " /F";
            put_int(out, index);
            out += ' ';
            put_int(out, object);
            out += " 0 R";
        }
        out += " >>";
        // The entry is left out when no page has an image.
        if (!image_objects.empty()) {
            out += " /XObject <<";
            for (std::size_t i = 0; i < image_objects.size(); ++i) {
                out += " /Im";
                // Position 0 in the list is Im1, the name the page streams use.
                put_int(out, static_cast<long long>(i) + 1);
                out += ' ';
                put_int(out, image_objects[i]);
                out += " 0 R";
            }
            out += " >>";
        }
        out += " >>";
        file.end();
    }
    {
        std::string& out = file.begin(tree);
        out += "<< /Type /Pages /Count ";
        put_int(out, static_cast<long long>(page_objects.size()));
        out += " /Kids [";
        // The order of this list is the order of the pages, whatever their object numbers.
        for (int page : page_objects) {
            put_int(out, page);
            out += " 0 R ";
        }
        out += "] >>";
        file.end();
    }
    {
        std::string& out = file.begin(info);
        out += "<< /Title ";
        // Written as UTF-16 because the information strings have no font encoding to say how their
        // bytes are read.
        put_text_string(out, title);
        out += " /Creator (Qorvane) /Producer (Qorvane) >>";
        file.end();
    }
    {
        std::string& out = file.begin(catalog);
        out += "<< /Type /Catalog /Pages ";
        put_int(out, tree);
        out += " 0 R >>";
        file.end();
    }
    return file.finish(catalog, info);
}
