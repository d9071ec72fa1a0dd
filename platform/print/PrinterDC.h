// PrinterDC.h - the device context of a printer: it records the page as it
// is drawn and hands it to its driver's job at the end of the page. It keeps
// its driver module loaded for as long as it lives. Its own font (what is
// selected until the caller selects another) is the system font at the
// printer's resolution, so that text in it has the size it has on screen.
#pragma once

#include "platform/gdi/RecordingDC.h"
#include "platform/kernel/Module.h"
#include "platform/print/Print.h"
#include "platform/print/PrinterDriverJob.h"

#include <memory>
#include <string>

class PrinterDC : public RecordingDC {
public:
    // Made by CreateDC.
    PrinterDC(std::unique_ptr<Module> driver, std::unique_ptr<PrinterDriverJob> job);
    // Drops a document that was not ended.
    ~PrinterDC() override;

    // The context behind a handle, or null when it is not a printer's.
    static PrinterDC* from(HDC dc);

    int escape(int escape, int count, const void* in, void* out);

    bool document_open() const { return m_document_open; }
    // Why STARTDOC failed, in words for the user (UTF-8), or "".
    std::string failure_reason() const { return m_job->failure_reason(); }
    std::string output_location() const { return m_job->output_location(); }

private:
    int spool_page();

    // The job goes before the module that holds its code.
    std::unique_ptr<Module> m_driver;
    std::unique_ptr<PrinterDriverJob> m_job;
    HFONT m_device_font = nullptr;
    ABORTPROC m_abort_proc = nullptr;
    bool m_document_open = false;
    bool m_band_given = false;
    bool m_in_escape = false;
};
