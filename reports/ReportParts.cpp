// ReportParts.cpp - the parts the views share: the painter font, the report
// headings and titles, the list heading, signed amounts.
#include "reports/ReportParts.h"

#include "commun1/COMMUN1.h"
#include "plan/WorkingPlan.h"
#include "projection/ProjectionResults.h"
#include "reports/DrawText.h"
#include "reports/Layout.h"
#include "reports/ViewState.h"

#include <cstring>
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

void release_painter_font(HDC dc) {
    if (VIEW.NEWFONT == nullptr) {
        return;
    }
    SelectObject(dc, VIEW.OLDFONT);
    DeleteObject(VIEW.NEWFONT);
    VIEW.NEWFONT = nullptr;
    VIEW.OLDFONT = nullptr;
}

void ITALICS(HDC dc) {
    const Layout& l = LAYOUT;
    create_painter_font(dc, 1, l.font1_drawn, 1, TIMES_FACE);
    COMMUN1::DISPLAYDATE(dc, 1, l.RSX[8], static_cast<std::int16_t>(2 * l.YSP));
    COMMUN1::DISPLAYTIME(dc, l.RSX[7], static_cast<std::int16_t>(2 * l.YSP));
    release_painter_font(dc);
}

void NAMEAGE(HDC dc) {
    const Layout& l = LAYOUT;
    create_painter_font(dc, 0, l.font1_drawn, 1, TIMES_FACE);
    draw_text(dc, l.RSX[1], 2 * l.YSP, "Report Date:");
    draw_text(dc, l.RSX[2], 3 * l.YSP, "Primary Wage Earner:");
    draw_text(dc, l.RSX[3], 3 * l.YSP, name_text(working_plan().PWNAME));
    draw_text(dc, l.RSX[4], 3 * l.YSP, " Age: ");
    draw_int(dc, projection_results().AGE, l.RSX[19], 3 * l.YSP);
}

void TITLE(HDC dc, const char* text) {
    const Layout& l = LAYOUT;
    release_painter_font(dc);
    set_color(dc, COLOR_RED);
    create_painter_font(dc, 0, l.font2_drawn, 1, TIMES_FACE);
    draw_text(dc, l.RSX[15], l.RSY[4], text);
    release_painter_font(dc);
}

void LISTHEADING(HDC dc) {
    const Layout& l = LAYOUT;
    COMMUN1::DISPLAYDATE(dc, 1, l.LSX[1], l.LSY[1]);
    COMMUN1::DISPLAYTIME(dc, l.LSX[2], l.LSY[1]);
    const int entry = VIEW.REPORTSELECTED - 5;
    if (entry >= 0 && entry < 3) {
        draw_text(dc, l.LSX[3], l.LSY[2], std::string_view(RTITLES[entry], 25));
    }
    draw_text(dc, l.LSX[4], l.LSY[2], "Start Year    Start Amt $");
    draw_text(dc, l.LSX[5], l.LSY[2], "% Change    Years in Effect");
    Rectangle(dc, l.LSX[3], l.LSY[2] + l.LYSP, l.LSX[6], l.LSY[2] + l.LYSP + 1);
}

void COLORPLUSMINUS(HDC dc, double value, int x, int y) {
    if (value < 0) {
        set_color(dc, COLOR_RED);
    }
    draw_real_int(dc, value, x, y);
    set_color(dc, COLOR_BLACK);
}
