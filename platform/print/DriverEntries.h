// DriverEntries.h - the entries of a printer driver module and the record
// of its settings, as the print module and the program call them.
#pragma once

#include "platform/kernel/Kernel.h"
#include "platform/user/User.h"

#include <cstdint>

class PrinterDriverJob;

// Names of the entries.
inline constexpr const char* DRIVER_ENTRY_DEVICEMODE = "DeviceMode";
inline constexpr const char* DRIVER_ENTRY_EXTDEVICEMODE = "ExtDeviceMode";
inline constexpr const char* DRIVER_ENTRY_OPENJOB = "OpenJob";
// Optional: "OpenJobFailure" answers why the last OpenJob gave no job (a
// sentence for the user, UTF-8), or null.
inline constexpr const char* DRIVER_ENTRY_OPENJOBFAILURE = "OpenJobFailure";

constexpr int CCHDEVICENAME = 32;

// The driver's settings for one device.
struct DEVMODE {
    char dmDeviceName[CCHDEVICENAME] = {};
    std::uint16_t dmSpecVersion = 0x0300;
    std::uint16_t dmDriverVersion = 0x0100;
    std::uint16_t dmSize = sizeof(DEVMODE);
    std::uint16_t dmDriverExtra = 0;
    std::uint32_t dmFields = 0;
    std::int16_t dmOrientation = 1; // 1 portrait
    std::int16_t dmPaperSize = 1;   // DMPAPER_*
    std::int16_t dmPaperLength = 0;
    std::int16_t dmPaperWidth = 0;
    std::int16_t dmScale = 100;
    std::int16_t dmCopies = 1;
    std::int16_t dmDefaultSource = 0;
    std::int16_t dmPrintQuality = 0; // dots per inch when positive
};

// DEVMODE fields.
constexpr std::uint32_t DM_ORIENTATION = 0x0001;
constexpr std::uint32_t DM_PAPERSIZE = 0x0002;
constexpr std::uint32_t DM_COPIES = 0x0100;
constexpr std::uint32_t DM_PRINTQUALITY = 0x0400;

// Orientations.
constexpr std::int16_t DMORIENT_PORTRAIT = 1;
constexpr std::int16_t DMORIENT_LANDSCAPE = 2;

// Paper sizes.
constexpr std::int16_t DMPAPER_LETTER = 1;
constexpr std::int16_t DMPAPER_LEGAL = 5;
constexpr std::int16_t DMPAPER_A4 = 9;

// Modes of ExtDeviceMode (0 asks for the size of the record).
constexpr UINT DM_UPDATE = 1;
constexpr UINT DM_COPY = 2;
constexpr UINT DM_PROMPT = 4;
constexpr UINT DM_MODIFY = 8;

// "DeviceMode": shows the driver's set-up dialog for device on port, owned
// by owner, and keeps what is chosen there for later device contexts of that
// device in this run. Answers IDOK or IDCANCEL.
using TDEVICEMODE = int (*)(HWND owner, HMODULE driver, const char* device, const char* port);
// "ExtDeviceMode": with mode 0 answers the size of DEVMODE. Otherwise starts
// from the current settings, merges in (DM_MODIFY), prompts (DM_PROMPT, the
// answer being IDOK or IDCANCEL), copies them to out (DM_COPY) and keeps them
// (DM_UPDATE); answers IDOK, IDCANCEL, or -1 for an unknown device.
using TEXTDEVICEMODE = int (*)(HWND owner, HMODULE driver, DEVMODE* out, const char* device, const char* port,
                               const DEVMODE* in, const char* profile, UINT mode);
// "OpenJob": a new job for device with the current settings, or null.
using TOPENJOB = PrinterDriverJob* (*)(const char* device, const char* port);
