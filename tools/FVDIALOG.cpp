// FVDIALOG.cpp - the future value dialog: set-up, Help and Calculate. The
// arithmetic is calculate_future_value's.
#include "tools/FVDIALOG.h"

#include "tools/FutureValue.h"
#include "tools/ToolControls.h"
#include "tools/ToolDialogSteps.h"

// Each Calculate click is one self-contained pass: the four field texts are copied out,
// calculate_future_value turns them into a list of steps, and that list is replayed on the dialog.
// Set-up fills the starting texts through the same replay.
FVDIALOG::FVDIALOG(TWINDOWSOBJECT* parent, const char* name, PDIALOGREC data)
    : TDIALOG(parent, name), FVPOINTER(data) {
    // Button 1 (Exit) is the framework's standard OK.
    static const CommandBinding<FVDIALOG> commands[] = {
        {HC_FVHELP, &FVDIALOG::FVHELP},
        {ID_FVCALCULATE, &FVDIALOG::CALCULATE},
    };
    bind_commands(commands);
}

void FVDIALOG::SETUPWINDOW() {
    TDIALOG::SETUPWINDOW();
    replay_tool_steps(HWindow, future_value_setup());
}

bool FVDIALOG::CANCLOSE() {
    return true;
}

void FVDIALOG::FVHELP(TMESSAGE& msg) {
    if (msg.NotifyCode == BN_CLICKED) {
        ask_tool_help(HWindow, HC_FVHELP);
    }
}

// The button's other notification codes are dropped. With the starting texts, 120 payments of 100
// at 0.05 / 12 per period come to about 15,528.
void FVDIALOG::CALCULATE(TMESSAGE& msg) {
    if (msg.NotifyCode != BN_CLICKED) {
        return;
    }
    FutureValueInput input;
    input.payment = read_tool_field(HWindow, ID_FVPAYMENT, BUFFER_AMOUNT);
    input.years = read_tool_field(HWindow, ID_FVYEARS, BUFFER_COUNT);
    input.payments_per_year = read_tool_field(HWindow, ID_FVPAYS, BUFFER_COUNT);
    input.annual_rate = read_tool_field(HWindow, ID_FVINTEREST, BUFFER_RATE);
    replay_tool_steps(HWindow, calculate_future_value(input));
}
