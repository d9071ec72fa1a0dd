// ItemLists.cpp - the three item lists: incomes, expenses and all items with
// the expenses marked, one line per item in slot order.
#include "plan/WorkingPlan.h"
#include "reports/DrawText.h"
#include "reports/FontFit.h"
#include "reports/Layout.h"
#include "reports/ReportParts.h"
#include "reports/ViewState.h"
#include "reports/Views.h"

#include <algorithm>
#include <cstring>

namespace {
// The mark's offset left of the record number at the reference size, in
// device units; a wider mark moves further left.
constexpr int MARK_OFFSET = 10;

// Leaves the list font selected and both handles in VIEW; draw_item_list calls
// release_painter_font on each way out. When the font cannot be created, drawing goes on in the
// font the device context then holds.
void select_list_font(HDC dc, int height) {
    release_painter_font(dc);
    const LOGFONT f = list_logfont(height);
    SETUPFONT(0, LIST_WEIGHT, height, 0, 0, LIST_FACE);
    HFONT font = CreateFontIndirect(&f);
    if (font == nullptr) {
        return;
    }
    VIEW.OLDFONT = SelectObject(dc, font);
    VIEW.NEWFONT = font;
}

int list_font_height(HDC dc, View list) {
    const Layout& l = LAYOUT;
    const ListHeadings at = list_headings(dc);
    const int width = l.list_width;
    // The narrower axis decides: an area of 800 x 480 gives min(1.25, 1.0) = 1.0, so extra width
    // alone does not enlarge the text.
    const double scale = std::min(l.list_width / 640.0, l.list_height / 480.0);
    int height = std::min<int>(round_half_away(LIST_REFERENCE_HEIGHT * scale), l.list_font_limit);
    // The minimum is applied after the limit and so wins over it if the two conflict.
    height = std::max({height, 1, static_cast<int>(l.smallest_font)});
    const bool all_items = list == View::ListAll;
    const char* item_heading = list == View::ListIncomes    ? "Income Item"
                               : list == View::ListExpenses ? "Expense Item"
                                                            : "Income/Exp. Item";
    const int count_x = all_items ? l.LSX[13] : l.LSX[4];
    const int heading_gap = text_gap(dc);
    // Each entry pairs the widest text of a field with the distance to the next column. At a width
    // of 640 the record number has 80 - 30 - 2 = 48 units. Item names are left out on purpose:
    // draw_item_list gives them a smaller font of their own, so one long name does not shrink the
    // whole list.
    std::vector<FitText> texts = {
        {WIDEST_DATE, l.LSX[2] - l.LSX[1] - TEXT_GAP},
        {WIDEST_TIME, width - l.LSX[2] - TEXT_GAP},
        {"Record", at.item - at.record - heading_gap},
        {item_heading, at.start_year - at.item - heading_gap},
        {"Start Year", at.start_amount - at.start_year - heading_gap},
        {"Start Amt $", at.change - at.start_amount - heading_gap},
        {"% Change", at.years - at.change - heading_gap},
        {"Years in Effect", width - at.years - TEXT_GAP},
        {WIDEST_INT, l.LSX[8] - l.LSX[7] - TEXT_GAP},
        {WIDEST_INT, l.LSX[10] - l.LSX[9] - TEXT_GAP},
        {WIDEST_REAL_INT, l.LSX[5] - l.LSX[10] - TEXT_GAP},
        {WIDEST_REAL, l.LSX[11] - l.LSX[5] - TEXT_GAP},
        {WIDEST_INT, width - l.LSX[11] - TEXT_GAP},
        {WIDEST_INT, width - count_x - TEXT_GAP},
        {"Filename:", l.LSX[12] - l.LSX[3] - TEXT_GAP},
    };
    if (all_items) {
        texts.push_back({"* - indicates Expense Item", width - l.LSX[3] - TEXT_GAP});
    }
    // Rows stand LYSP apart, so that is the tallest cell that does not reach into the next row.
    return fitted_font_height(dc, FontStyle{LIST_FACE, LIST_WEIGHT, false, 0}, height, l.LYSP, texts);
}

// A nonzero IN_EXCODE marks an income. Counting, the search for the widest name and the drawing
// all filter through this test, so page numbers and the footer's count agree with the rows shown.
bool listed(const QRVREC& item, View list) {
    const bool income = item.IN_EXCODE != 0;
    return !((list == View::ListIncomes && !income) || (list == View::ListExpenses && income));
}
} // namespace

