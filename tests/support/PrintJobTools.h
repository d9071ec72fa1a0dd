// PrintJobTools.h - what the printing tests and the driver tests that print
// through a printer object share: one job run as File, Print runs it, and
// the texts of the message boxes a scripted prompter was asked for.
#pragma once

#include "platform/user/ScriptedPrompter.h"
#include "printing/TPRINTERINFO.h"
#include "printing/WINPRINT.h"

#include <functional>
#include <string>
#include <vector>

namespace test_support {

// Runs one job as File, Print does: STARTDOC, the page draw makes, NEWFRAME,
// ENDDOC. Answers what STARTDOC answered.
inline bool print_one_page(TPRINTERINFO& pi, const std::function<void(HDC)>& draw) {
    if (!pi.STARTDOC(DOCUMENT_NAME)) {
        return false;
    }
    draw(pi.PRINTDC);
    pi.NEWFRAME();
    pi.ENDDOC();
    return true;
}

// The texts of the message boxes shown so far, in order.
inline std::vector<std::string> message_texts(const ScriptedPrompter& prompter) {
    std::vector<std::string> texts;
    for (const PromptRecord& record : prompter.shown()) {
        if (record.kind == PromptKind::MessageBox) {
            texts.push_back(record.text);
        }
    }
    return texts;
}

} // namespace test_support
