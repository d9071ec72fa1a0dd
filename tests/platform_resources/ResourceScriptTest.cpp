// ResourceScriptTest.cpp - the resource-script parser: every control kind,
// menus with nested pop-ups, and malformed lines reported by number.
#include "platform/resources/ResourceScript.h"
#include "platform/resources/ResourceStore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The script is loaded and parsed once, on the first call, because a local static is initialized a
// single time; the tests then share the same const object. The lambda returns the script by value,
// so what is kept is a copy that a later reset of the store cannot take away.
const ResourceScript& test_script() {
    static const ResourceScript script = [] {
        auto loaded = ResourceStore::instance().load(":/qvtest/test.rc");
        // EXPECT is used here because ASSERT returns without a value, which does not compile in a
        // lambda that returns a script.
        EXPECT_TRUE(loaded.ok()) << loaded.message();
        auto parsed = ResourceStore::instance().script();
        EXPECT_TRUE(parsed.ok()) << parsed.message();
        return *parsed.value();
    }();
    return script;
}

// Looks a control up by id for the tests below. The reference points into the dialog, so it lasts
// only as long as the dialog does. A missing id records a failure and yields a default-made
// template, so the caller's next field reads give ordinary mismatches instead of following a null
// pointer.
const ControlTemplate& control(const DialogTemplate& dialog, int id) {
    const ControlTemplate* found = dialog.control(id);
    EXPECT_NE(found, nullptr) << "control " << id;
    // Static, so that the reference handed back stays valid after the function returns.
    static const ControlTemplate none;
    return found != nullptr ? *found : none;
}

TEST(ScriptDialogs, ReadTheDialogsAttributes) {
    auto found = test_script().dialog("Entry");
    ASSERT_TRUE(found.ok()) << found.message();
    const DialogTemplate& dialog = *found.value();
    EXPECT_EQ(dialog.caption, "Entry Test");
    EXPECT_EQ(dialog.class_name, "bordlg");
    EXPECT_EQ(dialog.x, 5);
    EXPECT_EQ(dialog.y, 12);
    EXPECT_EQ(dialog.width, 282);
    EXPECT_EQ(dialog.height, 192);
    EXPECT_TRUE(dialog.popup && dialog.has_caption && dialog.sysmenu && dialog.visible);
    EXPECT_FALSE(dialog.modal_frame);
    EXPECT_EQ(dialog.font_face, "Helv");
    EXPECT_EQ(dialog.font_points, 8);
    EXPECT_EQ(dialog.controls.size(), 18u);

    auto probe = test_script().dialog("probe"); // names compare without case
    ASSERT_TRUE(probe.ok());
    // The inner quotation marks belong to the caption, so the parser must not end the text at the
    // first of them.
    EXPECT_EQ(probe.value()->caption, "Printing \"Test\"");
    EXPECT_TRUE(probe.value()->modal_frame);
    EXPECT_FALSE(probe.value()->sysmenu);
    EXPECT_EQ(probe.value()->font_face, "Times");
    EXPECT_EQ(probe.value()->font_points, 10);
}

