// Painter.cpp - the paint handler's drawing, OUTPUT's dispatch of the views
// and the printed page.
#include "reports/Painter.h"

#include "plan/WorkingPlan.h"
#include "projection/ProjectionResults.h"
#include "reports/Layout.h"
#include "reports/ReportParts.h"
#include "reports/ViewState.h"
#include "reports/Views.h"

void OUTPUT(HDC dc, const PaintParams& params) {
    const ProjectionResults& r = projection_results();
    if (r.CALCULATIONDONE <= 0 && VIEW.REPORTSELECTED <= 3) {
        return;
    }
    ViewLabels labels{r.YRS10, r.AGERPT10};
    switch (static_cast<View>(VIEW.REPORTSELECTED)) {
    case View::Report1:
        draw_report1(dc, labels, params.filename);
        break;
    case View::Report2:
        draw_report2(dc, labels, params.filename);
        break;
    case View::Report3:
        draw_table_report(dc, labels, true, params.filename);
        break;
    case View::Report4:
        draw_table_report(dc, labels, false, params.filename);
        break;
    case View::ListIncomes:
    case View::ListExpenses:
    case View::ListAll:
        draw_item_list(dc, static_cast<View>(VIEW.REPORTSELECTED), params.filename);
        break;
    default:
        break;
    }
    release_painter_font(dc); // no painter font outlives the pass
}

namespace {
// Whether the selected view has something to show: the reports need a
// projection, the lists do not.
bool view_drawable() {
    return projection_results().CALCULATIONDONE > 0 || VIEW.REPORTSELECTED > 3;
}
} // namespace

bool PAINT(HDC paint_dc, const PaintParams& params) {
    if (working_plan().SESSIONCOUNT <= 0 || !view_drawable()) {
        return false;
    }
    VIEW.VIDEO = true;
    scale_for_paint(VIEW.REPORTSELECTED, params.client);
    OUTPUT(paint_dc, params);
    return true;
}

int printed_page_count(HDC dc, const PaintParams& params) {
    const View view = static_cast<View>(VIEW.REPORTSELECTED);
    const bool table = view == View::Report3 || view == View::Report4;
    const bool list = view == View::ListIncomes || view == View::ListExpenses || view == View::ListAll;
    if (!view_drawable() || (!table && !list)) {
        return 1;
    }
    if (!LAYOUT.SCALINGDONE) {
        SCALEALL(params.client);
    }
    scale_for_printed_page(
        PrintedPage{GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES), GetDeviceCaps(dc, LOGPIXELSY)},
        params.client);
    int pages = 1;
    if (table) {
        pages = printed_table_pages(table_report_rows(view == View::Report3));
    } else {
        const WorkingPlan& plan = working_plan();
        const int count = plan.SESSIONCOUNT < MAXFILESIZE ? plan.SESSIONCOUNT : MAXFILESIZE;
        int rows = 0;
        for (int k = 1; k <= count; ++k) {
            const bool income = plan.DATALIST[k].IN_EXCODE != 0;
            rows += (view == View::ListAll || (view == View::ListIncomes) == income) ? 1 : 0;
        }
        pages = printed_list_pages(rows);
    }
    restore_screen_layout();
    return pages;
}

bool draw_printed_page(HDC dc, const PaintParams& params, int page) {
    if (!view_drawable()) {
        return false;
    }
    if (!LAYOUT.SCALINGDONE) {
        SCALEALL(params.client);
    }
    {
        const ScopedVideo printer_page(false);
        // The printable area of the page in its orientation (the printer
        // puts it inside the sheet's unprinted border).
        scale_for_printed_page(PrintedPage{GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES),
                                           GetDeviceCaps(dc, LOGPIXELSY)},
                               params.client);
        LAYOUT.printed_page = static_cast<std::int16_t>(page);
        // The views end in the colour of their last text (the title's red):
        // the page leaves the text colour as it found it, so that every page
        // of a job starts as its first did.
        const COLORREF found = SetTextColor(dc, RGB(0, 0, 0));
        SetTextColor(dc, found);
        OUTPUT(dc, params);
        SetTextColor(dc, found);
    }
    restore_screen_layout();
    return true;
}
