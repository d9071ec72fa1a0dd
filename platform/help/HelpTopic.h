// HelpTopic.h - one topic of a help file: its context number, its title, the
// search words given for it and its text blocks.
#pragma once

#include "platform/help/HelpBlock.h"

#include <cstdint>
#include <string>
#include <vector>

struct HelpTopic {
    std::uint32_t number = 0;
    std::string title; // UTF-8
    std::vector<std::string> keywords;
    std::vector<HelpBlock> blocks;
    int line = 0; // the line of its @topic directive

    // Title and text, one block a line, for searching and for tests.
    std::string plain_text() const {
        std::string text = title;
        for (const HelpBlock& block : blocks) {
            text += '\n';
            text += block.plain_text();
        }
        return text;
    }
};
