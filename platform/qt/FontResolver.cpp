// FontResolver.cpp - the face table, cell-height matching and the cache.
#include "platform/qt/FontResolver.h"

#include "platform/kernel/Cp1252.h"
#include "platform/qt/GdiApplication.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace {

struct FaceEntry {
    const char* face;
    const char* family;
};

// Our own table, so the picture is the same whatever fonts are installed.
constexpr FaceEntry FACES[] = {
    {"Times", "Liberation Serif"},
    {"Tms Rmn", "Liberation Serif"},
    {"Times New Roman", "Liberation Serif"},
    // The reports' number fields are laid out for the narrow digits of a
    // classic system font (about half an em): Liberation Sans keeps them
    // inside their columns, where a wider face would clip its neighbours.
    {"System", "Liberation Sans"},
    {"", "Liberation Sans"},
    {"Helv", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"MS Shell Dlg", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Courier", "Liberation Mono"},
    {"Courier New", "Liberation Mono"},
};

std::string_view trimmed(std::string_view face) {
    while (!face.empty() && face.back() == ' ') {
        face.remove_suffix(1);
    }
    while (!face.empty() && face.front() == ' ') {
        face.remove_prefix(1);
    }
    return face;
}

bool same_face(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string cache_key(const LOGFONT& f) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%d/%d/%d/%d/%d/%d/%d/", f.lfHeight, f.lfWidth, f.lfWeight,
                  f.lfItalic, f.lfUnderline, f.lfStrikeOut, f.lfQuality);
    return std::string(buffer) + std::string(f.lfFaceName, strnlen(f.lfFaceName, LF_FACESIZE));
}

QFont base_font(const QString& family, const LOGFONT& logfont) {
    QFont font;
    font.setFamilies(QStringList{family});
    font.setKerning(false);
    int weight = logfont.lfWeight <= 0 ? FW_NORMAL : std::min<int>(logfont.lfWeight, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(logfont.lfItalic != 0);
    font.setUnderline(logfont.lfUnderline != 0);
    font.setStrikeOut(logfont.lfStrikeOut != 0);
    font.setStyleStrategy(logfont.lfQuality == DRAFT_QUALITY ? QFont::NoAntialias : QFont::PreferDefault);
    return font;
}

int cell_height(const QFont& font) {
    QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

// The pixel size whose cell height comes nearest wanted, among the sizes from
// a third of it to twice it and two more; of equally near ones the smallest.
// The cell grows with the size, never shrinks, so the search starts at the
// size the cell of the wanted size suggests and looks only at its
// neighbours: a handful of sizes, each a font the toolkit must load, instead
// of every size of the range.
// The cell of a size, as a fraction of the size, by family and style: the
// first font of a style measures it, later ones start their search there.
double& cell_ratio_of(const QFont& font) {
    static std::map<std::string, double> ratios;
    const std::string key =
        font.family().toStdString() + "/" + std::to_string(font.weight()) + "/" + (font.italic() ? "i" : "r");
    return ratios[key];
}

int size_for_cell(QFont& font, int wanted) {
    const int lo = std::max(1, wanted / 3);
    const int hi = wanted * 2 + 2;
    std::map<int, int> cells;
    const auto cell = [&](int size) {
        auto found = cells.find(size);
        if (found != cells.end()) {
            return found->second;
        }
        font.setPixelSize(size);
        return cells.emplace(size, cell_height(font)).first->second;
    };
    // A style not measured yet starts from the cell of a usual text face,
    // about 1.13 of its size; later searches start from the style's own.
    constexpr double USUAL_RATIO = 1.13;
    double& ratio = cell_ratio_of(font);
    // Where the search starts changes only how many sizes it measures.
    int s = static_cast<int>(std::lround(wanted / (ratio > 0 ? ratio : USUAL_RATIO)));
    s = std::clamp(s, lo, hi);
    // s: the smallest size whose cell reaches wanted (hi when none does).
    if (cell(s) >= wanted) {
        while (s > lo && cell(s - 1) >= wanted) {
            --s;
        }
    } else {
        while (s < hi && cell(s) < wanted) {
            ++s;
        }
    }
    if (ratio <= 0 && cell(s) > 0) {
        ratio = static_cast<double>(cell(s)) / s;
    }
    const auto first_of_equal = [&](int size) {
        while (size > lo && cell(size - 1) == cell(size)) {
            --size;
        }
        return size;
    };
    if (cell(s) == wanted) {
        return s;
    }
    if (cell(s) < wanted) {
        return first_of_equal(s); // even the largest size falls short
    }
    if (s == lo) {
        return s;
    }
    const int below = wanted - cell(s - 1);
    const int above = cell(s) - wanted;
    return above < below ? s : first_of_equal(s - 1);
}

// The default cell height of a logical font whose height is 0.
constexpr int DEFAULT_CELL = 16;

void warn_missing_family(const char* family) {
    static std::set<std::string> warned;
    if (warned.insert(family).second) {
        std::fprintf(stderr, "qorvane: font family \"%s\" is not installed; the system's match is used\n",
                     family);
    }
}

} // namespace

const char* table_family_for_face(std::string_view face) {
    face = trimmed(face);
    for (const FaceEntry& entry : FACES) {
        if (same_face(face, entry.face)) {
            return entry.family;
        }
    }
    return nullptr;
}

QString FontResolver::family_for_face(const QString& face) {
    gdi_ensure_application();
    QByteArray bytes = face.toUtf8();
    if (const char* family = table_family_for_face(std::string_view(bytes.constData(), bytes.size()))) {
        // The installed families do not change while the program runs.
        static std::mutex mutex;
        static std::map<std::string, bool> installed;
        std::lock_guard<std::mutex> lock(mutex);
        auto known = installed.find(family);
        if (known == installed.end()) {
            known = installed.emplace(family, QFontDatabase::hasFamily(QString::fromLatin1(family))).first;
        }
        if (known->second) {
            return QString::fromLatin1(family);
        }
        warn_missing_family(family);
    }
    return face.trimmed();
}

QString FontResolver::from_cp1252(std::string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte < 0xA0) {
            out += QString::fromUtf8(cp1252_to_utf8(std::string_view(&c, 1)));
        } else {
            out += QChar(byte);
        }
    }
    return out;
}