TEST(ScriptDialogs, ReadEveryControlKind) {
    // This reference reaches into the script kept by test_script(), which outlives the test.
    const DialogTemplate& dialog = *test_script().dialog("Entry").value();

    const ControlTemplate& dropdown = control(dialog, 101);
    EXPECT_EQ(dropdown.kind, ControlKind::ComboBox);
    EXPECT_EQ(dropdown.combo, ComboStyle::DropDown);
    // Three flags are checked on one control to show that they add up and that a later one does
    // not replace an earlier one.
    EXPECT_TRUE(dropdown.sort && dropdown.oem_convert && dropdown.vscroll);
    EXPECT_EQ(dropdown.x, 13);
    EXPECT_EQ(dropdown.y, 33);
    EXPECT_EQ(dropdown.width, 80);
    EXPECT_EQ(dropdown.height, 42);

    const ControlTemplate& simple = control(dialog, 102);
    EXPECT_EQ(simple.combo, ComboStyle::Simple);
    EXPECT_TRUE(simple.sort);
    // A limit is read for a combo box too, not just for an edit such as 103.
    EXPECT_EQ(simple.limit, 80);

    const ControlTemplate& name = control(dialog, 103);
    EXPECT_EQ(name.kind, ControlKind::Edit);
    EXPECT_EQ(name.limit, 16);
    EXPECT_TRUE(name.oem_convert);
    EXPECT_FALSE(name.read_only);

    const ControlTemplate& shown = control(dialog, 116);
    EXPECT_TRUE(shown.read_only);
    EXPECT_TRUE(shown.tabstop);
    EXPECT_EQ(shown.limit, 1);

    const ControlTemplate& income = control(dialog, 108);
    EXPECT_EQ(income.kind, ControlKind::RadioButton);
    EXPECT_EQ(income.text, "&Income");
    EXPECT_TRUE(income.group);
    // The group flag sits on the button that opens the group, 108; the next button, 109, must not
    // inherit it.
    EXPECT_FALSE(control(dialog, 109).group);

    EXPECT_EQ(control(dialog, 121).kind, ControlKind::CheckBox);

    const ControlTemplate& add = control(dialog, 1);
    EXPECT_EQ(add.kind, ControlKind::PushButton);
    // The default button has the ordinary PushButton kind and is told apart by a flag, so code
    // that switches on the kind must look at the flag as well.
    EXPECT_TRUE(add.default_button);
    EXPECT_FALSE(control(dialog, 2).default_button);

    const ControlTemplate& first = control(dialog, 110);
    EXPECT_EQ(first.kind, ControlKind::Button);
    // Comparing whole vectors checks the number of faces and their order, not just that the names
    // occur.
    EXPECT_EQ(first.faces, (std::vector<std::string>{"Face_First", "Face_First_Down"}));
    // A button without pictures has an empty list, so callers can test empty() before they use a
    // face.
    EXPECT_TRUE(control(dialog, 117).faces.empty());

    // Static texts: the three alignments, texts kept exactly (leading blank).
    std::vector<const ControlTemplate*> texts;
    // The texts are gathered by kind and not by id, since a static text may have the id -1, which
    // singles nothing out. Pointers into dialog.controls stay valid because the dialog is const
    // and its list does not grow.
    for (const ControlTemplate& item : dialog.controls) {
        if (item.kind == ControlKind::Text) {
            texts.push_back(&item);
        }
    }
    // This has to be an ASSERT: the lines below index up to texts[2] and would read past the end
    // of a shorter list.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->align, TextAlign::Left);
    EXPECT_EQ(texts[0]->id, -1);
    EXPECT_EQ(texts[1]->align, TextAlign::Right);
    EXPECT_EQ(texts[1]->text, " Start $ Amount:");
    EXPECT_EQ(texts[2]->align, TextAlign::Center);

    EXPECT_EQ(control(dialog, 120).kind, ControlKind::GroupBox);
    // Raised is a property beside the kind: 120 is a group box and yet not raised.
    EXPECT_FALSE(control(dialog, 120).raised);
    EXPECT_TRUE(control(dialog, 122).raised);
    EXPECT_EQ(control(dialog, 122).text, "Input");
    const ControlTemplate& line = control(dialog, 123);
    EXPECT_EQ(line.kind, ControlKind::HorizontalLine);
    // Coordinates are kept as written, even outside the dialog: x is -1, and y is 192, which
    // equals the dialog's own height, so nothing may clamp them to the dialog's area.
    EXPECT_EQ(line.x, -1);
    EXPECT_EQ(line.y, 192);
    EXPECT_EQ(control(dialog, 118).kind, ControlKind::VerticalLine);
}

