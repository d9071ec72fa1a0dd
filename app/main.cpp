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

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

// Lets the desktop place and size a window just shown: its messages are
// handled until its client size has stayed the same for a moment (at most
// a second and a half).
void wait_for_settled_size(HWND window) {
    using clock = std::chrono::steady_clock;
    const auto give_up = clock::now() + std::chrono::milliseconds(1500);
    RECT last{};
    auto same_since = clock::now();
    while (clock::now() < give_up && IsWindow(window)) {
        PumpWaitingMessages();
        RECT now{};
        GetClientRect(window, &now);
        if (now.right != last.right || now.bottom != last.bottom || IsWindowVisible(window) == 0) {
            last = now;
            same_since = clock::now();
        } else if (clock::now() - same_since > std::chrono::milliseconds(200)) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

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
            // The plan is laid out for the window's size, as File, Open lays
            // it out: the window first takes the size the desktop gives it.
            wait_for_settled_size(window->HWindow);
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
