// LODIALOG.h - the loan tool, a modeless dialog on "Dialog_5": the level
// payment of an amortised loan and, from its repayment schedule, the total
// interest, the total paid, the average interest per payment and that
// average as a percentage of the payment.
#pragma once

#include "fieldtext/DIALOGREC.h"
#include "platform/owl/TDIALOG.h"

class LODIALOG : public TDIALOG {
public:
    // parent: the main window; name: "Dialog_5"; data: the main window's
    // DIALOGDATA (kept, never read).
    LODIALOG(TWINDOWSOBJECT* parent, const char* name, PDIALOGREC data);

    PDIALOGREC LOPOINTER = nullptr;

    void SETUPWINDOW() override;
    bool CANCLOSE() override;

    void LOHELP(TMESSAGE& msg);
    void CALCULATE(TMESSAGE& msg);
};

using PLODIALOG = LODIALOG*;
