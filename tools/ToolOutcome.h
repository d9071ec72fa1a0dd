// ToolOutcome.h - what one press of a tool's Calculate button does to its
// dialog, as data: the message boxes it shows and the fields it writes, in the
// order the dialog has to carry them out.
#pragma once

#include "platform/user/User.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// One message box: text, caption and style (button and icon flags).
struct ToolMessage {
    std::string text;
    std::string caption;
    UINT style = MB_OK;

    bool operator==(const ToolMessage&) const = default;
};

// One SETTEXT: the control, the text to put into it and the typing limit.
struct FieldWrite {
    int id = 0;
    std::string text;
    int limit = 0;

    bool operator==(const FieldWrite&) const = default;
};

using ToolStep = std::variant<ToolMessage, FieldWrite>;

// The steps of one calculation in order. A dialog replays them: a message box
// owned by the dialog for each ToolMessage, SETTEXT for each FieldWrite.
class ToolOutcome {
public:
    void show(std::string text, std::string caption);
    void write(int id, std::string text, int limit);

    [[nodiscard]] const std::vector<ToolStep>& steps() const { return m_steps; }

    // The message boxes alone, in order.
    [[nodiscard]] std::vector<ToolMessage> messages() const;
    // The field writes alone, in order.
    [[nodiscard]] std::vector<FieldWrite> writes() const;
    // The last text written into field id, if any.
    [[nodiscard]] std::optional<std::string> text_of(int id) const;

private:
    std::vector<ToolStep> m_steps;
};
