// Report2.cpp - Report 2: the net monthly income of the ten years of the view
// window as bars up from or down from a zero line.
#include "commun1/COMMUN1.h"
#include "projection/ProjectionResults.h"
#include "reports/DrawText.h"
#include "reports/Layout.h"
#include "reports/ReportParts.h"
#include "reports/ViewState.h"
#include "reports/Views.h"

#include <cmath>

namespace {
constexpr COLORREF CHART_FILL = RGB(255, 255, 217);

// Where HISTOGRAM writes a bar's amount: in its wide form (bars wider than
// 40) 20 to the left of the bar, half a bar width above a positive bar or 10
// below a negative one.
struct AmountPlace {
    int x;
    int y;
};

AmountPlace wide_amount_place(int bar_width, int x, int base_y, int bar_height) {
    const int half = round_half_away(bar_width / 2.0);
    if (bar_height > 0) {
        return {x - 20, base_y - bar_height - half};
    }
    return {x - 20, base_y + (bar_height < 0 ? -bar_height : bar_height) + 10};
}
} // namespace

void draw_report2(HDC dc, ViewLabels& labels, std::string_view filename) {
    const Layout& l = LAYOUT;
    const ProjectionResults& r = projection_results();
    const int first = r.KBEGIN >= 0 && r.KBEGIN <= span_years - 10 ? r.KBEGIN : 0;

    labels.year = r.YRS10;
    labels.age = r.AGERPT10;

    double peak = std::fabs(r.DIFF[first]);
    for (int i = first + 1; i <= first + 9; ++i) {
        peak = std::fmax(peak, std::fabs(r.DIFF[i]));
    }
    if (peak == 0) {
        peak = 1;
    }
    const double vertical_scale = (l.YBOT - l.YLINE) / peak;

    NAMEAGE(dc);
    draw_text(dc, l.RSX[12], l.YBOXBT + 3 * l.YSP, "Note: Net Incomes expressed in Dollars/Month.");
    draw_text(dc, l.RSX[12], l.YBOXBT + 4 * l.YSP, "Filename: ");
    draw_text(dc, l.RSX[13], l.YBOXBT + 4 * l.YSP, filename);
    draw_text(dc, l.RSX[22], l.YLINE - 5 * l.YSP, "Positive");
    draw_text(dc, l.RSX[21], l.YLINE - 4 * l.YSP, "Net Income");
    draw_text(dc, l.RSX[22], l.YLINE + 2 * l.YSP, "Negative");
    draw_text(dc, l.RSX[21], l.YLINE + 3 * l.YSP, "Net Income");

    release_painter_font(dc);
    ITALICS(dc);

    create_painter_font(dc, 0, l.font3_drawn, 0, VIEW.FONTNAME);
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
    for (int i = first; i <= first + 9; ++i) {
        const int j = i - first;
        const int bar_height = round_half_away(r.DIFF[i] * vertical_scale);
        COMMUN1::HISTOGRAM(dc, static_cast<std::int16_t>(bar_width),
                           static_cast<std::int16_t>(l.XBOXLT + l.FUD5 + j * l.XPLT2), l.YLINE,
                           static_cast<std::int16_t>(bar_height), r.DIFF[i]);
        draw_int(dc, labels.year, l.XBOXLT + l.FUD1 + j * l.XPLT2, l.YBOXTP - l.FUD2);
        draw_int(dc, labels.age, l.XBOXLT + l.FUD5 + j * l.XPLT2, l.YBOXBT + l.FUD6);
        ++labels.year;
        ++labels.age;
    }

    // In the wide form every amount is moved 20 to the left, and its field of
    // six characters, blanks first, is wider than the room between two bars:
    // the opaque blanks of each amount wiped out the last digits of the one
    // before, and a taller bar to the right covered them. Writing the amounts
    // once more from the right to the left leaves every one readable.
    if (bar_width > 40) {
        for (int i = first + 9; i >= first; --i) {
            const int j = i - first;
            const int bar_height = round_half_away(r.DIFF[i] * vertical_scale);
            const AmountPlace at =
                wide_amount_place(bar_width, l.XBOXLT + l.FUD5 + j * l.XPLT2, l.YLINE, bar_height);
            draw_real_int(dc, r.DIFF[i], at.x, at.y);
        }
    }

    TITLE(dc, "Ten Year Retirement Analysis - Report 2");
}
