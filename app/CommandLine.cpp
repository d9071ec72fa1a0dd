// CommandLine.cpp - the program's options, GNU style: long options with their
// value after a blank or an equals sign, "--" before a plan name that starts
// with a dash.
#include "app/CommandLine.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

#ifndef QV_VERSION
// A build that sets QV_VERSION itself must give a quoted string, since version_text() appends it
// to a std::string.
#define QV_VERSION "1.0"
#endif

namespace {

// Read both ways: parse_command_line() looks up the view by its name, export_view_name() the name
// by its view. The names also stand written out in the "unknown view" message and in usage_text(),
// so a new view must be added there too, and the 7 raised.
constexpr std::array<std::pair<const char*, ExportView>, 7> VIEW_NAMES = {{
    {"report1", ExportView::Report1},
    {"report2", ExportView::Report2},
    {"report3", ExportView::Report3},
    {"report4", ExportView::Report4},
    {"incomes", ExportView::Incomes},
    {"expenses", ExportView::Expenses},
    {"all", ExportView::All},
}};

// The whole text must be the number: "12a" stops from_chars before the end, and an empty text, a
// leading blank or plus sign, or a number too large for int gives nullopt as well. A minus sign is
// accepted, so callers check the range.
std::optional<int> whole_number(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Starts from a fresh CommandLine, so nothing read before the mistake reaches the caller.
CommandLine failed(std::string message) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = "qorvane: " + std::move(message) + " (qorvane --help lists the options)";
    return line;
}

} // namespace

// Answers a string literal the caller must not free, or "" for a value outside the table.
const char* export_view_name(ExportView view) {
    for (const auto& [name, v] : VIEW_NAMES) {
        if (v == view) {
            return name;
        }
    }
    return "";
}

// One pass gathers options and plan names in any order; rules that join several of them wait until
// the loop is over. A mistake inside the loop returns at once, even when --help is also given.
// When an option is repeated, its last value holds.
CommandLine parse_command_line(const std::vector<std::string>& args) {
    CommandLine line;
    bool exporting = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> plans;
    std::vector<std::string> export_only; // options that mean something only with --export
    bool options_done = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty argument and a lone "-" count as plan names too.
        if (options_done || arg.size() < 2 || arg[0] != '-') {
            plans.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_done = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        // Splits at the first equals sign only, so "--output=a=b.pdf" gives the value "a=b.pdf".
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const bool takes_value =
            name == "--export" || name == "--output" || name == "--decade" || name == "--size";
        if (name == "--help" || name == "--version") {
            // "--help=" is refused too: its value is empty but present.
            if (value) {
                return failed("option '" + name + "' takes no value");
            }
            (name == "--help" ? help : version) = true;
            continue;
        }
        if (!takes_value) {
            return failed("unknown option '" + arg + "'");
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                return failed("option '" + name + "' needs a value");
            }
            // The next argument is taken as it stands, even with a leading dash, and the increment
            // keeps the loop from reading it again.
            value = args[++i];
        }
        if (name == "--export") {
            exporting = true;
            bool known = false;
            for (const auto& [view_name, view] : VIEW_NAMES) {
                if (*value == view_name) {
                    line.view = view;
                    known = true;
                }
            }
            if (!known) {
                return failed("unknown view '" + *value +
                              "' (report1, report2, report3, report4, incomes, expenses, all)");
            }
        } else if (name == "--output") {
            // Refused here because an empty output later means that --output was not given.
            if (value->empty()) {
                return failed("option '--output' needs a file name");
            }
            line.output = *value;
            export_only.push_back(name);
        } else if (name == "--decade") {
            const auto decade = whole_number(*value);
            if (!decade || *decade < 1 || *decade > 3) {
                return failed("--decade takes 1, 2 or 3, not '" + *value + "'");
            }
            line.decade = *decade;
            export_only.push_back(name);
        } else {
            // "800x600" splits at index 3 into 800 and 600. Without an x both parts stay empty,
            // and in "800x600x2" the second part "600x2" is no whole number; each is refused
            // below.
            const auto x = value->find_first_of("xX");
            const auto w = x == std::string::npos ? std::nullopt : whole_number(value->substr(0, x));
            const auto h = x == std::string::npos ? std::nullopt : whole_number(value->substr(x + 1));
            if (!w || !h || *w < 64 || *h < 48 || *w > 16384 || *h > 16384) {
                return failed("--size takes WIDTHxHEIGHT from 64x48 to 16384x16384, not '" + *value + "'");
            }
            line.width = *w;
            line.height = *h;
            export_only.push_back(name);
        }
    }
    // Comes before the checks on plans and export options, so "--help a b" still shows the help,
    // and help wins over version.
    if (help) {
        line.action = CommandLine::Action::Help;
        return line;
    }
    if (version) {
        line.action = CommandLine::Action::Version;
        return line;
    }
    if (plans.size() > 1) {
        return failed("one plan at a time, not " + std::to_string(plans.size()));
    }
    if (!plans.empty()) {
        line.plan = plans.front();
    }
    if (!exporting) {
        // The names were kept in the order given, so the message names the first one.
        if (!export_only.empty()) {
            return failed("option '" + export_only.front() + "' belongs to --export");
        }
        return line;
    }
    if (line.output.empty()) {
        return failed("--export needs --output FILE");
    }
    if (line.plan.empty()) {
        return failed("--export needs a plan file");
    }
    line.action = CommandLine::Action::Export;
    return line;
}

// The defaults named here repeat the initial values in CommandLine and must change with them.
std::string usage_text() {
    return "Usage: qorvane [PLAN]\n"
           "  or:  qorvane --export VIEW --output FILE [--decade 1|2|3] [--size WxH] PLAN\n"
           "Qorvane, a retirement planner: projects thirty years of a household's\n"
           "incomes and expenses. Started with a plan file (.qrv), it opens it as\n"
           "File, Open would.\n"
           "\n"
           "  --export VIEW    draw one view of PLAN into FILE and end, without a window\n"
           "                   or a display; VIEW is report1, report2, report3, report4,\n"
           "                   incomes, expenses or all\n"
           "  --output FILE    the file to write; its extension gives the format:\n"
           "                   .pdf the printed page, .png or .svg the screen drawing,\n"
           "                   .csv the projection (reports) or the columns (lists)\n"
           "  --decade N       the ten years Reports 2 to 4 show: 1, 2 or 3 (default 1)\n"
           "  --size WxH       the size of a .png or .svg drawing (default 1280x960)\n"
           "  --help           show this help and end\n"
           "  --version        show the version and end\n"
           "\n"
           "Exit status: 0 when all went well, 1 when the export failed, 2 for a\n"
           "mistake on the command line.\n";
}

std::string version_text() {
    return std::string("qorvane ") + QV_VERSION + "\n";
}
