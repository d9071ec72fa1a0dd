// TWINDOW.h - a frame window object: caption, style, menu (by resource name
// or template), scroll bars with a TSCROLLER, and painting. PAINT receives a
// device context in the window's logical space: the scroller's origin is
// already applied.
#pragma once

#include "platform/owl/TSCROLLER.h"
#include "platform/owl/TWINDOWSOBJECT.h"
#include "platform/resources/MenuTemplate.h"

#include <memory>
#include <optional>
#include <string>

struct TWINDOWATTR {
    std::string Title; // Windows-1252
    DWORD Style = WS_OVERLAPPEDWINDOW;
    int X = static_cast<int>(0x80000000u); // CW_USEDEFAULT
    int Y = static_cast<int>(0x80000000u);
    int W = static_cast<int>(0x80000000u);
    int H = static_cast<int>(0x80000000u);
    int ShowCmd = SW_SHOWNORMAL; // how the window is first shown
};

// The window class a frame is made with.
struct WNDCLASS {
    std::string ClassName;
    std::string Icon; // icon resource name
};

class TWINDOW : public TWINDOWSOBJECT {
public:
    TWINDOW(TWINDOWSOBJECT* parent, const char* title);
    ~TWINDOW() override;

    TWINDOWATTR Attr;
    TSCROLLER* Scroller = nullptr; // owned by the window object

    virtual void GETWINDOWCLASS(WNDCLASS& window_class);
    virtual void PAINT(HDC dc, PAINTSTRUCT& paint);
    // The client area changed size.
    virtual void WMSIZE(int /*width*/, int /*height*/) {}
    bool CREATE() override;

    // Attaches a menu, by resource name or as a template; false when the
    // name is unknown.
    bool ASSIGNMENU(const char* menu_name);
    void ASSIGNMENU(const MenuTemplate& menu);
    // Invalidates the whole client area; UPDATE repaints what is invalid now.
    void INVALIDATE(bool erase = true);
    void UPDATE();
    // Greys or enables a menu item by command number.
    void ENABLE_MENU_COMMAND(UINT command, bool enable);

    // WindowClient
    void window_paint(HDC dc, const PAINTSTRUCT& paint) override;
    void window_size(int width, int height) override;
    void window_scroll(int bar, int position) override;

private:
    std::optional<MenuTemplate> m_menu;
};
