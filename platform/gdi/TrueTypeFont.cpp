// TrueTypeFont.cpp - reading the few tables of a TrueType file that a PDF
// needs, and writing the file again with only the glyphs in use.
#include "platform/gdi/TrueTypeFont.h"

#include "platform/kernel/Cp1252.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace {

// A read past the end of the data gives 0, and u16, s16 and u32 inherit this because they are
// built on u8. The table readers below can therefore follow offsets found in a damaged table: a
// bad offset yields zeros instead of a read outside the string.
std::uint32_t u8(std::string_view data, std::size_t at) {
    return at < data.size() ? static_cast<unsigned char>(data[at]) : 0;
}
std::uint16_t u16(std::string_view data, std::size_t at) {
    // Font files store the high byte first. Putting the bytes together with shifts makes the
    // result independent of the machine's own byte order: the bytes 0x01 0x02 give 258.
    return static_cast<std::uint16_t>((u8(data, at) << 8) | u8(data, at + 1));
}
std::int16_t s16(std::string_view data, std::size_t at) {
    return static_cast<std::int16_t>(u16(data, at));
}
std::uint32_t u32(std::string_view data, std::size_t at) {
    return (static_cast<std::uint32_t>(u16(data, at)) << 16) | u16(data, at + 2);
}

void put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}
void put32(std::string& out, std::uint32_t value) {
    put16(out, value >> 16);
    put16(out, value & 0xFFFF);
}
void set32(std::string& data, std::size_t at, std::uint32_t value) {
    // Overwrites bytes that must already exist, so at + 4 may not exceed data.size(). The shift
    // runs 24, 16, 8, 0, which puts the high byte first as put32 does.
    for (int i = 0; i < 4; ++i) {
        data[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
    }
}

std::uint32_t checksum(std::string_view data) {
    // The sum wraps modulo 2^32, which is the arithmetic the file format prescribes for table
    // check sums.
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < data.size(); at += 4) {
        sum += u32(data, at); // bytes past the end read as the zero padding
    }
    return sum;
}

// The glyph of a character in a segment-mapped (format 4) character map.
std::uint16_t glyph_in_format4(std::string_view map, std::uint16_t character) {
    // The map holds twice the number of segments. Four parallel arrays of 16-bit values follow the
    // 14-byte header: segment ends, starts, deltas and range offsets, with one reserved value
    // between the ends and the starts, hence the extra 2.
    const unsigned segments = u16(map, 6) / 2;
    const std::size_t ends = 14;
    const std::size_t starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments;
    const std::size_t range_offsets = deltas + 2 * segments;
    for (unsigned i = 0; i < segments; ++i) {
        // The ends are in ascending order, so the first segment whose end is not below the
        // character is the only one that can hold it. If that segment starts after the character,
        // the character lies in a gap and has no glyph.
        if (u16(map, ends + 2 * i) < character) {
            continue;
        }
        const std::uint16_t start = u16(map, starts + 2 * i);
        if (start > character) {
            return 0;
        }
        const std::uint16_t delta = u16(map, deltas + 2 * i);
        const std::size_t range_at = range_offsets + 2 * i;
        const std::uint16_t range = u16(map, range_at);
        if (range == 0) {
            // The addition is meant to wrap at 65536, which is how a delta can lower the number:
            // character 65 with delta 65500 makes 65565, cut to glyph 29.
            return static_cast<std::uint16_t>(character + delta);
        }
        // A range offset counts bytes from its own place in the table, not from the start of the
        // map, so range_at is part of the address. A 0 found there means no glyph and must not
        // have the delta added to it.
        const std::uint16_t glyph = u16(map, range_at + range + 2 * (character - start));
        return glyph == 0 ? 0 : static_cast<std::uint16_t>(glyph + delta);
    }
    return 0;
}

