// ModuleCommands.cpp - the main window's commands served by the dialog and
// printing modules: the data-entry and tool dialogs (modeless, sharing
// DIALOGDATA), the printer object and the print job. A module that is not
// part of the build leaves its commands without effect.
#include "app/QORVWINDOW.h"

#include "platform/owl/TAPPLICATION.h"
#include "platform/owl/TDIALOG.h"
#include "reports/Painter.h"

#ifdef QV_HAVE_DATAENTRY
#include "dataentry/DATADIALOG.h"
#endif
#ifdef QV_HAVE_TOOLS
#include "tools/CIDIALOG.h"
#include "tools/FVDIALOG.h"
#include "tools/LODIALOG.h"
#include "tools/MODIALOG.h"
#endif
#ifdef QV_HAVE_PRINTING
#include "printing/TPRINTERINFO.h"
#endif

void QORVWINDOW::open_modeless(TDIALOG* dialog) {
    if (dialog != nullptr && APPLICATION != nullptr) {
        APPLICATION->MAKEWINDOW(dialog);
    }
}

void QORVWINDOW::DATA(TMESSAGE& /*msg*/) {
#ifdef QV_HAVE_DATAENTRY
    open_modeless(new DATADIALOG(this, "Dialog_1", &DIALOGDATA));
#endif
}

void QORVWINDOW::COMPOUND(TMESSAGE& /*msg*/) {
#ifdef QV_HAVE_TOOLS
    open_modeless(new CIDIALOG(this, "Dialog_3", &DIALOGDATA));
#endif
}

void QORVWINDOW::FUTUREVALUE(TMESSAGE& /*msg*/) {
#ifdef QV_HAVE_TOOLS
    open_modeless(new FVDIALOG(this, "Dialog_4", &DIALOGDATA));
#endif
}

void QORVWINDOW::LOAN(TMESSAGE& /*msg*/) {
#ifdef QV_HAVE_TOOLS
    open_modeless(new LODIALOG(this, "Dialog_5", &DIALOGDATA));
#endif
}

void QORVWINDOW::MORTALITY(TMESSAGE& /*msg*/) {
#ifdef QV_HAVE_TOOLS
    open_modeless(new MODIALOG(this, "Dialog_6", &DIALOGDATA));
#endif
}

// --- the printer object and the print job ---

void QORVWINDOW::make_printer() {
#ifdef QV_HAVE_PRINTING
    if (PI == nullptr) {
        PI = new TPRINTERINFO(this);
    }
#endif
}

void QORVWINDOW::release_printer() {
#ifdef QV_HAVE_PRINTING
    delete PI;
#endif
    PI = nullptr;
}

void QORVWINDOW::CMSELPRINT(TMESSAGE& /*msg*/) {
#ifdef QV_HAVE_PRINTING
    if (PI != nullptr) {
        PI->SELECTPRINTER();
    }
#endif
}

void QORVWINDOW::CMCONFIGPRINT(TMESSAGE& /*msg*/) {
#ifdef QV_HAVE_PRINTING
    if (PI != nullptr) {
        PI->DEVICEMODE();
    }
#endif
}

void QORVWINDOW::PRINT(TMESSAGE& /*msg*/) {
#ifdef QV_HAVE_PRINTING
    if (PI == nullptr || !PI->STARTDOC("Qorvane")) {
        return;
    }
    PRINTER(PI->PRINTDC);
    PI->NEWFRAME();
    PI->ENDDOC();
#endif
}

void QORVWINDOW::PRINTER(HDC dc) {
    draw_printed_page(dc, paint_params());
}