const FontResolver::Resolved& FontResolver::resolve(const LOGFONT& logfont) {
    gdi_ensure_application();
    static std::mutex mutex;
    static std::map<std::string, Resolved>* cache = new std::map<std::string, Resolved>;
    std::lock_guard<std::mutex> lock(mutex);
    std::string key = cache_key(logfont);
    auto found = cache->find(key);
    if (found != cache->end()) {
        return found->second;
    }

    std::string face(logfont.lfFaceName, strnlen(logfont.lfFaceName, LF_FACESIZE));
    QString family = family_for_face(from_cp1252(face));
    QFont font = base_font(family, logfont);

    int pixel_size = 0;
    if (logfont.lfHeight < 0) {
        // A negative height is the character height without internal leading: the em size.
        pixel_size = -logfont.lfHeight;
    } else {
        const int wanted = logfont.lfHeight == 0 ? DEFAULT_CELL : logfont.lfHeight;
        pixel_size = size_for_cell(font, wanted);
    }
    font.setPixelSize(std::max(1, pixel_size));

    if (logfont.lfWidth > 0) {
        int natural = QFontMetrics(font).averageCharWidth();
        if (natural > 0) {
            int stretch = (logfont.lfWidth * 100 + natural / 2) / natural;
            font.setStretch(std::clamp(stretch, 1, 4000));
        }
    }

    QFontMetrics metrics(font);
    Resolved resolved;
    resolved.font = font;
    resolved.info.family = QFontInfo(font).family().toStdString();
    resolved.info.pixel_size = font.pixelSize();
    resolved.info.stretch = font.stretch() > 0 ? font.stretch() : 100;
    TEXTMETRIC& tm = resolved.info.metrics;
    tm.tmAscent = metrics.ascent();
    tm.tmDescent = metrics.descent();
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max(0, tm.tmHeight - font.pixelSize());
    tm.tmExternalLeading = std::max(0, metrics.leading());
    tm.tmAveCharWidth = metrics.averageCharWidth();
    tm.tmMaxCharWidth = metrics.maxWidth();
    tm.tmWeight = logfont.lfWeight <= 0 ? FW_NORMAL : logfont.lfWeight;
    tm.tmItalic = logfont.lfItalic;
    return cache->emplace(std::move(key), std::move(resolved)).first->second;
}

ResolvedFontInfo resolve_font(const LOGFONT& logfont) {
    return FontResolver::resolve(logfont).info;
}

int font_text_width(const LOGFONT& logfont, std::string_view text) {
    const FontResolver::Resolved& resolved = FontResolver::resolve(logfont);
    return QFontMetrics(resolved.font).horizontalAdvance(FontResolver::from_cp1252(text));
}

std::string font_file_table(const LOGFONT& logfont, std::string_view tag) {
    if (tag.size() != 4) {
        return {};
    }
    const FontResolver::Resolved& resolved = FontResolver::resolve(logfont);
    const char name[5] = {tag[0], tag[1], tag[2], tag[3], '\0'};
    const QByteArray table = QRawFont::fromFont(resolved.font).fontTable(name);
    return std::string(table.constData(), static_cast<std::size_t>(table.size()));
}

std::string system_family_for_face(std::string_view face) {
    gdi_ensure_application();
    QFont font(QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size())));
    return QFontInfo(font).family().toStdString();
}

void add_system_font_substitution(std::string_view face, std::string_view family) {
    gdi_ensure_application();
    QString name = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    QFont::removeSubstitutions(name);
    QFont::insertSubstitution(name, QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
}
