// LODIALOG.cpp - the loan dialog: set-up, Help and Calculate. The arithmetic
// is calculate_loan's.
#include "tools/LODIALOG.h"

#include "tools/Loan.h"
#include "tools/ToolControls.h"
#include "tools/ToolDialogSteps.h"

// Couples the loan fields to calculate_loan, which never touches the window: texts go in, and a
// list of boxes and field writes comes back to be replayed. No input is remembered between clicks.
LODIALOG::LODIALOG(TWINDOWSOBJECT* parent, const char* name, PDIALOGREC data)
    : TDIALOG(parent, name), LOPOINTER(data) {
    // Button 1 (Exit) is the framework's standard OK.
    static const CommandBinding<LODIALOG> commands[] = {
        {HC_LOHELP, &LODIALOG::LOHELP},
        {ID_LOCALCULATE, &LODIALOG::CALCULATE},
    };
    bind_commands(commands);
}

void LODIALOG::SETUPWINDOW() {
    TDIALOG::SETUPWINDOW();
    replay_tool_steps(HWindow, loan_setup());
}

bool LODIALOG::CANCLOSE() {
    return true;
}

void LODIALOG::LOHELP(TMESSAGE& msg) {
    if (msg.NotifyCode == BN_CLICKED) {
        ask_tool_help(HWindow, HC_LOHELP);
    }
}

void LODIALOG::CALCULATE(TMESSAGE& msg) {
    if (msg.NotifyCode != BN_CLICKED) {
        return;
    }
    // The whole outcome is computed before the first box opens, so later changes to the input
    // fields do not affect it. The starting texts give 60 payments of about 202.76.
    LoanInput input;
    input.amount = read_tool_field(HWindow, ID_LOAMT, BUFFER_AMOUNT);
    input.years = read_tool_field(HWindow, ID_LOYEARS, BUFFER_COUNT);
    input.payments_per_year = read_tool_field(HWindow, ID_LOPAYS, BUFFER_COUNT);
    input.annual_rate = read_tool_field(HWindow, ID_LOINTEREST, BUFFER_RATE);
    replay_tool_steps(HWindow, calculate_loan(input));
}
