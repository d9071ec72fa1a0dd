// HelpPath.cpp - a help file's path beside the running program.
#include "platform/help/HelpPath.h"

#include "platform/kernel/Kernel.h"

// Builds a help file's path by cutting the program path after its last slash and adding the name:
// "/opt/app/run" and "a.hlp" give "/opt/app/a.hlp". The running program's path comes from
// GetProgramPath; when that is empty, the bare name remains.
std::string help_file_path(std::string_view program_path, std::string_view name) {
    const auto slash = program_path.rfind('/');
    std::string path(slash == std::string_view::npos ? std::string_view()
                                                     : program_path.substr(0, slash + 1));
    path += name;
    return path;
}

std::string help_file_beside_program(std::string_view name) {
    const char* program = GetProgramPath();
    return help_file_path(program == nullptr ? std::string_view() : std::string_view(program), name);
}
