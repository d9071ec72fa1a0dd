// Print.h - printer device contexts and the printer escapes of the platform
// layer, reached through classic flat calls.
//
// A printer device context is made from a driver name, a device name and a
// port. The driver is a module named "<driver>.DRV" in the program's driver
// folder and nowhere else; a driver name that is not a plain 8.3 stem is
// refused. The context records each page as it is drawn; NEWFRAME hands the
// page to the driver, which spools it, calling the abort procedure between
// the pieces it writes. DeleteDC (Gdi.h) frees the context; a document still
// open is dropped then, and nothing of it is left behind.
#pragma once

#include "platform/gdi/Gdi.h"

#include <string>

// Printer escapes.
constexpr int NEWFRAME = 1;
constexpr int ABORTDOC = 2;
constexpr int NEXTBAND = 3;
constexpr int SETABORTPROC = 9;
constexpr int STARTDOC = 10;
constexpr int ENDDOC = 11;

// Results of the spooler (negative results of the escapes).
constexpr int SP_ERROR = -1;
constexpr int SP_APPABORT = -2;
constexpr int SP_USERABORT = -3;
constexpr int SP_OUTOFDISK = -4;
constexpr int SP_OUTOFMEMORY = -5;

// The abort procedure: answers nonzero to go on, 0 to stop the job. The
// spooler calls it with the printer's context and a code (0, or SP_OUTOFDISK
// while it waits for disk space).
using ABORTPROC = BOOL (*)(HDC dc, int code);

// A printer device context for driver, device and port, with the driver's
// current settings for that device; null when the driver name is refused,
// the driver cannot be loaded or lacks its entries, or it does not know the
// device. init_data is reserved and must be null.
HDC CreateDC(const char* driver, const char* device, const char* port, const void* init_data);

// Sends an escape to a printer device context and answers its result:
//  SETABORTPROC  in: the ABORTPROC itself (cast to const void*); answers 1.
//  STARTDOC      in: the document name, count its length; > 0 when started.
//  NEWFRAME      ends the page and spools it; > 0 or a spooler result.
//  NEXTBAND      out: a RECT. The first call of a page answers the whole page,
//                the next an empty rectangle, and ends and spools the page.
//  ENDDOC        ends the document; > 0 or a spooler result.
//  ABORTDOC      drops the document.
// An unknown escape, or a context that is not a printer's, answers 0.
int Escape(HDC dc, int escape, int count, const void* in, void* out);

// Why the last CreateDC, or the last STARTDOC escape, failed: a sentence for
// the user (UTF-8), or "" when it succeeded or the driver did not say.
// CreateDC's reason stays until the next STARTDOC escape unless that fails
// for a reason of its own; a STARTDOC on no context keeps it.
std::string GetLastPrinterError();

// Where the document last ended on a printer context went, when the driver
// made a file of it: the file's full path (UTF-8); "" for a printer queue.
std::string GetPrinterOutput(HDC dc);

// The folder drivers are loaded from: the program's folder + "/drivers"
// unless a test has set another (an absolute path; empty restores the default).
std::string GetPrinterDriverFolder();
void SetPrinterDriverFolder(const std::string& folder);

// The file name of a driver: the driver name followed by ".DRV", or an empty
// text when the name is not a plain 8.3 stem (1 to 8 characters, letters,
// digits, '_', '-', '$', '~', '!', '#', '%', '&', '@'; no '/', '\\' or '.').
std::string DriverFileName(const char* driver);
