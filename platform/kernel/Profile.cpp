// Profile.cpp - the in-memory profile and the classic profile-string calls.
#include "platform/kernel/Profile.h"

#include "platform/kernel/Kernel.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// The size test comes first because this form of std::equal takes no end for b and would read past
// a shorter b. The cast to unsigned char is needed because tolower is undefined for negative char
// values.
bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Only the view shrinks and nothing is copied, so the result is valid only as long as the caller's
// text. A text of blanks alone ends up empty, which set_text relies on to reject headers such as
// "[ ]" and lines such as " =x".
std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// Copies text into buffer, cut to size - 1, and answers the characters copied.
int copy_text(std::string_view text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    // One place is kept for the closing zero: "hello" into a buffer of 4 gives "hel" and the
    // answer 3.
    std::size_t count = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

// The classic list form: names each zero-terminated, then an empty one. When
// the list does not fit, as many whole characters as fit are kept, the list
// is closed with two zeros, and the answer is size - 2.
int copy_list(const std::vector<std::string>& names, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    // One byte has room for the closing zero only, and size - 2 further down would be negative.
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    std::string list;
    for (const std::string& name : names) {
        list += name;
        list += '\0';
    }
    // The extra 1 is the empty name that closes the list. "ab" and "c" make 5 characters with
    // their zeros, so they need a size of 6 and answer 5. No names at all give a single zero and
    // the answer 0.
    if (list.size() + 1 <= static_cast<std::size_t>(size)) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<int>(list.size());
    }
    // With the same two names and a size of 5, the first 3 characters ("ab" and its zero) are
    // kept, two zeros follow and the answer is 3. The cut may fall inside a name.
    std::memcpy(buffer, list.data(), static_cast<std::size_t>(size - 2));
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

} // namespace

Profile& Profile::instance() {
    static Profile profile;
    return profile;
}

// Parses into a local list and moves it into m_sections only after the last line, which is how a
// failing text leaves the held profile alone. An empty text succeeds and leaves no sections.
Status Profile::set_text(std::string_view ini_text) {
    std::vector<Section> sections;
    int line_number = 0;
    std::size_t position = 0;
    while (position < ini_text.size()) {
        ++line_number;
        std::size_t end = ini_text.find('\n', position);
        // The last line may lack its newline. Then end is the text's size, position goes one past
        // it and the loop stops.
        if (end == std::string_view::npos) {
            end = ini_text.size();
        }
        std::string_view line = ini_text.substr(position, end - position);
        position = end + 1;
        // Trimming also drops the '\r' of a CR LF line end, so the test for a closing ']' below
        // works on such texts too.
        line = trim(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            if (line.back() != ']' || trim(line.substr(1, line.size() - 2)).empty()) {
                return Status::failure("profile line " + std::to_string(line_number) + ": bad section header",
                                       line_number);
            }
            std::string name(trim(line.substr(1, line.size() - 2)));
            // A header that repeats, in whatever case, must not make a second section, since
            // find_section would only ever reach the first of the two.
            auto existing = std::find_if(sections.begin(), sections.end(),
                                         [&](const Section& s) { return same_name(s.name, name); });
            if (existing == sections.end()) {
                sections.push_back(Section{name, {}});
            } else {
                // A repeated section continues the first one.
                std::rotate(existing, existing + 1, sections.end());
            }
        } else {
            // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c". An empty
            // value is accepted, an empty key is not.
            std::size_t equals = line.find('=');
            if (equals == std::string_view::npos || trim(line.substr(0, equals)).empty()) {
                return Status::failure("profile line " + std::to_string(line_number) + ": expected key=value",
                                       line_number);
            }
            if (sections.empty()) {
                return Status::failure(
                    "profile line " + std::to_string(line_number) + ": key outside a section", line_number);
            }
            std::string key(trim(line.substr(0, equals)));
            std::string value(trim(line.substr(equals + 1)));
            Section& section = sections.back();
            // The test ignores case, so after "Port=1" a line "PORT=2" is dropped. set_value does
            // the opposite and overwrites.
            bool present = std::any_of(section.entries.begin(), section.entries.end(),
                                       [&](const Entry& e) { return same_name(e.key, key); });
            if (!present) {
                section.entries.push_back(Entry{std::move(key), std::move(value)});
            }
        }
    }
    m_sections = std::move(sections);
    return Status::success();
}

