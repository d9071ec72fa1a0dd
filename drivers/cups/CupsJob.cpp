// CupsJob.cpp - sending a document to a CUPS queue.
#include "drivers/cups/CupsJob.h"

#include "drivers/common/SpoolWriter.h"
#include "platform/print/Print.h"

#include <cups/cups.h>

#include <cerrno>
#include <new>

namespace {
// The state of a job on the server, or 0 when it cannot be asked.
int job_state(const std::string& queue, int job) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/");
    int state = 0;
    if (response != nullptr) {
        if (ipp_attribute_t* attr = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) {
            state = ippGetInteger(attr, 0);
        }
        ippDelete(response);
    }
    return state;
}
} // namespace

CupsJob::CupsJob(std::string queue, PaperSetup setup)
    : m_queue(std::move(queue)), m_pages(std::move(setup)) {}

CupsJob::~CupsJob() {
    cancel();
}

int CupsJob::failure_result() const {
    if (m_job > 0) {
        int state = job_state(m_queue, m_job);
        if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) {
            return SP_USERABORT;
        }
    }
    return SP_ERROR;
}

bool CupsJob::cancelled_on_server() {
    int state = job_state(m_queue, m_job);
    if (state != IPP_JSTATE_CANCELED && state != IPP_JSTATE_ABORTED) {
        return false;
    }
    m_job = 0;
    m_pages.clear();
    m_pages_sent = 0;
    return true;
}

void CupsJob::cancel() {
    if (m_job > 0) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, m_queue.c_str(), m_job, 0);
        m_job = 0;
    }
    m_pages.clear();
    m_pages_sent = 0;
}

int CupsJob::start_doc(std::string_view document_name) {
    cancel();
    m_title = std::string(document_name);
    cups_option_t* options = nullptr;
    int count = 0;
    const PaperSetup& setup = m_pages.setup();
    count = cupsAddOption("copies", std::to_string(setup.copies).c_str(), count, &options);
    count = cupsAddOption("media", setup.paper.c_str(), count, &options);
    int job = cupsCreateJob(CUPS_HTTP_DEFAULT, m_queue.c_str(), m_title.c_str(), count, options);
    cupsFreeOptions(count, options);
    if (job <= 0) {
        return SP_ERROR;
    }
    m_job = job;
    return 1;
}

int CupsJob::spool_page(const RecordingDC& page, const SpoolAbortCheck& go_on) {
    if (m_job <= 0) {
        return SP_ERROR;
    }
    std::string pdf;
    try {
        m_pages.add_page(page);
        // Each page goes to the job as a document of its own.
        if (!m_pages.render(m_title, pdf, m_pages.page_count() - 1)) {
            cancel();
            return SP_ERROR;
        }
    } catch (const std::bad_alloc&) {
        cancel();
        return SP_OUTOFMEMORY;
    }
    if (go_on && !go_on()) {
        cancel();
        return SP_APPABORT;
    }
    // The server would take the document even for a job cancelled meanwhile
    // (from the system's queue), and print it after all: ask first.
    if (cancelled_on_server()) {
        return SP_USERABORT;
    }
    std::string document = m_title + " page " + std::to_string(m_pages.page_count());
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, m_queue.c_str(), m_job, document.c_str(), CUPS_FORMAT_PDF, 0) !=
        HTTP_STATUS_CONTINUE) {
        int result = failure_result();
        cancel();
        return result;
    }
    int written = SpoolWriter::write_all(pdf, go_on, [](const char* data, std::size_t size) -> long {
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, data, size) != HTTP_STATUS_CONTINUE) {
            errno = EIO;
            return -1;
        }
        return static_cast<long>(size);
    });
    ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, m_queue.c_str());
    if (written < 0) {
        int result = written == SP_ERROR ? failure_result() : written;
        cancel();
        return result;
    }
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
        int result = failure_result();
        cancel();
        return result;
    }
    ++m_pages_sent;
    return 1;
}

int CupsJob::end_doc() {
    if (m_job <= 0) {
        return SP_ERROR;
    }
    if (m_pages_sent == 0) {
        cancel();
        return 1;
    }
    if (cancelled_on_server()) {
        return SP_USERABORT;
    }
    ipp_t* request = ippNewRequest(IPP_OP_CLOSE_JOB);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", m_queue.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", m_job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/"));
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        int result = failure_result();
        cancel();
        return result;
    }
    // The job is the server's now.
    m_job = 0;
    m_pages.clear();
    m_pages_sent = 0;
    return 1;
}

void CupsJob::abort_doc() {
    cancel();
}
