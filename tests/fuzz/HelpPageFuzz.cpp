// HelpPageFuzz.cpp - fuzz target: a help file through to the viewer's text.
// The input is parsed as a help file; every topic of a file that parses is
// built into the page's rich text and laid out as the viewer lays it out.
// The page shows the topic's title and every block's text, in order, no block
// holds more than HELP_PIECE_LENGTH characters (and one), and the layout has
// a height. scripts/fuzz.sh runs this target with a short time limit per
// input, so an input that lays out slowly is a finding.
#include "FuzzCheck.h"

#include "platform/help/HelpFile.h"
#include "platform/user/FuzzProbes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool offscreen = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return true;
    }();
    (void)offscreen;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Result<HelpFile> parsed = HelpFile::parse(text);
    if (!parsed.ok()) {
        return 0;
    }
    for (const HelpTopic& topic : parsed.value().topics()) {
        const HelpPageLayout page = lay_out_help_page(topic, false, 540);
        FUZZ_CHECK(page.longest_block <= HELP_PIECE_LENGTH + 2, "a block of the page is longer than a piece");
        FUZZ_CHECK(page.height > 0, "the page has no height");
        // Each span on its own (links are pieces of their own): bytes that
        // are no UTF-8 at the end of one must not join the start of the next
        // into a character.
        std::string expected = widget_text_without_spaces(topic.title);
        for (const HelpBlock& block : topic.blocks) {
            for (const HelpBlock::Span& span : block.spans) {
                expected += widget_text_without_spaces(span.text);
            }
        }
        FUZZ_CHECK(widget_text_without_spaces(page.text) == expected, "the page lost or changed text");
    }
    return 0;
}
