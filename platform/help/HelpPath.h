// HelpPath.h - where a help file is looked for: in the running program's own
// folder. The one place that builds a help file's path.
#pragma once

#include <string>
#include <string_view>

// program_path up to and including its last '/' (the folder separator of this
// system), followed by name, kept whole however long. A path without a
// separator (or an empty one) gives the name alone.
[[nodiscard]] std::string help_file_path(std::string_view program_path, std::string_view name);

// help_file_path for the running program.
[[nodiscard]] std::string help_file_beside_program(std::string_view name);
