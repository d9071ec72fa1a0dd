// SystemPrinters.cpp - the printer sections of the profile from the system.
#include "platform/print/SystemPrinters.h"

#include "platform/kernel/Kernel.h"
#include "platform/kernel/Module.h"
#include "platform/print/Print.h"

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
    return !name.empty() && name != PDF_PRINTER_NAME;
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

void FillPrinterProfile(const std::vector<SystemPrinter>& queues) {
    WriteProfileString("devices", nullptr, nullptr);
    std::string default_name;
    for (const SystemPrinter& queue : queues) {
        if (!usable_name(queue.name)) {
            continue;
        }
        WriteProfileString("devices", queue.name.c_str(), "CUPS,CUPS:");
        if (queue.is_default && default_name.empty()) {
            default_name = queue.name;
        }
    }
    WriteProfileString("devices", PDF_PRINTER_NAME, "PDF,FILE:");
    std::string device =
        default_name.empty() ? std::string(PDF_PRINTER_NAME) + ",PDF,FILE:" : default_name + ",CUPS,CUPS:";
    WriteProfileString("windows", "device", device.c_str());
}

void FillPrinterProfileFromSystem() {
    FillPrinterProfile(ListSystemPrinters());
}
