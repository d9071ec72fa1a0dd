// CIDIALOG.h - the compound interest tool, a modeless dialog on "Dialog_3":
// a start sum grown by yearly compound interest and the monthly payout of the
// total, as interest only or as an annuity. "Yes" hands the monthly amount it
// shows to the next Add of a data-entry dialog (compound_interest_state).
// Each dialog calculates with its own payout method, and shows "Yes" exactly
// while the hand-over it asked for is pending.
#pragma once

#include "fieldtext/DIALOGREC.h"
#include "platform/owl/TDIALOG.h"

#include <string>

class CIDIALOG : public TDIALOG {
public:
    // parent: the main window; name: "Dialog_3"; data: the main window's
    // DIALOGDATA, whose RCLINE the set-up writes.
    CIDIALOG(TWINDOWSOBJECT* parent, const char* name, PDIALOGREC data);
    ~CIDIALOG() override;
    CIDIALOG(const CIDIALOG&) = delete;
    CIDIALOG& operator=(const CIDIALOG&) = delete;

    PDIALOGREC CIPOINTER = nullptr;
    // This dialog's payout method: true = Interest, false = Annuity.
    bool DOINTEREST = true;

    void SETUPWINDOW() override;
    bool CANCLOSE() override;

    void CIHELP(TMESSAGE& msg);
    void CIRB1(TMESSAGE& msg); // Interest
    void CIRB2(TMESSAGE& msg); // Annuity
    void CIRB3(TMESSAGE& msg); // Yes, use the monthly amount
    void CIRB4(TMESSAGE& msg); // No
    void CALCULATE(TMESSAGE& msg);

private:
    // Checks "Yes" while this dialog's hand-over is pending, "No" otherwise.
    void show_hand_over();

    std::string m_monthly; // the monthly amount field 109 shows; empty before a calculation
};

using PCIDIALOG = CIDIALOG*;
