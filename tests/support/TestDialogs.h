// TestDialogs.h - dialog templates the tests build for themselves: the frame
// of a small popup dialog and its controls, placed in dialog units.
#pragma once

#include "platform/resources/DialogTemplate.h"

#include <string>

namespace test_support {

// Whether Tab stops at a control of this kind unless a test says otherwise:
// at every kind but labels, frames and lines.
constexpr bool stops_tab_by_default(ControlKind kind) {
    return kind != ControlKind::Text && kind != ControlKind::GroupBox && kind != ControlKind::HorizontalLine;
}

// A visible popup dialog with a caption and a system menu, without controls.
inline DialogTemplate dialog_template(const std::string& name, const std::string& caption, int width,
                                      int height) {
    DialogTemplate t;
    t.name = name;
    t.width = width;
    t.height = height;
    t.caption = caption;
    t.popup = t.has_caption = t.sysmenu = t.visible = true;
    return t;
}

// Adds a control at x, y of size width x height; answers it for further
// settings.
inline ControlTemplate& add_control(DialogTemplate& t, ControlKind kind, const char* text, int id, int x,
                                    int y, int width, int height, bool tabstop) {
    ControlTemplate c;
    c.kind = kind;
    c.text = text;
    c.id = id;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    c.tabstop = tabstop;
    t.controls.push_back(c);
    return t.controls.back();
}

// The same, with Tab stopping at it as stops_tab_by_default says.
inline ControlTemplate& add_control(DialogTemplate& t, ControlKind kind, const char* text, int id, int x,
                                    int y, int width, int height) {
    return add_control(t, kind, text, id, x, y, width, height, stops_tab_by_default(kind));
}

} // namespace test_support
