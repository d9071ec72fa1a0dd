// WINPRINT.h - the printing module: its state during a job, the routines
// that read the printer part of the profile, the abort procedure and the
// spooler's messages. The printer object is TPRINTERINFO, the dialog shown
// while a page is spooled TABORTDIALOG.
#pragma once

#include "platform/owl/TSTRCOLLECTION.h"
#include "platform/user/User.h"

#include <string>

// Module state.
extern bool PRINTERABORT; // the user asked to stop the job
extern bool PRINTING;     // a document was started and not yet ended
extern HWND ABORTWINDOW;  // the abort dialog of the current job

// Name of the documents the program prints.
inline constexpr const char* DOCUMENT_NAME = "Qorvane";

// The next item of a comma-separated value: from cursor to the first comma
// or the end. A comma that ends the item is overwritten with a terminator;
// the cursor moves to the end of the item and past its comma unless the item
// is empty, so after an empty item or the last one every later call answers
// an empty text.
std::string GETITEM(char*& cursor);

// A new sorted collection of the key names of section "devices" (each name
// once, in character-code order). The caller owns it.
void GETPRINTERTYPES(PSTRCOLLECTION& printer_types);
// Adds the names of a key-name list (each zero-terminated, the list ended by
// an empty name, at most count characters) to a collection.
void ADDPRINTERNAMES(TSTRCOLLECTION& printer_types, const char* names, int count);

// The default printer, from key "device" of section "windows": printer
// type, driver and port.
void GETCURRENTPRINTER(std::string& driver, std::string& printer_type, std::string& port);
// Driver and port of an installed printer, from section "devices" (further
// ports are ignored).
void GETPRINTER(const char* printer_type, std::string& driver, std::string& port);

// The abort procedure: dispatches the waiting messages while the user has
// not asked to stop; answers 0 (stop) once the user has.
BOOL ABORTCALLBACK(HDC dc, int code);

// The messages of a spooler result (negative) at the end of a page and when
// asking for a band.
const char* NEWFRAME_MESSAGE(int error);
const char* NEXTBAND_MESSAGE(int error);

// Texts of the printing module.
inline constexpr const char* TEXT_INIT_FAILED = "Printer Initialization Failed";
inline constexpr const char* CAPTION_ERROR = "Error";
// The note after a job whose page became a file, followed by its path.
inline constexpr const char* TEXT_PRINTED_TO = "Printed to ";
