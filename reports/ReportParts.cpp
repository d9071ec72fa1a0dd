// ReportParts.cpp - the parts the views share: the painter font, the report
// headings and titles, the list heading, signed amounts.
#include "reports/ReportParts.h"

#include "commun1/COMMUN1.h"
#include "plan/WorkingPlan.h"
#include "projection/ProjectionResults.h"
#include "reports/DrawText.h"
#include "reports/FontFit.h"
#include "reports/Layout.h"
#include "reports/ViewState.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Column headings of the first list columns, by REPORTSELECTED - 5.
constexpr const char* RTITLES[3] = {
    "Record   Income Item     ",
    "Record   Expense Item    ",
    "Record   Income/Exp. Item",
};

constexpr const char* TIMES_FACE = "Times";
constexpr int PAINTER_WEIGHT = FW_DEMIBOLD;

} // namespace

// Only fills VIEW.FONTINFO; no font exists until that record goes to CreateFontIndirect. Quality
// code 1 asks for draft quality, other codes for the default, and a null face leaves the name
// empty.
void SETUPFONT(std::uint8_t italic, int weight, int height, int width, int quality_code,
               const char* face_name) {
    LOGFONT& f = VIEW.FONTINFO;
    f.lfHeight = static_cast<std::int16_t>(height);
    f.lfWidth = static_cast<std::int16_t>(width);
    f.lfWeight = static_cast<std::int16_t>(weight);
    f.lfItalic = italic;
    f.lfUnderline = 0;
    f.lfStrikeOut = 0;
    f.lfQuality = quality_code == 1 ? DRAFT_QUALITY : DEFAULT_QUALITY;
    std::memset(f.lfFaceName, 0, sizeof f.lfFaceName);
    if (face_name != nullptr) {
        std::strncpy(f.lfFaceName, face_name, LF_FACESIZE - 1);
    }
}

// The release must come before the new font is selected: SelectObject answers the font it
// displaces, and with a painter font still selected OLDFONT would record that one and lose the
// font to go back to. If creation fails NEWFONT stays null, so the later release does nothing.
void create_painter_font(HDC dc, std::uint8_t italic, int height, int quality_code, const char* face_name) {
    release_painter_font(dc); // at most one painter font is held
    SETUPFONT(italic, PAINTER_WEIGHT, height, 0, quality_code, face_name);
    HFONT font = CreateFontIndirect(&VIEW.FONTINFO);
    if (font == nullptr) {
        return; // the device context's current font stays in use
    }
    VIEW.OLDFONT = SelectObject(dc, font);
    VIEW.NEWFONT = font;
}

// Can be called with no font held. The device context must be the one the font was created for;
// OLDFONT goes back into it first, because GDI does not allow a selected font to be deleted.
void release_painter_font(HDC dc) {
    if (VIEW.NEWFONT == nullptr) {
        return;
    }
    SelectObject(dc, VIEW.OLDFONT);
    DeleteObject(VIEW.NEWFONT);
    VIEW.NEWFONT = nullptr;
    VIEW.OLDFONT = nullptr;
}

// Fits the upright labels and the italic date and time separately, each text to the distance up to
// the next column or the page edge, less TEXT_GAP. The smaller result serves both, so ITALICS and
// NAMEAGE draw in one height.
int heading_font_height(HDC dc) {
    const Layout& l = LAYOUT;
    const int width = l.report_width;
    const int regular =
        fitted_font_height(dc, FontStyle{TIMES_FACE, PAINTER_WEIGHT, false, 1}, l.font1_drawn, l.YSP,
                           {{"Report Date:", l.RSX[8] - l.RSX[1] - TEXT_GAP},
                            {"Primary Wage Earner:", l.RSX[3] - l.RSX[2] - TEXT_GAP}});
    const int italic = fitted_font_height(
        dc, FontStyle{TIMES_FACE, PAINTER_WEIGHT, true, 1}, l.font1_drawn, l.YSP,
        {{WIDEST_DATE, l.RSX[7] - l.RSX[8] - TEXT_GAP}, {WIDEST_TIME, width - l.RSX[7] - TEXT_GAP}});
    return regular < italic ? regular : italic;
}

int text_gap(HDC dc) {
    return VIEW.VIDEO ? TEXT_GAP : std::max(TEXT_GAP, GetDeviceCaps(dc, LOGPIXELSX) / 12);
}