// Works in passes over the slots: count the listed items, find the widest name, then draw this
// page's rows and, where due, the footer. The list font has to be selected before the name pass,
// because text_width measures in the selected font.
void draw_item_list(HDC dc, View list, std::string_view filename) {
    const Layout& l = LAYOUT;
    const WorkingPlan& plan = working_plan();
    const bool all_items = list == View::ListAll;
    // Rows count from m = 1. At 640 x 480 the first stands at 46 + 16 = 62; after three rows m is
    // 4 and the footer starts at 76 + 64 = 140. printed_list_pages relies on the same spacing.
    const auto row_y = [&](int m) { return l.LSY[3] + m * l.LYSP; };
    const auto footer_y = [&](int m) { return l.LSY[4] + m * l.LYSP; };
    const int count = plan.SESSIONCOUNT < MAXFILESIZE ? plan.SESSIONCOUNT : MAXFILESIZE;

    const int height = list_font_height(dc, list);
    select_list_font(dc, height);
    LISTHEADING(dc);

    // On a printed page only the rows of this page, and the footer on the last.
    int listed_count = 0;
    for (int k = 1; k <= count; ++k) {
        listed_count += listed(plan.DATALIST[k], list) ? 1 : 0;
    }
    // Without a page limit the page size exceeds the number of listed items, so every row falls on
    // page 0.
    const int per_page = l.list_page_rows > 0 ? l.list_page_rows : listed_count + 1;
    const int first_row = l.printed_page * per_page;
    // The footer can need a page of its own. With 26 rows a page and 26 items at 640 x 480 it
    // would end at 76 + 30 * 16 = 556, so a second page follows with no rows, only the heading and
    // footer.
    const bool footer_here = l.list_page_rows <= 0 || l.printed_page + 1 >= printed_list_pages(listed_count);

    // The names share one font, smaller than the rest when the widest of
    // them would otherwise reach into the start years.
    const int name_room = l.LSX[9] - l.LSX[8] - TEXT_GAP;
    std::string_view widest;
    int widest_width = 0;
    // Looks at the whole list, not just this page, so that the names have the same size on every
    // printed page.
    for (int k = 1; k <= count; ++k) {
        const QRVREC& item = plan.DATALIST[k];
        if (!listed(item, list)) {
            continue;
        }
        const std::string_view name = name_text(item.ITEMNAME);
        const int w = text_width(dc, name);
        if (w > widest_width) {
            widest_width = w;
            widest = name;
        }
    }
    HFONT name_font = nullptr;
    int name_drop = 0; // a smaller name stands on the row's base line
    // On paper a name is never drawn below 9 points: at that size the names
    // too wide for their column are cut, with an ellipsis.
    bool cut_names = false;
    if (widest_width > name_room) {
        const FontStyle style{LIST_FACE, LIST_WEIGHT, false, 0};
        int name_height = fitted_font_height(dc, style, height, height, {{widest, name_room}});
        if (!VIEW.VIDEO) {
            // Capped at the list's own height, so names never stand taller than the rest of the
            // row. With a list height of 100, a fitted height of 60 and 85 for 9 points, names are
            // drawn at 85 and cut.
            const int nine_points = std::min(height, height_for_points(dc, style, 9.0));
            cut_names = name_height < nine_points;
            name_height = std::max(name_height, nine_points);
        }
        const LOGFONT f = list_logfont(name_height);
        name_font = CreateFontIndirect(&f);
        if (name_font != nullptr) {
            name_drop = base_line_drop(dc, name_font);
        }
    }
    const int mark_offset = std::max(MARK_OFFSET, text_width(dc, "*") + 1);

    int m = 1;
    int row = 0;
    for (int k = 1; k <= count; ++k) {
        const QRVREC& item = plan.DATALIST[k];
        const bool income = item.IN_EXCODE != 0;
        if (!listed(item, list)) {
            continue;
        }
        // row counts listed items across all pages, while m counts only those drawn here. Page 1
        // with 26 rows a page draws rows 26 to 51, again starting at m = 1.
        if (row < first_row || row >= first_row + per_page) {
            ++row;
            continue;
        }
        ++row;
        const int y = row_y(m);
        if (all_items) {
            set_color(dc, COLOR_BLUE);
            if (!income) {
                set_color(dc, COLOR_RED);
                draw_text(dc, l.LSX[7] - mark_offset, y, "*");
            }
        }
        // The number is the item's slot, not its place in the list: incomes in slots 1 and 3 show
        // as records 1 and 3.
        draw_int(dc, k, l.LSX[7], y);
        if (name_font != nullptr) {
            HGDIOBJ held = SelectObject(dc, name_font);
            const std::string_view name = name_text(item.ITEMNAME);
            // The cut is measured in the selected font, so it has to happen while name_font is in
            // the device context.
            draw_text(dc, l.LSX[8], y + name_drop,
                      cut_names ? cut_to_width(dc, name, name_room) : std::string(name));
            // The figures that follow need the list font again, and name_font must be out of the
            // device context before it is deleted after the loop.
            SelectObject(dc, held);
        } else {
            draw_text(dc, l.LSX[8], y, name_text(item.ITEMNAME));
        }
        draw_int(dc, item.STARTYEAR, l.LSX[9], y);
        draw_real_int(dc, item.STARTAMT.to_double(), l.LSX[10], y);
        draw_real(dc, item.PERCHG.to_double(), l.LSX[5], y);
        draw_int(dc, item.NUMYEARS, l.LSX[11], y);
        ++m;
    }
    if (name_font != nullptr) {
        DeleteObject(name_font);
    }

    if (!footer_here) {
        release_painter_font(dc);
        return;
    }
    const char* count_text = list == View::ListIncomes    ? "Number of Income Items = "
                             : list == View::ListExpenses ? "Number of Expense Items = "
                                                          : "Number of Income/Expense Items = ";
    draw_text(dc, l.LSX[3], footer_y(m), count_text);
    // The count's field starts after the text's last character, where that
    // reaches past the count's column (its blanks would cover the "=").
    const std::string_view shown(count_text, std::strlen(count_text) - 1);
    // With the text starting at 20 and 190 wide, the count moves from column 200 to 20 + 190 + 1 =
    // 211.
    const int count_x = std::max<int>(all_items ? l.LSX[13] : l.LSX[4], l.LSX[3] + text_width(dc, shown) + 1);
    // This is the total of the whole list, even when its rows are spread over several pages.
    draw_int(dc, listed_count, count_x, footer_y(m));
    ++m;
    draw_text(dc, l.LSX[3], footer_y(m), "Filename: ");
    draw_text_within(dc, l.LSX[12], footer_y(m), filename, l.list_width - TEXT_GAP, true);
    if (all_items) {
        ++m;
        draw_text(dc, l.LSX[3], footer_y(m), "* - indicates Expense Item");
    }
    release_painter_font(dc);
}
