// ControlTemplate.h - one control of a dialog template, as the resource
// script describes it. Positions and sizes are dialog units.
#pragma once

#include <string>
#include <vector>

enum class ControlKind {
    Edit,           // EDIT: an edit field
    ComboBox,       // COMBOBOX: simple, drop-down or drop-down list
    PushButton,     // PUSHBUTTON: a standard push button
    Button,         // BUTTON: the custom-control button, optionally with bitmap faces
    RadioButton,    // RADIOBUTTON: an automatic radio button
    CheckBox,       // CHECKBOX: an automatic check box
    Text,           // LTEXT, RTEXT, CTEXT: static text
    GroupBox,       // GROUPBOX: a shaded group box
    HorizontalLine, // HLINE: a shaded horizontal line
    VerticalLine,   // VLINE: a shaded vertical line
};

enum class TextAlign { Left, Right, Center };
enum class ComboStyle { Simple, DropDown, DropDownList };

struct ControlTemplate {
    ControlKind kind = ControlKind::Text;
    int id = -1;
    std::string text; // Windows-1252 bytes, exactly as written
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // Common styles.
    bool group = false;    // GROUP: starts a group (radio buttons, tab order)
    bool tabstop = false;  // TABSTOP
    bool disabled = false; // DISABLED
    bool hidden = false;   // HIDDEN

    // Edit fields and combo boxes.
    bool read_only = false;    // READONLY (edit)
    bool oem_convert = false;  // OEMCONVERT
    bool auto_hscroll = false; // AUTOHSCROLL
    int limit = 0;             // LIMIT n: typing limit, 0 = none

    // Combo boxes.
    ComboStyle combo = ComboStyle::DropDown; // SIMPLE, DROPDOWN, DROPDOWNLIST
    bool sort = false;                       // SORT
    bool vscroll = false;                    // VSCROLL

    // Buttons.
    bool default_button = false;    // DEFAULT
    std::vector<std::string> faces; // FACE "name" ...: bitmap faces (normal, pressed, focused)

    // Static texts and edit fields.
    TextAlign align = TextAlign::Left; // LTEXT/RTEXT/CTEXT; RIGHT, CENTER for edits

    // Shaded boxes and lines.
    bool raised = false; // RAISED: raised instead of recessed shading

    int line = 0; // where it stands in the script
};
