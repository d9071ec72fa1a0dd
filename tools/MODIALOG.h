// MODIALOG.h - the mortality tool, a modeless dialog on "Dialog_6": the
// probability that someone alive at age X is alive at age Y, after the
// built-in life table MTAB.
#pragma once

#include "fieldtext/DIALOGREC.h"
#include "platform/owl/TDIALOG.h"

class MODIALOG : public TDIALOG {
public:
    // parent: the main window; name: "Dialog_6"; data: the main window's
    // DIALOGDATA (kept, never read).
    MODIALOG(TWINDOWSOBJECT* parent, const char* name, PDIALOGREC data);

    PDIALOGREC MOPOINTER = nullptr;

    void SETUPWINDOW() override;
    bool CANCLOSE() override;

    void MOHELP(TMESSAGE& msg);
    void CALCULATE(TMESSAGE& msg);
};

using PMODIALOG = MODIALOG*;
