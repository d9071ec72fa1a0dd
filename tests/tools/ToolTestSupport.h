// ToolTestSupport.h - helpers shared by the tool calculation tests: the
// captions of an outcome's message boxes in order, and a printable name for
// table rows.
#pragma once

#include "tools/ToolOutcome.h"

#include <string>
#include <vector>

inline std::vector<std::string> captions_of(const ToolOutcome& outcome) {
    std::vector<std::string> result;
    for (const ToolMessage& message : outcome.messages())
        result.push_back(message.caption);
    return result;
}

// Every step after the last message box is a field write: boxes never come
// after the results of the step that follows them.
inline bool writes_follow_boxes(const ToolOutcome& outcome) {
    bool seen_write = false;
    for (const ToolStep& step : outcome.steps()) {
        if (std::holds_alternative<FieldWrite>(step))
            seen_write = true;
        else if (seen_write)
            return false;
    }
    return true;
}
