// PdfWriter.h - recorded pages written out as a PDF document of our own:
// text in the faces the page was measured in, carried along cut down to the
// glyphs in use, with the Windows encoding the program's text already has;
// rectangles and lines as filled and stroked paths; bitmaps as images.
#pragma once

#include "drivers/common/PaperSetup.h"
#include "platform/gdi/RecordingDC.h"

#include <string>
#include <string_view>
#include <vector>

// The PDF of pages, each the recording of the printable area of a sheet of
// setup (its origin the area's corner, inside the unprinted border), titled
// title (Windows-1252).
std::string write_pdf(const std::vector<const RecordingDC*>& pages, const PaperSetup& setup,
                      std::string_view title);
