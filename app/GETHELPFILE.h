// GETHELPFILE.h - the help file's path: the given name in the running
// program's own folder, built once at start-up into HELPFILENAME.
#pragma once

// The full path of the help file (built by the main window's constructor);
// null until then. It lives for the whole run.
extern const char* HELPFILENAME;

// Answers a newly allocated text: name in the running program's folder
// (help_file_beside_program). The caller owns the text (delete[]).
[[nodiscard]] char* GETHELPFILE(const char* name);
