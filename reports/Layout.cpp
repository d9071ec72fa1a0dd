// Layout.cpp - scaling the report and list layouts to a drawing area.
#include "reports/Layout.h"

#include "reports/DrawText.h"

#include <algorithm>
#include <cmath>
#include <limits>

Layout LAYOUT;

namespace {

std::int16_t font_height(double ref, int w, int h, int above, int becomes) {
    const double mean = (static_cast<double>(SCALEY(ref, h)) + static_cast<double>(SCALEX(ref, w))) / 2.0;
    std::int16_t height = round_half_away(mean);
    if (height > above) {
        height = static_cast<std::int16_t>(becomes);
    }
    return height;
}

// Whether a w x h area is 4 x 3 to within half a unit of height, as the
// reference size and every printed page (h = w x 3 / 4 rounded) are.
bool is_four_by_three(int w, int h) {
    const long long excess = 3LL * w - 4LL * h;
    return excess >= -2 && excess <= 2;
}

// A font height no taller than ref scaled with the narrower axis; on a 4 x 3
// area the height itself.
std::int16_t fitted_height(std::int16_t font, double ref, int w, int h) {
    if (is_four_by_three(w, h)) {
        return font;
    }
    const double scale = std::fmin(static_cast<double>(w) / 640.0, static_cast<double>(h) / 480.0);
    const std::int16_t fit = round_half_away(ref * scale);
    return fit < font ? fit : font;
}

} // namespace

std::int16_t SCALEX(double ref, double size) {
    return round_half_away(ref * size / 640.0);
}

std::int16_t SCALEY(double ref, double size) {
    return round_half_away(ref * size / 480.0);
}

void SCALEREPORTS(int w, int h) {
    Layout& l = LAYOUT;
    l.YTOP30 = SCALEY(130, h);
    l.YBOT30 = SCALEY(330, h);
    l.YSP = SCALEY(16, h);
    l.SEPARATION = SCALEX(4, w);
    l.XBOXLT = SCALEX(125, w);
    l.YBOXTP = SCALEY(105, h);
    l.XBOXRT = SCALEX(560, w);
    l.YBOXBT = SCALEY(340, h);
    l.YLINE = SCALEY(230, h);
    l.YBOT = SCALEY(330, h);
    l.DL1 = SCALEY(155, h);
    l.DL2 = SCALEY(20, h);
    l.XPLT1 = SCALEX(14, w);
    l.XPLT2 = SCALEX(42, w);
    l.FUD1 = SCALEX(5, w);
    l.FUD2 = SCALEY(20, h);
    l.FUD3 = SCALEY(8, h);
    l.FUD4 = SCALEX(8, w);
    l.FUD5 = SCALEX(10, w);
    l.FUD6 = SCALEY(5, h);
    for (int i = 1; i <= RXA_COUNT; ++i) {
        l.RSX[i] = SCALEX(RXA[i], w);
    }
    for (int i = 1; i <= RYA_COUNT; ++i) {
        l.RSY[i] = SCALEY(RYA[i], h);
    }
    l.INDTOP = SCALEY(RXA[20], h);
    l.report_width = w;
    l.report_height = h;
    l.FONT1 = font_height(14, w, h, 33, 28);
    l.FONT2 = font_height(22, w, h, 40, 40);
    l.FONT3 = font_height(18, w, h, 33, 33);
    l.font1_drawn = fitted_height(l.FONT1, 14, w, h);
    l.font2_drawn = fitted_height(l.FONT2, 22, w, h);
    l.font3_drawn = fitted_height(l.FONT3, 18, w, h);
}

void SCALELISTS(int w, int h) {
    Layout& l = LAYOUT;
    for (int i = 1; i <= LXA_COUNT; ++i) {
        l.LSX[i] = SCALEX(LXA[i], w);
    }
    for (int i = 1; i <= LYA_COUNT; ++i) {
        l.LSY[i] = SCALEY(LYA[i], h);
    }
    l.LYSP = SCALEY(16, h);
    l.list_width = w;
    l.list_height = h;
}

ClientSize screen_area(ClientSize client) {
    return ClientSize{client.width < 640 ? 640 : client.width, client.height < 480 ? 480 : client.height};
}

void SCALEALL(ClientSize client) {
    client = screen_area(client);
    Layout& l = LAYOUT;
    l.MSX = l.INIT_MSX = static_cast<std::int16_t>(client.width);
    l.MSY = l.INIT_MSY = static_cast<std::int16_t>(client.height);
    SCALEREPORTS(l.MSX, l.MSY);
    SCALELISTS(l.MSX, l.MSY);
    l.SCALINGDONE = true;
}

void scale_for_paint(std::int16_t report_selected, ClientSize client) {
    Layout& l = LAYOUT;
    if (!l.SCALINGDONE) {
        SCALEALL(client);
    }
    const ClientSize area = screen_area(client);
    // The size a layout of w x h takes for this window.
    const auto wanted = [&](std::int16_t w, std::int16_t h, int& new_w, int& new_h) {
        new_w = l.AUTOSCALE ? area.width : std::min<int>(w, area.width);
        new_h = l.AUTOSCALE ? area.height : std::min<int>(h, area.height);
        return new_w != w || new_h != h;
    };
    int new_w = 0;
    int new_h = 0;
    if (report_selected < 5 && wanted(l.MSX, l.MSY, new_w, new_h)) {
        l.MSX = static_cast<std::int16_t>(new_w);
        l.MSY = static_cast<std::int16_t>(new_h);
        SCALEREPORTS(l.MSX, l.MSY);
    }
    if (report_selected >= 5 && wanted(l.INIT_MSX, l.INIT_MSY, new_w, new_h)) {
        l.INIT_MSX = static_cast<std::int16_t>(new_w);
        l.INIT_MSY = static_cast<std::int16_t>(new_h);
        SCALELISTS(l.INIT_MSX, l.INIT_MSY);
    }
}

