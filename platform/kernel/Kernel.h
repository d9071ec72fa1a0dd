// Kernel.h - the kernel services of the platform layer: the local date and
// time (with a clock that tests can set), the program's own path, profile
// strings and modules loaded by file name.
#pragma once

#include <cstdint>

// The local date and time as the operating system reports them.
struct SYSTEMTIME {
    std::uint16_t wYear = 0;
    std::uint16_t wMonth = 0; // 1..12
    std::uint16_t wDayOfWeek = 0;
    std::uint16_t wDay = 0;  // 1..31
    std::uint16_t wHour = 0; // 0..23
    std::uint16_t wMinute = 0;
    std::uint16_t wSecond = 0;
    std::uint16_t wMilliseconds = 0;
};

// The current local date and time, or the fixed time a test has set.
void GetLocalTime(SYSTEMTIME* time);
// Test seam: fixes the clock at *time; a null pointer returns to the system clock.
void SetTestClock(const SYSTEMTIME* time);

// ---------------------------------------------------------------------------
// The running program.

// Full path of the running program (from /proc/self/exe), e.g.
// "/opt/qorvane/bin/qorvane"; empty when the system does not tell.
const char* GetProgramPath();
// The folder that holds the running program, without a trailing slash.
const char* GetProgramFolder();

// Copies the program's full path into buffer (zero-terminated, cut to size - 1
// characters) and answers the number of characters copied. module must be null
// (the program itself): other modules answer 0.
int GetModuleFileName(const void* module, char* buffer, int size);

// ---------------------------------------------------------------------------
// Profile strings: the platform's in-memory profile (see Profile.h).

// Copies the value of key in section into buffer, or default_text when the
// key is missing, and answers the number of characters copied (terminator not
// counted). With a null key it copies every key name of the section, each
// zero-terminated, the list ended by an empty name; with a null section the
// names of all sections in the same form. Texts that do not fit are cut:
// the list form then answers size - 2, as the classic call does.
int GetProfileString(const char* section, const char* key, const char* default_text, char* buffer, int size);
// Sets key in section to value; a null value removes the key, a null key the
// whole section. Always succeeds on the in-memory profile and answers 1.
int WriteProfileString(const char* section, const char* key, const char* value);

// ---------------------------------------------------------------------------
// Modules loaded by file name (see Module.h for the object form).

class Module;
using HMODULE = Module*;
using FARPROC = void*;

// Loads file_name from folder only; see Module::load for the rules. The
// module stays loaded until FreeLibrary.
[[nodiscard]] HMODULE LoadLibraryFrom(const char* folder, const char* file_name);
// The message of the last failed LoadLibraryFrom, GetProcAddress or
// GetProcAddressByOrdinal of this thread; empty after a success.
const char* GetLastModuleError();
// Entry point by exported name, or null.
FARPROC GetProcAddress(HMODULE module, const char* name);
// Entry point by ordinal through the module's export table (the C function
// table_symbol, see ModuleExport in Module.h), or null.
FARPROC GetProcAddressByOrdinal(HMODULE module, const char* table_symbol, unsigned ordinal);
// Unloads a module loaded by LoadLibraryFrom. A null module is ignored.
void FreeLibrary(HMODULE module);