// The Unicode format-4 subtable of a character map, or nothing.
std::string_view unicode_map(std::string_view cmap) {
    const unsigned count = u16(cmap, 2);
    std::string_view found;
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t record = 4 + 8 * static_cast<std::size_t>(i);
        const unsigned platform = u16(cmap, record);
        const unsigned encoding = u16(cmap, record + 2);
        const std::uint32_t offset = u32(cmap, record + 4);
        // Subtables of other formats, and those whose offset leaves no room for the format and
        // length fields, are passed over, since glyph_in_format4 reads just the one layout.
        if (offset + 4 > cmap.size() || u16(cmap, offset) != 4) {
            continue;
        }
        // The declared length is cut to what the table really holds, because a damaged length
        // could reach past its end. The result is a view into cmap and lives no longer than that
        // string.
        const std::string_view map =
            cmap.substr(offset, std::min<std::size_t>(u16(cmap, offset + 2), cmap.size() - offset));
        // Platform 3 with encoding 1 is the Windows Unicode map and wins at once. The first
        // format-4 map of platform 0 is kept as a fallback while the search goes on.
        if (platform == 3 && encoding == 1) {
            return map;
        }
        if (platform == 0 && found.empty()) {
            found = map;
        }
    }
    return found;
}

// The PostScript name of the face (name 6), in plain ASCII.
std::string postscript_name_of(std::string_view name) {
    const unsigned count = u16(name, 2);
    const std::size_t strings = u16(name, 4);
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t record = 6 + 12 * static_cast<std::size_t>(i);
        if (u16(name, record + 6) != 6) {
            continue;
        }
        const unsigned platform = u16(name, record);
        const std::size_t length = u16(name, record + 8);
        const std::size_t at = strings + u16(name, record + 10);
        if (at + length > name.size()) {
            continue;
        }
        // Platforms 0 and 3 store names in two-byte units with the high byte first. The loop then
        // starts at byte 1 and steps by 2 to take the low bytes; other platforms are read byte by
        // byte.
        const bool wide = platform == 0 || platform == 3;
        std::string text;
        for (std::size_t k = wide ? 1 : 0; k < length; k += wide ? 2 : 1) {
            const char c = name[at + k];
            // Blanks, control characters, bytes outside ASCII and the delimiters of PostScript and
            // PDF names are dropped, so that the name can stand in such a file unescaped: "My
            // Font(1)" becomes "MyFont1".
            if (c > ' ' && c < 0x7F && c != '(' && c != ')' && c != '/' && c != '[' && c != ']' && c != '<' &&
                c != '>' && c != '{' && c != '}' && c != '%') {
                text += c;
            }
        }
        if (!text.empty()) {
            return text;
        }
    }
    return {};
}

// Where a composite glyph names the glyphs it is built of: the offsets of
// their numbers in its data (none for a simple glyph).
std::vector<std::size_t> component_numbers(std::string_view glyph) {
    constexpr unsigned WORDS = 0x0001;
    constexpr unsigned SCALE = 0x0008;
    constexpr unsigned MORE = 0x0020;
    constexpr unsigned XY_SCALE = 0x0040;
    constexpr unsigned TWO_BY_TWO = 0x0080;
    std::vector<std::size_t> numbers;
    // A glyph starts with a 10-byte header whose first value is the number of contours; a negative
    // number marks a composite glyph.
    if (glyph.size() < 10 || s16(glyph, 0) >= 0) {
        return numbers;
    }
    std::size_t at = 10;
    unsigned flags = MORE;
    while ((flags & MORE) != 0 && at + 4 <= glyph.size()) {
        flags = u16(glyph, at);
        // The loop condition has made sure that the flags and the glyph number lie inside the
        // data. subset relies on this when it writes through the returned offsets.
        numbers.push_back(at + 2);
        // A component record has no length field, so its size follows from the flags: 4 bytes of
        // flags and glyph number, 2 or 4 of placement, then 0, 2, 4 or 8 of scaling. A wrong step
        // would misread the records after it.
        at += 4 + ((flags & WORDS) != 0 ? 4 : 2);
        if ((flags & SCALE) != 0) {
            at += 2;
        } else if ((flags & XY_SCALE) != 0) {
            at += 4;
        } else if ((flags & TWO_BY_TWO) != 0) {
            at += 8;
        }
    }
    return numbers;
}

// The search fields a font file puts before a sorted list of count entries
// of size bytes: the largest power of two not above count, times size; its
// logarithm; and what is left of the list.
void put_search_fields(std::string& out, std::uint32_t count, std::uint32_t size) {
    // count must be at least 1. For 11 tables of 16 bytes the power stops at 8, so the fields are
    // 128, 3 and 176 - 128 = 48.
    std::uint32_t power = 1;
    std::uint32_t selector = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    put16(out, power * size);
    put16(out, selector);
    put16(out, count * size - power * size);
}