// With an ascent of 20 in the selected font and 14 in the other, the answer is 6, to be added to
// y.
int base_line_drop(HDC dc, HFONT font) {
    TEXTMETRIC selected;
    TEXTMETRIC other;
    GetTextMetrics(dc, &selected);
    HGDIOBJ held = SelectObject(dc, font);
    GetTextMetrics(dc, &other);
    SelectObject(dc, held);
    return selected.tmAscent - other.tmAscent;
}

int draw_text_within(HDC dc, int x, int y, std::string_view text, int right, bool keep_end) {
    const int width = text_width(dc, text);
    // FONTINFO describes the look to copy only while a painter font is held; without one the text
    // is drawn at full size even when it passes right.
    if (x + width <= right || VIEW.NEWFONT == nullptr) {
        draw_text(dc, x, y, text);
        return x + width;
    }
    // Too long for its room: drawn in a smaller font of the same look.
    LOGFONT smaller = VIEW.FONTINFO;
    const std::string face(smaller.lfFaceName);
    const FontStyle style{face.c_str(), smaller.lfWeight, smaller.lfItalic != 0,
                          smaller.lfQuality == DRAFT_QUALITY ? 1 : 0};
    int height = fitted_font_height(dc, style, smaller.lfHeight, smaller.lfHeight, {{text, right - x}});
    bool cut = false;
    if (!VIEW.VIDEO) {
        // The floor is 9 points, or the held height if that is less, so the text never grows. With
        // a held height of 40, 9 points at 37 and a fitted height of 30, the text is drawn at 37
        // and cut.
        const int nine_points = std::min<int>(smaller.lfHeight, height_for_points(dc, style, 9.0));
        cut = height < nine_points;
        height = std::max(height, nine_points);
    }
    smaller.lfHeight = static_cast<std::int16_t>(height);
    HFONT font = CreateFontIndirect(&smaller);
    if (font == nullptr) {
        draw_text(dc, x, y, text);
        return x + width;
    }
    HGDIOBJ held = SelectObject(dc, font);
    // Cutting and measuring need the smaller font selected, so both happen before held goes back.
    const std::string shown = cut ? cut_to_width(dc, text, right - x, keep_end) : std::string(text);
    draw_text(dc, x, y, shown);
    const int drawn = text_width(dc, shown);
    SelectObject(dc, held);
    DeleteObject(font);
    return x + drawn;
}

LOGFONT list_logfont(int height) {
    LOGFONT f{};
    f.lfHeight = static_cast<std::int16_t>(height);
    f.lfWeight = LIST_WEIGHT;
    std::strncpy(f.lfFaceName, LIST_FACE, LF_FACESIZE - 1);
    return f;
}

namespace {
// The widths, in the lists' font at the reference size, of the words and
// blanks before the second word group of each whole heading: "Record   ",
// "Start Year    " and "% Change    ".
struct ReferenceOffsets {
    int item = 0;
    int start_amount = 0;
    int years = 0;
};

ReferenceOffsets reference_offsets(HDC dc) {
    ReferenceOffsets r;
    const LOGFONT f = list_logfont(LIST_REFERENCE_HEIGHT);
    HFONT font = CreateFontIndirect(&f);
    // Offsets left at 0 put each second word group at the x of its first.
    if (font == nullptr) {
        return r;
    }
    HGDIOBJ previous = SelectObject(dc, font);
    r.item = text_width(dc, "Record   ");
    r.start_amount = text_width(dc, "Start Year    ");
    r.years = text_width(dc, "% Change    ");
    SelectObject(dc, previous);
    DeleteObject(font);
    return r;
}
} // namespace

ListHeadings list_headings(HDC dc) {
    // Measured once, on the device context of the first call; later calls only scale these offsets
    // to the current list_width.
    static const ReferenceOffsets offsets = reference_offsets(dc);
    const Layout& l = LAYOUT;
    const auto scaled = [&](int reference) { return static_cast<int>(SCALEX(reference, l.list_width)); };
    ListHeadings at;
    at.record = l.LSX[3];
    at.item = l.LSX[3] + scaled(offsets.item);
    at.start_year = l.LSX[4];
    at.start_amount = l.LSX[4] + scaled(offsets.start_amount);
    at.change = l.LSX[5];
    at.years = l.LSX[5] + scaled(offsets.years);
    return at;
}

