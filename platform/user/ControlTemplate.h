// ControlTemplate.h - one control of a dialog template: window class, text,
// identifier, position and size in dialog units, and style bits.
#pragma once

#include "platform/user/User.h"

#include <string>

// What a control is, worked out from its class and style.
enum class ControlKind {
    Edit,
    ComboDropDown,
    ComboSimple,
    PushButton,
    CustomButton,
    RadioButton,
    CheckBox,
    Static,
    GroupBox,
    ShadeGroup,
    ShadeLine,
    Unknown
};

struct ControlTemplate {
    // "EDIT", "BUTTON", "STATIC", "COMBOBOX", or one of the custom-control
    // classes "BorBtn", "BorRadio", "BorCheck", "BorShade", "BorStatic".
    std::string class_name;
    std::string text; // Windows-1252
    int id = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    DWORD style = WS_CHILD | WS_VISIBLE;
    // Optional bitmap face of a custom push button (a bitmap resource name).
    std::string bitmap;
};

ControlKind control_kind(const ControlTemplate& control);