// A character map of one segment-mapped subtable for Windows' Unicode:
// each character of map (ascending) to its glyph.
std::string character_map(const std::map<std::uint16_t, std::uint16_t>& map) {
    // Each character gets a segment of its own, even where neighbours could share one. This keeps
    // every range offset 0 and the glyph a plain matter of adding the delta.
    const auto segments = static_cast<std::uint32_t>(map.size() + 1); // and the closing 0xFFFF
    std::string table;
    put16(table, 0); // version
    put16(table, 1); // one subtable
    put16(table, 3); // Windows
    put16(table, 1); // Unicode
    // The subtable starts after the 4-byte table header and the single 8-byte record, at byte 12.
    put32(table, 12);
    put16(table, 4);
    // The length of the subtable: 14 bytes of header, 2 reserved and four arrays of 2 bytes per
    // segment. One character makes two segments and 32 bytes.
    put16(table, 16 + 8 * segments);
    put16(table, 0);
    put16(table, segments * 2);
    put_search_fields(table, segments, 2);
    for (const auto& [character, glyph] : map) {
        put16(table, character);
    }
    put16(table, 0xFFFF);
    put16(table, 0); // reserved
    for (const auto& [character, glyph] : map) {
        put16(table, character);
    }
    put16(table, 0xFFFF);
    for (const auto& [character, glyph] : map) {
        // The difference is stored modulo 65536: character 65 shown by glyph 3 gives -62, written
        // as 65474, and the reader's wrapping addition leads back to 3.
        put16(table, static_cast<std::uint16_t>(glyph - character));
    }
    // The closing segment's delta: 0xFFFF + 1 wraps to 0, the missing-character glyph.
    put16(table, 1);
    for (std::uint32_t i = 0; i < segments; ++i) {
        put16(table, 0);
    }
    return table;
}

} // namespace

std::optional<TrueTypeFont> TrueTypeFont::read(const TableSource& tables) {
    TrueTypeFont font;
    font.m_head = tables("head");
    font.m_hhea = tables("hhea");
    font.m_maxp = tables("maxp");
    font.m_hmtx = tables("hmtx");
    font.m_glyf = tables("glyf");
    const std::string loca = tables("loca");
    // The sizes cover the fixed fields read below by offset. They also let subset write into its
    // copies of head, hhea and maxp without checking again.
    if (font.m_head.size() < 54 || font.m_hhea.size() < 36 || font.m_maxp.size() < 6 || font.m_glyf.empty() ||
        loca.empty() || font.m_hmtx.empty()) {
        return std::nullopt;
    }
    font.m_units_per_em = u16(font.m_head, 18);
    // Besides refusing senseless faces, this keeps scaled() from dividing by zero.
    if (font.m_units_per_em < 16) {
        return std::nullopt;
    }
    const unsigned glyphs = u16(font.m_maxp, 4);
    const bool long_offsets = s16(font.m_head, 50) != 0;
    // There is one offset more than there are glyphs, because a glyph's data ends where the next
    // one begins.
    if (loca.size() < (glyphs + 1u) * (long_offsets ? 4u : 2u)) {
        return std::nullopt;
    }
    font.m_loca.resize(glyphs + 1u);
    for (unsigned g = 0; g <= glyphs; ++g) {
        // Short offsets are stored halved and are doubled here. Clamping to the size of the glyph
        // data guarantees that subset can cut any glyph out of it without leaving the string.
        std::uint32_t offset = long_offsets ? u32(loca, 4 * g) : 2u * u16(loca, 2 * g);
        font.m_loca[g] = std::min<std::uint32_t>(offset, static_cast<std::uint32_t>(font.m_glyf.size()));
    }
    for (int i = 0; i < 4; ++i) {
        font.m_box[i] = s16(font.m_head, 36 + 2 * static_cast<std::size_t>(i));
    }
    font.m_ascent = s16(font.m_hhea, 4);
    font.m_descent = s16(font.m_hhea, 6);
    font.m_line_gap = s16(font.m_hhea, 8);
    font.m_max_advance = u16(font.m_hhea, 10);
    font.m_italic = (u16(font.m_head, 44) & 0x2) != 0;
    font.m_os2 = tables("OS/2");
    // The ascent stands in for the cap height unless the OS/2 table is of version 2 or later and
    // long enough to hold the field at byte 88.
    font.m_cap_height = font.m_ascent;
    if (font.m_os2.size() >= 4) {
        font.m_average_width = s16(font.m_os2, 2);
    }
    if (font.m_os2.size() >= 90 && u16(font.m_os2, 0) >= 2) {
        font.m_cap_height = s16(font.m_os2, 88);
    }
    const std::string post = tables("post");
    font.m_fixed_pitch = post.size() >= 16 && u32(post, 12) != 0;
    font.m_cvt = tables("cvt ");
    font.m_fpgm = tables("fpgm");
    font.m_prep = tables("prep");
    font.m_postscript_name = postscript_name_of(tables("name"));
    if (font.m_postscript_name.empty()) {
        font.m_postscript_name = "Font";
    }

    // map is a view into this string, so cmap has to stay alive until the loop over the character
    // codes is done.
    const std::string cmap = tables("cmap");
    const std::string_view map = unicode_map(cmap);
    // The number of full entries in hmtx. Glyphs beyond them share the advance of the last full
    // entry, which is why the entry is limited to metrics - 1 below; the minimum of 1 keeps that
    // subtraction from wrapping.
    const unsigned metrics = std::max(1u, static_cast<unsigned>(u16(font.m_hhea, 34)));
    for (unsigned code = 0; code < 256; ++code) {
        const std::uint16_t character =
            static_cast<std::uint16_t>(cp1252_char(static_cast<unsigned char>(code)));
        std::uint16_t glyph = character == 0 || map.empty() ? 0 : glyph_in_format4(map, character);
        // A character map may name a glyph that the font does not have. Such a code counts as
        // having none, so the numbers in m_glyphs stay valid indexes for subset.
        if (glyph >= glyphs) {
            glyph = 0;
        }
        font.m_glyphs[code] = glyph;
        const unsigned entry = std::min<unsigned>(glyph, metrics - 1);
        font.m_widths[code] =
            glyph == 0 ? 0 : font.scaled(u16(font.m_hmtx, 4 * static_cast<std::size_t>(entry)));
    }
    return font;
}

