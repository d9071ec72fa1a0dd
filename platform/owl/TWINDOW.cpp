// TWINDOW.cpp - frame window objects.
#include "platform/owl/TWINDOW.h"

#include "platform/resources/ResourceStore.h"
#include "platform/user/FrameAttributes.h"

// Joins a window object to its frame window. Attr, the menu and the scroller can be set before
// CREATE, which applies them to the new window, runs SETUPWINDOW and then shows it. Afterwards
// paint, size and scroll events arrive through the window_ methods, which bring the scroller up to
// date or apply it before the virtual handlers run.
TWINDOW::TWINDOW(TWINDOWSOBJECT* parent, const char* title) : TWINDOWSOBJECT(parent) {
    Attr.Title = title == nullptr ? "" : title;
}

TWINDOW::~TWINDOW() {
    delete Scroller;
    Scroller = nullptr;
}

void TWINDOW::GETWINDOWCLASS(WNDCLASS& window_class) {
    window_class.ClassName = "TWINDOW";
}

void TWINDOW::PAINT(HDC /*dc*/, PAINTSTRUCT& /*paint*/) {}

bool TWINDOW::CREATE() {
    // A second call leaves the existing window as it is and does not run SETUPWINDOW again.
    if (IsWindow(HWindow)) {
        return true;
    }
    WNDCLASS window_class;
    GETWINDOWCLASS(window_class);
    FrameAttributes attributes;
    attributes.caption = Attr.Title;
    attributes.style = Attr.Style;
    attributes.x = Attr.X;
    attributes.y = Attr.Y;
    attributes.width = Attr.W;
    attributes.height = Attr.H;
    attributes.icon = window_class.Icon;
    attributes.parent = Parent != nullptr ? Parent->HWindow : nullptr;
    HWindow = CreateFrameWindow(attributes, this);
    if (HWindow == nullptr) {
        return false;
    }
    if (m_menu) {
        SetMenu(HWindow, *m_menu);
    }
    // The scroller could not measure a client area before the window existed, so its ranges are
    // set here, after the menu is attached.
    if (Scroller != nullptr) {
        Scroller->SETSBARRANGE();
    }
    SETUPWINDOW();
    // SETUPWINDOW is overridable and may destroy the window, so the handle is checked again here
    // and for the result.
    if ((Attr.Style & WS_VISIBLE) != 0 && IsWindow(HWindow)) {
        ShowWindow(HWindow, Attr.ShowCmd);
    }
    return IsWindow(HWindow) != 0;
}

bool TWINDOW::ASSIGNMENU(const char* menu_name) {
    auto menu = ResourceStore::instance().menu(menu_name == nullptr ? "" : menu_name);
    if (!menu) {
        return false;
    }
    ASSIGNMENU(*menu.value());
    return true;
}

void TWINDOW::ASSIGNMENU(const MenuTemplate& menu) {
    // The copy lets a menu be assigned before the window exists; CREATE attaches it then.
    m_menu = menu;
    if (IsWindow(HWindow)) {
        SetMenu(HWindow, menu);
    }
}

void TWINDOW::INVALIDATE(bool erase) {
    InvalidateRect(HWindow, nullptr, erase ? 1 : 0);
}

void TWINDOW::UPDATE() {
    UpdateWindow(HWindow);
}

void TWINDOW::ENABLE_MENU_COMMAND(UINT command, bool enable) {
    EnableMenuItem(HWindow, command, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
}

void TWINDOW::window_paint(HDC dc, const PAINTSTRUCT& paint) {
    // PAINT takes a PAINTSTRUCT it may change, so it gets a copy.
    PAINTSTRUCT ps = paint;
    if (Scroller != nullptr) {
        Scroller->BEGINVIEW(dc);
    }
    PAINT(dc, ps);
}

void TWINDOW::window_size(int width, int height) {
    if (Scroller != nullptr) {
        // Done before WMSIZE, so that a handler sees positions already clamped to the new size.
        Scroller->SETSBARRANGE();
    }
    WMSIZE(width, height);
}

void TWINDOW::window_scroll(int bar, int position) {
    if (Scroller == nullptr) {
        return;
    }
    if (bar == SB_HORZ) {
        // The position is absolute, in scroller units; the other axis keeps its current value.
        Scroller->SCROLLTO(position, Scroller->YPos);
    } else {
        Scroller->SCROLLTO(Scroller->XPos, position);
    }
}
