// TPRINTERINFO.h - the printer object: which printer the program prints on
// (from the profile), its driver module with the driver's set-up entries,
// the Select Printer dialog, and the operations of a print job with its
// abort dialog and the spooler's messages.
//
// The main window makes it in its set-up and frees it in its destructor:
//
//     PI = new TPRINTERINFO(this);          // INIT
//     PI->SELECTPRINTER();                  // File, Select Printer (106)
//     PI->DEVICEMODE();                     // File, Configure Printer (107)
//     if (PI->STARTDOC("Qorvane")) {        // File, Print (105)
//         PRINTER(PI->PRINTDC);             //   draw the page
//         PI->NEWFRAME();
//         PI->ENDDOC();
//     }
//     delete PI;                            // DONE
//
// While a page is spooled the abort procedure dispatches the program's
// messages, so the main window's commands stay available: a job that is
// running makes STARTDOC, SELECTPRINTER and DEVICEMODE beep and do nothing.
#pragma once

#include "platform/kernel/Kernel.h"
#include "platform/owl/TCOMBOXFERREC.h"
#include "platform/owl/TDIALOG.h"
#include "platform/print/DriverEntries.h"
#include "platform/print/Print.h"
#include "printing/TABORTDIALOG.h"

#include <cstdint>
#include <functional>
#include <string>

class TPRINTERINFO {
public:
    // INIT: the default printer from the profile, the list of installed
    // printers, the driver loaded. main_window owns the dialogs and message
    // boxes (it may be null in tests).
    explicit TPRINTERINFO(TWINDOWSOBJECT* main_window);
    // DONE: frees the driver module (and a device context still held).
    virtual ~TPRINTERINFO();
    TPRINTERINFO(const TPRINTERINFO&) = delete;
    TPRINTERINFO& operator=(const TPRINTERINFO&) = delete;

    PABORTDIALOG ABORTDIALOG = nullptr;
    ABORTPROC ABORTCALLBACKPROC = nullptr;
    PDIALOG SELECTDIALOG = nullptr;
    TCOMBOXFERREC SELECTINFO;
    std::string DRIVER;
    std::string PRINTERTYPE;
    std::string PORT;
    HMODULE DRIVERHANDLE = nullptr;
    HDC PRINTDC = nullptr;
    std::int16_t ERROR = 0;
    TEXTDEVICEMODE EXTDEVICEMODE = nullptr;
    TDEVICEMODE DEVICEMODEVAR = nullptr;
    std::int16_t RASTERCAPS = 0;

    // The Select Printer dialog "PISELECT"; Ok makes the chosen (or typed)
    // printer the one printed on.
    virtual void SELECTPRINTER();
    // Ends the page; reports a spooler failure.
    virtual void NEWFRAME();
    // The next band to draw; reports a spooler failure.
    virtual void NEXTBAND(RECT& band);
    // Ends the document and releases the job's device context and dialog.
    virtual void ENDDOC();
    // Opens the device context, the abort dialog and the document; false
    // (after "Printer Initialization Failed") when the printer cannot start.
    bool STARTDOC(const char* document_name);
    // The driver's own set-up dialog; a message naming the printer when the
    // driver has none.
    void DEVICEMODE();

    // A job runs: from a successful STARTDOC to its ENDDOC.
    bool busy() const { return m_in_job || m_starting; }
    // Told true when a job starts and false when it ends (e.g. to grey the
    // printing commands meanwhile).
    void set_job_hook(std::function<void(bool running)> hook) { m_job_hook = std::move(hook); }

    TWINDOWSOBJECT* main_window() const { return m_main_window; }

private:
    HWND owner() const;
    void load_driver();
    void free_driver();
    void close_abort_dialog();
    void end_job();

    TWINDOWSOBJECT* m_main_window;
    bool m_in_job = false;
    bool m_starting = false;
    std::function<void(bool)> m_job_hook;
};

using PPRINTERINFO = TPRINTERINFO*;
