// PageSpool.cpp - recorded pages kept for the document and written as PDF.
#include "drivers/common/PageSpool.h"

#include "drivers/common/PdfWriter.h"

#include <algorithm>

// Keeps each page by replaying its records into a new recorder with the same capabilities,
// independent of the caller's page. Rendering lends plain pointers to these copies to write_pdf,
// together with the paper setup.
void PageSpool::add_page(const RecordingDC& page) {
    auto copy = std::make_unique<RecordingDC>(page.caps());
    page.replay(copy->dc());
    m_pages.push_back(std::move(copy));
}

bool PageSpool::render(std::string_view title, std::string& pdf, int first) const {
    std::vector<const RecordingDC*> pages;
    // A negative first counts as 0; one past the end selects no pages.
    for (std::size_t i = static_cast<std::size_t>(std::max(first, 0)); i < m_pages.size(); ++i) {
        pages.push_back(m_pages[i].get());
    }
    pdf = write_pdf(pages, m_setup, title);
    return true;
}
