// DeviceCaps.h - what GetDeviceCaps answers for a device context.
#pragma once

#include "platform/gdi/Gdi.h"

struct DeviceCaps {
    int horzres = 640; // width in pixels
    int vertres = 480; // height in pixels
    int logpixelsx = 96;
    int logpixelsy = 96;
    int bitspixel = 32;
    int rastercaps = RC_BITBLT | RC_BITMAP64 | RC_STRETCHBLT;
    // Physical size in millimetres; 0 means "derive from pixels and dpi".
    int horzsize = 0;
    int vertsize = 0;
    // A printer's whole sheet and the printable area's offset on it; 0 means
    // the sheet is the area (a screen, a bitmap).
    int physicalwidth = 0;
    int physicalheight = 0;
    int physicaloffsetx = 0;
    int physicaloffsety = 0;

    // The value of one GetDeviceCaps index; 0 for an index we do not know.
    int value(int index) const;
};
