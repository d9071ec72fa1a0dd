// ToolDialogSteps.cpp - control work shared by the tool dialogs.
#include "tools/ToolDialogSteps.h"

#include "commun1/COMMUN1.h"
#include "tools/ToolHelpFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

namespace {

// Carries values between dialog controls and the calculations, narrowing sizes and identifiers to
// 16 bits on the way. The clamp matters because a plain cast would wrap, turning 65,536 into 0.
std::uint16_t as_word(std::size_t value) {
    return static_cast<std::uint16_t>(
        std::min<std::size_t>(value, std::numeric_limits<std::uint16_t>::max()));
}

} // namespace

std::string read_tool_field(HWND dialog, int id, std::size_t buffer_size) {
    if (buffer_size == 0) {
        return {};
    }
    std::vector<char> buffer(buffer_size, '\0');
    COMMUN1::GETTEXT(dialog, as_word(static_cast<std::size_t>(id)), buffer.data(), as_word(buffer_size));
    // Forces a terminator so that building the string stays inside the buffer; a size of 7 yields
    // at most 6 characters.
    buffer.back() = '\0';
    return std::string(buffer.data());
}

void replay_tool_steps(HWND dialog, const ToolOutcome& steps) {
    for (const ToolStep& step : steps.steps()) {
        // Tested before every step because a message box runs its own message loop, during which
        // the dialog can be destroyed.
        if (!IsWindow(dialog)) {
            return;
        }
        if (const auto* message = std::get_if<ToolMessage>(&step)) {
            MessageBox(dialog, message->text.c_str(), message->caption.c_str(), message->style);
        } else if (const auto* field = std::get_if<FieldWrite>(&step)) {
            // A negative limit becomes 0 first; cast directly, it would turn huge and be clamped
            // to 65,535.
            COMMUN1::SETTEXT(dialog, as_word(static_cast<std::size_t>(field->id)), field->text.c_str(),
                             as_word(static_cast<std::size_t>(std::max(field->limit, 0))));
        }
    }
}

void ask_tool_help(HWND dialog, DWORD context) {
    MessageBeep(MB_OK);
    WinHelp(dialog, tool_help_file(), HELP_CONTEXT, context);
}
