// FontFaces.h - how a logical font becomes a real one: our own face table
// first, the system's font matcher for every other face, and the pixel size
// whose ascent + descent comes closest to the requested cell height.
#pragma once

#include "platform/gdi/Gdi.h"

#include <string>
#include <string_view>

// The face that the dialogs use ("Helv": Liberation Sans).
inline constexpr const char* DIALOG_FONT_FACE = "Helv";

// The family our table gives a face ("Times" -> "Liberation Serif", "System"
// -> "Liberation Sans", "Helv" -> "Liberation Sans" ...), compared without regard
// to case and trailing blanks; null for a face the table does not know.
const char* table_family_for_face(std::string_view face);

// What the font actually used for a logical font is, in device pixels.
struct ResolvedFontInfo {
    std::string family; // the family actually rendered
    int pixel_size = 0; // the pixel size chosen
    int stretch = 100;  // the horizontal scale, in per cent of the face's own widths
    TEXTMETRIC metrics;
};

// Resolves a logical font (cached). Implemented by the Qt backend.
ResolvedFontInfo resolve_font(const LOGFONT& logfont);
// The width of Windows-1252 text in the resolved font.
int font_text_width(const LOGFONT& logfont, std::string_view text);
class TrueTypeFont;

// Fonts on paper. A printer's text is measured from the outlines of the
// face's font file in proportion to its size, as the page description the
// printer gets draws it, not from the screen's pixel-fitted glyphs, whose
// rounding at a printer's resolution would not add up to what is printed.
struct PrintedFont {
    ResolvedFontInfo info;    // in the printer's pixels
    const TrueTypeFont* file; // the face's font file, for carrying along
};
// The printed form of a logical font (cached); null when the face's font
// file is not a TrueType outline font, and the screen's measures serve.
const PrintedFont* resolve_printed_font(const LOGFONT& logfont);
// The width of Windows-1252 text in a printed font, in the printer's pixels.
int printed_text_width(const PrintedFont& font, std::string_view text);

// The bytes of one table of the font file a logical font is drawn from
// (tag: four characters such as "glyf"); empty when the font has no such
// table. For writers that carry the font along with a document.
std::string font_file_table(const LOGFONT& logfont, std::string_view tag);
// The family the system's matcher alone would pick for a face (no table):
// for tests that show the table wins.
std::string system_family_for_face(std::string_view face);
// Makes the system's matcher answer family for face, as another installed
// font package would (e.g. Ghostscript's fonts taking "Times"): lets tests
// show that our table still wins.
void add_system_font_substitution(std::string_view face, std::string_view family);
