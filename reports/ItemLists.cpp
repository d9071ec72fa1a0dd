// ItemLists.cpp - the three item lists: incomes, expenses and all items with
// the expenses marked, one line per item in slot order.
#include "plan/WorkingPlan.h"
#include "reports/DrawText.h"
#include "reports/Layout.h"
#include "reports/ReportParts.h"
#include "reports/ViewState.h"
#include "reports/Views.h"

namespace {
// The mark's offset left of the record number, in device units (not scaled).
constexpr int MARK_OFFSET = 10;
} // namespace

void draw_item_list(HDC dc, View list, std::string_view filename) {
    const Layout& l = LAYOUT;
    const WorkingPlan& plan = working_plan();
    const bool all_items = list == View::ListAll;
    const auto row_y = [&](int m) { return l.LSY[3] + m * l.LYSP; };
    const auto footer_y = [&](int m) { return l.LSY[4] + m * l.LYSP; };

    LISTHEADING(dc);

    int m = 1;
    const int count = plan.SESSIONCOUNT < MAXFILESIZE ? plan.SESSIONCOUNT : MAXFILESIZE;
    for (int k = 1; k <= count; ++k) {
        const QRVREC& item = plan.DATALIST[k];
        const bool income = item.IN_EXCODE != 0;
        if ((list == View::ListIncomes && !income) || (list == View::ListExpenses && income)) {
            continue;
        }
        const int y = row_y(m);
        if (all_items) {
            set_color(dc, COLOR_BLUE);
            if (!income) {
                set_color(dc, COLOR_RED);
                draw_text(dc, l.LSX[7] - MARK_OFFSET, y, "*");
            }
        }
        draw_int(dc, k, l.LSX[7], y);
        draw_text(dc, l.LSX[8], y, name_text(item.ITEMNAME));
        draw_int(dc, item.STARTYEAR, l.LSX[9], y);
        draw_real_int(dc, item.STARTAMT.to_double(), l.LSX[10], y);
        draw_real(dc, item.PERCHG.to_double(), l.LSX[5], y);
        draw_int(dc, item.NUMYEARS, l.LSX[11], y);
        ++m;
    }

    const char* count_text = list == View::ListIncomes    ? "Number of Income Items = "
                             : list == View::ListExpenses ? "Number of Expense Items = "
                                                          : "Number of Income/Expense Items = ";
    draw_text(dc, l.LSX[3], footer_y(m), count_text);
    draw_int(dc, m - 1, all_items ? l.LSX[13] : l.LSX[4], footer_y(m));
    ++m;
    draw_text(dc, l.LSX[3], footer_y(m), "Filename: ");
    draw_text(dc, l.LSX[12], footer_y(m), filename);
    if (all_items) {
        ++m;
        draw_text(dc, l.LSX[3], footer_y(m), "* - indicates Expense Item");
    }
}
