// UserApplication.h - the one QApplication of the process, created on first
// need, with the custom-control look, and the message loop built on it.
#pragma once

class QWidget;

class UserApplication {
public:
    // Creates the application object when there is none yet.
    static void ensure();
    static int run_loop();
    static void quit_loop(int exit_code);
    static bool pump();
    // The style sheet and palette of the dialogs' custom-control look.
    static void apply_dialog_look(QWidget* dialog);
};
