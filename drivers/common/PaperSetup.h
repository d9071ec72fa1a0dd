// PaperSetup.h - the paper and resolution a driver prints a device's pages
// at, kept in the platform's printer settings for the run, and the device
// capabilities that follow from them.
#pragma once

#include "platform/gdi/DeviceCaps.h"

#include <string>
#include <string_view>

struct PaperSetup {
    std::string paper = "Letter"; // "Letter", "A4" or "Legal"
    // The reports are laid out for a landscape area (4 x 3): across the
    // sheet they fill it without being stretched.
    std::string orientation = "Landscape"; // or "Portrait"
    int dpi = 300;
    int copies = 1;
    // The border of the sheet that is not printed on, in millimetres.
    double margin_mm = 12.7;

    bool landscape() const { return orientation == "Landscape"; }
    // Width and height of the sheet, in its orientation, in device pixels.
    int width_pixels() const;
    int height_pixels() const;
    int margin_pixels() const;
    // The sheet in its orientation, in points.
    double width_points() const;
    double height_points() const;
    // HORZRES and VERTRES are the printable area; PHYSICAL* the sheet.
    DeviceCaps caps() const;

    // The settings of driver for device, with fallback as the paper when
    // none was chosen in this run.
    static PaperSetup load(std::string_view driver, std::string_view device, std::string_view fallback = "");
    void store(std::string_view driver, std::string_view device) const;

    // The DEVMODE paper code of a paper name and back ("Letter" for unknown codes).
    static int paper_code(std::string_view paper);
    static std::string paper_name(int code);
    // A known paper name for a text such as "A4", "iso_a4_210x297mm", "na_letter_8.5x11in".
    static std::string normalise(std::string_view paper);
    // "Landscape" or "Portrait" for a text such as "landscape", "4" (the
    // IPP value for landscape) or "Portrait"; fallback for anything else.
    static std::string normalise_orientation(std::string_view orientation, std::string_view fallback);
};
