// COMMUN1.cpp - the program's binding to the support library: the 14
// imported routines, bound by ordinal when the program starts, before any of
// the program's own code runs. Without the library, or with one of the
// ordinals missing, the program does not start: it says why on standard
// error and exits non-zero.
//
// The library is looked for only beside the program (or in the installed
// library folder, or the build tree's bin folder, both relative to the
// program), never on a search path, so the environment cannot substitute it.
#include "commun1/COMMUN1.h"

#include "velkdll/VELKDLL.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <type_traits>
#include <unistd.h>

#include <dlfcn.h>
#include <sys/stat.h>

namespace COMMUN1 {

void (*SETRADIOS)(HWND, RADIOSET, std::uint16_t, std::uint16_t) = nullptr;
void (*SETTEXT)(HWND, std::uint16_t, const char*, std::uint16_t) = nullptr;
void (*GETTEXT)(HWND, std::uint16_t, char*, std::uint16_t) = nullptr;
void (*SETCOMBO)(HWND, std::uint16_t, const char*) = nullptr;
void (*GETCOMBO)(HWND, std::uint16_t, char**, std::uint16_t*) = nullptr;
void (*SETCOLOR)(HDC, std::int16_t) = nullptr;
void (*DISPLAYREALINT)(HDC, double, std::int16_t, std::int16_t) = nullptr;
void (*DISPLAYREAL)(HDC, double, std::int16_t, std::int16_t) = nullptr;
void (*DISPLAYINT)(HDC, std::int16_t, std::int16_t, std::int16_t) = nullptr;
void (*DRAWPLOT)(HDC, bool, std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                 std::int16_t) = nullptr;
void (*HISTOGRAM)(HDC, std::int16_t, std::int16_t, std::int16_t, std::int16_t, double) = nullptr;
void (*DISPLAYDATE)(HDC, std::int16_t, std::int16_t, std::int16_t) = nullptr;
std::int16_t (*GETCURRENTYEAR)() = nullptr;
void (*DISPLAYTIME)(HDC, std::int16_t, std::int16_t) = nullptr;

// GETCOMBO allocates with std::malloc; program and library share one C runtime.
void FREECOMBOTEXT(char* text) {
    std::free(text);
}

} // namespace COMMUN1

// The program's declarations match the library's routines exactly, and every
// import of Exports.def has one.
#define VELK_IMPORT(ordinal, name) static_assert(std::is_same_v<decltype(COMMUN1::name), decltype(&::name)>);
#include "velkdll/Exports.def"

namespace {

constexpr char LIBRARY_FILE[] = "libvelk.so";
constexpr std::int16_t WEP_FREE_DLL = 0;

// One import: the ordinal it is bound by and the pointer it fills.
struct Import {
    std::uint16_t ordinal;
    const char* name; // for the message only
    void (*assign)(void* address);
};

// Stores an entry's address in one import, converted to its declared type.
template <auto& Pointer> void assign(void* address) {
    Pointer = reinterpret_cast<std::remove_reference_t<decltype(Pointer)>>(address);
}

// The ordinals the program imports, in the order of Exports.def.
constexpr std::uint16_t IMPORTED_ORDINALS[] = {
#define VELK_IMPORT(ordinal, name) ordinal,
#include "velkdll/Exports.def"
};
constexpr std::size_t IMPORT_COUNT = std::size(IMPORTED_ORDINALS);

// The imports of Exports.def. Built on each call, not as a static table:
// binding runs before the program's dynamic initialisation, so a table
// initialised there would still be empty.
std::array<Import, IMPORT_COUNT> imports() {
    return {{
#define VELK_IMPORT(ordinal, name) {ordinal, #name, assign<COMMUN1::name>},
#include "velkdll/Exports.def"
    }};
}

void* g_library = nullptr;
std::int16_t (*g_wep)(std::int16_t) = nullptr;

std::string program_path() {
    std::array<char, 4096> buffer{};
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) {
        return {};
    }
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string program_name(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool is_file(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Where the library may stand, relative to the program: beside it, in the
// installed library folder, in the build tree's bin folder (test programs).
std::string find_library(const std::string& folder) {
    const std::array<std::string, 3> candidates = {
        folder + "/" + LIBRARY_FILE,
        folder + "/../lib/qorvane/" + LIBRARY_FILE,
        folder + "/../bin/" + LIBRARY_FILE,
    };
    for (const auto& candidate : candidates) {
        if (is_file(candidate)) {
            return candidate;
        }
    }
    return {};
}

[[noreturn]] void refuse_start(const std::string& program, const std::string& reason) {
    std::fprintf(stderr, "%s: cannot start: %s\n", program.c_str(), reason.c_str());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

const VelkExport* find_ordinal(const VelkExport* table, int count, std::uint16_t ordinal) {
    for (int i = 0; i < count; ++i) {
        if (table[i].ordinal == ordinal) {
            return &table[i];
        }
    }
    return nullptr;
}

// Frees the library at exit: WEP first, as the old system did.
void unbind() {
    if (g_wep != nullptr) {
        g_wep(WEP_FREE_DLL);
        g_wep = nullptr;
    }
    if (g_library != nullptr) {
        dlclose(g_library);
        g_library = nullptr;
    }
}

void bind() {
    const std::string self = program_path();
    const std::string program = self.empty() ? std::string("qorvane") : program_name(self);
    const std::string folder = folder_of(self);
    const std::string path = find_library(folder);
    if (path.empty()) {
        refuse_start(program,
                     std::string("the support library ") + LIBRARY_FILE + " is missing from " + folder);
    }
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* error = dlerror();
        refuse_start(program, "the support library " + path + " cannot be loaded (" +
                                  (error != nullptr ? error : "unknown error") + ")");
    }
    using TableFunction = const VelkExport* (*)(int*);
    using InitFunction = int (*)();
    auto table_function = reinterpret_cast<TableFunction>(dlsym(library, "VELK_EXPORT_TABLE"));
    auto init_function = reinterpret_cast<InitFunction>(dlsym(library, "VELK_INIT"));
    if (table_function == nullptr || init_function == nullptr) {
        refuse_start(program,
                     "the support library " + path + " lacks its export table or its initialisation entry");
    }
    if (init_function() != 1) {
        refuse_start(program, "the support library " + path + " failed to initialise");
    }
    int count = 0;
    const VelkExport* table = table_function(&count);
    if (table == nullptr) {
        count = 0;
    }
    for (const Import& import : imports()) {
        const VelkExport* entry = find_ordinal(table, count, import.ordinal);
        if (entry == nullptr || entry->address == nullptr) {
            refuse_start(program, "the support library " + path + " does not export ordinal " +
                                      std::to_string(import.ordinal) + " (" + import.name + ")");
        }
        import.assign(entry->address);
    }
    const VelkExport* wep = find_ordinal(table, count, static_cast<std::uint16_t>(VelkOrdinal::WEP));
    if (wep != nullptr && wep->address != nullptr) {
        g_wep = reinterpret_cast<std::int16_t (*)(std::int16_t)>(wep->address);
    }
    g_library = library;
    std::atexit(unbind);
}

// Runs before every constructor of the program's own code (101 is the first
// priority open to programs; the default comes after all of them).
__attribute__((constructor(101))) void bind_at_start() {
    bind();
}

} // namespace
