// Report2.cpp - Report 2: the net monthly income of the ten years of the view
// window as bars up from or down from a zero line.
#include "commun1/COMMUN1.h"
#include "projection/ProjectionResults.h"
#include "reports/DrawText.h"
#include "reports/Layout.h"
#include "reports/ReportParts.h"
#include "reports/ViewState.h"
#include "reports/Views.h"

#include "reports/FontFit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr COLORREF CHART_FILL = RGB(255, 255, 217);
constexpr COLORREF BAR_ABOVE_FILL = RGB(0, 200, 0);
constexpr COLORREF BAR_BELOW_FILL = RGB(200, 0, 0);
// HISTOGRAM's gap between a bar at or below the line and its amount, for
// bars of 40 and less.
constexpr int NARROW_GAP = 3;

void fill_rectangle(HDC dc, COLORREF fill, int left, int top, int right, int bottom) {
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ previous = brush != nullptr ? SelectObject(dc, brush) : nullptr;
    Rectangle(dc, left, top, right, bottom);
    if (brush != nullptr) {
        SelectObject(dc, previous);
        DeleteObject(brush);
    }
}

std::string amount_field(double value) {
    // The six characters DISPLAYREALINT writes, for measuring.
    const double rounded = std::round(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
        return "******";
    }
    char text[16];
    std::snprintf(text, sizeof text, "%6ld", static_cast<long>(rounded));
    return std::string(text, 6);
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}
} // namespace

