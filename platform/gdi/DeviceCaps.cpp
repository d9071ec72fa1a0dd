// DeviceCaps.cpp - GetDeviceCaps answers from a DeviceCaps record.
#include "platform/gdi/DeviceCaps.h"

// Answers a capability index from the record's fields, working out the physical measures that were
// left at 0 from the pixel counts and the dpi.
int DeviceCaps::value(int index) const {
    switch (index) {
    case HORZRES:
        return horzres;
    case VERTRES:
        return vertres;
    case LOGPIXELSX:
        return logpixelsx;
    case LOGPIXELSY:
        return logpixelsy;
    case BITSPIXEL:
        return bitspixel;
    case RASTERCAPS:
        return rastercaps;
    case HORZSIZE:
        // 254 / 10 is 25.4 mm per inch in whole numbers: 640 pixels at 96 dpi give 162560 / 960 =
        // 169 mm. A dpi of 0 answers 0 instead of dividing by it.
        return horzsize > 0 ? horzsize : (logpixelsx > 0 ? horzres * 254 / (logpixelsx * 10) : 0);
    case VERTSIZE:
        return vertsize > 0 ? vertsize : (logpixelsy > 0 ? vertres * 254 / (logpixelsy * 10) : 0);
    case PHYSICALWIDTH:
        // Without a sheet size, the drawing area counts as the sheet.
        return physicalwidth > 0 ? physicalwidth : horzres;
    case PHYSICALHEIGHT:
        return physicalheight > 0 ? physicalheight : vertres;
    case PHYSICALOFFSETX:
        return physicaloffsetx;
    case PHYSICALOFFSETY:
        return physicaloffsety;
    default:
        return 0;
    }
}
