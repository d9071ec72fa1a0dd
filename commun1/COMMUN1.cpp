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

#include "platform/kernel/Kernel.h"
#include "platform/kernel/Module.h"
#include "velkdll/VELKDLL.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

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

// The library while the program runs; freed at exit. Constant-initialised,
// so it is ready before the binding below runs.
Module* g_library = nullptr;
std::int16_t (*g_wep)(std::int16_t) = nullptr;

std::string program_name(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where the library may stand, relative to the program's folder: beside the
// program, in the installed library folder, in the build tree's bin folder
// (test programs). Answers the first folder that holds it, or nothing.
std::string find_library_folder(const std::string& folder) {
    const std::array<std::string, 3> candidates = {
        folder,
        folder + "/../lib/qorvane",
        folder + "/../bin",
    };
    for (const auto& candidate : candidates) {
        if (Module::is_present(candidate, LIBRARY_FILE)) {
            return candidate;
        }
    }
    return {};
}

// The system's own words from a failed load: what follows the module's path
// in the loader's message (Module.h), or the whole message.
std::string load_failure_reason(const std::string& message, const std::string& path) {
    const std::string prefix = "module \"" + path + "\" cannot be loaded: ";
    return message.rfind(prefix, 0) == 0 ? message.substr(prefix.size()) : message;
}

[[noreturn]] void refuse_start(const std::string& program, const std::string& reason) {
    std::fprintf(stderr, "%s: cannot start: %s\n", program.c_str(), reason.c_str());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

const ModuleExport* find_ordinal(const std::vector<ModuleExport>& table, std::uint16_t ordinal) {
    for (const ModuleExport& entry : table) {
        if (entry.ordinal == ordinal) {
            return &entry;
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
    delete g_library;
    g_library = nullptr;
}

// The platform layer is a shared library the program depends on, so the
// loader has initialised it before any constructor of the program runs: its
// program path and module loader serve the binding here, before main.
void bind() {
    const std::string self = GetProgramPath();
    const std::string program = self.empty() ? std::string("qorvane") : program_name(self);
    const std::string folder = self.empty() ? std::string(".") : std::string(GetProgramFolder());
    const std::string library_folder = find_library_folder(folder);
    if (library_folder.empty()) {
        refuse_start(program,
                     std::string("the support library ") + LIBRARY_FILE + " is missing from " + folder);
    }
    const std::string path = library_folder + "/" + LIBRARY_FILE;
    auto loaded = Module::load(library_folder, LIBRARY_FILE);
    if (!loaded) {
        refuse_start(program, "the support library " + path + " cannot be loaded (" +
                                  load_failure_reason(loaded.error().message, path) + ")");
    }
    std::unique_ptr<Module> library = std::move(loaded).value();
    using InitFunction = int (*)();
    auto table_entry = library->entry("VELK_EXPORT_TABLE");
    auto init_entry = library->entry("VELK_INIT");
    if (!table_entry || !init_entry) {
        refuse_start(program,
                     "the support library " + path + " lacks its export table or its initialisation entry");
    }
    if (reinterpret_cast<InitFunction>(init_entry.value())() != 1) {
        refuse_start(program, "the support library " + path + " failed to initialise");
    }
    const std::vector<ModuleExport> table = library->export_table("VELK_EXPORT_TABLE").value_or({});
    for (const Import& import : imports()) {
        const ModuleExport* entry = find_ordinal(table, import.ordinal);
        if (entry == nullptr || entry->address == nullptr) {
            refuse_start(program, "the support library " + path + " does not export ordinal " +
                                      std::to_string(import.ordinal) + " (" + import.name + ")");
        }
        import.assign(entry->address);
    }
    const ModuleExport* wep = find_ordinal(table, static_cast<std::uint16_t>(VelkOrdinal::WEP));
    if (wep != nullptr && wep->address != nullptr) {
        g_wep = reinterpret_cast<std::int16_t (*)(std::int16_t)>(wep->address);
    }
    g_library = library.release();
    std::atexit(unbind);
}

// Runs before every constructor of the program's own code (101 is the first
// priority open to programs; the default comes after all of them).
__attribute__((constructor(101))) void bind_at_start() {
    bind();
}

} // namespace
