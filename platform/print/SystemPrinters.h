// SystemPrinters.h - the printer part of the profile, made from the system:
// section "devices" gets one key per CUPS queue (driver CUPS, port "CUPS:")
// and "PDF File" (driver PDF, port "FILE:"); section "windows", key "device"
// names the system's default queue, or "PDF File" when there is none.
#pragma once

#include <string>
#include <vector>

struct SystemPrinter {
    std::string name;
    bool is_default = false;
};

// The device name of the PDF driver's printer.
inline constexpr const char* PDF_PRINTER_NAME = "PDF File";

// The system's queues, as the CUPS driver lists them (none when the driver
// or the server is missing).
std::vector<SystemPrinter> ListSystemPrinters();

// Replaces section "devices" and key "device" of section "windows" by the
// printers given (the PDF printer is always added).
void FillPrinterProfile(const std::vector<SystemPrinter>& queues);
// The same from the system's queues: call once at start-up.
void FillPrinterProfileFromSystem();
