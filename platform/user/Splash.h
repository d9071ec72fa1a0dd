// Splash.h - a title picture put straight onto the screen: a bitmap resource
// copied unscaled with its top-left corner at a screen position, over
// whatever is on the screen, in a frameless window that no other window owns
// and the window manager neither places nor decorates. One picture at a time.
#pragma once

#include "platform/gdi/Gdi.h"

// Shows the bitmap resource at screen position (x, y) and fills *drawn with
// the rectangle it covers (left, top, left + width, top + height). False,
// with nothing shown and *drawn left alone, when the bitmap cannot be loaded.
BOOL ShowSplashPicture(const char* bitmap_name, int x, int y, RECT* drawn);
// Waits up to milliseconds while the picture stays on the screen, running the
// program's events; a click on the picture ends the wait early. Answers
// whether a click ended it. Returns at once when no picture is shown.
BOOL WaitOnSplashPicture(unsigned milliseconds);
// Takes the picture off the screen: what lay under it repaints.
void RemoveSplashPicture();
// Whether a picture is on the screen now, and where (for tests).
BOOL IsSplashPictureShown();
RECT GetSplashPictureRect();
// Acts as a click on the picture would (for tests): ends a wait early.
void ClickSplashPicture();
