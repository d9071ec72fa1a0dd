// CIDIALOG.h - the compound interest tool, a modeless dialog on "Dialog_3":
// a start sum grown by yearly compound interest and the monthly payout of the
// total, as interest only or as an annuity. "Yes" hands the monthly amount to
// the next Add of a data-entry dialog (compound_interest_state).
#pragma once

#include "fieldtext/DIALOGREC.h"
#include "platform/owl/TDIALOG.h"

class CIDIALOG : public TDIALOG {
public:
    // parent: the main window; name: "Dialog_3"; data: the main window's
    // DIALOGDATA, whose RCLINE the set-up writes.
    CIDIALOG(TWINDOWSOBJECT* parent, const char* name, PDIALOGREC data);

    PDIALOGREC CIPOINTER = nullptr;

    void SETUPWINDOW() override;
    bool CANCLOSE() override;

    void CIHELP(TMESSAGE& msg);
    void CIRB1(TMESSAGE& msg); // Interest
    void CIRB2(TMESSAGE& msg); // Annuity
    void CIRB3(TMESSAGE& msg); // Yes, use the monthly amount
    void CIRB4(TMESSAGE& msg); // No
    void CALCULATE(TMESSAGE& msg);
};

using PCIDIALOG = CIDIALOG*;
