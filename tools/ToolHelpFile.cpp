// ToolHelpFile.cpp - the help file of the tool dialogs.
#include "tools/ToolHelpFile.h"

#include "platform/help/HelpPath.h"

#include <string>

namespace {

constexpr const char* HELP_FILE_NAME = "qorvane.hlp";

const char* g_help_file = nullptr;

// "qorvane.hlp" beside the running program; the name alone when the
// program's path is unknown.
const std::string& default_help_file() {
    static const std::string path = help_file_beside_program(HELP_FILE_NAME);
    return path;
}

} // namespace

void set_tool_help_file(const char* path) {
    g_help_file = path;
}

const char* tool_help_file() {
    return g_help_file != nullptr ? g_help_file : default_help_file().c_str();
}
