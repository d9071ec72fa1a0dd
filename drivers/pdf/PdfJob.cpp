// PdfJob.cpp - spooling a document to a PDF file in the output folder.
#include "drivers/pdf/PdfJob.h"

#include "drivers/common/SpoolWriter.h"
#include "platform/print/Print.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

// Each document goes through one temporary file in the output folder, and m_fd tells whether one
// is open: spool_page and end_doc answer SP_ERROR while it is negative. start_doc creates the
// file, spool_page rewrites it from the pages gathered in m_pages, and end_doc gives it its
// visible name. Failures once the file is open, like abort_doc and the destructor, end in
// drop_spool, which removes the file and forgets the pages.
PdfJob::PdfJob(std::string folder, PaperSetup setup)
    : m_folder(std::move(folder)), m_pages(std::move(setup)) {}

PdfJob::~PdfJob() {
    drop_spool();
}

std::string PdfJob::default_folder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) {
        return documents.toStdString();
    }
    return QDir::homePath().toStdString();
}

// Works on bytes, not characters, so a two-byte UTF-8 letter becomes two underscores. A leading
// dot is replaced too, which keeps the published file from being hidden: ".a/b" gives "_a_b".
std::string PdfJob::file_stem(std::string_view document_name) {
    std::string stem;
    for (char c : document_name) {
        auto byte = static_cast<unsigned char>(c);
        bool plain = byte >= 0x20 && byte < 0x7F && c != '/' && c != '\\' && c != ':' && c != '*' &&
                     c != '?' && c != '"' && c != '<' && c != '>' && c != '|';
        stem += plain ? c : '_';
    }
    if (!stem.empty() && stem.front() == '.') {
        stem.front() = '_';
    }
    if (stem.empty()) {
        stem = "Document";
    }
    return stem;
}

// Can be called in any state and repeatedly, because each part is reset once released. A published
// file survives it, since end_doc empties m_spool_path first.
void PdfJob::drop_spool() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_spool_path.empty()) {
        ::unlink(m_spool_path.c_str());
        m_spool_path.clear();
    }
    m_pages.clear();
}

int PdfJob::start_doc(std::string_view document_name) {
    // A document still open on this job is discarded here, along with its pages.
    drop_spool();
    m_published.clear();
    m_reason.clear();
    struct stat info {};
    if (m_folder.empty() || m_folder.front() != '/') {
        m_reason = "No folder is set for the PDF files (\"" + m_folder + "\" is not a full path).";
        return SP_ERROR;
    }
    if (::stat(m_folder.c_str(), &info) != 0) {
        m_reason = "The folder " + m_folder + " cannot be used: " + std::strerror(errno) + ".";
        return SP_ERROR;
    }
    if (!S_ISDIR(info.st_mode)) {
        m_reason = m_folder + " is not a folder.";
        return SP_ERROR;
    }
    if (::access(m_folder.c_str(), W_OK) != 0) {
        m_reason = "The folder " + m_folder + " cannot be written: " + std::strerror(errno) + ".";
        return SP_ERROR;
    }
    m_title = std::string(document_name);
    // The spool lies in the output folder itself because end_doc links or renames it, and neither
    // works across file systems.
    std::string pattern = m_folder + "/." + file_stem(document_name) + ".pdf-XXXXXX";
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        // errno is kept first, as building the message could change it before the result is
        // derived.
        int error = errno;
        m_reason = "No file can be made in the folder " + m_folder + ": " + std::strerror(error) + ".";
        return SpoolWriter::result_of_errno(error);
    }
    // The published file is the user's document: readable as the user's
    // files are (mkstemp makes it private).
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    m_fd = fd;
    // mkstemp has replaced the X characters in pattern, so this is the real file name.
    m_spool_path = pattern;
    return 1;
}

// Renders all pages gathered so far again for each new page. The file offset is reset as well as
// the length, because truncating alone would leave the next write starting at the old end.
int PdfJob::spool_page(const RecordingDC& page, const SpoolAbortCheck& go_on) {
    if (m_fd < 0) {
        return SP_ERROR;
    }
    std::string pdf;
    try {
        m_pages.add_page(page);
        if (!m_pages.render(m_title, pdf)) {
            drop_spool();
            return SP_ERROR;
        }
    } catch (const std::bad_alloc&) {
        drop_spool();
        return SP_OUTOFMEMORY;
    }
    // The spool holds the whole document so far: write it afresh.
    if (::ftruncate(m_fd, 0) != 0 || ::lseek(m_fd, 0, SEEK_SET) != 0) {
        // errno is read before drop_spool, whose close and unlink may overwrite it.
        int result = SpoolWriter::result_of_errno(errno);
        drop_spool();
        return result;
    }
    int result = SpoolWriter::write_fd(m_fd, pdf, go_on);
    if (result < 0) {
        drop_spool();
    }
    return result;
}

int PdfJob::end_doc() {
    if (m_fd < 0) {
        return SP_ERROR;
    }
    // A document without pages counts as a success but leaves no file, and m_published stays
    // empty.
    if (m_pages.page_count() == 0) {
        drop_spool();
        return 1;
    }
    // Flushing comes before publishing, so a late write error is found while the file still has
    // only its hidden name.
    if (::fsync(m_fd) != 0) {
        int result = SpoolWriter::result_of_errno(errno);
        drop_spool();
        return result;
    }
    ::close(m_fd);
    m_fd = -1;
    std::string stem = m_folder + "/" + file_stem(m_title);
    // For the title "Report" the names tried are Report.pdf, Report-2.pdf and so on up to
    // Report-9999.pdf.
    for (int number = 1; number < 10000; ++number) {
        std::string target = number == 1 ? stem + ".pdf" : stem + "-" + std::to_string(number) + ".pdf";
        // A hard link never replaces an existing file.
        if (::link(m_spool_path.c_str(), target.c_str()) == 0) {
            ::unlink(m_spool_path.c_str());
            m_spool_path.clear();
            m_pages.clear();
            m_published = target;
            return 1;
        }
        if (errno == EEXIST) {
            continue;
        }
        // A file system without hard links: a rename that refuses to replace.
        if (::renameat2(AT_FDCWD, m_spool_path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            m_spool_path.clear();
            m_pages.clear();
            m_published = target;
            return 1;
        }
        // A taken name leads to the next number; any other error would not be cured by one, so the
        // search stops.
        if (errno != EEXIST) {
            break;
        }
    }
    drop_spool();
    return SP_ERROR;
}

void PdfJob::abort_doc() {
    drop_spool();
}
