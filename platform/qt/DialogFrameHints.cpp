// DialogFrameHints.cpp - the dialog's frame hints (_MOTIF_WM_HINTS) on X.
//
// Qt always offers the window manager resizing in these hints, which makes
// window managers add a maximize button to a fixed-size dialog. The hints are
// written again here, through the X connection of Qt's own platform plugin;
// its functions are looked up at run time, so the layer does not link the X
// libraries itself and runs unchanged on the other platforms.
#include "platform/qt/DialogFrameHints.h"

#include <QGuiApplication>
#include <QWidget>

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
// The Motif window-manager hints.
constexpr std::uint32_t HINT_FUNCTIONS = 1U << 0;
constexpr std::uint32_t HINT_DECORATIONS = 1U << 1;
constexpr std::uint32_t FUNC_MOVE = 1U << 2;
constexpr std::uint32_t FUNC_CLOSE = 1U << 5;
constexpr std::uint32_t DECOR_BORDER = 1U << 1;
constexpr std::uint32_t DECOR_TITLE = 1U << 3;
constexpr std::uint32_t DECOR_MENU = 1U << 4;

struct Xcb {
    decltype(&xcb_intern_atom) intern_atom = nullptr;
    decltype(&xcb_intern_atom_reply) intern_atom_reply = nullptr;
    decltype(&xcb_change_property) change_property = nullptr;
    decltype(&xcb_flush) flush = nullptr;

    bool ready() const { return intern_atom && intern_atom_reply && change_property && flush; }
};

template <class F> void find(void* library, F& out, const char* name) {
    out = reinterpret_cast<F>(dlsym(library, name));
}

const Xcb& xcb() {
    static const Xcb functions = [] {
        Xcb f;
        // The library the platform plugin has loaded (never a second one).
        void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (library == nullptr) {
            return f;
        }
        find(library, f.intern_atom, "xcb_intern_atom");
        find(library, f.intern_atom_reply, "xcb_intern_atom_reply");
        find(library, f.change_property, "xcb_change_property");
        find(library, f.flush, "xcb_flush");
        return f;
    }();
    return functions;
}
} // namespace

void apply_dialog_frame_hints(QWidget* dialog, bool closable) {
    if (dialog == nullptr || !dialog->isWindow() || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    const Xcb& x = xcb();
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app != nullptr ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (!x.ready() || connection == nullptr) {
        return;
    }
    static const char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_cookie_t cookie =
        x.intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(kName)), kName);
    xcb_intern_atom_reply_t* reply = x.intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) {
        return;
    }
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    // flags, functions, decorations, input mode, status
    const std::uint32_t hints[5] = {HINT_FUNCTIONS | HINT_DECORATIONS,
                                    FUNC_MOVE | (closable ? FUNC_CLOSE : 0U),
                                    DECOR_BORDER | DECOR_TITLE | (closable ? DECOR_MENU : 0U), 0, 0};
    x.change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(dialog->winId()), atom,
                      atom, 32, 5, hints);
    x.flush(connection);
}
