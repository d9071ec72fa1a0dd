// CupsJob.cpp - sending a document to a CUPS queue.
#include "drivers/cups/CupsJob.h"

#include "drivers/common/SpoolWriter.h"
#include "platform/print/Print.h"

#include <cups/cups.h>

#include <cerrno>
#include <new>

namespace {
// How often a request that waits for the server lets the program's windows
// run, in seconds.
constexpr double WAIT_STEP = 0.05;

int keep_waiting(http_t* /*http*/, void* job) {
    return static_cast<CupsJob*>(job)->on_wait() ? 1 : 0;
}

void add_job_target(ipp_t* request, const std::string& queue, int job) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
}
} // namespace

CupsJob::CupsJob(std::string queue, PaperSetup setup)
    : m_queue(std::move(queue)), m_pages(std::move(setup)) {}

CupsJob::~CupsJob() {
    cancel();
    if (m_http != nullptr) {
        httpClose(m_http);
    }
}

bool CupsJob::connect() {
    if (m_http != nullptr) {
        return true;
    }
    // A connection of the job's own, whose waits for the server's answers
    // call back every WAIT_STEP: the program keeps dispatching its messages
    // (the abort dialog is painted, Escape is seen) however slow the server.
    m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
    if (m_http == nullptr) {
        return false;
    }
    httpSetTimeout(m_http, WAIT_STEP, &keep_waiting, this);
    return true;
}

void CupsJob::reconnect() {
    if (m_http != nullptr) {
        httpClose(m_http);
        m_http = nullptr;
    }
    connect();
}

bool CupsJob::on_wait() {
    const bool go_on = wait_check();
    if (!go_on && m_stop_when_asked) {
        // The user asked to stop: the page's request is given up.
        m_given_up = true;
        return false;
    }
    return true;
}

int CupsJob::job_state() {
    if (!connect()) {
        return 0;
    }
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    add_job_target(request, m_queue, m_job);
    ipp_t* response = cupsDoRequest(m_http, request, "/jobs/");
    int state = 0;
    if (response != nullptr) {
        if (ipp_attribute_t* attr = ippFindAttribute(response, "job-state", IPP_TAG_ENUM)) {
            state = ippGetInteger(attr, 0);
        }
        ippDelete(response);
    }
    return state;
}

int CupsJob::failure_result() {
    if (m_job > 0) {
        int state = job_state();
        if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) {
            return SP_USERABORT;
        }
    }
    return SP_ERROR;
}

bool CupsJob::cancelled_on_server() {
    int state = job_state();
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
        // A request given up midway leaves the connection unusable.
        if (m_given_up || m_http == nullptr) {
            reconnect();
            m_given_up = false;
        }
        cupsCancelJob2(m_http != nullptr ? m_http : CUPS_HTTP_DEFAULT, m_queue.c_str(), m_job, 0);
        m_job = 0;
    }
    m_pages.clear();
    m_pages_sent = 0;
}

int CupsJob::start_doc(std::string_view document_name) {
    cancel();
    m_reason.clear();
    m_title = std::string(document_name);
    if (!connect()) {
        m_reason = "The print server cannot be reached: " + std::string(cupsLastErrorString());
        return SP_ERROR;
    }
    cups_option_t* options = nullptr;
    int count = 0;
    const PaperSetup& setup = m_pages.setup();
    count = cupsAddOption("copies", std::to_string(setup.copies).c_str(), count, &options);
    count = cupsAddOption("media", setup.paper.c_str(), count, &options);
    int job = cupsCreateJob(m_http, m_queue.c_str(), m_title.c_str(), count, options);
    cupsFreeOptions(count, options);
    if (job <= 0) {
        m_reason = "The queue \"" + m_queue + "\" does not take the job: " + cupsLastErrorString();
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
    // While the page is sent, a stop asked for in a wait gives up at once.
    struct StopWhenAsked {
        bool& flag;
        explicit StopWhenAsked(bool& f) : flag(f) { flag = true; }
        ~StopWhenAsked() { flag = false; }
        StopWhenAsked(const StopWhenAsked&) = delete;
        StopWhenAsked& operator=(const StopWhenAsked&) = delete;
    } stop_when_asked(m_stop_when_asked);
    auto given_up = [this] {
        if (!m_given_up) {
            return false;
        }
        cancel();
        return true;
    };
    // The server would take the document even for a job cancelled meanwhile
    // (from the system's queue), and print it after all: ask first.
    bool cancelled = cancelled_on_server();
    if (given_up()) {
        return SP_APPABORT;
    }
    if (cancelled) {
        return SP_USERABORT;
    }
    std::string document = m_title + " page " + std::to_string(m_pages.page_count());
    http_status_t started =
        cupsStartDocument(m_http, m_queue.c_str(), m_job, document.c_str(), CUPS_FORMAT_PDF, 0);
    if (given_up()) {
        return SP_APPABORT;
    }
    if (started != HTTP_STATUS_CONTINUE) {
        int result = failure_result();
        cancel();
        return result;
    }
    int written = SpoolWriter::write_all(pdf, go_on, [this](const char* data, std::size_t size) -> long {
        if (cupsWriteRequestData(m_http, data, size) != HTTP_STATUS_CONTINUE) {
            errno = EIO;
            return -1;
        }
        return static_cast<long>(size);
    });
    if (written == SP_APPABORT || given_up()) {
        m_given_up = true; // the document was left unfinished
        cancel();
        return SP_APPABORT;
    }
    ipp_status_t status = cupsFinishDocument(m_http, m_queue.c_str());
    if (given_up()) {
        return SP_APPABORT;
    }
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
    add_job_target(request, m_queue, m_job);
    ippDelete(cupsDoRequest(m_http, request, "/jobs/"));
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
