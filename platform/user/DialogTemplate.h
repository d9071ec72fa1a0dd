// DialogTemplate.h - a dialog as a resource describes it: position and size
// in dialog units, style, dialog class, caption, font and its controls in tab
// order. Dialog units convert with the dialog font's base units:
// x pixels = x * base width / 4, y pixels = y * base height / 8.
#pragma once

#include "platform/user/ControlTemplate.h"

#include <string>
#include <vector>

struct DialogTemplate {
    std::string name;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    std::string class_name; // "bordlg" for the custom-control look
    std::string caption;    // Windows-1252
    std::string font_face = "Helv";
    int font_points = 8;
    std::vector<ControlTemplate> controls;
};

// The dialog font's base units, in pixels.
struct DialogBaseUnits {
    int width = 0;
    int height = 0;
};

DialogBaseUnits dialog_base_units(const DialogTemplate& dialog);
// Dialog units to pixels, rounded to nearest as the classic platform does.
int dialog_x_to_pixels(int x, DialogBaseUnits units);
int dialog_y_to_pixels(int y, DialogBaseUnits units);
