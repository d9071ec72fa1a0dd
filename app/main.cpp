// main.cpp - the program: the application object with its title picture and
// main window, the picture's removal, and the message loop until the main
// window is destroyed.
#include "app/QORVAPPLICATION.h"
#include "app/StartupProbe.h"
#include "platform/owl/TWINDOWSOBJECT.h"
#include "platform/print/SystemPrinters.h"

int main() {
    // The printers come from the system: its queues and the PDF printer.
    FillPrinterProfileFromSystem();
    auto* application = new QORVAPPLICATION("Qorvane", startup_probe_active() ? 0U : TITLE_PAUSE_MS);
    QORVAPP = application;
    // The main window is shown: the title picture goes, and what lay under it repaints.
    QORVAPPLICATION::remove_title_picture();
    const int status = application->RUN();
    // A main window still there (the loop was ended from outside) goes the
    // framework's way: its window is destroyed and the object freed with it.
    if (TWINDOWSOBJECT::is_live(application->MainWindow) && IsWindow(application->MainWindow->HWindow)) {
        DestroyWindow(application->MainWindow->HWindow);
        PumpWaitingMessages();
    }
    delete application;
    QORVAPP = nullptr;
    return status < 0 ? 1 : 0;
}
