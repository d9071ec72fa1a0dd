// Module.cpp - loading modules by file name inside one folder (dlopen with a
// full path), and entries by name (dlsym) or by ordinal (export table).
#include "platform/kernel/Module.h"

#include "platform/kernel/Kernel.h"

#include <optional>

#include <dlfcn.h>
#include <sys/stat.h>

namespace {

// Loads shared libraries from a given folder and finds their entries by name or by ordinal.
// Module::load checks the name, builds the path and opens the library; the Module then owns the
// handle until its destructor closes it. An ordinal lookup first finds the export table function
// by name, calls it and searches the answer. The flat calls at the end wrap these methods, turning
// a failed Result into null and keeping its message here, one for each thread.
thread_local std::string t_last_module_error;

// Copies the text at once, because a later dl call on this thread may overwrite it; dlerror
// answers null when no error is pending.
std::string dl_error_text() {
    const char* text = dlerror();
    return text != nullptr ? std::string(text) : std::string("unknown error");
}

} // namespace

bool Module::is_plain_file_name(std::string_view file_name) {
    if (file_name.empty() || file_name == "." || file_name == "..") {
        return false;
    }
    // Separators of either kind and ".." anywhere are refused, so the name cannot lead out of the
    // folder; "a..b" is refused too. A zero byte would cut the path short at the C calls.
    if (file_name.find('/') != std::string_view::npos || file_name.find('\\') != std::string_view::npos ||
        file_name.find("..") != std::string_view::npos || file_name.find('\0') != std::string_view::npos) {
        return false;
    }
    return true;
}

namespace {

// folder/file_name, or nothing when either may not be used: file_name must be
// a plain file name and folder an absolute path.
std::optional<std::string> module_path(std::string_view folder, std::string_view file_name) {
    if (!Module::is_plain_file_name(file_name) || folder.empty() || folder.front() != '/' ||
        folder.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string path(folder);
    // Drops trailing slashes so that the one added next is the only one: "/opt/lib//" and "m.so"
    // give "/opt/lib/m.so".
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    path += '/';
    path += file_name;
    return path;
}

// stat follows symbolic links, so a link to a regular file counts as one.
bool is_regular_file(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

bool Module::is_present(std::string_view folder, std::string_view file_name) {
    const auto path = module_path(folder, file_name);
    return path && is_regular_file(*path);
}

Result<std::unique_ptr<Module>> Module::load(std::string_view folder, std::string_view file_name) {
    if (!is_plain_file_name(file_name)) {
        return Error{"module name \"" + std::string(file_name) + "\" is not a plain file name"};
    }
    // The name has passed its check by now, so an empty result here can only be the folder's
    // fault.
    const auto found = module_path(folder, file_name);
    if (!found) {
        return Error{"module folder \"" + std::string(folder) + "\" is not an absolute path"};
    }
    std::string path = *found;
    if (!is_regular_file(path)) {
        return Error{"module \"" + std::string(file_name) + "\" not found in " + std::string(folder)};
    }
    // Clears an error left by an earlier call, so that the text read after dlopen belongs to this
    // load.
    dlerror();
    // RTLD_NOW makes an unresolved symbol fail here instead of at a later call; RTLD_LOCAL keeps
    // the module's symbols out of the lookup for libraries loaded afterwards.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return Error{"module \"" + path + "\" cannot be loaded: " + dl_error_text()};
    }
    return std::unique_ptr<Module>(new Module(std::move(path), handle));
}

// Addresses obtained from this module must not be used once it is closed, as its code may then be
// unmapped.
Module::~Module() {
    if (m_handle != nullptr) {
        dlclose(m_handle);
    }
}

Result<void*> Module::entry(std::string_view name) const {
    // A string_view need not end in a zero, which dlsym requires.
    std::string symbol(name);
    dlerror();
    void* address = dlsym(m_handle, symbol.c_str());
    if (address == nullptr) {
        return Error{"module \"" + m_path + "\" has no entry \"" + symbol + "\""};
    }
    return address;
}

Result<std::vector<ModuleExport>> Module::export_table(std::string_view table_symbol) const {
    auto table_entry = entry(table_symbol);
    if (!table_entry) {
        return table_entry.error();
    }
    // The cast trusts the caller: table_symbol must name a function of exactly this type, as dlsym
    // knows nothing of types.
    auto table_fn = reinterpret_cast<ModuleExportTableFn>(table_entry.value());
    int count = 0;
    const ModuleExport* table = table_fn(&count);
    // A count of 0 with a table is accepted and gives an empty list; a negative one would make the
    // range below invalid.
    if (table == nullptr || count < 0) {
        return Error{"module \"" + m_path + "\" answers no export table"};
    }
    return std::vector<ModuleExport>(table, table + count);
}

// Fetches the table anew for each lookup. Entries with a null address are passed over, and among
// duplicates the first usable one wins.
Result<void*> Module::entry_by_ordinal(std::string_view table_symbol, std::uint16_t ordinal) const {
    auto table = export_table(table_symbol);
    if (!table) {
        return table.error();
    }
    for (const ModuleExport& item : table.value()) {
        if (item.ordinal == ordinal && item.address != nullptr) {
            return item.address;
        }
    }
    return Error{"module \"" + m_path + "\" has no entry with ordinal " + std::to_string(ordinal)};
}

// ---------------------------------------------------------------------------
// Flat calls.

HMODULE LoadLibraryFrom(const char* folder, const char* file_name) {
    // A null argument becomes an empty text, which Module::load refuses with a message.
    auto loaded = Module::load(folder != nullptr ? folder : "", file_name != nullptr ? file_name : "");
    if (!loaded) {
        t_last_module_error = loaded.error().message;
        return nullptr;
    }
    t_last_module_error.clear();
    // Ownership passes to the caller, who must give the pointer back to FreeLibrary.
    return std::move(loaded).value().release();
}

// The pointer refers to this thread's own string, so copy the text before the next load or lookup
// changes it.
const char* GetLastModuleError() {
    return t_last_module_error.c_str();
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
    if (module == nullptr || name == nullptr) {
        t_last_module_error = "no module or no entry name";
        return nullptr;
    }
    auto found = module->entry(name);
    t_last_module_error = found.message();
    return found.ok() ? found.value() : nullptr;
}

FARPROC GetProcAddressByOrdinal(HMODULE module, const char* table_symbol, unsigned ordinal) {
    // Checked before the cast to 16 bits, which would turn 65537 into ordinal 1.
    if (module == nullptr || table_symbol == nullptr || ordinal > 0xFFFF) {
        t_last_module_error = "no module, no export table or ordinal out of range";
        return nullptr;
    }
    auto found = module->entry_by_ordinal(table_symbol, static_cast<std::uint16_t>(ordinal));
    t_last_module_error = found.message();
    return found.ok() ? found.value() : nullptr;
}

// Runs the Module destructor, which closes the library; the same pointer must not be passed twice.
void FreeLibrary(HMODULE module) {
    delete module;
}
