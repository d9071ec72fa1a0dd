// Help.h - the help engine: requests for a topic by context number, for the
// index of a help file and for help on using help. They open our help viewer
// window on the help file, a text file in our own format (HelpFile.h).
//
// A request goes through the prompt seam (platform/user/Prompter.h): a
// scripted prompter that tests install records it; otherwise the viewer
// opens. The viewer reports a missing or damaged help file and an unknown
// topic on its own page; nothing of that reaches the caller.
#pragma once

#include "platform/help/HelpViewerState.h"
#include "platform/user/PromptRequests.h"

#include <cstdint>
#include <string>

// Asks for help. command: HELP_CONTEXT (data = the context number),
// HELP_INDEX (the file's index), HELP_HELPONHELP (the viewer's own help on
// using help; the file may be null), HELP_QUIT (closes the viewer). The owner
// is recorded; the viewer is a window of its own. Answers false only for an
// unknown command, or a missing file name where the command needs one.
BOOL WinHelp(HWND owner, const char* help_file, UINT command, DWORD data);

// The engine behind the seam: opens (or brings forward) the viewer on what
// the request asks for. The real prompter's help() ends here.
void open_help_viewer(const HelpRequest& request);

// The viewer window, for tests and diagnostics. Each acts like the user at the
// window; all are harmless when no viewer is open.
HelpViewerState help_viewer_state();
// Follows a link to the topic with this number, as a click on it would.
bool help_viewer_follow(std::uint32_t topic);
// The Back button.
bool help_viewer_back();
// Types a search text; the topic list then shows the topics found.
void help_viewer_search(const std::string& text);
// Closes the viewer window.
void help_viewer_close();
// Presses Escape in the viewer window.
void help_viewer_press_escape();
