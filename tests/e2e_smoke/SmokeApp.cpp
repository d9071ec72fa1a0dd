// SmokeApp.cpp - a small program on the object framework for the end-to-end
// smoke test: a main window with a menu whose File pop-up opens a modeless
// dialog and exits. It reports what happens on standard output, one line
// per event, so the driver script can follow it.
#include "platform/owl/TAPPLICATION.h"
#include "platform/owl/TDIALOG.h"
#include "platform/owl/TWINDOW.h"

#include <cstdio>

namespace {
constexpr int CM_DIALOG = 101;
constexpr int CM_EXIT = 108;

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
    DialogTemplate t;
    t.name = "SmokeDialog";
    t.x = 20;
    t.y = 20;
    t.width = 160;
    t.height = 60;
    t.class_name = "bordlg";
    t.caption = "Smoke Dialog";
    t.popup = t.has_caption = t.sysmenu = t.visible = true;
    auto add = [&t](ControlKind kind, const char* text, int id, int x, int y, int w,
                    int h) -> ControlTemplate& {
        ControlTemplate c;
        c.kind = kind;
        c.text = text;
        c.id = id;
        c.x = x;
        c.y = y;
        c.width = w;
        c.height = h;
        c.tabstop = kind != ControlKind::Text;
        t.controls.push_back(c);
        return t.controls.back();
    };
    add(ControlKind::Text, "&Name:", -1, 6, 8, 30, 8);
    add(ControlKind::Edit, "", 101, 40, 6, 100, 12);
    add(ControlKind::Button, "OK", IDOK, 30, 36, 40, 16).default_button = true;
    add(ControlKind::Button, "Cancel", IDCANCEL, 90, 36, 40, 16);
    return t;
}

class SMOKEDIALOG : public TDIALOG {
public:
    explicit SMOKEDIALOG(TWINDOWSOBJECT* parent) : TDIALOG(parent, smoke_dialog()) {}
    ~SMOKEDIALOG() override { report("dialog closed"); }
    void SETUPWINDOW() override {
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
