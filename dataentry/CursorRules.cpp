// CursorRules.cpp - cursor moves of the data-entry buttons and Find's match rule.
#include "dataentry/CursorRules.h"

#include "fieldtext/NumberReader.h"

#include <algorithm>

namespace {

// The highest slot Forward reaches.
constexpr int FORWARD_LIMIT = MAXFILESIZE - 1;

// Changes a to z only, whatever the locale.
char fold(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::int16_t cursor_first() {
    return 1;
}

std::int16_t cursor_last(int session_count) {
    return clamp_cursor(session_count);
}

// The session count plays no part, so the cursor can move past the last item onto free slots. 98
// goes to 99; 99 and 100 stay.
std::int16_t cursor_forward(int cursor) {
    const int at = clamp_cursor(cursor);
    return clamp_cursor(at < FORWARD_LIMIT ? at + 1 : at);
}

std::int16_t cursor_back(int cursor) {
    const int at = clamp_cursor(cursor);
    return clamp_cursor(at > 1 ? at - 1 : at);
}

std::int16_t cursor_go_to(int cursor, std::string_view typed, int session_count) {
    const int k = read_integer(typed);
    // The smaller of the two limits keeps k inside the slots even if the count were above
    // MAXFILESIZE.
    if (k >= 1 && k <= std::min(session_count, MAXFILESIZE)) {
        return static_cast<std::int16_t>(k);
    }
    return clamp_cursor(cursor);
}

std::int16_t cursor_after_commit(int committed) {
    return clamp_cursor(committed + 1);
}

bool find_matches(std::string_view name, std::string_view text) {
    // The + 1 brings the terminating zero into the comparison: "rent" compares 5 characters, so it
    // finds "Rent" but not "Rental". With 8 characters or more only the first 8 count, and the
    // rest of the name may differ.
    const std::size_t m = std::min<std::size_t>(8, text.size() + 1);
    for (std::size_t i = 0; i < m; ++i) {
        // Past its end a text reads as its terminating zero.
        const char a = i < name.size() ? name[i] : '\0';
        const char b = i < text.size() ? text[i] : '\0';
        if (fold(a) != fold(b)) {
            return false;
        }
        if (a == '\0') {
            return true;
        }
    }
    return true;
}

// Slots count from 1, which leaves 0 free to mean no match. An empty text compares just the
// terminating zero and so finds the first record with an empty name.
std::int16_t find_record(const SlotArray& slots, int session_count, std::string_view text) {
    const int last = std::min(session_count, MAXFILESIZE);
    for (int i = 1; i <= last; ++i) {
        if (find_matches(name_text(slots[static_cast<std::size_t>(i)].ITEMNAME), text)) {
            return static_cast<std::int16_t>(i);
        }
    }
    return 0;
}
