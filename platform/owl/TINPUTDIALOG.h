// TINPUTDIALOG.h - the one-line input dialog: caption, prompt, an edit field
// preset with the buffer's text and limited to size - 1 characters, OK and
// Cancel. On OK the typed text is in the buffer. Shown through the prompt seam.
#pragma once

#include "platform/owl/TDIALOG.h"

#include <cstddef>
#include <string>

class TINPUTDIALOG : public TDIALOG {
public:
    TINPUTDIALOG(TWINDOWSOBJECT* parent, const char* caption, const char* prompt, char* buffer,
                 std::size_t buffer_size);

    // Answers IDOK (buffer filled) or IDCANCEL (buffer untouched).
    int EXECUTE() override;
    // The input dialog is modal only.
    bool CREATE() override { return false; }

    std::string Caption;
    std::string Prompt;
    char* Buffer;
    std::size_t BufferSize;
};
