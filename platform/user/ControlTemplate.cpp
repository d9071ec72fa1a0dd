// ControlTemplate.cpp - what kind of control a template line describes.
#include "platform/user/ControlTemplate.h"

#include <cctype>

namespace {
// Works out a control's kind from its window class, and from its style bits where one class covers
// several kinds. control_kind() matches the class name through same(), ignoring case, and
// button_kind() sorts out the button styles for BUTTON and BorBtn. A class or button type that is
// not listed gives Unknown.
bool same(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    // Both texts must end together, so "EDIT" does not match "EDITOR".
    return i == a.size() && b[i] == '\0';
}

ControlKind button_kind(DWORD style, bool custom) {
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        // The custom flag matters only here; a BorBtn with a check box style is still a CheckBox.
        return custom ? ControlKind::CustomButton : ControlKind::PushButton;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
        return ControlKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return ControlKind::RadioButton;
    case BS_GROUPBOX:
        return ControlKind::GroupBox;
    default:
        return ControlKind::Unknown;
    }
}
} // namespace

ControlKind control_kind(const ControlTemplate& control) {
    const std::string& c = control.class_name;
    if (same(c, "EDIT")) {
        return ControlKind::Edit;
    }
    if (same(c, "COMBOBOX")) {
        // The low two bits hold a number, not flags: CBS_DROPDOWNLIST is 3 and contains the
        // CBS_SIMPLE bit, so testing that bit alone would misread it.
        return (control.style & 0x3) == CBS_SIMPLE ? ControlKind::ComboSimple : ControlKind::ComboDropDown;
    }
    if (same(c, "STATIC") || same(c, "BorStatic")) {
        return ControlKind::Static;
    }
    if (same(c, "BUTTON")) {
        return button_kind(control.style, false);
    }
    if (same(c, "BorBtn")) {
        return button_kind(control.style, true);
    }
    if (same(c, "BorRadio")) {
        return ControlKind::RadioButton;
    }
    if (same(c, "BorCheck")) {
        return ControlKind::CheckBox;
    }
    if (same(c, "BorShade")) {
        DWORD t = control.style & BSS_TYPEMASK;
        return (t == BSS_GROUP || t == BSS_RGROUP) ? ControlKind::ShadeGroup : ControlKind::ShadeLine;
    }
    return ControlKind::Unknown;
}
