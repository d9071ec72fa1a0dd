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
QPageSize::PageSizeId page_size_id(const std::string& paper) {
    if (paper == "A4") {
        return QPageSize::A4;
    }
    if (paper == "Legal") {
        return QPageSize::Legal;
    }
    return QPageSize::Letter;
}

int to_pixels(double millimetres, int dpi) {
    return static_cast<int>(std::lround(millimetres * dpi / 25.4));
}

QSizeF millimetres(const std::string& paper) {
    return QPageSize(page_size_id(paper)).size(QPageSize::Millimeter);
}
} // namespace

int PaperSetup::width_pixels() const {
    return to_pixels(millimetres(paper).width(), dpi);
}

int PaperSetup::height_pixels() const {
    return to_pixels(millimetres(paper).height(), dpi);
}

DeviceCaps PaperSetup::caps() const {
    QSizeF size = millimetres(paper);
    DeviceCaps caps;
    caps.horzres = width_pixels();
    caps.vertres = height_pixels();
    caps.logpixelsx = dpi;
    caps.logpixelsy = dpi;
    caps.bitspixel = 24;
    caps.rastercaps = RC_BITBLT | RC_BITMAP64 | RC_SCALING | RC_STRETCHBLT;
    caps.horzsize = static_cast<int>(std::lround(size.width()));
    caps.vertsize = static_cast<int>(std::lround(size.height()));
    return caps;
}

PaperSetup PaperSetup::load(std::string_view driver, std::string_view device, std::string_view fallback) {
    PaperSetup setup;
    const PrinterSettings& settings = PrinterSettings::instance();
    if (auto paper = settings.value(driver, device, "paper")) {
        setup.paper = normalise(*paper);
    } else if (!fallback.empty()) {
        setup.paper = normalise(fallback);
    }
    if (auto copies = settings.value(driver, device, "copies")) {
        setup.copies = std::clamp(std::atoi(copies->c_str()), 1, 999);
    }
    return setup;
}

void PaperSetup::store(std::string_view driver, std::string_view device) const {
    PrinterSettings& settings = PrinterSettings::instance();
    settings.set_value(driver, device, "paper", paper);
    settings.set_value(driver, device, "copies", std::to_string(copies));
}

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
