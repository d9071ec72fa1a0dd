// ControlRoutines.cpp - the dialog-control routines of the support library:
// check boxes and radio buttons through a 16-bit set, edit fields, and combo
// boxes, all through the platform's control messages. No state of their own.
#include "velkdll/VELKDLL.h"
#include "velkdll/VelkApi.h"

#include <cstdlib>

namespace {

// The set GETCHECKS starts from.
constexpr CBSET EMPTY_SET = 0;

// Bounds a range of control identifiers to the 16 members a set can carry:
// lowers last to first + 15 when it lies above. The sum is taken without
// wrapping, so a first identifier near the top of the range cuts nothing.
void LIMITIDS(std::uint16_t first, std::uint16_t& last) {
    const unsigned int highest = static_cast<unsigned int>(first) + 15U;
    if (static_cast<unsigned int>(last) > highest) {
        last = static_cast<std::uint16_t>(highest);
    }
}

// The number of the set's last element to look at, after LIMITIDS; negative
// when last lies below first. Computed in full width: a 16-bit difference
// would wrap for ranges more than 32767 apart and turn an empty range into
// thousands of messages.
int last_element(std::uint16_t first, std::uint16_t last) {
    LIMITIDS(first, last);
    return static_cast<int>(last) - static_cast<int>(first);
}

bool has_element(CBSET set, int k) {
    return ((set >> k) & 1U) != 0;
}

void check_members(HWND dialog, CBSET set, std::uint16_t first, std::uint16_t last) {
    const CBSET copy = set;
    const int count = last_element(first, last);
    for (int k = 0; k <= count; ++k) {
        if (has_element(copy, k)) {
            SendDlgItemMessage(dialog, first + k, BM_SETCHECK, 1, 0);
        }
    }
}

// A buffer of length + 1 characters from the allocator the caller releases
// with, terminated so that it is a valid text whatever the control copies.
char* new_text_buffer(std::size_t length) {
    char* buffer = static_cast<char*>(std::malloc(length + 1));
    if (buffer != nullptr) {
        buffer[0] = '\0';
        buffer[length] = '\0';
    }
    return buffer;
}

// The largest length the 16-bit length variable can report.
constexpr LRESULT MAX_COMBO_LENGTH = 0xFFFF;

} // namespace

extern "C" {

VELK_API void SETCHECKS(HWND dialog, CBSET checks, std::uint16_t first, std::uint16_t last) {
    check_members(dialog, checks, first, last);
}

VELK_API void SETRADIOS(HWND dialog, RADIOSET radios, std::uint16_t first, std::uint16_t last) {
    check_members(dialog, radios, first, last);
}

VELK_API void GETCHECKS(HWND dialog, CBSET* checks, std::uint16_t first, std::uint16_t last) {
    if (checks == nullptr) {
        return;
    }
    *checks = EMPTY_SET;
    const int count = last_element(first, last);
    CBSET result = EMPTY_SET;
    for (int k = 0; k <= count; ++k) {
        if (SendDlgItemMessage(dialog, first + k, BM_GETCHECK, 0, 0) != 0) {
            result = static_cast<CBSET>(result | (1U << k));
        }
    }
    *checks = result;
}

VELK_API void SETTEXT(HWND dialog, std::uint16_t id, const char* text, std::uint16_t max_length) {
    SendDlgItemMessage(dialog, id, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text != nullptr ? text : ""));
    SendDlgItemMessage(dialog, id, EM_LIMITTEXT, max_length, 0);
}

VELK_API void GETTEXT(HWND dialog, std::uint16_t id, char* buffer, std::uint16_t size) {
    if (buffer == nullptr || size == 0) {
        return;
    }
    buffer[0] = '\0';
    SendDlgItemMessage(dialog, id, WM_GETTEXT, size, reinterpret_cast<LPARAM>(buffer));
    buffer[size - 1] = '\0';
}

VELK_API void SETCOMBO(HWND dialog, std::uint16_t id, const char* text) {
    if (text == nullptr) {
        return;
    }
    SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

VELK_API void GETCOMBO(HWND dialog, std::uint16_t id, char** text, std::uint16_t* length) {
    if (text != nullptr) {
        *text = nullptr;
    }
    if (length != nullptr) {
        *length = 0;
    }
    if (text == nullptr || length == nullptr) {
        return;
    }
    HWND combo = GetDlgItem(dialog, id);
    if (combo == nullptr) {
        return;
    }
    const LRESULT selection = SendMessage(combo, CB_GETCURSEL, 0, 0);
    if (selection >= 0) {
        const LRESULT found = SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(selection), 0);
        if (found <= 0) {
            return;
        }
        char* buffer = new_text_buffer(static_cast<std::size_t>(found));
        if (buffer != nullptr) {
            SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(selection),
                        reinterpret_cast<LPARAM>(buffer));
            buffer[found] = '\0';
        }
        const LRESULT shown = found > MAX_COMBO_LENGTH ? MAX_COMBO_LENGTH : found;
        if (buffer != nullptr && shown < found) {
            buffer[shown] = '\0';
        }
        *length = static_cast<std::uint16_t>(shown);
        *text = buffer;
        return;
    }
    LRESULT found = SendMessage(combo, WM_GETTEXTLENGTH, 0, 0);
    if (found <= 0) {
        return;
    }
    if (found > MAX_COMBO_LENGTH) {
        found = MAX_COMBO_LENGTH;
    }
    char* buffer = new_text_buffer(static_cast<std::size_t>(found));
    if (buffer != nullptr) {
        SendMessage(combo, WM_GETTEXT, static_cast<WPARAM>(found + 1), reinterpret_cast<LPARAM>(buffer));
        buffer[found] = '\0';
    }
    *length = static_cast<std::uint16_t>(found);
    *text = buffer;
}

} // extern "C"
