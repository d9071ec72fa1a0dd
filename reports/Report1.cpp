// Report1.cpp - Report 1: the thirty-year line chart of incomes and expenses
// over a shaded box with a dollar scale, year and age labels, a legend and the
// box of the four indicators.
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

namespace {
constexpr COLORREF CHART_FILL = RGB(255, 255, 217);

// The support library puts a marker's text at fixed offsets from its point
// ("+" 3 left and 8 up, "." 10 up), which centre the character cell of the
// chart-text font at its reference height. A taller font would hang its
// markers below their points; the shift below moves the text back by the
// difference, so the offsets grow with the font. At the reference height and
// below it is nothing and the library draws the point as it stands.
constexpr int REFERENCE_CHART_FONT = 18;

struct MarkerShift {
    int plus_x = 0;
    int plus_y = 0;
    int dot_y = 0;
    [[nodiscard]] bool none() const { return plus_x == 0 && plus_y == 0 && dot_y == 0; }
};

// The "." sits on its text's base line, so its shift follows the font's
// ascent: its base line stays as far below the point, in proportion to the
// font, as at the reference height (ascent and reference_ascent: of the
// chart font drawn and of the same face at the reference height).
MarkerShift marker_shift(int font_height, int ascent, int reference_ascent) {
    if (font_height <= REFERENCE_CHART_FONT) {
        return {};
    }
    const double s = static_cast<double>(font_height) / REFERENCE_CHART_FONT;
    const int dot_y = ascent > 0 && reference_ascent > 0
                          ? round_half_away((reference_ascent - 10) * s) - ascent + 10
                          : 10 - round_half_away(10 * s);
    return {3 - round_half_away(3 * s), 8 - round_half_away(8 * s), dot_y};
}

int font_ascent(HDC dc) {
    TEXTMETRIC tm;
    return GetTextMetrics(dc, &tm) != 0 ? tm.tmAscent : 0;
}

// The ascent of the chart face at the reference height.
int reference_ascent(HDC dc) {
    SETUPFONT(0, FW_DEMIBOLD, REFERENCE_CHART_FONT, 0, 0, VIEW.FONTNAME);
    HFONT font = CreateFontIndirect(&VIEW.FONTINFO);
    if (font == nullptr) {
        return 0;
    }
    HGDIOBJ held = SelectObject(dc, font);
    const int ascent = font_ascent(dc);
    SelectObject(dc, held);
    DeleteObject(font);
    return ascent;
}

// One point of a series: the marker, and from the second point on the line
// from the previous point, drawn by the support library.
void plot_point(HDC dc, const MarkerShift& shift, int series, int j, int x, int y, int prev_x, int prev_y) {
    const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
    if (shift.none()) {
        COMMUN1::DRAWPLOT(dc, VIEW.VIDEO, i16(series), i16(j), i16(x), i16(y), i16(prev_x), i16(prev_y));
        return;
    }
    const int dx = series == 0 ? shift.plus_x : 0;
    const int dy = series == 0 ? shift.plus_y : shift.dot_y;
    COMMUN1::DRAWPLOT(dc, VIEW.VIDEO, i16(series), 0, i16(x + dx), i16(y + dy), 0, 0);
    if (j > 0) {
        MoveTo(dc, prev_x, prev_y);
        LineTo(dc, x, y);
    }
}
// The scale step: the smallest of 1, 2, 2.5 or 5 times a power of ten (a
// whole number of dollars, so 2.5 only from 25 up) that keeps the peak at or below where the chart puts its
// largest amount, given that the grid lines stand `spacing` apart and the
// peak may rise `room` above the zero line.
double scale_step(double peak, int spacing, int room) {
    if (spacing <= 0 || room <= 0) {
        return peak / 6;
    }
    const double least = std::fmax(peak * spacing / room, 1.0);
    double power = std::pow(10.0, std::floor(std::log10(least)));
    for (int guard = 0; guard < 4; ++guard, power *= 10) {
        for (double factor : {1.0, 2.0, 2.5, 5.0}) {
            if (factor == 2.5 && power < 10) {
                continue;
            }
            if (factor * power >= least * (1 - 1e-12)) {
                return factor * power;
            }
        }
    }
    return least;
}
} // namespace

