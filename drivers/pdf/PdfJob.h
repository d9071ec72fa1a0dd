// PdfJob.h - one document of the PDF driver: spooled into a hidden file in
// the output folder and published under a free name ("Qorvane.pdf",
// "Qorvane-2.pdf", ...) only when the document ends, never over a file.
#pragma once

#include "drivers/common/PageSpool.h"
#include "platform/print/PrinterDriverJob.h"

#include <string>

class PdfJob : public PrinterDriverJob {
public:
    PdfJob(std::string folder, PaperSetup setup);
    ~PdfJob() override;

    DeviceCaps caps() const override { return m_pages.setup().caps(); }
    int start_doc(std::string_view document_name) override;
    int spool_page(const RecordingDC& page, const SpoolAbortCheck& go_on) override;
    int end_doc() override;
    void abort_doc() override;
    std::string failure_reason() const override { return m_reason; }
    std::string output_location() const override { return m_published; }

    // The file the last ended document was published as.
    const std::string& published() const { return m_published; }

    // The folder documents go to when none was chosen: the user's documents
    // folder, else the home folder.
    static std::string default_folder();
    // The file name stem for a document name: characters that cannot stand
    // in a file name become '_'; an empty name gives "Document".
    static std::string file_stem(std::string_view document_name);

private:
    void drop_spool();

    std::string m_folder;
    PageSpool m_pages;
    std::string m_title;
    std::string m_spool_path;
    int m_fd = -1;
    std::string m_published;
    std::string m_reason;
};