void draw_report2(HDC dc, ViewLabels& labels, std::string_view filename) {
    const Layout& l = LAYOUT;
    const ProjectionResults& r = projection_results();
    const int first = r.KBEGIN >= 0 && r.KBEGIN <= SPAN_YEARS - 10 ? r.KBEGIN : 0;

    labels.year = r.YRS10;
    labels.age = r.AGERPT10;

    double peak = std::fabs(r.DIFF[first]);
    for (int i = first + 1; i <= first + 9; ++i) {
        peak = std::fmax(peak, std::fabs(r.DIFF[i]));
    }
    if (peak == 0) {
        peak = 1;
    }

    NAMEAGE(dc);
    draw_text(dc, l.RSX[12], l.YBOXBT + 3 * l.YSP, "Note: Net Incomes expressed in Dollars/Month.");
    draw_text(dc, l.RSX[12], l.YBOXBT + 4 * l.YSP, "Filename: ");
    draw_text_within(dc, l.RSX[13], l.YBOXBT + 4 * l.YSP, filename, l.report_width - TEXT_GAP, true);
    draw_text(dc, l.RSX[22], l.YLINE - 5 * l.YSP, "Positive");
    draw_text(dc, l.RSX[21], l.YLINE - 4 * l.YSP, "Net Income");
    draw_text(dc, l.RSX[22], l.YLINE + 2 * l.YSP, "Negative");
    draw_text(dc, l.RSX[21], l.YLINE + 3 * l.YSP, "Net Income");

    release_painter_font(dc);
    ITALICS(dc);

    // The labels' font: its cells fit between the box and the axis words,
    // and a year or an age fits the distance between two bars.
    const FontStyle chart_style{VIEW.FONTNAME, FW_DEMIBOLD, false, 0};
    const int label_cell =
        std::min<int>({l.FUD2 - 1, l.RSY[1] - l.FUD2, l.RSY[2] - l.FUD6, 3 * l.YSP - l.RSY[2]});
    const int label_height =
        fitted_font_height(dc, chart_style, l.font3_drawn, label_cell, {{WIDEST_YEAR, l.XPLT2 - 1}});
    create_painter_font(dc, 0, label_height, 0, VIEW.FONTNAME);
    draw_text(dc, l.RSX[14], l.YBOXTP - l.RSY[1], "Year");
    draw_text(dc, l.RSX[23], l.YBOXBT + l.RSY[2], "Age");

    HBRUSH fill = CreateSolidBrush(CHART_FILL);
    HGDIOBJ old_brush = fill != nullptr ? SelectObject(dc, fill) : nullptr;
    Rectangle(dc, l.XBOXLT, l.YBOXTP, l.XBOXRT, l.YBOXBT);
    if (fill != nullptr) {
        SelectObject(dc, old_brush);
        DeleteObject(fill);
    }

    Rectangle(dc, l.XBOXLT, l.YLINE - 1, l.XBOXRT, l.YLINE + 1);
    Rectangle(dc, l.RSX[18], l.YLINE - 1, l.XBOXLT - l.FUD5, l.YLINE + 1);

    const int bar_width = round_half_away((l.XBOXRT - l.XBOXLT) / 10.0) - l.SEPARATION;
    const bool wide = bar_width > 40;
    const int half = round_half_away(bar_width / 2.0);

    // The amounts' font: a bar's amount stays within its own bar and the
    // gaps beside it, so it never reaches a neighbour's bar or amount.
    std::string fields[10];
    std::string_view widest;
    int widest_width = 0;
    double largest_up = 0;
    double largest_down = 0;
    for (int j = 0; j < 10; ++j) {
        const double value = r.DIFF[first + j];
        fields[j] = amount_field(value);
        const std::string_view shown = wide ? trimmed(fields[j]) : std::string_view(fields[j]);
        if (const int w = text_width(dc, shown); w > widest_width) {
            widest_width = w;
            widest = shown;
        }
        largest_up = value > largest_up ? value : largest_up;
        largest_down = -value > largest_down ? -value : largest_down;
    }
    // Bars of 40 and less: each amount starts at its bar's left edge, and its
    // digits must end before the next amount's digits begin (amounts have no
    // cell of their own, so blanks may overlap), the last before the box's
    // edge.
    std::vector<FitText> amount_texts;
    if (wide) {
        // On paper the amounts stand XPLT2 apart, which may be less than a
        // bar and its gap, and keep half a millimetre between them.
        const int paper_room = std::min<int>(bar_width + l.SEPARATION, l.XPLT2) -
                               std::max(TEXT_GAP, (GetDeviceCaps(dc, LOGPIXELSX) + 49) / 50) - 1;
        amount_texts.push_back({widest, VIEW.VIDEO ? bar_width + l.SEPARATION - TEXT_GAP : paper_room});
    } else {
        const auto blanks = [&](int j) { return fields[j].find_first_not_of(' '); };
        for (int j = 0; j < 9; ++j) {
            const std::size_t shared = std::min(blanks(j), blanks(j + 1));
            amount_texts.push_back(
                {std::string_view(fields[j]).substr(std::min(shared, fields[j].size())), l.XPLT2 - 1});
        }
        amount_texts.push_back({fields[9], l.XBOXRT - 1 - (l.XBOXLT + l.FUD5 + 9 * l.XPLT2) - 1});
    }
    const int amount_height =
        fitted_font_height(dc, chart_style, label_height, wide ? label_height : half - 1, amount_texts);
    SETUPFONT(0, FW_DEMIBOLD, amount_height, 0, 0, VIEW.FONTNAME);
    HFONT amount_font = CreateFontIndirect(&VIEW.FONTINFO);
    SETUPFONT(0, FW_DEMIBOLD, label_height, 0, 0, VIEW.FONTNAME);
    HGDIOBJ held = amount_font != nullptr ? SelectObject(dc, amount_font) : nullptr;
    const int amount_cell = cell_height(dc);

    // The largest net income reaches YBOT, unless its amount would then
    // cross the edge of the box: the bars are then as much shorter as that
    // needs, all by the same scale.
    double vertical_scale = (l.YBOT - l.YLINE) / peak;
    const int room_up =
        wide ? l.YLINE - l.YBOXTP - 1 - TEXT_GAP - amount_cell : l.YLINE - l.YBOXTP - 1 - half;
    const int room_down = l.YBOXBT - 1 - l.YLINE - (wide ? TEXT_GAP : NARROW_GAP) - amount_cell;
    if (largest_up > 0) {
        vertical_scale = std::fmin(vertical_scale, std::fmax(room_up, 0) / largest_up);
    }
    if (largest_down > 0) {
        vertical_scale = std::fmin(vertical_scale, std::fmax(room_down, 0) / largest_down);
    }

    // The amounts stand on the chart's shading: no cell of their own.
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    for (int j = 0; j < 10; ++j) {
        const int i = first + j;
        const int bar_height = round_half_away(r.DIFF[i] * vertical_scale);
        const int x = l.XBOXLT + l.FUD5 + j * l.XPLT2;
        if (!wide) {
            COMMUN1::HISTOGRAM(dc, static_cast<std::int16_t>(bar_width), static_cast<std::int16_t>(x),
                               l.YLINE, static_cast<std::int16_t>(bar_height), r.DIFF[i]);
            continue;
        }
        // Wide bars: the amount centred over (or under) its bar, a small gap
        // from it, where HISTOGRAM would put it 20 to the left.
        const std::string_view shown = trimmed(fields[j]);
        const int blanks = static_cast<int>(fields[j].size() - shown.size());
        const int lead =
            text_width(dc, std::string_view(fields[j]).substr(0, static_cast<std::size_t>(blanks)));
        const int at_x = x + (bar_width - text_width(dc, shown)) / 2 - lead;
        if (bar_height > 0) {
            fill_rectangle(dc, BAR_ABOVE_FILL, x, l.YLINE - bar_height, x + bar_width, l.YLINE);
            draw_real_int(dc, r.DIFF[i], at_x, l.YLINE - bar_height - TEXT_GAP - amount_cell);
        } else {
            fill_rectangle(dc, BAR_BELOW_FILL, x, l.YLINE, x + bar_width, l.YLINE - bar_height);
            draw_real_int(dc, r.DIFF[i], at_x, l.YLINE - bar_height + TEXT_GAP);
        }
    }
    SetBkMode(dc, old_mode);
    if (amount_font != nullptr) {
        SelectObject(dc, held);
        DeleteObject(amount_font);
    }

    for (int j = 0; j < 10; ++j) {
        draw_int(dc, labels.year, l.XBOXLT + l.FUD1 + j * l.XPLT2, l.YBOXTP - l.FUD2);
        draw_int(dc, labels.age, l.XBOXLT + l.FUD5 + j * l.XPLT2, l.YBOXBT + l.FUD6);
        ++labels.year;
        ++labels.age;
    }

    TITLE(dc, "Ten Year Retirement Analysis - Report 2");
}
