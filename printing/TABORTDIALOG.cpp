// TABORTDIALOG.cpp - the abort dialog of a print job.
#include "printing/TABORTDIALOG.h"

#include "printing/WINPRINT.h"

// Turns each command or close attempt into a stop request in the global PRINTERABORT, which
// ABORTCALLBACK polls while a page is spooled.
TABORTDIALOG::TABORTDIALOG(TWINDOWSOBJECT* parent, const char* resource_name)
    : TDIALOG(parent, resource_name) {}

void TABORTDIALOG::SETUPWINDOW() {
    TDIALOG::SETUPWINDOW();
    // Clears the previous job's request; otherwise ABORTCALLBACK would answer 0 at once.
    PRINTERABORT = false;
    SetFocus(HWindow);
    ABORTWINDOW = HWindow;
}

void TABORTDIALOG::request_stop() {
    MessageBeep(0);
    PRINTERABORT = true;
}

void TABORTDIALOG::WMCOMMAND(TMESSAGE& /*msg*/) {
    request_stop();
}

void TABORTDIALOG::CLOSEWINDOW() {
    request_stop();
}

bool TABORTDIALOG::CANCLOSE() {
    return !PRINTING;
}
