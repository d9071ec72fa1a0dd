// Help.cpp - the help requests: WinHelp checks a request and hands it to the
// prompt seam, whose real prompter opens the help viewer.
#include "platform/help/Help.h"

#include "platform/user/Prompter.h"

BOOL WinHelp(HWND owner, const char* help_file, UINT command, DWORD data) {
    switch (command) {
    case HELP_CONTEXT:
    case HELP_INDEX:
        if (help_file == nullptr) {
            return 0;
        }
        break;
    case HELP_HELPONHELP:
    case HELP_QUIT:
        break;
    default:
        return 0;
    }
    HelpRequest request;
    request.owner = owner;
    request.help_file = help_file != nullptr ? help_file : "";
    request.command = command;
    request.data = command == HELP_CONTEXT ? data : 0;
    // The real prompter opens the viewer (open_help_viewer); a scripted one records the request.
    Prompter::current().help(request);
    return 1;
}
