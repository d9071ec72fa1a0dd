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
// One text shared by all printer contexts: CreateDC and the STARTDOC escape write it, and
// GetLastPrinterError returns a copy without clearing it.
std::string& last_error() {
    static std::string text;
    return text;
}

// Refuses a printer context, saying why.
HDC refuse(std::string reason) {
    last_error() = std::move(reason);
    return nullptr;
}

using OpenJobFailureFn = const char* (*)();

std::string& driver_folder_override() {
    static std::string folder;
    return folder;
}

bool is_stem_character(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    // strchr also finds the terminator of the list, so a zero character has to be excluded
    // separately.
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
    // Together with the character check this keeps the name inside the driver folder: "PSCRIPT"
    // gives "PSCRIPT.DRV", while "../X" fails on its first dot and a name of nine characters on
    // its length. The case of the name is kept.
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
    // Cleared first, so that after a success no reason from an earlier failure remains.
    last_error().clear();
    if (init_data != nullptr || device == nullptr) {
        return refuse("No printer is named.");
    }
    if (driver == nullptr || *driver == '\0') {
        return refuse("The printer \"" + std::string(device) +
                      "\" is not installed: no driver is named for it.");
    }
    std::string file_name = DriverFileName(driver);
    if (file_name.empty()) {
        return refuse("The driver name \"" + std::string(driver) + "\" is not a plain file name.");
    }
    auto loaded = Module::load(GetPrinterDriverFolder(), file_name);
    if (!loaded) {
        return refuse("The driver " + file_name + " cannot be loaded from " + GetPrinterDriverFolder() + ".");
    }
    // Declared before the job, so that on an early return the job is destroyed first, while the
    // driver's code is still loaded.
    std::unique_ptr<Module> module = std::move(loaded).value();
    auto entry = module->entry(DRIVER_ENTRY_OPENJOB);
    if (!entry) {
        return refuse("The driver " + file_name + " cannot print.");
    }
    auto open_job = reinterpret_cast<TOPENJOB>(entry.value());
    // The driver hands over ownership of the job. It gets an empty text instead of a null port.
    std::unique_ptr<PrinterDriverJob> job(open_job(device, port != nullptr ? port : ""));
    if (!job) {
        // The driver may say why it does not know the device.
        std::string reason;
        if (auto why = module->entry(DRIVER_ENTRY_OPENJOBFAILURE)) {
            const char* text = reinterpret_cast<OpenJobFailureFn>(why.value())();
            // Copied into a string at once, because the text comes from the driver and the module
            // is released when this function returns.
            reason = text != nullptr ? text : "";
        }
        // The driver's own sentence is preferred; the general one is used when the entry is absent
        // or answers null or an empty text.
        return refuse(reason.empty() ? "The driver " + file_name + " does not know the printer \"" +
                                           std::string(device) + "\"."
                                     : reason);
    }
    // The context takes over both the module and the job, since the job needs the driver's code
    // for as long as it exists.
    return new PrinterDC(std::move(module), std::move(job));
}

int Escape(HDC dc, int escape, int count, const void* in, void* out) {
    PrinterDC* printer = PrinterDC::from(dc);
    if (printer == nullptr) {
        // CreateDC's reason, if it gave one, stands.
        if (escape == STARTDOC && last_error().empty()) {
            last_error() = "The printer has no device context.";
        }
        return 0;
    }
    if (escape == STARTDOC) {
        // Drops an older reason before the attempt; the other escapes leave the text alone.
        last_error().clear();
    }
    int result = printer->escape(escape, count, in, out);
    // Zero counts as a failure too, as only a positive result means the document has started.
    if (escape == STARTDOC && result <= 0) {
        last_error() = printer->failure_reason();
    }
    return result;
}

std::string GetLastPrinterError() {
    return last_error();
}

std::string GetPrinterOutput(HDC dc) {
    PrinterDC* printer = PrinterDC::from(dc);
    // A null or non-printer context gives an empty text, just as a printer queue does.
    return printer != nullptr ? printer->output_location() : std::string();
}
