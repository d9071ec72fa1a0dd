// CupsJob.h - one document of the CUPS driver: a job on the queue made at
// the start of the document, each page sent to it as a PDF document, the
// job closed (and so printed) when the document ends, cancelled otherwise.
#pragma once

#include "drivers/common/PageSpool.h"
#include "platform/print/PrinterDriverJob.h"

#include <string>

class CupsJob : public PrinterDriverJob {
public:
    CupsJob(std::string queue, PaperSetup setup);
    ~CupsJob() override;

    DeviceCaps caps() const override { return m_pages.setup().caps(); }
    int start_doc(std::string_view document_name) override;
    int spool_page(const RecordingDC& page, const SpoolAbortCheck& go_on) override;
    int end_doc() override;
    void abort_doc() override;

    int job_id() const { return m_job; }

private:
    // The spooler result for a failure of the server: a job the user (or
    // an administrator) cancelled is SP_USERABORT, anything else SP_ERROR.
    int failure_result() const;
    // True (and the job forgotten) when the job was cancelled on the server.
    bool cancelled_on_server();
    void cancel();

    std::string m_queue;
    PageSpool m_pages;
    std::string m_title;
    int m_job = 0;
    int m_pages_sent = 0;
};
