// main.cpp - the program: the application object with its title picture and
// main window, the picture's removal, and the message loop until the main
// window is destroyed.
#include "app/QORVAPPLICATION.h"
#include "app/StartupProbe.h"

int main() {
    auto* application = new QORVAPPLICATION("Qorvane", startup_probe_active() ? 0U : TITLE_PAUSE_MS);
    QORVAPP = application;
    // The main window is shown: the title picture goes, and what lay under it repaints.
    QORVAPPLICATION::remove_title_picture();
    const int status = application->RUN();
    delete application;
    QORVAPP = nullptr;
    return status < 0 ? 1 : 0;
}
