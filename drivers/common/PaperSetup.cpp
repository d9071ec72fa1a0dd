// PaperSetup.cpp - paper sizes, resolution and copies of a driver's device.
#include "drivers/common/PaperSetup.h"

#include "platform/print/DriverEntries.h"
#include "platform/print/PrinterSettings.h"

#include <QPageSize>
#include <QSizeF>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {
// Compares exact spellings, so names should have gone through normalise; anything else is taken as
// Letter.
QPageSize::PageSizeId page_size_id(const std::string& paper) {
    if (paper == "A4") {
        return QPageSize::A4;
    }
    if (paper == "Legal") {
        return QPageSize::Legal;
    }
    return QPageSize::Letter;
}

// An inch is 25.4 mm: a 12.7 mm margin at 300 dpi gives 150 pixels.
int to_pixels(double millimetres, int dpi) {
    return static_cast<int>(std::lround(millimetres * dpi / 25.4));
}

// The size is that of the upright sheet; the callers swap its sides for landscape.
QSizeF millimetres(const std::string& paper) {
    return QPageSize(page_size_id(paper)).size(QPageSize::Millimeter);
}
} // namespace

// Landscape Letter is 279.4 mm wide, which makes 3300 pixels at 300 dpi; its height is 2550.
int PaperSetup::width_pixels() const {
    QSizeF size = millimetres(paper);
    return to_pixels(landscape() ? size.height() : size.width(), dpi);
}

int PaperSetup::height_pixels() const {
    QSizeF size = millimetres(paper);
    return to_pixels(landscape() ? size.width() : size.height(), dpi);
}

// Taken from the page size in points, not from the rounded pixels, so the result does not depend
// on dpi. Landscape Letter is 792 wide and 612 high.
double PaperSetup::width_points() const {
    QSizeF size = QPageSize(page_size_id(paper)).size(QPageSize::Point);
    return landscape() ? size.height() : size.width();
}

double PaperSetup::height_points() const {
    QSizeF size = QPageSize(page_size_id(paper)).size(QPageSize::Point);
    return landscape() ? size.width() : size.height();
}

int PaperSetup::margin_pixels() const {
    return to_pixels(margin_mm, dpi);
}

// The margin is taken off both sides: landscape Letter at 300 dpi has 3300 x 2550 pixels, and with
// margins of 150 leaves 3000 x 2250 to print on.
DeviceCaps PaperSetup::caps() const {
    DeviceCaps caps;
    const int margin = margin_pixels();
    caps.physicalwidth = width_pixels();
    caps.physicalheight = height_pixels();
    caps.physicaloffsetx = margin;
    caps.physicaloffsety = margin;
    caps.horzres = caps.physicalwidth - 2 * margin;
    caps.vertres = caps.physicalheight - 2 * margin;
    caps.logpixelsx = dpi;
    caps.logpixelsy = dpi;
    caps.bitspixel = 24;
    caps.rastercaps = RC_BITBLT | RC_BITMAP64 | RC_SCALING | RC_STRETCHBLT;
    // The size in millimetres is that of the printable area, not of the sheet: 3000 pixels at 300
    // dpi are 254 mm.
    caps.horzsize = static_cast<int>(std::lround(caps.horzres * 25.4 / dpi));
    caps.vertsize = static_cast<int>(std::lround(caps.vertres * 25.4 / dpi));
    return caps;
}

// Starts from the member defaults and replaces what the settings hold. A stored paper wins over
// the fallback, and an empty fallback leaves Letter. The resolution and the margin are not read,
// so they keep their defaults.
PaperSetup PaperSetup::load(std::string_view driver, std::string_view device, std::string_view fallback) {
    PaperSetup setup;
    const PrinterSettings& settings = PrinterSettings::instance();
    if (auto paper = settings.value(driver, device, "paper")) {
        setup.paper = normalise(*paper);
    } else if (!fallback.empty()) {
        setup.paper = normalise(fallback);
    }
    if (auto copies = settings.value(driver, device, "copies")) {
        // Text that is not a number reads as 0 and is raised to 1 copy.
        setup.copies = std::clamp(std::atoi(copies->c_str()), 1, 999);
    }
    if (auto orientation = settings.value(driver, device, "orientation")) {
        // An unknown text leaves the default orientation in place.
        setup.orientation = normalise_orientation(*orientation, setup.orientation);
    }
    return setup;
}

// Writes the three values that load reads back; dpi and margin_mm are not kept.
void PaperSetup::store(std::string_view driver, std::string_view device) const {
    PrinterSettings& settings = PrinterSettings::instance();
    settings.set_value(driver, device, "paper", paper);
    settings.set_value(driver, device, "copies", std::to_string(copies));
    settings.set_value(driver, device, "orientation", orientation);
}

// Compares without regard to case. Besides 3 and 4, the IPP values 5 and 6 for the reversed
// orientations count as plain landscape and portrait.
std::string PaperSetup::normalise_orientation(std::string_view orientation, std::string_view fallback) {
    std::string lower;
    for (char c : orientation) {
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF.
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lower == "landscape" || lower == "4" || lower == "5") {
        return "Landscape";
    }
    if (lower == "portrait" || lower == "3" || lower == "6") {
        return "Portrait";
    }
    return std::string(fallback);
}

// Goes through normalise first, so a media name such as "iso_a4_210x297mm" finds its code too.
int PaperSetup::paper_code(std::string_view paper) {
    std::string name = normalise(paper);
    if (name == "A4") {
        return DMPAPER_A4;
    }
    if (name == "Legal") {
        return DMPAPER_LEGAL;
    }
    return DMPAPER_LETTER;
}

std::string PaperSetup::paper_name(int code) {
    if (code == DMPAPER_A4) {
        return "A4";
    }
    if (code == DMPAPER_LEGAL) {
        return "Legal";
    }
    return "Letter";
}

// The rfind from position 0 is a prefix test, so the dimensions after the name do not matter. The
// short names must match whole.
std::string PaperSetup::normalise(std::string_view paper) {
    std::string lower;
    for (char c : paper) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lower == "a4" || lower.rfind("iso_a4", 0) == 0) {
        return "A4";
    }
    if (lower == "legal" || lower.rfind("na_legal", 0) == 0) {
        return "Legal";
    }
    return "Letter";
}
