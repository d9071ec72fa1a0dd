// HelpBlock.h - one block of a help topic's text: a paragraph, a heading
// inside the topic, an item of a bulleted list or a preformatted line. A block
// is a run of spans, each plain text or a link to another topic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The most characters the viewer puts in one block of its page. A longer
// paragraph, list item, heading or preformatted line is shown in pieces of at
// most this length, cut at a blank where there is one in the second half of
// the piece, that follow each other without space between them: the page
// then lays out in time linear in the length of its text (one block with no
// place to break a line takes time growing with the square of its length).
inline constexpr std::size_t HELP_PIECE_LENGTH = 1000;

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
