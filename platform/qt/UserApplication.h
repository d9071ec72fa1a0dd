// UserApplication.h - the one QApplication of the process, created on first
// need, with the custom-control look, and the message loop built on it.
#pragma once

class QApplication;
class QWidget;

// Makes the process's QApplication. Where the window system cannot be
// reached (no display, or one that does not answer), Qt would end the
// process with its own lines and an abort; instead this prints one line,
// "qorvane: cannot start: ...", and ends it with status 1. Qt's notes made
// while it starts are passed on once it has started.
QApplication* make_application(int& argc, char** argv);

class UserApplication {
public:
    // Creates the application object when there is none yet.
    static void ensure();
    static int run_loop();
    static void quit_loop(int exit_code);
    static bool pump();
    // The style sheet and palette of the dialogs' custom-control look.
    static void apply_dialog_look(QWidget* dialog);
    // Whether the windowing platform stacks windows on request (the
    // offscreen and minimal platforms of tests do not).
    static bool can_arrange_windows();
    // Makes a top-level window active, raised where the platform can.
    static void bring_to_front(QWidget* window);
};
