// SmokeApp.cpp - a small program on the object framework for the end-to-end
// smoke test: a main window with a menu whose File pop-up opens a modeless
// dialog and exits. It reports what happens on standard output, one line
// per event, so the driver script can follow it.
#include "platform/owl/TAPPLICATION.h"
#include "platform/owl/TDIALOG.h"
#include "platform/owl/TWINDOW.h"
#include "tests/support/TestDialogs.h"

#include <cstdio>

namespace {
// The program's whole course can be followed from outside through four lines: "ready", "dialog
// open", "dialog closed" and "exit". The application object supplies the main window in
// INITMAINWINDOW, and the window's constructor ties command numbers to handlers and assigns a menu
// whose items carry the same numbers. A menu choice and its handler meet only through those two
// constants, so the menu and the command table must change together.
constexpr int CM_DIALOG = 101;
constexpr int CM_EXIT = 108;

// When standard output is a pipe it is normally buffered in blocks, so without the flush a reader
// waiting for "ready" would see nothing until much later.
void report(const char* event) {
    std::printf("%s\n", event);
    std::fflush(stdout);
}

MenuTemplate smoke_menu() {
    auto item = [](const char* text, int command) {
        MenuItemTemplate m;
        m.text = text;
        m.command = command;
        return m;
    };
    MenuItemTemplate file;
    file.kind = MenuItemKind::Popup;
    file.text = "&File";
    MenuItemTemplate separator;
    separator.kind = MenuItemKind::Separator;
    file.items = {item("&Dialog...", CM_DIALOG), separator, item("E&xit", CM_EXIT)};
    MenuTemplate menu;
    menu.name = "SmokeMenu";
    menu.items = {file};
    return menu;
}

DialogTemplate smoke_dialog() {
    DialogTemplate t = test_support::dialog_template("SmokeDialog", "Smoke Dialog", 160, 60);
    t.x = 20;
    t.y = 20;
    t.class_name = "bordlg";
    using test_support::add_control;
    add_control(t, ControlKind::Text, "&Name:", -1, 6, 8, 30, 8);
    add_control(t, ControlKind::Edit, "", 101, 40, 6, 100, 12);
    // add_control gives access to the control it has just added, so the flag is set on the entry
    // inside t.
    add_control(t, ControlKind::Button, "OK", IDOK, 30, 36, 40, 16).default_button = true;
    add_control(t, ControlKind::Button, "Cancel", IDCANCEL, 90, 36, 40, 16);
    return t;
}

class SMOKEDIALOG : public TDIALOG {
public:
    explicit SMOKEDIALOG(TWINDOWSOBJECT* parent) : TDIALOG(parent, smoke_dialog()) {}
    ~SMOKEDIALOG() override { report("dialog closed"); }
    void SETUPWINDOW() override {
        // The base setup runs first, so "dialog open" is printed only after it has returned.
        TDIALOG::SETUPWINDOW();
        report("dialog open");
    }
};

class SMOKEWINDOW : public TWINDOW {
public:
    SMOKEWINDOW() : TWINDOW(nullptr, "Smoke Test") {
        static const CommandBinding<SMOKEWINDOW> commands[] = {
            {CM_DIALOG, &SMOKEWINDOW::DIALOG},
            {CM_EXIT, &SMOKEWINDOW::FILEEXIT},
        };
        bind_commands(commands);
        Attr.W = 480;
        Attr.H = 320;
        ASSIGNMENU(smoke_menu());
    }
    void SETUPWINDOW() override { report("ready"); }
    void DIALOG(TMESSAGE&) { APPLICATION->MAKEWINDOW(new SMOKEDIALOG(this)); }
    void FILEEXIT(TMESSAGE&) {
        // Reported before the close begins, so this line comes ahead of any that the closing
        // itself causes.
        report("exit");
        CLOSEWINDOW();
    }
};

class SMOKEAPP : public TAPPLICATION {
public:
    SMOKEAPP() : TAPPLICATION("Smoke") {}
    void INITMAINWINDOW() override { MainWindow = new SMOKEWINDOW(); }
};
} // namespace

int main() {
    SMOKEAPP app;
    return app.RUN();
}
