// ToolDialogSteps.h - what the four tool dialogs do alike with their
// controls: reading a field as Calculate does (GETTEXT with the tool's buffer
// size), carrying out a calculation's steps (message boxes owned by the
// dialog, SETTEXT for each field), and the Help button's request.
#pragma once

#include "platform/user/User.h"
#include "tools/ToolOutcome.h"

#include <cstddef>
#include <string>

// The field's text as GETTEXT copies it into a buffer of buffer_size
// characters (terminator included).
[[nodiscard]] std::string read_tool_field(HWND dialog, int id, std::size_t buffer_size);

// Carries out the steps in order: a plain OK box owned by the dialog for each
// message, SETTEXT with its typing limit for each field. Stops when the
// dialog is gone (closed while a box was up).
void replay_tool_steps(HWND dialog, const ToolOutcome& steps);

// The Help button: the standard beep, then the help topic with this context
// number in the tools' help file.
void ask_tool_help(HWND dialog, DWORD context);
