// WINPRINT.cpp - the printing module's state, the profile routines, the
// abort procedure and the spooler's messages.
#include "printing/WINPRINT.h"

#include "platform/kernel/Kernel.h"
#include "platform/print/Print.h"

#include <cstring>
#include <vector>

bool PRINTERABORT = false;
bool PRINTING = false;
HWND ABORTWINDOW = nullptr;

std::string GETITEM(char*& cursor) {
    char* end = cursor;
    while (*end != '\0' && *end != ',') {
        ++end;
    }
    bool at_comma = *end == ',';
    if (at_comma) {
        *end = '\0';
    }
    std::string item(cursor, static_cast<std::size_t>(end - cursor));
    // The cursor moves to the end of the item, and past its comma unless
    // the item is empty: an empty item, or the end, then answers every
    // later call.
    cursor = (!item.empty() && at_comma) ? end + 1 : end;
    return item;
}

void ADDPRINTERNAMES(TSTRCOLLECTION& printer_types, const char* names, int count) {
    int at = 0;
    while (at < count && names[at] != '\0') {
        const char* name = names + at;
        int length = 0;
        while (at + length < count && name[length] != '\0') {
            ++length;
        }
        printer_types.INSERT(std::string(name, static_cast<std::size_t>(length)).c_str());
        at += length + 1;
    }
}

namespace {
// The profile answers as much as the buffer holds; these read again into a
// buffer twice as large until the whole answer fits, so that no printer name
// is ever cut and none drops off the end of a long list.
constexpr std::size_t FIRST_BUFFER = 1024;

std::vector<char> read_key_names(const char* section, int& count) {
    std::vector<char> buffer(FIRST_BUFFER, '\0');
    for (;;) {
        count = GetProfileString(section, nullptr, ",,", buffer.data(), static_cast<int>(buffer.size()));
        // A list that did not fit answers the buffer size less 2.
        if (count < static_cast<int>(buffer.size()) - 2 || buffer.size() >= (1u << 26)) {
            return buffer;
        }
        buffer.assign(buffer.size() * 2, '\0');
    }
}

std::vector<char> read_value(const char* section, const char* key, const char* default_text) {
    std::vector<char> buffer(FIRST_BUFFER, '\0');
    for (;;) {
        int count =
            GetProfileString(section, key, default_text, buffer.data(), static_cast<int>(buffer.size()));
        // A value that did not fit fills the buffer up to its terminator.
        if (count < static_cast<int>(buffer.size()) - 1 || buffer.size() >= (1u << 26)) {
            return buffer;
        }
        buffer.assign(buffer.size() * 2, '\0');
    }
}
} // namespace

void GETPRINTERTYPES(PSTRCOLLECTION& printer_types) {
    printer_types = new TSTRCOLLECTION;
    int count = 0;
    std::vector<char> buffer = read_key_names("devices", count);
    ADDPRINTERNAMES(*printer_types, buffer.data(), count);
}

void GETCURRENTPRINTER(std::string& driver, std::string& printer_type, std::string& port) {
    std::vector<char> buffer = read_value("windows", "device", ",,");
    char* cursor = buffer.data();
    printer_type = GETITEM(cursor);
    driver = GETITEM(cursor);
    port = GETITEM(cursor);
}

void GETPRINTER(const char* printer_type, std::string& driver, std::string& port) {
    std::vector<char> buffer = read_value("devices", printer_type, ",");
    char* cursor = buffer.data();
    driver = GETITEM(cursor);
    port = GETITEM(cursor);
}

BOOL ABORTCALLBACK(HDC /*dc*/, int /*code*/) {
    // Bounded, so that a window that keeps posting work cannot hold the
    // spooler here for ever.
    for (int round = 0; round < 1000 && !PRINTERABORT; ++round) {
        if (!PumpWaitingMessages()) {
            break;
        }
    }
    return PRINTERABORT ? 0 : 1;
}

const char* NEWFRAME_MESSAGE(int error) {
    switch (error) {
    case SP_ERROR:
        return "Printing Terminated";
    case SP_OUTOFDISK:
        return "No disk space for spooling";
    case SP_OUTOFMEMORY:
        return "No memory space for spooling";
    case SP_USERABORT:
        return "Printing Terminated by User";
    default:
        return "Printing Halted";
    }
}

const char* NEXTBAND_MESSAGE(int error) {
    if (error == SP_ERROR) {
        return "General Printer Error";
    }
    return NEWFRAME_MESSAGE(error);
}
