// GdiApplication.cpp - the application object made on demand.
#include "platform/qt/GdiApplication.h"

#include "platform/qt/UserApplication.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdlib>

void gdi_ensure_application() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // Without a display (a test, a tool rendering images) draw offscreen.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    // Qt keeps references to argc and argv for the application's lifetime.
    static int argc = 1;
    static char name[] = "qorvane";
    static char* argv[] = {name, nullptr};
    static QApplication* application = make_application(argc, argv);
    (void)application;
}