TEST(ScriptMenus, ReadPopupsNestedPopupsSeparatorsAndItems) {
    auto found = test_script().menu("Main");
    ASSERT_TRUE(found.ok()) << found.message();
    const MenuTemplate& menu = *found.value();
    // Each level's size is asserted before it is indexed, so a wrongly nested script stops the
    // test here and does not read past a vector.
    ASSERT_EQ(menu.items.size(), 2u);
    const MenuItemTemplate& file = menu.items[0];
    EXPECT_EQ(file.kind, MenuItemKind::Popup);
    EXPECT_EQ(file.text, "&File");
    ASSERT_EQ(file.items.size(), 3u);
    EXPECT_EQ(file.items[0].text, "&New...");
    EXPECT_EQ(file.items[0].command, 101);
    EXPECT_EQ(file.items[1].kind, MenuItemKind::Separator);
    EXPECT_TRUE(file.items[2].grayed);

    const MenuItemTemplate& view = menu.items[1];
    ASSERT_EQ(view.items.size(), 3u);
    // Pop-ups hold their entries in their own items list. Command 407 is therefore reached by
    // menu.items[1], then items[1] for the scaling pop-up, then items[1] again.
    const MenuItemTemplate& scaling = view.items[1];
    EXPECT_EQ(scaling.kind, MenuItemKind::Popup);
    EXPECT_EQ(scaling.text, "&Auto Scaling "); // the trailing blank is kept
    ASSERT_EQ(scaling.items.size(), 2u);
    EXPECT_TRUE(scaling.items[0].checked);
    EXPECT_EQ(scaling.items[1].command, 407);
    EXPECT_EQ(view.items[2].command, 408);

    // find_command must search nested pop-ups: 407 lies two pop-ups deep. An unknown command gives
    // null, so callers have to check the result before using it.
    ASSERT_NE(menu.find_command(407), nullptr);
    EXPECT_EQ(menu.find_command(407)->text, "Auto Scaling O&FF");
    EXPECT_EQ(menu.find_command(999), nullptr);
}

TEST(ScriptLookups, AMissingResourceIsAClearError) {
    auto dialog = test_script().dialog("Dialog_9");
    ASSERT_FALSE(dialog.ok());
    EXPECT_EQ(dialog.message(), "dialog \"Dialog_9\" is not in the resource script");
    EXPECT_FALSE(test_script().menu("Entry").ok()); // a dialog's name is not a menu
    // The resource type is part of the lookup: the same name fails as a bitmap and succeeds as an
    // icon on the next line.
    EXPECT_FALSE(test_script().bitmap("App_Icon").ok());
    EXPECT_TRUE(test_script().icon("App_Icon").ok());
}

TEST(ScriptText, NonAsciiTextsBecomeWindows1252) {
    // The two UTF-8 bytes C3 A9 must come out as the single byte E9, so the text gets one byte
    // shorter. The pop-up's empty BEGIN and END pair is valid as well.
    auto parsed = ResourceScript::parse("M MENU\nBEGIN\nPOPUP \"Caf\xC3\xA9\"\nBEGIN\nEND\nEND\n");
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    EXPECT_EQ(parsed.value().menus()[0].items[0].text, "Caf\xE9");
}

// One malformed script and the error it must give. The name becomes the end of the test's name, so
// it must be unique and made of letters, digits or underscores. Lines count from 1.
struct BadScript {
    const char* name;
    const char* text;
    int line;
    const char* says; // part of the message
};

class MalformedScript : public ::testing::TestWithParam<BadScript> {};

