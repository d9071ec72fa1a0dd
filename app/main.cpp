// main.cpp - the program: its command line first (help, version, an export
// without a window); then the application object with its title picture and
// main window, the picture's removal, a plan named on the command line, and
// the message loop until the main window is destroyed.
#include "app/CommandLine.h"
#include "app/Export.h"
#include "app/QORVAPPLICATION.h"
#include "app/QORVWINDOW.h"
#include "app/StartupProbe.h"
#include "platform/owl/TWINDOWSOBJECT.h"
#include "platform/print/SystemPrinters.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const CommandLine line =
        parse_command_line(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(usage_text().c_str(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(version_text().c_str(), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "%s\n", line.error.c_str());
        return 2;
    case CommandLine::Action::Export:
        return run_export(line);
    case CommandLine::Action::Window:
        break;
    }
    // The printers come from the system: its queues and the PDF printer.
    FillPrinterProfileFromSystem();
    auto* application = new QORVAPPLICATION("Qorvane", startup_probe_active() ? 0U : TITLE_PAUSE_MS);
    QORVAPP = application;
    // The main window is shown: the title picture goes, and what lay under it repaints.
    QORVAPPLICATION::remove_title_picture();
    if (!line.plan.empty()) {
        if (auto* window = dynamic_cast<QORVWINDOW*>(application->MainWindow);
            window != nullptr && TWINDOWSOBJECT::is_live(window)) {
            window->open_plan(line.plan);
        }
    }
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
