// ProfileFuzz.cpp - fuzz target: the profile's ini reader on any text (the
// printer sections are made from the names of the system's print queues).
// A text is read whole or refused with the number of a line, leaving the
// profile as it was; what is read comes back the same from the profile's own
// text, and its lookups answer the values read.
#include "FuzzCheck.h"

#include "platform/kernel/Profile.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Profile profile;
    FUZZ_CHECK(profile.set_text("[devices]\nPDF File=PDF,FILE:\n").ok(), "the prior profile was refused");
    const std::string prior = profile.text();

    const Status status = profile.set_text(text);
    if (!status.ok()) {
        const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        FUZZ_CHECK(status.error().line >= 1 && status.error().line <= lines, "a refusal without its line");
        FUZZ_CHECK(profile.text() == prior, "a refused text changed the profile");
        return 0;
    }

    const std::vector<std::string> sections = profile.sections();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        FUZZ_CHECK(!sections[i].empty(), "a section without a name");
        for (std::size_t j = 0; j < i; ++j) {
            FUZZ_CHECK(!same_name(sections[i], sections[j]), "a section name twice");
        }
        const std::vector<std::string> keys = profile.keys(sections[i]);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            FUZZ_CHECK(!keys[k].empty(), "a key without a name");
            for (std::size_t m = 0; m < k; ++m) {
                FUZZ_CHECK(!same_name(keys[k], keys[m]), "a key twice in one section");
            }
            FUZZ_CHECK(profile.value(sections[i], keys[k]).has_value(), "a key without its value");
        }
    }

    // The profile's own text reads back to the same profile.
    const std::string written = profile.text();
    Profile again;
    FUZZ_CHECK(again.set_text(written).ok(), "the profile's own text was refused");
    FUZZ_CHECK(again.text() == written, "the profile's own text did not read back the same");
    for (const std::string& section : sections) {
        for (const std::string& key : profile.keys(section)) {
            FUZZ_CHECK(again.value(section, key) == profile.value(section, key),
                       "a value changed on reading back");
        }
    }
    return 0;
}