std::string Profile::text() const {
    std::string out;
    for (const Section& section : m_sections) {
        out += "[" + section.name + "]\n";
        for (const Entry& entry : section.entries) {
            out += entry.key + "=" + entry.value + "\n";
        }
    }
    return out;
}

void Profile::clear() {
    m_sections.clear();
}

// The pointer goes into m_sections and is void once sections are added, removed or replaced, so
// use it before any such change.
Profile::Section* Profile::find_section(std::string_view name) {
    for (Section& section : m_sections) {
        if (same_name(section.name, name)) {
            return &section;
        }
    }
    return nullptr;
}

const Profile::Section* Profile::find_section(std::string_view name) const {
    // The cast only serves to share the search above, which changes nothing; the result becomes
    // const again on return.
    return const_cast<Profile*>(this)->find_section(name);
}

// An unknown section and an unknown key both give nullopt, while a key with an empty value gives
// an empty string. GetProfileString needs that difference to choose between the value and its
// default.
std::optional<std::string> Profile::value(std::string_view section, std::string_view key) const {
    const Section* found = find_section(section);
    if (found == nullptr) {
        return std::nullopt;
    }
    for (const Entry& entry : found->entries) {
        if (same_name(entry.key, key)) {
            return entry.value;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Profile::keys(std::string_view section) const {
    std::vector<std::string> names;
    if (const Section* found = find_section(section)) {
        for (const Entry& entry : found->entries) {
            names.push_back(entry.key);
        }
    }
    return names;
}

std::vector<std::string> Profile::sections() const {
    std::vector<std::string> names;
    for (const Section& section : m_sections) {
        names.push_back(section.name);
    }
    return names;
}

void Profile::set_value(std::string_view section, std::string_view key, std::string_view value) {
    Section* found = find_section(section);
    if (found == nullptr) {
        m_sections.push_back(Section{std::string(section), {}});
        // The pointer is taken after push_back, which may move the sections to new storage.
        found = &m_sections.back();
    }
    for (Entry& entry : found->entries) {
        if (same_name(entry.key, key)) {
            // Only the value is replaced; the key keeps its place and the spelling it was first
            // stored with.
            entry.value = std::string(value);
            return;
        }
    }
    found->entries.push_back(Entry{std::string(key), std::string(value)});
}

void Profile::remove_key(std::string_view section, std::string_view key) {
    if (Section* found = find_section(section)) {
        // A section that loses its last key stays, and sections() still lists it.
        std::erase_if(found->entries, [&](const Entry& e) { return same_name(e.key, key); });
    }
}

void Profile::remove_section(std::string_view section) {
    std::erase_if(m_sections, [&](const Section& s) { return same_name(s.name, section); });
}

// ---------------------------------------------------------------------------
// Flat calls.

int GetProfileString(const char* section, const char* key, const char* default_text, char* buffer, int size) {
    const Profile& profile = Profile::instance();
    // The null tests must come before the lookups, because a string_view cannot be made from a
    // null pointer. A null section lists the section names whatever key is; a null key lists the
    // keys of the section.
    if (section == nullptr) {
        return copy_list(profile.sections(), buffer, size);
    }
    if (key == nullptr) {
        return copy_list(profile.keys(section), buffer, size);
    }
    std::optional<std::string> found = profile.value(section, key);
    // A key that is present but empty answers an empty text, not the default.
    if (found) {
        return copy_text(*found, buffer, size);
    }
    return copy_text(default_text != nullptr ? default_text : "", buffer, size);
}

// Nulls widen what is removed: a null value removes the key, a null key the whole section, even
// when a value is given. The answer is 1 also when there was nothing to remove; only a null
// section gives 0.
int WriteProfileString(const char* section, const char* key, const char* value) {
    if (section == nullptr) {
        return 0;
    }
    Profile& profile = Profile::instance();
    if (key == nullptr) {
        profile.remove_section(section);
    } else if (value == nullptr) {
        profile.remove_key(section, key);
    } else {
        profile.set_value(section, key, value);
    }
    return 1;
}
