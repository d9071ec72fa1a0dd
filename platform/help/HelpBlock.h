// HelpBlock.h - one block of a help topic's text: a paragraph, a heading
// inside the topic, an item of a bulleted list or a preformatted line. A block
// is a run of spans, each plain text or a link to another topic.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class HelpBlockKind { Paragraph, Heading, ListItem, Preformatted };

struct HelpBlock {
    struct Span {
        std::string text;                  // UTF-8
        std::optional<std::uint32_t> link; // the topic a link leads to
    };

    HelpBlockKind kind = HelpBlockKind::Paragraph;
    std::vector<Span> spans;
    int line = 0; // where the block starts in the help file

    // The block's text with the links' texts in place.
    std::string plain_text() const {
        std::string text;
        for (const Span& span : spans) {
            text += span.text;
        }
        return text;
    }
};
