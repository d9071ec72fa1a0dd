// ModuleCommands.cpp - the main window's commands served by the dialog and
// printing modules: the data-entry and tool dialogs (modeless, sharing
// DIALOGDATA, opened as the modules open them), the printer object and the
// print job.
#include "app/QORVWINDOW.h"

#include "dataentry/DataEntry.h"
#include "printing/TPRINTERINFO.h"
#include "projection/ProjectionResults.h"
#include "reports/Painter.h"
#include "reports/ViewState.h"
#include "tools/ToolDialogs.h"

void QORVWINDOW::DATA(TMESSAGE& /*msg*/) {
    open_data_entry(this, &DIALOGDATA);
}

void QORVWINDOW::COMPOUND(TMESSAGE& /*msg*/) {
    open_compound_interest(this, &DIALOGDATA);
}

void QORVWINDOW::FUTUREVALUE(TMESSAGE& /*msg*/) {
    open_future_value(this, &DIALOGDATA);
}

void QORVWINDOW::LOAN(TMESSAGE& /*msg*/) {
    open_loan(this, &DIALOGDATA);
}

void QORVWINDOW::MORTALITY(TMESSAGE& /*msg*/) {
    open_mortality(this, &DIALOGDATA);
}

// --- the printer object and the print job ---

void QORVWINDOW::make_printer() {
    if (PI == nullptr) {
        PI = new TPRINTERINFO(this);
    }
}

void QORVWINDOW::release_printer() {
    delete PI;
    PI = nullptr;
}

void QORVWINDOW::CMSELPRINT(TMESSAGE& /*msg*/) {
    if (PI != nullptr) {
        PI->SELECTPRINTER();
    }
}

void QORVWINDOW::CMCONFIGPRINT(TMESSAGE& /*msg*/) {
    if (PI != nullptr) {
        PI->DEVICEMODE();
    }
}

bool QORVWINDOW::view_to_print() const {
    const std::int16_t view = VIEW.REPORTSELECTED;
    if (view < 1 || view > 7) {
        return false;
    }
    // The reports need a projection; the lists draw without one.
    return projection_results().CALCULATIONDONE > 0 || view > 3;
}

void QORVWINDOW::PRINT(TMESSAGE& /*msg*/) {
    if (PI == nullptr) {
        return;
    }
    if (!PI->busy() && !view_to_print()) {
        // An empty page would be printed: say what to do instead.
        MessageBox(HWindow, TEXT_NOTHING_TO_PRINT, "Print", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!PI->STARTDOC("Qorvane")) {
        return;
    }
    // A long list goes on over further pages; a spooler failure ends it.
    const int pages = printed_page_count(PI->PRINTDC, paint_params());
    for (int page = 0; page < pages; ++page) {
        print_page(PI->PRINTDC, page);
        PI->NEWFRAME();
        if (PI->ERROR < 0) {
            break;
        }
    }
    PI->ENDDOC();
}

void QORVWINDOW::print_page(HDC dc, int page) {
    draw_printed_page(dc, paint_params(), page);
}

void QORVWINDOW::PRINTER(HDC dc) {
    draw_printed_page(dc, paint_params());
}
