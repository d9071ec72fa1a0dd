// PageSpool.cpp - recorded pages kept for the document and written as PDF.
#include "drivers/common/PageSpool.h"

#include "drivers/common/PdfWriter.h"

#include <algorithm>

void PageSpool::add_page(const RecordingDC& page) {
    auto copy = std::make_unique<RecordingDC>(page.caps());
    page.replay(copy->dc());
    m_pages.push_back(std::move(copy));
}

bool PageSpool::render(std::string_view title, std::string& pdf, int first) const {
    std::vector<const RecordingDC*> pages;
    for (std::size_t i = static_cast<std::size_t>(std::max(first, 0)); i < m_pages.size(); ++i) {
        pages.push_back(m_pages[i].get());
    }
    // The recorded page's origin is the printable area's corner, inside the
    // sheet's unprinted border.
    const double points_per_pixel = 72.0 / m_setup.dpi;
    PdfSheet sheet;
    sheet.width_points = m_setup.width_points();
    sheet.height_points = m_setup.height_points();
    sheet.margin_points = m_setup.margin_pixels() * points_per_pixel;
    sheet.dpi = m_setup.dpi;
    pdf = write_pdf(pages, sheet, title);
    return true;
}
