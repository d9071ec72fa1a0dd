// PromptRequests.h - what each modal exchange with the user carries through
// the prompt seam (see Prompter.h): the message box, the one-line input, the
// file dialogs, help requests and the printer set-up dialog.
#pragma once

#include "platform/user/User.h"

#include <functional>
#include <string>

struct MessageBoxRequest {
    HWND owner = nullptr;
    std::string text;    // Windows-1252
    std::string caption; // Windows-1252
    UINT style = MB_OK;  // buttons (MB_TYPEMASK) and icon (MB_ICONMASK)

    UINT buttons() const { return style & MB_TYPEMASK; }
    UINT icon() const { return style & MB_ICONMASK; }
};

struct InputRequest {
    HWND owner = nullptr;
    std::string caption;
    std::string prompt;
    std::string preset;
    int limit = 0; // the most characters the user may type
};

enum class FileDialogKind { Open, SaveAs };

struct FileRequest {
    HWND owner = nullptr;
    FileDialogKind kind = FileDialogKind::Open;
    std::string caption; // "File Open" or "File Save As"
    std::string preset;  // a mask such as "*.qrv", or a file name or path
};

struct HelpRequest {
    HWND owner = nullptr;
    std::string help_file;
    UINT command = HELP_CONTEXT; // HELP_CONTEXT, HELP_INDEX, HELP_HELPONHELP, HELP_QUIT
    DWORD data = 0;              // the context number for HELP_CONTEXT
};

// A short note for the user that asks nothing: shown for a while near its
// owner and gone again by itself, never waiting for an answer.
struct NoticeRequest {
    HWND owner = nullptr;
    std::string text; // Windows-1252
    int milliseconds = 8000;
};

struct PrinterSetupRequest {
    HWND owner = nullptr;
    std::string driver;
    std::string device;
    std::string port;
    // Shows the driver's own set-up dialog and answers its result; the
    // real prompter calls it, a scripted one answers in its place.
    std::function<int()> show;
};
