// CommandLine.h - what the program was asked to do on its command line:
// start the window (with a plan to open, or none), print its help or its
// version, or draw one view of a plan into a file and end. Window-free, so
// the tests read it directly.
#pragma once

#include <string>
#include <vector>

// The views --export knows, by name.
enum class ExportView { Report1, Report2, Report3, Report4, Incomes, Expenses, All };

struct CommandLine {
    enum class Action {
        Window,  // the main window, with plan opened when it is not empty
        Help,    // --help: the usage on standard output
        Version, // --version
        Export,  // --export: one view of plan into output, no window
        Error,   // a usage error: error is the one line to print, exit status 2
    };
    Action action = Action::Window;
    std::string plan;
    std::string error;
    // --export
    ExportView view = ExportView::Report1;
    std::string output;
    int decade = 1; // the ten years shown by Reports 2 to 4: 1, 2 or 3
    int width = 1280;
    int height = 960;
};

// Reads the arguments after the program's name.
[[nodiscard]] CommandLine parse_command_line(const std::vector<std::string>& args);

// The text of --help and of --version.
[[nodiscard]] std::string usage_text();
[[nodiscard]] std::string version_text();

// The name --export takes for a view ("report1" ... "all").
[[nodiscard]] const char* export_view_name(ExportView view);
