// SystemPrinters.cpp - the printer sections of the profile from the system.
#include "platform/print/SystemPrinters.h"

#include "platform/kernel/Cp1252.h"
#include "platform/kernel/Kernel.h"
#include "platform/kernel/Module.h"
#include "platform/kernel/Profile.h"
#include "platform/print/Print.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {
using EnumPrintersFn = int (*)(void (*each)(const char* name, int is_default, void* context), void* context);

void collect(const char* name, int is_default, void* context) {
    auto* list = static_cast<std::vector<SystemPrinter>*>(context);
    if (name != nullptr && *name != '\0') {
        list->push_back(SystemPrinter{name, is_default != 0});
    }
}

// A name that can stand as a profile key and a device name.
bool usable_name(const std::string& name) {
    for (char c : name) {
        if (c == ',' || c == '=' || c == '[' || c == ']' || c == ';' ||
            static_cast<unsigned char>(c) < 0x20) {
            return false;
        }
    }
    // Keys compare without regard to case: no other spelling of the PDF
    // printer's name either.
    const std::string_view pdf = PDF_PRINTER_NAME;
    const bool pdf_name =
        name.size() == pdf.size() && std::equal(name.begin(), name.end(), pdf.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    return !name.empty() && !pdf_name;
}
} // namespace

std::vector<SystemPrinter> ListSystemPrinters() {
    std::vector<SystemPrinter> queues;
    auto loaded = Module::load(GetPrinterDriverFolder(), DriverFileName("CUPS"));
    if (!loaded) {
        return queues;
    }
    std::unique_ptr<Module> module = std::move(loaded).value();
    auto entry = module->entry("EnumPrinters");
    if (entry) {
        reinterpret_cast<EnumPrintersFn>(entry.value())(&collect, &queues);
    }
    return queues;
}

std::string PrinterDisplayName(const std::string& queue) {
    return utf8_to_cp1252(queue);
}

std::string PrinterPort(const std::string& queue) {
    if (PrinterDisplayName(queue) == queue) {
        return CUPS_PORT;
    }
    return CUPS_PORT + queue;
}

std::string QueueOfPrinter(const char* device, const char* port) {
    std::string_view p = port != nullptr ? port : "";
    if (p.size() > std::string_view(CUPS_PORT).size() &&
        p.substr(0, std::string_view(CUPS_PORT).size()) == CUPS_PORT) {
        return std::string(p.substr(std::string_view(CUPS_PORT).size()));
    }
    return device != nullptr ? device : "";
}

void FillPrinterProfile(const std::vector<SystemPrinter>& queues) {
    WriteProfileString("devices", nullptr, nullptr);
    std::string default_entry;
    for (const SystemPrinter& queue : queues) {
        // The profile and the dialogs hold Windows-1252 text: the name as
        // the user sees it, with '?' for what that cannot show; the port
        // then carries the queue's own name.
        const std::string shown = PrinterDisplayName(queue.name);
        // Two queues that would be listed alike: the first is kept.
        if (!usable_name(queue.name) || !usable_name(shown) ||
            Profile::instance().value("devices", shown).has_value()) {
            continue;
        }
        const std::string value = "CUPS," + PrinterPort(queue.name);
        WriteProfileString("devices", shown.c_str(), value.c_str());
        if (queue.is_default && default_entry.empty()) {
            default_entry = shown;
            default_entry.append(",").append(value);
        }
    }
    WriteProfileString("devices", PDF_PRINTER_NAME, "PDF,FILE:");
    std::string device = default_entry.empty() ? std::string(PDF_PRINTER_NAME) + ",PDF,FILE:" : default_entry;
    WriteProfileString("windows", "device", device.c_str());
}

void FillPrinterProfileFromSystem() {
    FillPrinterProfile(ListSystemPrinters());
}
