// TINPUTDIALOG.cpp - the one-line input dialog.
#include "platform/owl/TINPUTDIALOG.h"

#include "platform/user/Prompter.h"

#include <algorithm>
#include <cstring>

// Shows a one-line text prompt and puts the answer in the caller's buffer. The constructor keeps
// the buffer's address, not a copy, so the buffer must outlive EXECUTE, which reads the preset
// from it and writes the answer back.
TINPUTDIALOG::TINPUTDIALOG(TWINDOWSOBJECT* parent, const char* caption, const char* prompt, char* buffer,
                           std::size_t buffer_size)
    : TDIALOG(parent, DialogTemplate{}), Caption(caption == nullptr ? "" : caption),
      Prompt(prompt == nullptr ? "" : prompt), Buffer(buffer), BufferSize(buffer_size) {}

int TINPUTDIALOG::EXECUTE() {
    IsModal = true;
    InputRequest request;
    request.owner = Parent != nullptr ? Parent->HWindow : nullptr;
    request.caption = Caption;
    request.prompt = Prompt;
    if (Buffer != nullptr && BufferSize > 0) {
        // strnlen stops at BufferSize, so a preset without a terminator is not read past the
        // buffer's end.
        request.preset.assign(Buffer, strnlen(Buffer, BufferSize));
    }
    request.limit = BufferSize > 0 ? static_cast<int>(BufferSize - 1) : 0;
    auto typed = Prompter::current().input_text(request);
    if (!typed) {
        return IDCANCEL;
    }
    if (Buffer != nullptr && BufferSize > 0) {
        // Cuts an answer that exceeds the limit: with a buffer of 80, at most 79 characters are
        // copied and the terminator fits.
        std::size_t n = std::min(typed->size(), BufferSize - 1);
        std::memcpy(Buffer, typed->data(), n);
        Buffer[n] = '\0';
    }
    return IDOK;
}
