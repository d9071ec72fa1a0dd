// PageSpool.h - the pages of one document as the printer context recorded
// them, turned into a PDF document in memory.
#pragma once

#include "drivers/common/PaperSetup.h"
#include "platform/gdi/RecordingDC.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PageSpool {
public:
    explicit PageSpool(PaperSetup setup) : m_setup(std::move(setup)) {}

    const PaperSetup& setup() const { return m_setup; }
    // Keeps a copy of a recorded page.
    void add_page(const RecordingDC& page);
    int page_count() const { return static_cast<int>(m_pages.size()); }
    void clear() { m_pages.clear(); }

    // The PDF of the pages from first on (all by default), titled title
    // (Windows-1252); false when it cannot be made.
    [[nodiscard]] bool render(std::string_view title, std::string& pdf, int first = 0) const;

private:
    PaperSetup m_setup;
    std::vector<std::unique_ptr<RecordingDC>> m_pages;
};
