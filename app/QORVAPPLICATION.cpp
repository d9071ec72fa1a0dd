// QORVAPPLICATION.cpp - start-up: the title picture and the main window.
#include "app/QORVAPPLICATION.h"

#include "app/QORVWINDOW.h"
#include "platform/user/Splash.h"

RECT BITMAP_1RECT;
QORVAPPLICATION* QORVAPP = nullptr;

QORVAPPLICATION::QORVAPPLICATION(const char* name, unsigned pause_ms) : TAPPLICATION(name) {
    // The title picture, unscaled, its top-left corner at (200, 150) on the
    // screen, over whatever is there; then the pause.
    RECT drawn;
    if (ShowSplashPicture("Bitmap_1", 200, 150, &drawn) != 0) {
        BITMAP_1RECT = drawn;
        if (pause_ms > 0) {
            WaitOnSplashPicture(pause_ms);
        }
    }
    // The framework's start: the main window is made and shown.
    INITINSTANCE();
}

void QORVAPPLICATION::INITMAINWINDOW() {
    MainWindow = new QORVWINDOW(nullptr, MAIN_WINDOW_TITLE);
}

void QORVAPPLICATION::remove_title_picture() {
    RemoveSplashPicture();
}
