// TestDialogTemplate.cpp - the tests' own dialog.
#include "TestDialogTemplate.h"

namespace test_dialog {
namespace {
ControlTemplate& add(DialogTemplate& t, ControlKind kind, const char* text, int id, int x, int y, int cx,
                     int cy) {
    ControlTemplate c;
    c.kind = kind;
    c.text = text;
    c.id = id;
    c.x = x;
    c.y = y;
    c.width = cx;
    c.height = cy;
    c.tabstop =
        kind != ControlKind::Text && kind != ControlKind::GroupBox && kind != ControlKind::HorizontalLine;
    t.controls.push_back(c);
    return t.controls.back();
}
} // namespace

DialogTemplate make() {
    DialogTemplate t;
    t.name = "TESTDIALOG";
    t.x = 10;
    t.y = 10;
    t.width = 220;
    t.height = 170;
    t.class_name = "bordlg";
    t.caption = "Control Test";
    t.popup = t.has_caption = t.sysmenu = t.visible = true;
    add(t, ControlKind::GroupBox, "", ID_FRAME, 4, 4, 120, 90);
    add(t, ControlKind::Text, "&Name:", ID_NAME_LABEL, 8, 10, 30, 8).align = TextAlign::Right;
    add(t, ControlKind::Edit, "", ID_NAME, 40, 8, 60, 12).group = true;
    add(t, ControlKind::Text, "Kind:", -1, 8, 24, 30, 8).align = TextAlign::Right;
    add(t, ControlKind::Edit, "", ID_READONLY, 40, 22, 20, 12).read_only = true;
    add(t, ControlKind::Text, "Fruit", -1, 10, 38, 40, 8);
    ControlTemplate& fruit = add(t, ControlKind::ComboBox, "", ID_FRUIT, 10, 48, 80, 60);
    fruit.combo = ComboStyle::DropDown;
    fruit.sort = true;
    add(t, ControlKind::Text, "Pick one", -1, 130, 4, 60, 8);
    add(t, ControlKind::ComboBox, "", ID_PICK, 130, 14, 80, 50).combo = ComboStyle::Simple;
    add(t, ControlKind::RadioButton, "&Alpha", ID_RADIO_A, 10, 66, 40, 10).group = true;
    add(t, ControlKind::RadioButton, "&Beta", ID_RADIO_B, 10, 76, 40, 10);
    add(t, ControlKind::RadioButton, "&Gamma", ID_RADIO_C, 56, 66, 40, 10);
    add(t, ControlKind::RadioButton, "&X-ray", ID_RADIO_X, 130, 70, 40, 10).group = true;
    add(t, ControlKind::RadioButton, "&Yankee", ID_RADIO_Y, 130, 80, 40, 10);
    add(t, ControlKind::CheckBox, "&Ripe", ID_CHECK, 130, 94, 40, 10).group = true;
    add(t, ControlKind::Text, "right", ID_RIGHT_TEXT, 10, 100, 50, 8).align = TextAlign::Right;
    add(t, ControlKind::Text, "centre", ID_CENTRE_TEXT, 62, 100, 50, 8).align = TextAlign::Center;
    add(t, ControlKind::HorizontalLine, "", ID_LINE, 0, 120, 220, 3);
    ControlTemplate& ok = add(t, ControlKind::PushButton, "&OK", 1, 10, 130, 40, 16);
    ok.default_button = true;
    ok.group = true;
    add(t, ControlKind::PushButton, "Cancel", 2, 56, 130, 40, 16);
    add(t, ControlKind::Button, "A&pply", ID_APPLY, 102, 130, 40, 16);
    add(t, ControlKind::Button, "Face", ID_FACE, 150, 126, 40, 24).faces = {"Button_First"};
    return t;
}
} // namespace test_dialog
