// GdiFont.h - a font made from a logical-font record.
#pragma once

#include "platform/gdi/GdiObject.h"

#include <string>

class GdiFont : public GdiObject {
public:
    explicit GdiFont(const LOGFONT& logfont, bool stock = false)
        : GdiObject(GdiKind::Font, stock), m_logfont(logfont) {
        m_logfont.lfFaceName[LF_FACESIZE - 1] = '\0';
    }
    const LOGFONT& logfont() const { return m_logfont; }
    // The face name as asked for (up to its terminator).
    std::string face() const { return std::string(m_logfont.lfFaceName); }

private:
    LOGFONT m_logfont;
};