void scale_for_page(int page_width, ClientSize client) {
    if (!LAYOUT.SCALINGDONE) {
        SCALEALL(client);
    }
    const int h = static_cast<int>(std::lround(page_width * 3.0 / 4.0));
    SCALEREPORTS(page_width, h);
    SCALELISTS(page_width, h);
}

void restore_screen_layout() {
    SCALEREPORTS(LAYOUT.MSX, LAYOUT.MSY);
    SCALELISTS(LAYOUT.INIT_MSX, LAYOUT.INIT_MSY);
    LAYOUT.list_font_limit = Layout{}.list_font_limit;
    LAYOUT.smallest_font = Layout{}.smallest_font;
    LAYOUT.chart_marker_scale = Layout{}.chart_marker_scale;
    LAYOUT.printed_page = 0;
    LAYOUT.list_page_rows = 0;
    LAYOUT.table_page_rows = 0;
}

int printed_list_pages(int rows) {
    const Layout& l = LAYOUT;
    if (l.list_page_rows <= 0 || l.LYSP <= 0) {
        return 1;
    }
    const int per_page = l.list_page_rows;
    const int pages = rows > 0 ? (rows + per_page - 1) / per_page : 1;
    const int last_rows = rows - (pages - 1) * per_page;
    // The footer: its first line at LSY[4] + (rows + 1) LYSP, three lines.
    const int footer_end = l.LSY[4] + (last_rows + 1 + 3) * l.LYSP;
    return footer_end <= l.list_height ? pages : pages + 1;
}

namespace {
// The item rows the last page of a table holds with the totals and the foot
// lines under them: with n rows the file name, the last foot line, stands at
// RSY[15] + n YSP, its cell no taller than a row.
int table_rows_with_foot() {
    const Layout& l = LAYOUT;
    const int rows = (l.report_height - l.RSY[15]) / l.YSP - 1;
    return std::clamp(rows, 0, static_cast<int>(l.table_page_rows));
}
} // namespace

int printed_table_pages(int rows) {
    const Layout& l = LAYOUT;
    if (l.table_page_rows <= 0 || l.YSP <= 0) {
        return 1;
    }
    const int with_foot = table_rows_with_foot();
    if (rows <= with_foot) {
        return 1;
    }
    // Full pages until what is left fits above the foot.
    const int per_page = l.table_page_rows;
    return 1 + (rows - with_foot + per_page - 1) / per_page;
}

TablePage printed_table_page(int rows, int page) {
    const Layout& l = LAYOUT;
    const int pages = printed_table_pages(rows);
    if (pages <= 1) {
        return TablePage{0, rows, true};
    }
    const int per_page = l.table_page_rows;
    // The last page takes what the full pages leave, and one row (from the
    // page before it) when they leave none and the foot leaves room for one.
    const int left = rows - (pages - 1) * per_page;
    const int last_rows = std::max(table_rows_with_foot() > 0 ? 1 : 0, left);
    const int before_last = rows - last_rows;
    page = std::clamp(page, 0, pages - 1);
    if (page == pages - 1) {
        return TablePage{before_last, last_rows, true};
    }
    const int first = page * per_page;
    return TablePage{first, std::min(per_page, before_last - first), false};
}

int smallest_printed_height(int dpi) {
    // A font's height here is its character cell; the letters of the faces
    // used take about four fifths of it. 9 points of letters, rounded up.
    return dpi > 0 ? static_cast<int>(std::ceil(9.0 * dpi / 72.0 * 5.0 / 4.0)) : 0;
}

void scale_for_printed_page(const PrintedPage& page, ClientSize client) {
    if (!LAYOUT.SCALINGDONE) {
        SCALEALL(client);
    }
    const int w = page.width;
    const int h = page.height > 0 ? page.height : static_cast<int>(std::lround(w * 3.0 / 4.0));
    SCALEREPORTS(w, h);
    SCALELISTS(w, h);
    Layout& l = LAYOUT;
    const double scale = std::fmin(static_cast<double>(w) / 640.0, static_cast<double>(h) / 480.0);
    const int smallest = smallest_printed_height(page.dpi);
    const auto height = [&](double ref) {
        const int scaled = round_half_away(ref * scale);
        return static_cast<std::int16_t>(scaled > smallest ? scaled : smallest);
    };
    l.font1_drawn = height(14);
    l.font2_drawn = height(22);
    l.font3_drawn = height(18);
    // The lists fit their font to their columns; on paper without the
    // screen's limit, and never below 9 points.
    l.list_font_limit = std::numeric_limits<std::int16_t>::max();
    l.smallest_font = static_cast<std::int16_t>(smallest);
    l.chart_marker_scale = 2;
    // Rows whose cell ends inside the area: row m stands at LSY[3] + m LYSP.
    const int rows = l.LYSP > 0 ? (h - l.LSY[3]) / l.LYSP - 1 : 0;
    l.list_page_rows = static_cast<std::int16_t>(rows > 1 ? rows : 1);
    // Report 3 and 4 the same way: item row n stands at RSY[8] + n YSP, its
    // cell no taller than YSP.
    const int table_rows = l.YSP > 0 ? (h - l.RSY[8]) / l.YSP - 1 : 0;
    l.table_page_rows = static_cast<std::int16_t>(table_rows > 1 ? table_rows : 1);
    l.printed_page = 0;
}

void reset_layout() {
    LAYOUT = Layout{};
}
