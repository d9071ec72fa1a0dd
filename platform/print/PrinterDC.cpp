// PrinterDC.cpp - printer device contexts: recording pages, the escapes.
#include "platform/print/PrinterDC.h"

#include "platform/gdi/GdiObject.h"

#include <algorithm>
#include <string_view>

PrinterDC::PrinterDC(std::unique_ptr<Module> driver, std::unique_ptr<PrinterDriverJob> job)
    : RecordingDC(job->caps()), m_driver(std::move(driver)), m_job(std::move(job)) {
    set_owned_by_handle(true);
    // While the job waits for its spooler it keeps the program's messages
    // moving through the abort procedure, as it does between the pieces of
    // a page.
    m_job->set_wait_check([this] { return m_abort_proc == nullptr || m_abort_proc(this, 0) != 0; });
    LOGFONT font = static_cast<const GdiFont*>(GdiObject::stock(SYSTEM_FONT))->logfont();
    // The screen's system font is meant for 96 dots per inch.
    font.lfHeight = static_cast<std::int16_t>((font.lfHeight * caps().logpixelsy + 48) / 96);
    m_device_font = CreateFontIndirect(&font);
    if (m_device_font != nullptr) {
        select_object(m_device_font);
    }
}

PrinterDC::~PrinterDC() {
    if (m_document_open) {
        m_job->abort_doc();
    }
    if (m_device_font != nullptr) {
        select_object(GdiObject::stock(SYSTEM_FONT));
        DeleteObject(m_device_font);
    }
    // The job's code lives in the module: free the job first.
    m_job.reset();
    m_driver.reset();
}

PrinterDC* PrinterDC::from(HDC dc) {
    if (!DeviceContext::is_live(dc)) {
        return nullptr;
    }
    return dynamic_cast<PrinterDC*>(dc);
}

int PrinterDC::spool_page() {
    if (!m_document_open) {
        clear();
        return SP_ERROR;
    }
    HDC self = this;
    ABORTPROC proc = m_abort_proc;
    SpoolAbortCheck go_on = [self, proc] { return proc == nullptr || proc(self, 0) != 0; };
    int result = m_job->spool_page(*this, go_on);
    clear();
    if (result < 0) {
        // The spooler has dropped the document.
        m_document_open = false;
    }
    return result;
}

int PrinterDC::escape(int escape, int count, const void* in, void* out) {
    if (m_in_escape) {
        // An escape from inside the abort procedure: the driver is at work.
        return SP_ERROR;
    }
    struct InEscape {
        bool& flag;
        explicit InEscape(bool& f) : flag(f) { flag = true; }
        ~InEscape() { flag = false; }
        InEscape(const InEscape&) = delete;
        InEscape& operator=(const InEscape&) = delete;
    } in_escape(m_in_escape);
    switch (escape) {
    case SETABORTPROC:
        m_abort_proc = reinterpret_cast<ABORTPROC>(const_cast<void*>(in));
        return 1;
    case STARTDOC: {
        if (m_document_open) {
            return SP_ERROR;
        }
        std::string_view name;
        if (in != nullptr && count > 0) {
            const char* text = static_cast<const char*>(in);
            name = std::string_view(text, static_cast<std::size_t>(count));
            name = name.substr(0, std::min(name.find('\0'), name.size()));
        }
        clear();
        int result = m_job->start_doc(name);
        m_document_open = result > 0;
        return result;
    }
    case NEWFRAME:
        m_band_given = false;
        return spool_page();
    case NEXTBAND: {
        auto* band = static_cast<RECT*>(out);
        if (band == nullptr) {
            return SP_ERROR;
        }
        if (!m_band_given) {
            *band = RECT{0, 0, caps().horzres, caps().vertres};
            m_band_given = true;
            return m_document_open ? 1 : SP_ERROR;
        }
        *band = RECT{};
        m_band_given = false;
        return spool_page();
    }
    case ENDDOC: {
        if (!m_document_open) {
            return SP_ERROR;
        }
        m_document_open = false;
        clear();
        return m_job->end_doc();
    }
    case ABORTDOC:
        if (m_document_open) {
            m_document_open = false;
            m_job->abort_doc();
        }
        clear();
        return 1;
    default:
        return 0;
    }
}
