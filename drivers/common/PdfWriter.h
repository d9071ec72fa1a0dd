// PdfWriter.h - recorded pages written out as a PDF document of our own:
// text in the standard PDF faces (the metric twins of the faces the page
// was measured in) with the Windows encoding the program's text already
// has, rectangles and lines as filled and stroked paths, bitmaps as images.
// Nothing is embedded, so a page costs what its drawing costs.
#pragma once

#include "platform/gdi/RecordingDC.h"

#include <string>
#include <string_view>
#include <vector>

struct PdfSheet {
    double width_points = 612; // the sheet in its orientation
    double height_points = 792;
    double margin_points = 36; // where the printable area's corner lies
    int dpi = 300;             // device pixels per inch of the recorded pages
};

// The standard face a resolved family, weight and slant is printed in:
// "Helvetica", "Times-Bold", "Courier-Oblique" ...
std::string pdf_standard_face(std::string_view family, int weight, bool italic);

// The PDF of pages (each the recording of one printable area), titled title
// (Windows-1252).
std::string write_pdf(const std::vector<const RecordingDC*>& pages, const PdfSheet& sheet,
                      std::string_view title);
