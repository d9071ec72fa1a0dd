// GETHELPFILE.h - the help file's path: the given name in the running
// program's own folder, built once at start-up into HELPFILENAME.
#pragma once

// The full path of the help file (built by the main window's constructor);
// null until then. It lives for the whole run.
extern const char* HELPFILENAME;

// Answers a newly allocated text: program_path up to and including its last
// '/' (the folder separator of this system), followed by name. A path without
// a separator gives the name alone. The caller owns the text (delete[]).
[[nodiscard]] char* build_help_path(const char* program_path, const char* name);

// build_help_path for the running program.
[[nodiscard]] char* GETHELPFILE(const char* name);
