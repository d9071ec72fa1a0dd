// GdiApplication.cpp - the application object made on demand.
#include "platform/qt/GdiApplication.h"

#include <QApplication>
#include <QCoreApplication>

void gdi_ensure_application() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // Qt keeps references to argc and argv for the application's lifetime.
    static int argc = 1;
    static char name[] = "qorvane";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}
