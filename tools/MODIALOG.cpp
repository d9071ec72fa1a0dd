// MODIALOG.cpp - the mortality dialog: set-up, Help and Calculate. The
// arithmetic is calculate_mortality's.
#include "tools/MODIALOG.h"

#include "tools/Mortality.h"
#include "tools/ToolControls.h"
#include "tools/ToolDialogSteps.h"

// Reads the two ages as text on each Calculate click and leaves checking and table lookup to
// calculate_mortality, whose steps are then replayed on this window. The starting ages take the
// same replay route during set-up.
MODIALOG::MODIALOG(TWINDOWSOBJECT* parent, const char* name, PDIALOGREC data)
    : TDIALOG(parent, name), MOPOINTER(data) {
    // Button 1 (Exit) is the framework's standard OK.
    static const CommandBinding<MODIALOG> commands[] = {
        {HC_MOHELP, &MODIALOG::MOHELP},
        {ID_MOCALCULATE, &MODIALOG::CALCULATE},
    };
    bind_commands(commands);
}

void MODIALOG::SETUPWINDOW() {
    TDIALOG::SETUPWINDOW();
    replay_tool_steps(HWindow, mortality_setup());
}

// Closing does not depend on what the fields hold, since entries are checked just when Calculate
// is clicked.
bool MODIALOG::CANCLOSE() {
    return true;
}

void MODIALOG::MOHELP(TMESSAGE& msg) {
    if (msg.NotifyCode == BN_CLICKED) {
        ask_tool_help(HWindow, HC_MOHELP);
    }
}

void MODIALOG::CALCULATE(TMESSAGE& msg) {
    if (msg.NotifyCode != BN_CLICKED) {
        return;
    }
    MortalityInput input;
    input.age_x = read_tool_field(HWindow, ID_ALIVE1, BUFFER_COUNT);
    input.age_y = read_tool_field(HWindow, ID_ALIVE2, BUFFER_COUNT);
    replay_tool_steps(HWindow, calculate_mortality(input));
}
