// TableReports.cpp - Reports 3 and 4: the ten-year tables of the income or
// the expense items, their yearly totals and the net monthly amount.
#include "plan/DeleteMarker.h"
#include "projection/ProjectionResults.h"
#include "reports/DrawText.h"
#include "reports/Layout.h"
#include "reports/ReportParts.h"
#include "reports/ViewState.h"
#include "reports/Views.h"

void draw_table_report(HDC dc, ViewLabels& labels, bool incomes, std::string_view filename) {
    const Layout& l = LAYOUT;
    const ProjectionResults& r = projection_results();
    const WorkingPlan& plan = working_plan();
    const int first = r.KBEGIN >= 0 && r.KBEGIN <= span_years - 10 ? r.KBEGIN : 0;
    const YearRow& first_total = incomes ? r.INSUM : r.EXSUM;
    const YearRow& second_total = incomes ? r.EXSUM : r.INSUM;
    const auto column_x = [&](int c) { return l.RSX[24] + c * l.RSX[27]; };
    const auto rule = [&](int y) { Rectangle(dc, l.RSX[12], y, l.RSX[26], y + 1); };

    ITALICS(dc);

    create_painter_font(dc, 0, l.font3_drawn, 0, VIEW.FONTNAME);
    draw_text(dc, l.RSX[25], l.RSY[5], "Age  ==>");
    draw_text(dc, l.RSX[25], l.RSY[6], "Year ==>");
    draw_text(dc, l.RSX[12], l.RSY[7], incomes ? "Incomes:" : "Expenses:");
    rule(l.RSY[11]);

    int n = 0;
    const int count = plan.SESSIONCOUNT < MAXFILESIZE ? plan.SESSIONCOUNT : MAXFILESIZE;
    for (int k = 1; k <= count; ++k) {
        const QRVREC& item = plan.DATALIST[k];
        if ((item.IN_EXCODE != 0) != incomes || is_deleted_exact(item)) {
            continue;
        }
        ++n;
        const int y = l.RSY[8] + n * l.YSP;
        set_color(dc, COLOR_BLACK);
        draw_text(dc, l.RSX[12], y, name_text(item.ITEMNAME));
        set_color(dc, COLOR_BLUE);
        for (int c = 0; c < 10; ++c) {
            draw_real_int(dc, r.B[k][first + c], column_x(c), y);
        }
    }
    const int d = n * l.YSP;

    set_color(dc, COLOR_BLACK);
    for (int c = 0; c < 10; ++c) {
        draw_real_int(dc, first_total[first + c], column_x(c), l.RSY[9] + d);
        draw_real_int(dc, second_total[first + c], column_x(c), l.RSY[10] + d);
        set_color(dc, COLOR_BLACK);
        draw_int(dc, labels.year, column_x(c), l.RSY[6]);
        draw_int(dc, labels.age, column_x(c), l.RSY[5]);
        ++labels.year;
        ++labels.age;
    }
    for (int c = 0; c < 10; ++c) {
        set_color(dc, COLOR_BLACK);
        if (r.DIFF[first + c] < 0) {
            set_color(dc, COLOR_RED);
        }
        draw_real_int(dc, r.DIFF[first + c], column_x(c), l.RSY[12] + d);
    }

    set_color(dc, COLOR_BLACK);
    draw_text(dc, l.RSX[12], l.RSY[9] + d, incomes ? "Total Income:" : "Total Expenses:");
    draw_text(dc, l.RSX[12], l.RSY[10] + d, incomes ? "Total Expenses:" : "Total Incomes:");
    draw_text(dc, l.RSX[12], l.RSY[12] + d, "Net Monthly Amt:");
    rule(l.RSY[13] + d);
    rule(l.RSY[14] + d);

    release_painter_font(dc);
    NAMEAGE(dc);
    draw_text(dc, l.RSX[12], l.RSY[16] + d, "Note: Incomes & Expenses expressed in Dollars/Month.");
    draw_text(dc, l.RSX[12], l.RSY[15] + d, "Filename: ");
    draw_text(dc, l.RSX[13], l.RSY[15] + d, filename);

    TITLE(dc,
          incomes ? "Ten Year Retirement Analysis - Report 3" : "Ten Year Retirement Analysis - Report 4");
}
