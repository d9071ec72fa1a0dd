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

// The port of the CUPS driver's printers.
inline constexpr const char* CUPS_PORT = "CUPS:";

// The name a queue is listed under (Windows-1252, '?' for characters it
// lacks) and the port of its profile entry: "CUPS:" when the listed name is
// the queue's own, else "CUPS:" followed by the queue's name (UTF-8).
std::string PrinterDisplayName(const std::string& queue);
std::string PrinterPort(const std::string& queue);
// The queue a device and port of the CUPS driver stand for.
std::string QueueOfPrinter(const char* device, const char* port);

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
