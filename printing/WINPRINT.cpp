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

void GETPRINTERTYPES(PSTRCOLLECTION& printer_types) {
    printer_types = new TSTRCOLLECTION;
    std::vector<char> buffer(1024, '\0');
    int count = GetProfileString("devices", nullptr, ",,", buffer.data(), static_cast<int>(buffer.size()));
    ADDPRINTERNAMES(*printer_types, buffer.data(), count);
}

void GETCURRENTPRINTER(std::string& driver, std::string& printer_type, std::string& port) {
    std::vector<char> buffer(80, '\0');
    GetProfileString("windows", "device", ",,", buffer.data(), static_cast<int>(buffer.size()));
    char* cursor = buffer.data();
    printer_type = GETITEM(cursor);
    driver = GETITEM(cursor);
    port = GETITEM(cursor);
}

void GETPRINTER(const char* printer_type, std::string& driver, std::string& port) {
    std::vector<char> buffer(80, '\0');
    GetProfileString("devices", printer_type, ",", buffer.data(), static_cast<int>(buffer.size()));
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
