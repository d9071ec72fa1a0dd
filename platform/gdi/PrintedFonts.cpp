// PrintedFonts.cpp - logical fonts measured from their faces' outlines: one
// font file read per face and style, every size worked out from it.
#include "platform/gdi/FontFaces.h"
#include "platform/gdi/TrueTypeFont.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// The default cell height of a logical font whose height is 0, as on screen.
constexpr int DEFAULT_CELL = 16;

struct FaceFile {
    std::string family;
    std::optional<TrueTypeFont> file;
};

int in_pixels(int units, int size, int units_per_em) {
    return static_cast<int>(std::lround(static_cast<double>(units) * size / units_per_em));
}

int cell_of(const TrueTypeFont& file, int size) {
    return in_pixels(file.ascender_units(), size, file.units_per_em()) +
           in_pixels(file.descender_units(), size, file.units_per_em());
}

// The size whose cell comes nearest wanted, among the sizes from a third of
// it to twice it and two more; of equally near ones the smallest (the rule
// the screen's fonts follow).
int size_for_cell(const TrueTypeFont& file, int wanted) {
    const int lo = std::max(1, wanted / 3);
    const int hi = wanted * 2 + 2;
    int best = lo;
    int best_distance = std::abs(cell_of(file, lo) - wanted);
    for (int size = lo + 1; size <= hi; ++size) {
        const int distance = std::abs(cell_of(file, size) - wanted);
        if (distance < best_distance) {
            best = size;
            best_distance = distance;
        }
    }
    return best;
}

std::string style_key(const LOGFONT& f) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d/%d/", f.lfWeight, f.lfItalic != 0 ? 1 : 0);
    return std::string(buffer) + std::string(f.lfFaceName, strnlen(f.lfFaceName, LF_FACESIZE));
}

std::string size_key(const LOGFONT& f) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d/%d/", f.lfHeight, f.lfWidth);
    return std::string(buffer) + style_key(f);
}

// The face's font file, read once per face and style through a font of a
// fixed size (the file does not depend on the size).
const FaceFile& face_file(const LOGFONT& logfont) {
    static std::map<std::string, std::unique_ptr<FaceFile>> faces;
    auto& face = faces[style_key(logfont)];
    if (face == nullptr) {
        LOGFONT reference{};
        reference.lfHeight = -100;
        reference.lfWeight = logfont.lfWeight;
        reference.lfItalic = logfont.lfItalic;
        std::memcpy(reference.lfFaceName, logfont.lfFaceName, sizeof reference.lfFaceName);
        face = std::make_unique<FaceFile>();
        face->family = resolve_font(reference).family;
        face->file =
            TrueTypeFont::read([&](std::string_view tag) { return font_file_table(reference, tag); });
    }
    return *face;
}

PrintedFont measured(const LOGFONT& logfont, const FaceFile& face) {
    const TrueTypeFont& file = *face.file;
    const int em = file.units_per_em();
    int size = 0;
    if (logfont.lfHeight < 0) {
        size = -logfont.lfHeight;
    } else {
        size = size_for_cell(file, logfont.lfHeight == 0 ? DEFAULT_CELL : logfont.lfHeight);
    }
    size = std::max(1, size);
    int stretch = 100;
    const int natural = in_pixels(file.average_width_units(), size, em);
    if (logfont.lfWidth > 0 && natural > 0) {
        stretch = std::clamp((logfont.lfWidth * 100 + natural / 2) / natural, 1, 4000);
    }
    PrintedFont font{};
    font.file = &file;
    font.info.family = face.family;
    font.info.pixel_size = size;
    font.info.stretch = stretch;
    TEXTMETRIC& tm = font.info.metrics;
    tm.tmAscent = in_pixels(file.ascender_units(), size, em);
    tm.tmDescent = in_pixels(file.descender_units(), size, em);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max(0, tm.tmHeight - size);
    tm.tmExternalLeading = std::max(0, in_pixels(file.line_gap_units(), size, em));
    tm.tmAveCharWidth = in_pixels(file.average_width_units() * stretch / 100, size, em);
    tm.tmMaxCharWidth = in_pixels(file.max_advance_units() * stretch / 100, size, em);
    tm.tmWeight = logfont.lfWeight <= 0 ? FW_NORMAL : logfont.lfWeight;
    tm.tmItalic = logfont.lfItalic;
    return font;
}

} // namespace

const PrintedFont* resolve_printed_font(const LOGFONT& logfont) {
    static std::mutex mutex;
    static std::map<std::string, std::optional<PrintedFont>> fonts;
    std::lock_guard<std::mutex> lock(mutex);
    auto [found, added] = fonts.try_emplace(size_key(logfont));
    if (added) {
        const FaceFile& face = face_file(logfont);
        if (face.file) {
            found->second = measured(logfont, face);
        }
    }
    return found->second ? &*found->second : nullptr;
}

int printed_text_width(const PrintedFont& font, std::string_view text) {
    long thousandths = 0;
    for (char c : text) {
        thousandths += font.file->width(static_cast<unsigned char>(c));
    }
    return static_cast<int>(
        std::lround(static_cast<double>(thousandths) * font.info.pixel_size * font.info.stretch / 100000.0));
}
