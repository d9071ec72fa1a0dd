// Views.h - the drawing of each view, called by OUTPUT.
#pragma once

#include "platform/gdi/Gdi.h"
#include "reports/ViewState.h"

#include <cstdint>
#include <string>

// The year and age labels that OUTPUT starts the views with.
struct ViewLabels {
    std::int16_t year = 0;
    std::int16_t age = 0;
};

void draw_report1(HDC dc, ViewLabels& labels);
void draw_report2(HDC dc, ViewLabels& labels);
// Report 3 (incomes) or Report 4 (expenses).
void draw_table_report(HDC dc, ViewLabels& labels, bool incomes);
void draw_item_list(HDC dc, View list);

// The plan's file name, from the painter hooks.
std::string painter_filename();
