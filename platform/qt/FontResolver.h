// FontResolver.h - logical fonts to Qt fonts: our face table first, the
// system's matcher for other faces, and the pixel size whose ascent +
// descent comes closest to the requested cell height (cached per record).
#pragma once

#include "platform/gdi/FontFaces.h"
#include "platform/gdi/Gdi.h"

#include <QFont>
#include <QString>

class FontResolver {
public:
    struct Resolved {
        QFont font;
        ResolvedFontInfo info;
    };

    // The Qt font for a logical font; the reference stays valid for the run.
    static const Resolved& resolve(const LOGFONT& logfont);
    // The family a face name maps to: our table, else the system's match.
    static QString family_for_face(const QString& face);
    // Windows-1252 bytes to a QString.
    static QString from_cp1252(std::string_view text);
};
