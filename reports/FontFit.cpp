// FontFit.cpp - measuring trial fonts on a device context, and the answers
// kept for the next drawing.
#include "reports/FontFit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace {

// Finds font heights by trial: a font is created, selected into the device context, measured, and
// the previous one put back. fitted_font_height measures the full height first, lets
// proportional_guess choose a lower start and walks one height at a time until fits changes its
// answer. Both height searches keep results in function-local maps, under a key from key_of that
// also carries the vertical resolution. The maps have no lock, so calls belong on one thread.
// cut_to_width and the small measuring functions work in whatever font the caller has selected.
struct Measure {
    int cell = 0;
    std::vector<int> widths;
};

Measure measure(HDC dc, const FontStyle& style, int height, const std::vector<FitText>& texts) {
    LOGFONT f{};
    f.lfHeight = static_cast<std::int16_t>(height);
    f.lfWeight = static_cast<std::int16_t>(style.weight);
    f.lfItalic = style.italic ? 1 : 0;
    f.lfQuality = style.quality_code == 1 ? DRAFT_QUALITY : DEFAULT_QUALITY;
    // The structure starts zeroed and at most LF_FACESIZE - 1 characters are copied, so a long
    // face name is cut but stays terminated.
    std::strncpy(f.lfFaceName, style.face != nullptr ? style.face : "", LF_FACESIZE - 1);
    Measure m;
    HFONT font = CreateFontIndirect(&f);
    if (font == nullptr) {
        // The empty result has cell 0, which fits rejects: a font that cannot be created counts as
        // one that does not fit.
        return m;
    }
    HGDIOBJ previous = SelectObject(dc, font);
    m.cell = cell_height(dc);
    for (const FitText& t : texts) {
        m.widths.push_back(text_width(dc, t.text));
    }
    // A GDI font must not be deleted while it is selected, so the previous one goes back first.
    SelectObject(dc, previous);
    DeleteObject(font);
    return m;
}

// Exact matches fit. A negative room admits nothing, not even an empty text, whose width is 0.
bool fits(const Measure& m, int cell_limit, const std::vector<FitText>& texts) {
    if (m.cell <= 0 || m.cell > cell_limit || m.widths.size() != texts.size()) {
        return false;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (m.widths[i] > texts[i].width) {
            return false;
        }
    }
    return true;
}

// The height at which the measured cell and widths, scaled in proportion,
// would just fit their room.
int proportional_guess(const Measure& m, int height, int cell_limit, const std::vector<FitText>& texts) {
    double scale = 1.0;
    if (m.cell > 0) {
        scale = std::min(scale, static_cast<double>(cell_limit) / m.cell);
    }
    for (std::size_t i = 0; i < texts.size() && i < m.widths.size(); ++i) {
        if (m.widths[i] > 0) {
            scale = std::min(scale, static_cast<double>(texts[i].width) / m.widths[i]);
        }
    }
    return static_cast<int>(std::floor(height * std::max(scale, 0.0)));
}

// The key holds copies of the texts, since a FitText only views them. Control characters separate
// the fields so that neighbouring ones do not run together.
std::string key_of(const FontStyle& style, int height, int cell_limit, const std::vector<FitText>& texts) {
    std::string key = style.face != nullptr ? style.face : "";
    key += '\x1f';
    key += std::to_string(style.weight) + '/' + (style.italic ? '1' : '0') + '/' +
           std::to_string(style.quality_code) + '/' + std::to_string(height) + '/' +
           std::to_string(cell_limit);
    for (const FitText& t : texts) {
        key += '\x1f';
        key.append(t.text);
        key += '\x1e' + std::to_string(t.width);
    }
    return key;
}

} // namespace

