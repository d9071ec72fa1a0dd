// TAPPLICATION.cpp - the application object and its loop.
#include "platform/owl/TAPPLICATION.h"

#include "platform/owl/TDIALOG.h"
#include "platform/owl/TWINDOW.h"

TAPPLICATION* APPLICATION = nullptr;

TAPPLICATION::TAPPLICATION(const char* name) : Name(name == nullptr ? "" : name) {
    APPLICATION = this;
}

TAPPLICATION::~TAPPLICATION() {
    // The application is ending: a main window still open goes without
    // asking for a quit (no loop is left to end, and none must find one
    // pending later).
    TWINDOWSOBJECT* main_window = MainWindow;
    MainWindow = nullptr;
    if (TWINDOWSOBJECT::is_live(main_window)) {
        delete main_window;
    }
    PumpWaitingMessages();
    if (APPLICATION == this) {
        APPLICATION = nullptr;
    }
}

void TAPPLICATION::INITMAINWINDOW() {
    MainWindow = new TWINDOW(nullptr, Name.c_str());
}

void TAPPLICATION::INITINSTANCE() {
    INITMAINWINDOW();
    if (MainWindow == nullptr || MAKEWINDOW(MainWindow) == nullptr) {
        MainWindow = nullptr;
        Status = -1;
        return;
    }
    int show = SW_SHOWNORMAL;
    if (auto* window = dynamic_cast<TWINDOW*>(MainWindow)) {
        show = window->Attr.ShowCmd;
    }
    ShowWindow(MainWindow->HWindow, show);
}

int TAPPLICATION::RUN() {
    if (MainWindow == nullptr) {
        INITINSTANCE();
    }
    if (Status != 0) {
        return Status;
    }
    Status = MESSAGELOOP();
    // Objects whose windows went with the main window are freed now.
    PumpWaitingMessages();
    return Status;
}

int TAPPLICATION::MESSAGELOOP() {
    return RunMessageLoop();
}

bool TAPPLICATION::CANCLOSE() {
    return MainWindow == nullptr || MainWindow->CANCLOSE();
}

TWINDOWSOBJECT* TAPPLICATION::MAKEWINDOW(TWINDOWSOBJECT* object) {
    if (object == nullptr) {
        return nullptr;
    }
    object->set_framework_owned(true);
    if (!object->CREATE()) {
        if (TWINDOWSOBJECT::is_live(object) && !IsWindow(object->HWindow)) {
            delete object;
        }
        return nullptr;
    }
    return object;
}

int TAPPLICATION::EXECDIALOG(TDIALOG* dialog) {
    if (dialog == nullptr) {
        return -1;
    }
    int result = dialog->EXECUTE();
    if (TWINDOWSOBJECT::is_live(dialog)) {
        delete dialog;
    }
    return result;
}
