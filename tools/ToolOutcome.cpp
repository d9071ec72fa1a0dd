// ToolOutcome.cpp - the steps of one tool calculation.
#include "tools/ToolOutcome.h"

#include <utility>

// Both kinds of step go into one list in call order, which keeps boxes and field writes
// interleaved for replay; the queries copy matches out and leave the list unchanged.
void ToolOutcome::show(std::string text, std::string caption) {
    m_steps.emplace_back(ToolMessage{std::move(text), std::move(caption), MB_OK});
}

void ToolOutcome::write(int id, std::string text, int limit) {
    m_steps.emplace_back(FieldWrite{id, std::move(text), limit});
}

std::vector<ToolMessage> ToolOutcome::messages() const {
    std::vector<ToolMessage> result;
    for (const ToolStep& step : m_steps)
        if (const auto* message = std::get_if<ToolMessage>(&step))
            result.push_back(*message);
    return result;
}

std::vector<FieldWrite> ToolOutcome::writes() const {
    std::vector<FieldWrite> result;
    for (const ToolStep& step : m_steps)
        if (const auto* field = std::get_if<FieldWrite>(&step))
            result.push_back(*field);
    return result;
}

std::optional<std::string> ToolOutcome::text_of(int id) const {
    std::optional<std::string> result;
    // Runs to the end instead of stopping at the first match, so writes of "5" and then "7" to one
    // field give "7".
    for (const ToolStep& step : m_steps)
        if (const auto* field = std::get_if<FieldWrite>(&step); field && field->id == id)
            result = field->text;
    // Empty only when the field was never written; a written empty text still comes back as a
    // value.
    return result;
}
