// Module.h - a shared module (driver, support library) loaded by file name
// from one given folder, with its entries found by name or by ordinal.
#pragma once

#include "platform/kernel/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One entry of a module's export table. A module that exports by ordinal
// provides a C function `const ModuleExport* <TABLE>(int* count)` that answers
// its table and stores the number of entries in *count; the layout matches
// the support library's VelkExport.
struct ModuleExport {
    std::uint16_t ordinal;
    const char* name;
    void* address;
};

using ModuleExportTableFn = const ModuleExport* (*)(int* count);

class Module {
public:
    // Loads folder/file_name. file_name must be a plain file name: empty
    // names, ".", "..", and names holding '/', '\\' or ".." are refused, as is
    // an empty or relative folder; nothing outside folder is ever loaded and
    // no search path is used. A file that is there but cannot be loaded gives
    // the message `module "<folder>/<file_name>" cannot be loaded: <reason>`,
    // the reason in the system's own words.
    [[nodiscard]] static Result<std::unique_ptr<Module>> load(std::string_view folder,
                                                              std::string_view file_name);

    // True when folder holds a regular file file_name: the file load looks
    // for (it may still fail to load).
    [[nodiscard]] static bool is_present(std::string_view folder, std::string_view file_name);

    // True when file_name may be used as a module's file name.
    static bool is_plain_file_name(std::string_view file_name);

    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // The full path the module was loaded from.
    const std::string& path() const { return m_path; }

    // The address of the exported symbol name.
    [[nodiscard]] Result<void*> entry(std::string_view name) const;
    // The address of the entry with this ordinal in the export table that the
    // C function table_symbol answers.
    [[nodiscard]] Result<void*> entry_by_ordinal(std::string_view table_symbol, std::uint16_t ordinal) const;
    // The whole export table of table_symbol.
    [[nodiscard]] Result<std::vector<ModuleExport>> export_table(std::string_view table_symbol) const;

private:
    Module(std::string path, void* handle) : m_path(std::move(path)), m_handle(handle) {}

    std::string m_path;
    void* m_handle;
};
