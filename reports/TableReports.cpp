// TableReports.cpp - Reports 3 and 4: the ten-year tables of the income or
// the expense items, their yearly totals and the net monthly amount.
#include "plan/DeleteMarker.h"
#include "projection/ProjectionResults.h"
#include "reports/DrawText.h"
#include "reports/FontFit.h"
#include "reports/Layout.h"
#include "reports/ReportParts.h"
#include "reports/ViewState.h"
#include "reports/Views.h"

#include <algorithm>

namespace {
bool in_table(const QRVREC& item, bool incomes) {
    return (item.IN_EXCODE != 0) == incomes && !is_deleted_exact(item);
}
} // namespace

int table_report_rows(bool incomes) {
    const WorkingPlan& plan = working_plan();
    const int count = plan.SESSIONCOUNT < MAXFILESIZE ? plan.SESSIONCOUNT : MAXFILESIZE;
    int rows = 0;
    for (int k = 1; k <= count; ++k) {
        rows += in_table(plan.DATALIST[k], incomes) ? 1 : 0;
    }
    return rows;
}

void draw_table_report(HDC dc, ViewLabels& labels, bool incomes, std::string_view filename) {
    const Layout& l = LAYOUT;
    const ProjectionResults& r = projection_results();
    const WorkingPlan& plan = working_plan();
    const int first = r.KBEGIN >= 0 && r.KBEGIN <= SPAN_YEARS - 10 ? r.KBEGIN : 0;
    const YearRow& first_total = incomes ? r.INSUM : r.EXSUM;
    const YearRow& second_total = incomes ? r.EXSUM : r.INSUM;
    const auto column_x = [&](int c) { return l.RSX[24] + c * l.RSX[27]; };
    const auto rule = [&](int y) { Rectangle(dc, l.RSX[12], y, l.RSX[26], y + 1); };

    const int count = plan.SESSIONCOUNT < MAXFILESIZE ? plan.SESSIONCOUNT : MAXFILESIZE;
    const auto taken = [&](const QRVREC& item) { return in_table(item, incomes); };
    const char* first_label = incomes ? "Total Income:" : "Total Expenses:";
    const char* second_label = incomes ? "Total Expenses:" : "Total Incomes:";

    ITALICS(dc);

    // The table's font: no taller than its rows, and small enough that the
    // widest amount leaves a gap to the next column and the row captions end
    // before the first column.
    const FontStyle chart_style{VIEW.FONTNAME, FW_DEMIBOLD, false, 0};
    const int table_height = fitted_font_height(dc, chart_style, l.font3_drawn, l.YSP,
                                                {{WIDEST_REAL_INT, l.RSX[27] - TEXT_GAP},
                                                 {WIDEST_REAL_INT, l.report_width - column_x(9) - TEXT_GAP},
                                                 {"Age  ==>", l.RSX[24] - l.RSX[25] - TEXT_GAP},
                                                 {"Year ==>", l.RSX[24] - l.RSX[25] - TEXT_GAP}});
    create_painter_font(dc, 0, table_height, 0, VIEW.FONTNAME);

    // The names and the row captions share one font, smaller than the
    // table's when the widest of them would reach into the first column.
    const int label_room = l.RSX[24] - l.RSX[12] - TEXT_GAP;
    std::string_view widest = "Net Monthly Amt:";
    int widest_width = text_width(dc, widest);
    for (std::string_view label : {std::string_view(first_label), std::string_view(second_label)}) {
        if (const int w = text_width(dc, label); w > widest_width) {
            widest_width = w;
            widest = label;
        }
    }
    for (int k = 1; k <= count; ++k) {
        if (taken(plan.DATALIST[k])) {
            const std::string_view name = name_text(plan.DATALIST[k].ITEMNAME);
            if (const int w = text_width(dc, name); w > widest_width) {
                widest_width = w;
                widest = name;
            }
        }
    }
    HFONT label_font = nullptr;
    int label_drop = 0; // a smaller label stands on the numbers' base line
    // On paper a name is never drawn below 9 points: at that size the names
    // too wide for their room are cut, with an ellipsis.
    bool cut_labels = false;
    if (widest_width > label_room) {
        int label_height =
            fitted_font_height(dc, chart_style, table_height, table_height, {{widest, label_room}});
        if (!VIEW.VIDEO) {
            const int nine_points = std::min(table_height, height_for_points(dc, chart_style, 9.0));
            cut_labels = label_height < nine_points;
            label_height = std::max(label_height, nine_points);
        }
        SETUPFONT(0, FW_DEMIBOLD, label_height, 0, 0, VIEW.FONTNAME);
        label_font = CreateFontIndirect(&VIEW.FONTINFO);
        SETUPFONT(0, FW_DEMIBOLD, table_height, 0, 0, VIEW.FONTNAME);
        if (label_font != nullptr) {
            label_drop = base_line_drop(dc, label_font);
        }
    }
    const auto draw_label = [&](int y, std::string_view text) {
        if (label_font == nullptr) {
            draw_text(dc, l.RSX[12], y, text);
            return;
        }
        HGDIOBJ held = SelectObject(dc, label_font);
        draw_text(dc, l.RSX[12], y + label_drop,
                  cut_labels ? cut_to_width(dc, text, label_room) : std::string(text));
        SelectObject(dc, held);
    };

    // On a printed page only the rows of this page; the totals, the net and
    // the foot lines follow the table's last row, on its last page.
    const TablePage page = printed_table_page(table_report_rows(incomes), l.printed_page);

    draw_text(dc, l.RSX[25], l.RSY[5], "Age  ==>");
    draw_text(dc, l.RSX[25], l.RSY[6], "Year ==>");
    draw_label(l.RSY[7], incomes ? "Incomes:" : "Expenses:");
    rule(l.RSY[11]);

    int n = 0;
    int row = 0;
    for (int k = 1; k <= count; ++k) {
        const QRVREC& item = plan.DATALIST[k];
        if (!taken(item)) {
            continue;
        }
        ++row;
        if (row <= page.first || row > page.first + page.rows) {
            continue;
        }
        ++n;
        const int y = l.RSY[8] + n * l.YSP;
        set_color(dc, COLOR_BLACK);
        draw_label(y, name_text(item.ITEMNAME));
        set_color(dc, COLOR_BLUE);
        for (int c = 0; c < 10; ++c) {
            draw_real_int(dc, r.B[k][first + c], column_x(c), y);
        }
    }
    const int d = n * l.YSP;

    set_color(dc, COLOR_BLACK);
    for (int c = 0; c < 10; ++c) {
        if (page.last) {
            draw_real_int(dc, first_total[first + c], column_x(c), l.RSY[9] + d);
            draw_real_int(dc, second_total[first + c], column_x(c), l.RSY[10] + d);
        }
        set_color(dc, COLOR_BLACK);
        draw_int(dc, labels.year, column_x(c), l.RSY[6]);
        draw_int(dc, labels.age, column_x(c), l.RSY[5]);
        ++labels.year;
        ++labels.age;
    }
    for (int c = 0; c < 10 && page.last; ++c) {
        set_color(dc, COLOR_BLACK);
        if (r.DIFF[first + c] < 0) {
            set_color(dc, COLOR_RED);
        }
        draw_real_int(dc, r.DIFF[first + c], column_x(c), l.RSY[12] + d);
    }

    set_color(dc, COLOR_BLACK);
    if (page.last) {
        draw_label(l.RSY[9] + d, first_label);
        draw_label(l.RSY[10] + d, second_label);
        draw_label(l.RSY[12] + d, "Net Monthly Amt:");
        rule(l.RSY[13] + d);
        rule(l.RSY[14] + d);
    }
    if (label_font != nullptr) {
        DeleteObject(label_font);
    }

    release_painter_font(dc);
    NAMEAGE(dc);
    if (page.last) {
        draw_text(dc, l.RSX[12], l.RSY[16] + d, "Note: Incomes & Expenses expressed in Dollars/Month.");
        draw_text(dc, l.RSX[12], l.RSY[15] + d, "Filename: ");
        draw_text_within(dc, l.RSX[13], l.RSY[15] + d, filename, l.report_width - TEXT_GAP, true);
    }

    TITLE(dc,
          incomes ? "Ten Year Retirement Analysis - Report 3" : "Ten Year Retirement Analysis - Report 4");
}