TEST_P(MalformedScript, IsReportedWithItsLineNumber) {
    auto parsed = ResourceScript::parse(GetParam().text, "bad.rc");
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error().line, GetParam().line) << parsed.message();
    // rfind with start position 0 can match only at the very beginning, so this tests for a prefix
    // such as "bad.rc:4: ".
    EXPECT_EQ(parsed.message().rfind("bad.rc:" + std::to_string(GetParam().line) + ": ", 0), 0u)
        << parsed.message();
    EXPECT_NE(parsed.message().find(GetParam().says), std::string::npos) << parsed.message();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedScript,
    ::testing::Values(
        BadScript{"UnknownControlKind",
                  "// a dialog\nD DIALOG 1, 2, 3, 4\nBEGIN\n  SLIDER 1, \"\", 1, 2, 3, 4\nEND\n", 4,
                  "unknown control kind \"SLIDER\""},
        BadScript{"MissingComma", "D DIALOG 1, 2, 3, 4\nBEGIN\n  EDIT 1, \"\" 1, 2, 3, 4\nEND\n", 3,
                  "expected ','"},
        BadScript{"MissingField", "D DIALOG 1, 2, 3, 4\nBEGIN\n\n  EDIT 1, \"\", 1, 2, 3\nEND\n", 4,
                  "expected ',' at the end of the line"},
        BadScript{"FlagOfAnotherKind",
                  "D DIALOG 1, 2, 3, 4\nBEGIN\n  PUSHBUTTON 1, \"\", 1, 2, 3, 4, SORT\nEND\n", 3,
                  "\"SORT\" does not belong to a PUSHBUTTON"},
        BadScript{"LimitOnAButton",
                  "D DIALOG 1, 2, 3, 4\nBEGIN\n  PUSHBUTTON 1, \"\", 1, 2, 3, 4, LIMIT 3\nEND\n", 3,
                  "LIMIT belongs to EDIT"},
        BadScript{"UnterminatedText", "D DIALOG 1, 2, 3, 4\nCAPTION \"Open\nBEGIN\nEND\n", 2,
                  "unterminated text"},
        BadScript{"BadNumber", "D DIALOG 1, 2x, 3, 4\n", 1, "bad number \"2x\""},
        BadScript{"UnknownStyle", "D DIALOG 1, 2, 3, 4\nSTYLE POPUP | SHINY\nBEGIN\nEND\n", 2,
                  "unknown dialog style \"SHINY\""},
        BadScript{"UnknownType", "\n\nX WIDGET\n", 3, "unknown resource type \"WIDGET\""},
        BadScript{"DialogWithoutEnd",
                  "A MENU\nBEGIN\nEND\n\nD DIALOG 1, 2, 3, 4\nBEGIN\n  EDIT 1, \"\", 1, 2, 3, 4\n", 5,
                  "dialog \"D\" has no END"},
        BadScript{"PopupWithoutBegin", "M MENU\nBEGIN\n  POPUP \"&File\"\n  MENUITEM \"&New\", 101\nEND\n", 4,
                  "expected BEGIN"},
        BadScript{"MenuItemWithoutNumber", "M MENU\nBEGIN\n  MENUITEM \"&New\"\nEND\n", 3, "expected ','"},
        BadScript{"TwiceDefined", "M MENU\nBEGIN\nEND\nm MENU\nBEGIN\nEND\n", 4, "defined twice"},
        BadScript{"StrayCharacter", "D DIALOG 1, 2, 3, 4\nBEGIN\n  EDIT 1; \"\", 1, 2, 3, 4\nEND\n", 3,
                  "unexpected character ';'"},
        BadScript{"TrailingWords", "B BITMAP \"b.bmp\" extra\n", 1, "unexpected \"extra\""}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(ScriptText, CommentsAndBlankLinesAreSkipped) {
    // The comment after the bitmap's file name must be dropped before the check for trailing
    // words, which would otherwise reject the line.
    auto parsed = ResourceScript::parse("// only a comment\n\n   \nB BITMAP \"b.bmp\" // the picture\n");
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    ASSERT_EQ(parsed.value().files().size(), 1u);
    EXPECT_EQ(parsed.value().files()[0].file, "b.bmp");
    EXPECT_EQ(parsed.value().files()[0].line, 4);
}

} // namespace
