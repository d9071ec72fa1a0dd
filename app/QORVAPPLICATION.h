// QORVAPPLICATION.h - the application object of Qorvane: it shows the title
// picture "Bitmap_1" at screen position (200, 150), pauses, and makes the
// main window, maximized; the picture goes once the main window is shown.
#pragma once

#include "platform/gdi/Gdi.h"
#include "platform/owl/TAPPLICATION.h"

// Where the title picture was drawn, in screen pixels.
extern RECT BITMAP_1RECT;

// Length of the title pause in milliseconds (a click on the picture ends it early).
inline constexpr unsigned TITLE_PAUSE_MS = 1000;

class QORVAPPLICATION : public TAPPLICATION {
public:
    // INIT: the title picture and its pause (pause_ms; the benchmark's probe
    // leaves it out), then the framework's start: the main window is made
    // and shown.
    explicit QORVAPPLICATION(const char* name, unsigned pause_ms = TITLE_PAUSE_MS);

    // The main window: a QORVWINDOW without parent, titled "Qorvane for Windows".
    void INITMAINWINDOW() override;

    // Takes the title picture off the screen, so what lies under it repaints.
    static void remove_title_picture();
};

// The program's application object.
extern QORVAPPLICATION* QORVAPP;
