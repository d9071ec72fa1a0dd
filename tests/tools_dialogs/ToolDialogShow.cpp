// ToolDialogShow.cpp - opens one tool dialog, presses its Calculate button
// and runs the message loop, for a look at the dialog on a real display
// (tool_dialog_show Dialog_3 .. Dialog_6). Not a test; close the dialog to end it.
#include "platform/owl/TAPPLICATION.h"
#include "platform/owl/TDIALOG.h"
#include "platform/user/UserTesting.h"
#include "tools/ToolControls.h"
#include "tools/ToolDialogs.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const std::string name = argc > 1 ? argv[1] : "Dialog_3";
    TAPPLICATION app("Tool dialog");
    DIALOGREC record{};
    TDIALOG* dialog = nullptr;
    int calculate = 0;
    if (name == "Dialog_3") {
        dialog = open_compound_interest(nullptr, &record);
        calculate = ID_CICALCULATE;
    } else if (name == "Dialog_4") {
        dialog = open_future_value(nullptr, &record);
        calculate = ID_FVCALCULATE;
    } else if (name == "Dialog_5") {
        dialog = open_loan(nullptr, &record);
        calculate = ID_LOCALCULATE;
    } else if (name == "Dialog_6") {
        dialog = open_mortality(nullptr, &record);
        calculate = ID_MOCALCULATE;
    }
    if (dialog == nullptr) {
        std::fprintf(stderr, "tool_dialog_show: no tool dialog %s\n", name.c_str());
        return 1;
    }
    user_testing::click_button(dialog->HWindow, calculate);
    // As the main window: the loop ends when the dialog closes.
    app.MainWindow = dialog;
    return RunMessageLoop();
}
