// HelpFileFuzz.cpp - fuzz target: the help-file parser on any text (the help
// file is read from beside the program). A parse either fails with a message,
// or gives at least one topic, unique context numbers that lead to their
// topics, an index that is one of them, links that all lead somewhere, and
// searches that answer only topics of the file.
#include "FuzzCheck.h"

#include "platform/help/HelpFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Result<HelpFile> parsed = HelpFile::parse(text);
    if (!parsed) {
        FUZZ_CHECK(!parsed.error().message.empty(), "a refused help file without a message");
        return 0;
    }
    const HelpFile& file = parsed.value();
    const std::vector<HelpTopic>& topics = file.topics();
    FUZZ_CHECK(!topics.empty(), "a help file without topics was accepted");
    const HelpTopic& index = file.index();
    FUZZ_CHECK(&index >= topics.data() && &index < topics.data() + topics.size(), "the index is no topic");
    for (const HelpTopic& topic : topics) {
        FUZZ_CHECK(file.find(topic.number) == &topic, "a topic is not found by its number");
        for (const HelpBlock& block : topic.blocks) {
            for (const HelpBlock::Span& span : block.spans) {
                if (span.link) {
                    FUZZ_CHECK(file.find(*span.link) != nullptr, "a link leads nowhere");
                }
            }
        }
    }
    // Searches for the words of the file's first line and of its last one.
    const std::size_t first_end = std::min(text.find('\n'), text.size());
    const std::size_t last_start = text.rfind('\n') == std::string_view::npos ? 0 : text.rfind('\n') + 1;
    for (const std::string_view query : {text.substr(0, first_end), text.substr(last_start)}) {
        const std::vector<std::uint32_t> found = file.search(query);
        for (std::size_t i = 0; i < found.size(); ++i) {
            FUZZ_CHECK(file.find(found[i]) != nullptr, "a search found a topic that is not in the file");
            FUZZ_CHECK(std::count(found.begin(), found.end(), found[i]) == 1, "a search found a topic twice");
        }
    }
    return 0;
}
