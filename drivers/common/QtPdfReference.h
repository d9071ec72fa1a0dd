// QtPdfReference.h - recorded pages drawn through Qt's own PDF writer: the
// yardstick the benchmarks hold the drivers' writer to. Not in the drivers.
#pragma once

#include "drivers/common/PaperSetup.h"
#include "platform/gdi/RecordingDC.h"

#include <string>
#include <string_view>
#include <vector>

// The PDF of pages drawn with a QPainter on a QPdfWriter; false when it
// cannot be made.
[[nodiscard]] bool qt_pdf_of_pages(const std::vector<const RecordingDC*>& pages, const PaperSetup& setup,
                                   std::string_view title, std::string& pdf);