std::string TrueTypeFont::subset(const std::array<bool, 256>& used) const {
    const std::size_t glyphs = m_loca.size() - 1;
    const auto data_of = [&](std::size_t glyph) {
        const std::uint32_t from = m_loca[glyph];
        // Offsets that run backwards in a damaged font make an empty glyph here; without the max
        // the length would wrap to a huge number.
        const std::uint32_t to = std::max(from, m_loca[glyph + 1]);
        return std::string_view(m_glyf).substr(from, to - from);
    };
    // The glyphs kept: the missing-character glyph, those of the characters
    // used, and those they are built of; numbered anew in their old order.
    std::vector<bool> keep(glyphs, false);
    std::vector<std::uint16_t> pending{0};
    for (unsigned code = 0; code < 256; ++code) {
        if (used[code] && m_glyphs[code] != 0) {
            pending.push_back(m_glyphs[code]);
        }
    }
    while (!pending.empty()) {
        const std::uint16_t glyph = pending.back();
        pending.pop_back();
        // Skipping glyphs already kept lets the loop end even when components are shared or refer
        // to each other in a circle.
        if (glyph >= glyphs || keep[glyph]) {
            continue;
        }
        keep[glyph] = true;
        const std::string_view data = data_of(glyph);
        for (std::size_t at : component_numbers(data)) {
            pending.push_back(u16(data, at));
        }
    }
    std::vector<std::uint16_t> renumbered(glyphs, 0);
    std::vector<std::size_t> kept;
    for (std::size_t g = 0; g < glyphs; ++g) {
        if (keep[g]) {
            // Numbers are given in ascending order of the old ones: if 0, 5 and 9 are kept, they
            // become 0, 1 and 2. Glyph 0 is in the list from the start and so keeps its number,
            // which the character map and the lookups take for "missing".
            renumbered[g] = static_cast<std::uint16_t>(kept.size());
            kept.push_back(g);
        }
    }

    const std::size_t metrics = std::max<std::size_t>(1, u16(m_hhea, 34));
    std::string glyf;
    std::string loca;
    std::string hmtx;
    for (std::size_t g : kept) {
        put32(loca, static_cast<std::uint32_t>(glyf.size()));
        std::string data(data_of(g));
        for (std::size_t at : component_numbers(data)) {
            const std::uint16_t old = u16(data, at);
            // Components within range were kept by the loop above and so have a new number; one
            // out of range is pointed at glyph 0.
            const std::uint16_t now = old < glyphs ? renumbered[old] : 0;
            data[at] = static_cast<char>(now >> 8);
            data[at + 1] = static_cast<char>(now & 0xFF);
        }
        glyf += data;
        // Glyph data is padded to a multiple of 4, so the next offset in loca is aligned: 10 bytes
        // get 2 zeros.
        glyf.append((4 - glyf.size() % 4) % 4, '\0');
        const std::size_t entry = std::min(g, metrics - 1);
        // Every kept glyph gets a full entry of advance and left side bearing, also when the old
        // table gave it only a bearing. The count of entries in hhea can then equal the number of
        // glyphs.
        put16(hmtx, u16(m_hmtx, 4 * entry));
        put16(hmtx, u16(m_hmtx, g < metrics ? 4 * g + 2 : 4 * metrics + 2 * (g - metrics)));
    }
    // The closing offset marks the end of the last glyph.
    put32(loca, static_cast<std::uint32_t>(glyf.size()));
    std::map<std::uint16_t, std::uint16_t> characters;
    for (unsigned code = 0; code < 256; ++code) {
        if (used[code] && m_glyphs[code] != 0) {
            characters[static_cast<std::uint16_t>(cp1252_char(static_cast<unsigned char>(code)))] =
                renumbered[m_glyphs[code]];
        }
    }
    const std::string cmap = character_map(characters);
    const auto count_of_glyphs = static_cast<std::uint16_t>(kept.size());
    std::string hhea = m_hhea;
    hhea[34] = static_cast<char>(count_of_glyphs >> 8);
    hhea[35] = static_cast<char>(count_of_glyphs & 0xFF);
    std::string maxp = m_maxp;
    maxp[4] = static_cast<char>(count_of_glyphs >> 8);
    maxp[5] = static_cast<char>(count_of_glyphs & 0xFF);

    std::string head = m_head;
    // The field has to be 0 while the check sums are taken, both that of the head table and that
    // of the whole file.
    set32(head, 8, 0); // the whole file's check sum, set below
    head[50] = 0;      // long glyph offsets
    head[51] = 1;

    // Tables in the order of their tags, as the file format wants them.
    std::map<std::string, const std::string*> order{{"OS/2", &m_os2},  {"cmap", &cmap},  {"cvt ", &m_cvt},
                                                    {"fpgm", &m_fpgm}, {"glyf", &glyf},  {"head", &head},
                                                    {"hhea", &hhea},   {"hmtx", &hmtx},  {"loca", &loca},
                                                    {"maxp", &maxp},   {"prep", &m_prep}};
    // Tables the font lacks must not get a directory entry. This comes before the count, on which
    // the offsets depend.
    std::erase_if(order, [](const auto& entry) { return entry.second->empty(); });
    const auto count = static_cast<std::uint32_t>(order.size());
    std::string file;
    put32(file, 0x00010000);
    put16(file, count);
    put_search_fields(file, count, 16);
    // Tables begin after the 12-byte header and 16 bytes of directory per table: 188 for eleven
    // tables.
    std::size_t offset = 12 + 16 * static_cast<std::size_t>(count);
    std::size_t head_at = 0;
    for (const auto& [tag, table] : order) {
        file += tag;
        put32(file, checksum(*table));
        put32(file, static_cast<std::uint32_t>(offset));
        put32(file, static_cast<std::uint32_t>(table->size()));
        if (tag == "head") {
            head_at = offset;
        }
        // The directory holds the true length, while the next offset allows for padding: a table
        // of 54 bytes takes up 56. The loop below writes in the same order with the same padding,
        // or the offsets would not match.
        offset += (table->size() + 3) / 4 * 4;
    }
    for (const auto& entry : order) {
        file += *entry.second;
        file.append((4 - file.size() % 4) % 4, '\0');
    }
    // The format wants the sum over the finished file to come to 0xB1B0AFBA. As the field was 0
    // until now, storing the difference brings it there.
    set32(file, head_at + 8, 0xB1B0AFBAu - checksum(file));
    return file;
}
