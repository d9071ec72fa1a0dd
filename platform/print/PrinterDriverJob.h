// PrinterDriverJob.h - what a driver module gives the print module: one job
// object per printer device context. The driver makes it with its current
// settings for a device, answers the page's capabilities, and spools each
// recorded page, calling the abort check between the pieces it writes.
//
// A driver module exports, with C linkage:
//   "DeviceMode"     TDEVICEMODE      its own set-up dialog (see DriverEntries.h)
//   "ExtDeviceMode"  TEXTDEVICEMODE   its settings as a DEVMODE record
//   "OpenJob"        TOPENJOB         a new job object, or null for an unknown device
#pragma once

#include "platform/gdi/DeviceCaps.h"

#include <functional>
#include <string>
#include <string_view>

class RecordingDC;

// Answers true to go on, false to stop the job.
using SpoolAbortCheck = std::function<bool()>;

class PrinterDriverJob {
public:
    virtual ~PrinterDriverJob() = default;

    // The capabilities of the page: size in device pixels, resolution.
    virtual DeviceCaps caps() const = 0;
    // Opens the document; > 0 when it can be printed, else <= 0 (a spooler result).
    virtual int start_doc(std::string_view document_name) = 0;
    // Spools one page; > 0 or a spooler result (SP_APPABORT when the check
    // answered false). After a negative result the document is dropped.
    virtual int spool_page(const RecordingDC& page, const SpoolAbortCheck& go_on) = 0;
    // Ends the document: its output appears only now. > 0 or a spooler result.
    virtual int end_doc() = 0;
    // Drops the document and whatever was spooled of it.
    virtual void abort_doc() = 0;
    // Why the last start_doc failed, in words for the user (UTF-8), or "".
    virtual std::string failure_reason() const { return {}; }
    // Where the last ended document went, when it became a file: its full
    // path (UTF-8), else "".
    virtual std::string output_location() const { return {}; }

    // The check a job asks now and then while it waits (for the spooler's
    // answer, say), so that the program's windows stay alive meanwhile; the
    // printer context sets it to its abort procedure.
    void set_wait_check(SpoolAbortCheck check) { m_wait_check = std::move(check); }

protected:
    // Answers what the wait check answers (true when there is none).
    bool wait_check() const { return !m_wait_check || m_wait_check(); }

private:
    SpoolAbortCheck m_wait_check;
};
