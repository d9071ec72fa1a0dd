// CupsJob.h - one document of the CUPS driver: a job on the queue made at
// the start of the document, each page sent to it as a PDF document, the
// job closed (and so printed) when the document ends, cancelled otherwise.
// The job talks to the server over a connection of its own; while it waits
// for an answer it asks the wait check every few hundredths of a second, so
// that the program stays responsive on a slow server.
#pragma once

#include "drivers/common/PageSpool.h"
#include "platform/print/PrinterDriverJob.h"

#include <cups/cups.h>

#include <string>

class CupsJob : public PrinterDriverJob {
public:
    CupsJob(std::string queue, PaperSetup setup);
    ~CupsJob() override;
    CupsJob(const CupsJob&) = delete;
    CupsJob& operator=(const CupsJob&) = delete;

    DeviceCaps caps() const override { return m_pages.setup().caps(); }
    int start_doc(std::string_view document_name) override;
    int spool_page(const RecordingDC& page, const SpoolAbortCheck& go_on) override;
    int end_doc() override;
    void abort_doc() override;
    std::string failure_reason() const override { return m_reason; }

    int job_id() const { return m_job; }

    // Called while a request waits for the server: answers whether to go on
    // waiting (false only while a page is sent and the user asked to stop).
    bool on_wait();

private:
    bool connect();
    void reconnect();
    int job_state();
    // The spooler result for a failure of the server: a job the user (or
    // an administrator) cancelled is SP_USERABORT, anything else SP_ERROR.
    int failure_result();
    // True (and the job forgotten) when the job was cancelled on the server.
    bool cancelled_on_server();
    void cancel();

    std::string m_queue;
    PageSpool m_pages;
    std::string m_title;
    std::string m_reason;
    http_t* m_http = nullptr;
    int m_job = 0;
    int m_pages_sent = 0;
    bool m_stop_when_asked = false;
    bool m_given_up = false;
};
