// ToolHelpFile.h - the help file the tool dialogs' Help buttons ask for. The
// main window names it once it has built HELPFILENAME; until then the tools
// use the same file the main window would: "qorvane.hlp" in the running
// program's own folder.
#pragma once

// Names the help file (the text must outlive every tool dialog; HELPFILENAME
// lives for the whole run). Null puts the default back.
void set_tool_help_file(const char* path);

// The help file's path, never null.
[[nodiscard]] const char* tool_help_file();
