// GdiObject.cpp - live-object bookkeeping and the stock objects.
#include "platform/gdi/GdiObject.h"

#include "platform/gdi/GdiBrush.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiPen.h"

#include <array>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace {

// Keeps the set of live objects and a tally for each kind, both behind one mutex. The GdiObject
// constructor and destructor add and remove entries, while is_live and live_count read them. Stock
// objects enter the live set but not the tally, so a count tells of created objects alone. stock()
// builds the shared objects on its first call and hands out the same pointers afterwards.
struct Registry {
    std::mutex mutex;
    std::unordered_set<const GdiObject*> live;
    // Indexed by the value of GdiKind: Font 0, Brush 1, Pen 2, Bitmap 3. A new kind needs a larger
    // array and another term in live_count().
    std::array<int, 4> counts{};
};

// Made on first use, so an object constructed during static initialisation finds it ready.
Registry& registry() {
    static Registry* instance = new Registry; // outlives every static object
    return *instance;
}

LOGFONT system_logfont() {
    LOGFONT font;
    font.lfHeight = 16;
    font.lfWeight = FW_BOLD;
    std::strcpy(font.lfFaceName, "System");
    return font;
}

} // namespace

GdiObject::GdiObject(GdiKind kind, bool stock) : m_kind(kind), m_stock(stock) {
    Registry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    reg.live.insert(this);
    if (!stock) {
        ++reg.counts[static_cast<std::size_t>(kind)];
    }
}

GdiObject::~GdiObject() {
    Registry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    reg.live.erase(this);
    // The same test as in the constructor, so that a tally goes down only for an object that
    // raised it.
    if (!m_stock) {
        --reg.counts[static_cast<std::size_t>(m_kind)];
    }
}

int GdiObject::live_count() {
    Registry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    return reg.counts[0] + reg.counts[1] + reg.counts[2] + reg.counts[3];
}

int GdiObject::live_count(GdiKind kind) {
    Registry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    return reg.counts[static_cast<std::size_t>(kind)];
}

// Looks up the address without dereferencing it, so a pointer to a deleted object may be asked
// about.
bool GdiObject::is_live(const GdiObject* object) {
    if (object == nullptr) {
        return false;
    }
    Registry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    return reg.live.count(object) != 0;
}

GdiObject* GdiObject::stock(int which) {
    // Made once and never destroyed, so contexts may hold them to the end.
    static GdiBrush* white_brush = new GdiBrush(RGB(255, 255, 255), false, true);
    static GdiBrush* ltgray_brush = new GdiBrush(RGB(192, 192, 192), false, true);
    static GdiBrush* gray_brush = new GdiBrush(RGB(128, 128, 128), false, true);
    static GdiBrush* dkgray_brush = new GdiBrush(RGB(64, 64, 64), false, true);
    static GdiBrush* black_brush = new GdiBrush(RGB(0, 0, 0), false, true);
    // The first true makes it the null brush, the second marks it as stock.
    static GdiBrush* null_brush = new GdiBrush(RGB(0, 0, 0), true, true);
    static GdiPen* white_pen = new GdiPen(RGB(255, 255, 255), 1, false, true);
    static GdiPen* black_pen = new GdiPen(RGB(0, 0, 0), 1, false, true);
    static GdiPen* null_pen = new GdiPen(RGB(0, 0, 0), 1, true, true);
    static GdiFont* system_font = new GdiFont(system_logfont(), true);
    switch (which) {
    case WHITE_BRUSH:
        return white_brush;
    case LTGRAY_BRUSH:
        return ltgray_brush;
    case GRAY_BRUSH:
        return gray_brush;
    case DKGRAY_BRUSH:
        return dkgray_brush;
    case BLACK_BRUSH:
        return black_brush;
    case NULL_BRUSH:
        return null_brush;
    case WHITE_PEN:
        return white_pen;
    case BLACK_PEN:
        return black_pen;
    case NULL_PEN:
        return null_pen;
    case SYSTEM_FONT:
        return system_font;
    default:
        return nullptr;
    }
}
