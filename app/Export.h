// Export.h - qorvane --export: one view of a plan drawn into a file, without
// a window or a display: the printed page (.pdf), the screen drawing (.png,
// .svg) or the figures (.csv).
#pragma once

#include "app/CommandLine.h"

#include <string>

// Runs the export the command line asks for; answers the exit status (0 when
// the file was written). Errors go to standard error, one line each; the
// output file is written whole or not at all.
int run_export(const CommandLine& line);

// The name a plan given on the command line is shown under: the shorter of
// the name as given and the one relative to the working folder.
std::string plan_display_name(const std::string& path);