void ITALICS(HDC dc) {
    const Layout& l = LAYOUT;
    create_painter_font(dc, 1, heading_font_height(dc), 1, TIMES_FACE);
    COMMUN1::DISPLAYDATE(dc, 1, l.RSX[8], static_cast<std::int16_t>(2 * l.YSP));
    COMMUN1::DISPLAYTIME(dc, l.RSX[7], static_cast<std::int16_t>(2 * l.YSP));
    release_painter_font(dc);
}

void NAMEAGE(HDC dc) {
    const Layout& l = LAYOUT;
    create_painter_font(dc, 0, heading_font_height(dc), 1, TIMES_FACE);
    const int y = 3 * l.YSP;
    draw_text(dc, l.RSX[1], 2 * l.YSP, "Report Date:");
    draw_text(dc, l.RSX[2], y, "Primary Wage Earner:");
    // A long name pushes " Age: " and the age to the right; only when the
    // line would then leave the page is the name drawn smaller.
    char age[8];
    // Used only for measuring: the name must leave room for the label, the age and a gap. The age
    // is padded to five places, so 67 becomes three blanks and 67.
    std::snprintf(age, sizeof age, "%5d", static_cast<int>(projection_results().AGE));
    const int tail = text_width(dc, " Age: ") + text_width(dc, age) + TEXT_GAP;
    const int name_end =
        draw_text_within(dc, l.RSX[3], y, name_text(working_plan().PWNAME), l.report_width - tail);
    // Label and age keep their columns until the text before them passes those: a name ending at
    // 310 with RSX[4] at 280 puts the label at 310.
    const int label_x = name_end > l.RSX[4] ? name_end : l.RSX[4];
    const int label_end = label_x + text_width(dc, " Age: ");
    draw_text(dc, label_x, y, " Age: ");
    draw_int(dc, projection_results().AGE, label_end > l.RSX[19] ? label_end : l.RSX[19], y);
}

void TITLE(HDC dc, const char* text) {
    const Layout& l = LAYOUT;
    release_painter_font(dc);
    set_color(dc, COLOR_RED);
    // The height is limited by the room from RSY[4] down to the date line at 2 * YSP, and by the
    // width up to the page edge. The colour is still red on return.
    const int height =
        fitted_font_height(dc, FontStyle{TIMES_FACE, PAINTER_WEIGHT, false, 1}, l.font2_drawn,
                           2 * l.YSP - l.RSY[4], {{text, l.report_width - l.RSX[15] - TEXT_GAP}});
    create_painter_font(dc, 0, height, 1, TIMES_FACE);
    draw_text(dc, l.RSX[15], l.RSY[4], text);
    release_painter_font(dc);
}

void LISTHEADING(HDC dc) {
    const Layout& l = LAYOUT;
    COMMUN1::DISPLAYDATE(dc, 1, l.LSX[1], l.LSY[1]);
    COMMUN1::DISPLAYTIME(dc, l.LSX[2], l.LSY[1]);
    const int entry = VIEW.REPORTSELECTED - 5;
    // Each heading is drawn word group by word group over its column.
    const ListHeadings at = list_headings(dc);
    // REPORTSELECTED 5, 6 and 7 give entries 0, 1 and 2; with another view the first two headings
    // are left out and the rest still drawn.
    if (entry >= 0 && entry < 3) {
        const std::string_view title(RTITLES[entry], 25);
        draw_text(dc, at.record, l.LSY[2], title.substr(0, 6));
        // Skips "Record" and its three blanks (6 + 3 = 9). The padding at the end is then trimmed,
        // so the income heading keeps 11 of its 16 characters.
        const std::string_view item = title.substr(9);
        draw_text(dc, at.item, l.LSY[2], item.substr(0, item.find_last_not_of(' ') + 1));
    }
    draw_text(dc, at.start_year, l.LSY[2], "Start Year");
    draw_text(dc, at.start_amount, l.LSY[2], "Start Amt $");
    draw_text(dc, at.change, l.LSY[2], "% Change");
    draw_text(dc, at.years, l.LSY[2], "Years in Effect");
    Rectangle(dc, l.LSX[3], l.LSY[2] + l.LYSP, l.LSX[6], l.LSY[2] + l.LYSP + 1);
}

void COLORPLUSMINUS(HDC dc, double value, int x, int y) {
    // Tested before rounding. A value of zero or more takes the colour already set, so the caller
    // chooses it.
    if (value < 0) {
        set_color(dc, COLOR_RED);
    }
    draw_real_int(dc, value, x, y);
    set_color(dc, COLOR_BLACK);
}
