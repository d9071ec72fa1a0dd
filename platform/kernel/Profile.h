// Profile.h - the profile the platform holds in memory: sections of keys
// with text values, in the classic ini form. Nothing is read from or written
// to disk; the printing module fills the printer sections from the system and
// tests set the whole text.
#pragma once

#include "platform/kernel/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Profile {
public:
    // The program-wide profile that GetProfileString reads.
    static Profile& instance();

    // Replaces the whole profile by an ini text:
    //   [section]
    //   key=value
    // Blank lines and lines starting with ';' or '#' are skipped; blanks
    // around names and values are trimmed; names compare without regard to
    // case; a repeated key keeps its first value. A line that is neither
    // (e.g. a key before the first section, or no '=') fails with its line
    // number and leaves the profile as it was.
    [[nodiscard]] Status set_text(std::string_view ini_text);
    // The profile in ini form.
    std::string text() const;
    void clear();

    // The value of key in section, if present.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Key names of a section in their order (empty when there is no such section).
    std::vector<std::string> keys(std::string_view section) const;
    std::vector<std::string> sections() const;

    // Sets (or adds, at the end of its section) a key; adds the section when needed.
    void set_value(std::string_view section, std::string_view key, std::string_view value);
    void remove_key(std::string_view section, std::string_view key);
    void remove_section(std::string_view section);

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    Section* find_section(std::string_view name);
    const Section* find_section(std::string_view name) const;

    std::vector<Section> m_sections;
};