int height_for_points(HDC dc, const FontStyle& style, double points) {
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    if (dpi <= 0 || points <= 0) {
        return 1;
    }
    static std::unordered_map<std::string, int> answers;
    std::string key = key_of(style, 0, dpi, {}) + '/' + std::to_string(points);
    if (auto found = answers.find(key); found != answers.end()) {
        return found->second;
    }
    const double wanted = points * dpi / 72.0;
    // 9 points at 96 dpi want 12 pixels of letters. The cell includes the internal leading as
    // well, so the search starts at 12 and goes up, for at most 64 heights.
    int height = static_cast<int>(std::ceil(wanted));
    for (int tries = 0; tries < 64; ++tries, ++height) {
        LOGFONT f{};
        f.lfHeight = static_cast<std::int16_t>(height);
        f.lfWeight = static_cast<std::int16_t>(style.weight);
        f.lfItalic = style.italic ? 1 : 0;
        f.lfQuality = style.quality_code == 1 ? DRAFT_QUALITY : DEFAULT_QUALITY;
        std::strncpy(f.lfFaceName, style.face != nullptr ? style.face : "", LF_FACESIZE - 1);
        HFONT font = CreateFontIndirect(&f);
        if (font == nullptr) {
            break;
        }
        HGDIOBJ previous = SelectObject(dc, font);
        TEXTMETRIC tm;
        const bool measured = GetTextMetrics(dc, &tm) != 0;
        SelectObject(dc, previous);
        DeleteObject(font);
        if (measured && tm.tmHeight - tm.tmInternalLeading >= wanted - 1e-9) {
            break;
        }
    }
    answers.emplace(std::move(key), height);
    return height;
}

std::string cut_to_width(HDC dc, std::string_view text, int width, bool keep_end) {
    if (text_width(dc, text) <= width) {
        return std::string(text);
    }
    std::string ellipsis = "\x85"; // the ellipsis of Windows-1252
    std::size_t keep = text.size();
    while (keep > 0) {
        --keep;
        std::string_view part = keep_end ? text.substr(text.size() - keep) : text.substr(0, keep);
        if (keep_end) {
            part.remove_prefix(std::min(part.find_first_not_of(' '), part.size()));
        } else {
            // For an all-blank part the search gives npos, and npos + 1 wraps to 0, so the whole
            // part is removed. "Car  " becomes "Car" before the ellipsis is added.
            part.remove_suffix(part.size() - std::min(part.find_last_not_of(' ') + 1, part.size()));
        }
        std::string cut = keep_end ? ellipsis + std::string(part) : std::string(part) + ellipsis;
        if (text_width(dc, cut) <= width) {
            return cut;
        }
    }
    // Reached when even the ellipsis alone is wider than the room; it is returned all the same.
    return ellipsis;
}

int text_width(HDC dc, std::string_view text) {
    SIZE size;
    if (text.empty() || GetTextExtentPoint(dc, text.data(), static_cast<int>(text.size()), &size) == 0) {
        return 0;
    }
    return size.cx;
}

int cell_height(HDC dc) {
    TEXTMETRIC tm;
    return GetTextMetrics(dc, &tm) != 0 ? tm.tmHeight : 0;
}

int fitted_font_height(HDC dc, const FontStyle& style, int height, int cell_limit,
                       const std::vector<FitText>& texts) {
    if (height < 1) {
        return height;
    }
    static std::unordered_map<std::string, int> answers;
    std::string key =
        key_of(style, height, cell_limit, texts) + '\x1d' + std::to_string(GetDeviceCaps(dc, LOGPIXELSY));
    if (auto found = answers.find(key); found != answers.end()) {
        return found->second;
    }
    int best = 1;
    const Measure first = measure(dc, style, height, texts);
    if (fits(first, cell_limit, texts)) {
        best = height;
    } else if (height > 1) {
        // The cell and the widths grow with the height: the tallest fitting
        // height lies below the first that does not fit. They grow about in
        // proportion, so the search starts where the room left for the
        // tightest of them puts it, and walks from there; where it starts
        // changes only how many heights it measures (each a font to load).
        const int guess = std::clamp(proportional_guess(first, height, cell_limit, texts), 1, height - 1);
        int h = guess;
        if (fits(measure(dc, style, h, texts), cell_limit, texts)) {
            // The walk up stops below height, which has already failed.
            while (h + 1 < height && fits(measure(dc, style, h + 1, texts), cell_limit, texts)) {
                ++h;
            }
            best = h;
        } else {
            // The walk down ends with h - 1 fitting, or at h = 1, where 1 is the answer whether it
            // fits or not.
            while (h > 1 && !fits(measure(dc, style, h - 1, texts), cell_limit, texts)) {
                --h;
            }
            best = h > 1 ? h - 1 : 1;
        }
    }
    // Dropping every answer keeps the map bounded and costs only new measuring.
    if (answers.size() > 4096) {
        answers.clear();
    }
    answers.emplace(std::move(key), best);
    return best;
}
