// DialogTemplate.h - a dialog resource: its window attributes and controls.
#pragma once

#include "platform/resources/ControlTemplate.h"

#include <string>
#include <vector>

struct DialogTemplate {
    std::string name;
    std::string caption;    // CAPTION "..."
    std::string class_name; // CLASS "..." (e.g. "bordlg"), empty for the default
    int x = 0;              // dialog units
    int y = 0;
    int width = 0;
    int height = 0;

    // STYLE flags.
    bool popup = false;        // POPUP
    bool child = false;        // CHILD
    bool has_caption = false;  // CAPTION (the style)
    bool sysmenu = false;      // SYSMENU
    bool modal_frame = false;  // MODALFRAME
    bool visible = false;      // VISIBLE
    bool border = false;       // BORDER
    bool minimize_box = false; // MINIMIZEBOX
    bool maximize_box = false; // MAXIMIZEBOX

    // FONT points, "face"; the dialog font when not given.
    std::string font_face = "Helv";
    int font_points = 8;

    std::vector<ControlTemplate> controls;
    int line = 0;

    // The first control with identifier id, or null.
    const ControlTemplate* control(int id) const {
        for (const ControlTemplate& item : controls) {
            if (item.id == id) {
                return &item;
            }
        }
        return nullptr;
    }
};
