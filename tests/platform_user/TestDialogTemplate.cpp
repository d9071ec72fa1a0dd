// TestDialogTemplate.cpp - the tests' own dialog.
#include "TestDialogTemplate.h"

#include "tests/support/TestDialogs.h"

namespace test_dialog {
using test_support::add_control;

// Tests find the controls by the ids in the header. The order of the calls matters too, since a
// control with group set starts a group that runs until the next such control.
DialogTemplate make() {
    DialogTemplate t = test_support::dialog_template("TESTDIALOG", "Control Test", 220, 170);
    t.x = 10;
    t.y = 10;
    t.class_name = "bordlg";
    add_control(t, ControlKind::GroupBox, "", ID_FRAME, 4, 4, 120, 90);
    add_control(t, ControlKind::Text, "&Name:", ID_NAME_LABEL, 8, 10, 30, 8).align = TextAlign::Right;
    add_control(t, ControlKind::Edit, "", ID_NAME, 40, 8, 60, 12).group = true;
    // Labels that no test looks up share the id -1.
    add_control(t, ControlKind::Text, "Kind:", -1, 8, 24, 30, 8).align = TextAlign::Right;
    add_control(t, ControlKind::Edit, "", ID_READONLY, 40, 22, 20, 12).read_only = true;
    add_control(t, ControlKind::Text, "Fruit", -1, 10, 38, 40, 8);
    // The reference is used to set two fields at once, before the next add_control changes the
    // template again.
    ControlTemplate& fruit = add_control(t, ControlKind::ComboBox, "", ID_FRUIT, 10, 48, 80, 60);
    fruit.combo = ComboStyle::DropDown;
    fruit.sort = true;
    add_control(t, ControlKind::Text, "Pick one", -1, 130, 4, 60, 8);
    add_control(t, ControlKind::ComboBox, "", ID_PICK, 130, 14, 80, 50).combo = ComboStyle::Simple;
    // Alpha starts the first radio group, and Beta and Gamma join it. X-ray starts the second with
    // Yankee, and the check box's own group flag ends that one.
    add_control(t, ControlKind::RadioButton, "&Alpha", ID_RADIO_A, 10, 66, 40, 10).group = true;
    add_control(t, ControlKind::RadioButton, "&Beta", ID_RADIO_B, 10, 76, 40, 10);
    add_control(t, ControlKind::RadioButton, "&Gamma", ID_RADIO_C, 56, 66, 40, 10);
    add_control(t, ControlKind::RadioButton, "&X-ray", ID_RADIO_X, 130, 70, 40, 10).group = true;
    add_control(t, ControlKind::RadioButton, "&Yankee", ID_RADIO_Y, 130, 80, 40, 10);
    add_control(t, ControlKind::CheckBox, "&Ripe", ID_CHECK, 130, 94, 40, 10).group = true;
    add_control(t, ControlKind::Text, "right", ID_RIGHT_TEXT, 10, 100, 50, 8).align = TextAlign::Right;
    add_control(t, ControlKind::Text, "centre", ID_CENTRE_TEXT, 62, 100, 50, 8).align = TextAlign::Center;
    add_control(t, ControlKind::HorizontalLine, "", ID_LINE, 0, 120, 220, 3);
    // The ids 1 and 2 are IDOK and IDCANCEL.
    ControlTemplate& ok = add_control(t, ControlKind::PushButton, "&OK", 1, 10, 130, 40, 16);
    ok.default_button = true;
    ok.group = true;
    add_control(t, ControlKind::PushButton, "Cancel", 2, 56, 130, 40, 16);
    add_control(t, ControlKind::Button, "A&pply", ID_APPLY, 102, 130, 40, 16);
    // The face is given by its resource name.
    add_control(t, ControlKind::Button, "Face", ID_FACE, 150, 126, 40, 24).faces = {"Button_First"};
    return t;
}
} // namespace test_dialog
