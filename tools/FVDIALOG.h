// FVDIALOG.h - the future value tool, a modeless dialog on "Dialog_4": what a
// series of equal payments, each earning compound interest until the end of
// the series, is worth at its end.
#pragma once

#include "fieldtext/DIALOGREC.h"
#include "platform/owl/TDIALOG.h"

class FVDIALOG : public TDIALOG {
public:
    // parent: the main window; name: "Dialog_4"; data: the main window's
    // DIALOGDATA (kept, never read).
    FVDIALOG(TWINDOWSOBJECT* parent, const char* name, PDIALOGREC data);

    PDIALOGREC FVPOINTER = nullptr;

    void SETUPWINDOW() override;
    bool CANCLOSE() override;

    void FVHELP(TMESSAGE& msg);
    void CALCULATE(TMESSAGE& msg);
};

using PFVDIALOG = FVDIALOG*;
