// Views.h - the drawing of each view, called by OUTPUT.
#pragma once

#include "platform/gdi/Gdi.h"
#include "reports/ViewState.h"

#include <cstdint>
#include <string_view>

// The year and age labels that OUTPUT starts the views with.
struct ViewLabels {
    std::int16_t year = 0;
    std::int16_t age = 0;
};

// Each view shows the plan's file name, filename, at its foot.
void draw_report1(HDC dc, ViewLabels& labels, std::string_view filename);
void draw_report2(HDC dc, ViewLabels& labels, std::string_view filename);
// Report 3 (incomes) or Report 4 (expenses).
void draw_table_report(HDC dc, ViewLabels& labels, bool incomes, std::string_view filename);
// The item rows of Report 3 (incomes) or Report 4: the items of that kind
// that are not deleted.
int table_report_rows(bool incomes);
void draw_item_list(HDC dc, View list, std::string_view filename);
