// Print.cpp - the flat printing calls: printer contexts from driver names,
// the escapes, the driver folder and the rule for driver file names.
#include "platform/print/Print.h"

#include "platform/kernel/Kernel.h"
#include "platform/kernel/Module.h"
#include "platform/print/DriverEntries.h"
#include "platform/print/PrinterDC.h"

#include <cstring>
#include <memory>
#include <string_view>

namespace {
std::string& driver_folder_override() {
    static std::string folder;
    return folder;
}

bool is_stem_character(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return std::strchr("_-$~!#%&@", c) != nullptr && c != '\0';
}
} // namespace

std::string GetPrinterDriverFolder() {
    if (!driver_folder_override().empty()) {
        return driver_folder_override();
    }
    return std::string(GetProgramFolder()) + "/drivers";
}

void SetPrinterDriverFolder(const std::string& folder) {
    driver_folder_override() = folder;
}

std::string DriverFileName(const char* driver) {
    if (driver == nullptr) {
        return {};
    }
    std::string_view stem(driver);
    if (stem.empty() || stem.size() > 8) {
        return {};
    }
    for (char c : stem) {
        if (!is_stem_character(c)) {
            return {};
        }
    }
    return std::string(stem) + ".DRV";
}

HDC CreateDC(const char* driver, const char* device, const char* port, const void* init_data) {
    if (init_data != nullptr || device == nullptr) {
        return nullptr;
    }
    std::string file_name = DriverFileName(driver);
    if (file_name.empty()) {
        return nullptr;
    }
    auto loaded = Module::load(GetPrinterDriverFolder(), file_name);
    if (!loaded) {
        return nullptr;
    }
    std::unique_ptr<Module> module = std::move(loaded).value();
    auto entry = module->entry(DRIVER_ENTRY_OPENJOB);
    if (!entry) {
        return nullptr;
    }
    auto open_job = reinterpret_cast<TOPENJOB>(entry.value());
    std::unique_ptr<PrinterDriverJob> job(open_job(device, port != nullptr ? port : ""));
    if (!job) {
        return nullptr;
    }
    return new PrinterDC(std::move(module), std::move(job));
}

int Escape(HDC dc, int escape, int count, const void* in, void* out) {
    PrinterDC* printer = PrinterDC::from(dc);
    if (printer == nullptr) {
        return 0;
    }
    return printer->escape(escape, count, in, out);
}