void draw_report1(HDC dc, ViewLabels& labels, std::string_view filename) {
    const Layout& l = LAYOUT;
    const ProjectionResults& r = projection_results();

    labels.year = working_plan().YRS;
    labels.age = r.AGERPT;

    double peak = std::fabs(r.INSUM[0]);
    for (int j = 1; j < SPAN_YEARS; ++j) {
        peak = std::fmax(peak, std::fabs(r.INSUM[j]));
    }
    for (int j = 0; j < SPAN_YEARS; ++j) {
        peak = std::fmax(peak, std::fabs(r.EXSUM[j]));
    }
    if (peak == 0) {
        peak = 1;
    }
    // The grid lines stand at steps of 1, 2, 2.5 or 5 times a power of ten and
    // the points follow the same scale, so each line marks the amount its
    // label gives.
    const double step = scale_step(peak, l.RSY[3], l.YBOT30 - l.YTOP30);
    const double vertical_scale = l.RSY[3] > 0 ? l.RSY[3] / step : (l.YBOT30 - l.YTOP30) / peak;

    NAMEAGE(dc);
    draw_text(dc, l.RSX[12], l.YBOXBT + 3 * l.YSP, "Note: Incomes & Expenses expressed in Dollars/Month.");
    draw_text(dc, l.RSX[12], l.YBOXBT + 4 * l.YSP, "Filename: ");
    draw_text_within(dc, l.RSX[13], l.YBOXBT + 4 * l.YSP, filename, l.RSX[3] - text_gap(dc), true);

    if (VIEW.VIDEO) {
        set_color(dc, COLOR_GREEN);
    }
    draw_text(dc, l.RSX[3], l.YBOXBT + 4 * l.YSP, "+ - Incomes");
    set_color(dc, COLOR_RED);
    draw_text(dc, l.RSX[3], l.YBOXBT + 5 * l.YSP, ". - Expenses");
    set_color(dc, COLOR_BLACK);

    HBRUSH fill = CreateSolidBrush(CHART_FILL);
    HGDIOBJ old_brush = fill != nullptr ? SelectObject(dc, fill) : nullptr;
    Rectangle(dc, l.RSX[5], l.YBOXBT + l.INDTOP, l.RSX[10], l.YBOXBT + l.RSY[17]);
    // The indicators stand on the box's shading: their cells take its colour.
    const COLORREF old_background = SetBkColor(dc, CHART_FILL);
    draw_text(dc, l.RSX[6], l.YBOXBT + 2 * l.YSP, "30 Year Indicator:");
    draw_text(dc, l.RSX[6], l.YBOXBT + 3 * l.YSP, "1-10 Yr Indicator:");
    draw_text(dc, l.RSX[6], l.YBOXBT + 4 * l.YSP, "2-10 Yr Indicator:");
    draw_text(dc, l.RSX[6], l.YBOXBT + 5 * l.YSP, "3-10 Yr Indicator:");
    Rectangle(dc, l.XBOXLT, l.YBOXTP, l.XBOXRT, l.YBOXBT);
    if (fill != nullptr) {
        SelectObject(dc, old_brush);
        DeleteObject(fill);
    }

    // A value too wide for the room right of its label ends at the box's
    // right edge instead.
    const int value_right = l.RSX[10] - 1 - TEXT_GAP;
    const int value_x = std::min<int>(l.RSX[9], value_right - text_width(dc, WIDEST_REAL_INT));
    const auto indicator = [&](double value, int y) {
        char field[16];
        std::snprintf(field, sizeof field, "%6.0f", std::round(value));
        const int x =
            l.RSX[9] + text_width(dc, std::string_view(field, 6)) <= value_right ? l.RSX[9] : value_x;
        COLORPLUSMINUS(dc, value, x, y);
    };
    indicator(r.IND30, l.YBOXBT + 2 * l.YSP);
    indicator(r.IND1, l.YBOXBT + 3 * l.YSP);
    indicator(r.IND2, l.YBOXBT + 4 * l.YSP);
    indicator(r.IND3, l.YBOXBT + 5 * l.YSP);
    SetBkColor(dc, old_background);

    release_painter_font(dc);
    ITALICS(dc);

    // The chart's font: its cells fit between the box, the year and age
    // labels, the axis words and the indicator box; a scale label ends
    // before the ticks and a year label before the next.
    const int chart_cell = std::min<int>({l.FUD2 - 1, l.RSY[1] - l.FUD2, l.RSY[2] - l.FUD3, l.INDTOP - l.FUD3,
                                          static_cast<int>(l.DL2), l.YBOXBT + l.FUD3 - l.YBOT30});
    // The widest scale label is the top one.
    char top_label[16];
    const double top_value = std::round(6 * step);
    std::snprintf(top_label, sizeof top_label, "%6.0f", top_value < 1e6 ? top_value : 888888.0);
    const int chart_height =
        fitted_font_height(dc, FontStyle{VIEW.FONTNAME, FW_DEMIBOLD, false, 0}, l.font3_drawn, chart_cell,
                           {{top_label, l.RSX[17] - l.RSX[12] - TEXT_GAP},
                            {WIDEST_YEAR, 4 * l.XPLT1 - TEXT_GAP},
                            {"D", l.RSX[16] - l.RSX[17] - TEXT_GAP}});
    create_painter_font(dc, 0, chart_height, 0, VIEW.FONTNAME);
    // A scale label stands centred on its grid line: lifted by 10 at the
    // reference size, and by half its cell in any other.
    const int label_lift = (cell_height(dc) + 1) / 2 + 1;
    draw_text(dc, l.RSX[14], l.YBOXTP - l.RSY[1], "Year");
    draw_text(dc, l.RSX[14], l.YBOXBT + l.RSY[2], "Age");

    for (int k = 0; k <= 6; ++k) {
        const int y = l.YBOT30 - k * l.RSY[3];
        Rectangle(dc, l.XBOXLT - l.RSX[12], y - 1, l.XBOXLT - l.RSY[4], y);
        Rectangle(dc, l.XBOXLT, y - 1, l.XBOXRT, y);
        draw_real_int(dc, k * step, l.XBOXLT - l.RSX[17], y - label_lift);
    }

    static constexpr char DOLLARS[] = "DOLLARS";
    for (int i = 0; i < 7; ++i) {
        draw_text(dc, l.XBOXLT - l.RSX[16], l.DL1 + i * l.DL2, std::string_view(&DOLLARS[i], 1));
    }

    const int chart_ascent = font_ascent(dc);
    MarkerShift shift = chart_height > REFERENCE_CHART_FONT
                            ? marker_shift(chart_height, chart_ascent, reference_ascent(dc))
                            : MarkerShift{};
    SETUPFONT(0, FW_DEMIBOLD, chart_height, 0, 0, VIEW.FONTNAME);
    // A printed page gives the markers a larger font of their own, with the
    // "." centred on its point (its dot lies about 0.72 of the character
    // cell below the cell's top).
    HFONT marker_font = nullptr;
    if (l.chart_marker_scale > 1) {
        // A "+" on the zero line reaches 10/18 of its cell below its point:
        // no further than the ages under the chart.
        const int below_zero = l.YBOXBT + l.FUD3 - l.YBOT30;
        const int marker_height =
            std::max(chart_height, std::min(chart_height * l.chart_marker_scale, below_zero * 18 / 10 - 1));
        LOGFONT marker = VIEW.FONTINFO;
        marker.lfHeight = static_cast<std::int16_t>(marker_height);
        marker_font = CreateFontIndirect(&marker);
        if (marker_font != nullptr) {
            shift = marker_shift(marker_height, 0, 0);
            shift.dot_y = 10 - round_half_away(0.72 * marker_height);
        }
    }
    const auto plot = [&](int series, int j, int x, int y, int from_x, int from_y) {
        HFONT chart_font = marker_font != nullptr ? SelectObject(dc, marker_font) : nullptr;
        plot_point(dc, shift, series, j, x, y, from_x, from_y);
        if (marker_font != nullptr) {
            SelectObject(dc, chart_font);
        }
    };
    // The markers and the year marks are symbols on the chart: they are
    // drawn without a cell of their own, so no grid line or neighbouring
    // point disappears under them.
    const int old_mode = GetBkMode(dc);
    int prev_x = 0;
    int prev_income_y = 0;
    int prev_expense_y = 0;
    for (int j = 0; j < SPAN_YEARS; ++j) {
        const int income_height = round_half_away(r.INSUM[j] * vertical_scale);
        const int expense_height = round_half_away(r.EXSUM[j] * vertical_scale);
        const int x = l.XBOXLT + l.RSX[12] + j * l.XPLT1;
        const int income_y = l.YBOT30 - income_height;
        const int expense_y = l.YBOT30 - expense_height;
        SetBkMode(dc, TRANSPARENT);
        plot(0, j, x, income_y, prev_x, prev_income_y);
        plot(1, j, x, expense_y, prev_x, prev_expense_y);
        set_color(dc, COLOR_BLACK);
        draw_text(dc, x, l.YBOT30, "|");
        SetBkMode(dc, old_mode);
        prev_x = x;
        prev_income_y = income_y;
        prev_expense_y = expense_y;
        if (j % 5 == 0 || j == 29) {
            set_color(dc, COLOR_BLACK);
            if (j == 29) {
                --labels.year;
                --labels.age;
            }
            draw_int(dc, labels.year, l.XBOXLT + j * l.XPLT1 - 1, l.YBOXTP - l.FUD2);
            draw_int(dc, labels.age, l.XBOXLT - l.FUD4 + j * l.XPLT1, l.YBOXBT + l.FUD3);
            if (j == 10 || j == 20) {
                Rectangle(dc, x + 1, l.YBOXTP, x + 2, l.YBOXBT);
            }
            labels.year = static_cast<std::int16_t>(labels.year + 5);
            labels.age = static_cast<std::int16_t>(labels.age + 5);
        }
    }

    if (marker_font != nullptr) {
        DeleteObject(marker_font);
    }

    TITLE(dc, "Thirty Year Retirement Analysis - Report 1");
}
