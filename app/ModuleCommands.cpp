// ModuleCommands.cpp - the main window's commands served by the dialog and
// printing modules: the data-entry and tool dialogs (modeless, sharing
// DIALOGDATA, opened as the modules open them), the printer object and the
// print job.
#include "app/QORVWINDOW.h"

#include "dataentry/DataEntry.h"
#include "printing/TPRINTERINFO.h"
#include "reports/Painter.h"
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

void QORVWINDOW::PRINT(TMESSAGE& /*msg*/) {
    if (PI == nullptr || !PI->STARTDOC("Qorvane")) {
        return;
    }
    PRINTER(PI->PRINTDC);
    PI->NEWFRAME();
    PI->ENDDOC();
}

void QORVWINDOW::PRINTER(HDC dc) {
    draw_printed_page(dc, paint_params());
}
