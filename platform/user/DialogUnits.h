// DialogUnits.h - dialog units and pixels. A dialog template (the resource
// types of platform/resources) gives positions and sizes in dialog units,
// converted with its font's base units: x pixels = x * base width / 4,
// y pixels = y * base height / 8, rounded to nearest.
#pragma once

struct DialogTemplate;

// The dialog font's base units, in pixels.
struct DialogBaseUnits {
    int width = 0;
    int height = 0;
};

DialogBaseUnits dialog_base_units(const DialogTemplate& dialog);
int dialog_x_to_pixels(int x, DialogBaseUnits units);
int dialog_y_to_pixels(int y, DialogBaseUnits units);
