// MainWindowSetup.h - the program's main window brought up and taken down in
// a test as the program does it, on a test clock: what the app fixture and
// the printing test of the main window share.
#pragma once

#include "app/QORVWINDOW.h"
#include "platform/kernel/Kernel.h"
#include "platform/owl/TAPPLICATION.h"
#include "platform/user/UserTesting.h"
#include "projection/ProjectionResults.h"
#include "reports/Layout.h"
#include "reports/ViewState.h"

#include <cstdint>

namespace test_support {

// What a fresh start of the program leaves, on a test clock in year (15 June,
// 10 o'clock): no projection results, the layouts and the view state as at
// start-up.
inline void start_program_state(int year) {
    SYSTEMTIME clock;
    clock.wYear = static_cast<std::uint16_t>(year);
    clock.wMonth = 6;
    clock.wDay = 15;
    clock.wHour = 10;
    SetTestClock(&clock);
    projection_results() = ProjectionResults{};
    reset_layout();
    reset_view_state();
}

// Makes window the application's main window as the program does, shown
// maximized; answers whether it was made.
inline bool show_main_window(TAPPLICATION& app, QORVWINDOW* window) {
    if (app.MAKEWINDOW(window) == nullptr) {
        return false;
    }
    app.MainWindow = window;
    ShowWindow(window->HWindow, SW_SHOWMAXIMIZED);
    user_testing::process_events();
    return true;
}

// Closes the main window; the framework owns the window object, and
// destroying its window frees it.
inline void close_main_window(QORVWINDOW*& window) {
    if (TWINDOWSOBJECT::is_live(window) && IsWindow(window->HWindow)) {
        DestroyWindow(window->HWindow);
    }
    user_testing::process_events();
    window = nullptr;
}

} // namespace test_support
