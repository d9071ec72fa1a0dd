// DialogsTest.cpp - the dialog resources: each dialog's frame and every one
// of its controls (kind, identifier, text, position, size, styles, faces),
// and the radio-button groups the dialogs rely on.
#include "platform/user/User.h"
#include "tests/resources/ProgramResources.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Compares the dialogs of the program's resource script with a hand-written table and then checks
// rules that hold whatever the table says. DIALOGS holds one Frame per dialog, and the
// parameterised fixture runs each of its tests once for each Frame, looking the dialog up by name.
// Rows are paired with controls through find, and a control's style flags are turned into one
// string by styles_of so that a row can state them as plain text. Further tests cover radio
// groups, unique identifiers, bounds, button faces, tab stops and building a real window from each
// template.
constexpr int ANY = -1000; // a size the tables leave open (labels)
// Find compares this value directly with a control's own id, so a template has to report -1 for a
// control without an identifier, or no such row would match.
constexpr int NONE = -1;   // no identifier: static texts and unnamed frames

// The styles a control's role asks for, as words; TABSTOP and GROUP are
// left out (groups are checked on their own below).
std::string styles_of(const ControlTemplate& c) {
    // Words are added in a fixed order, and the result is compared as a whole string, so a table
    // row has to list its styles in this same order: "DROPDOWN OEMCONVERT SORT VSCROLL" matches,
    // while the same words with SORT first would not.
    std::vector<std::string> words;
    // The style word is produced for combo boxes alone; a style that is neither Simple nor
    // DropDown comes out as DROPDOWNLIST.
    if (c.kind == ControlKind::ComboBox) {
        words.push_back(c.combo == ComboStyle::Simple     ? "SIMPLE"
                        : c.combo == ComboStyle::DropDown ? "DROPDOWN"
                                                          : "DROPDOWNLIST");
    }
    if (c.read_only)
        words.push_back("READONLY");
    if (c.oem_convert)
        words.push_back("OEMCONVERT");
    if (c.auto_hscroll)
        words.push_back("AUTOHSCROLL");
    if (c.sort)
        words.push_back("SORT");
    if (c.vscroll)
        words.push_back("VSCROLL");
    if (c.default_button)
        words.push_back("DEFAULT");
    if (c.raised)
        words.push_back("RAISED");
    if (c.disabled)
        words.push_back("DISABLED");
    if (c.hidden)
        words.push_back("HIDDEN");
    // A limit of 0 or less adds no word, so a row without a LIMIT word also asserts that the
    // control sets no positive limit.
    if (c.limit > 0)
        words.push_back("LIMIT " + std::to_string(c.limit));
    // A static text always yields an alignment word, so the styles of a TEXT row can never be
    // empty, unlike those of an edit or a push button.
    if (c.kind == ControlKind::Text) {
        words.push_back(c.align == TextAlign::Left    ? "LEFT"
                        : c.align == TextAlign::Right ? "RIGHT"
                                                      : "CENTER");
    }
    // Faces come last and in the control's own order, one "FACE name" pair each, so a button with
    // two faces would need both pairs in its row.
    for (const std::string& face : c.faces) {
        words.push_back("FACE " + face);
    }
    std::string joined;
    for (const std::string& w : words) {
        // The separator depends on what is already joined, which avoids a leading blank: "SIMPLE"
        // and "SORT" give "SIMPLE", then "SIMPLE SORT".
        joined += (joined.empty() ? "" : " ") + w;
    }
    return joined;
}

// One expected control. A row with an identifier is found by that alone, and its other fields are
// then checked; for a row with NONE the kind, text and position also serve as the search key, so a
// wrong value there shows up as a control not found.
struct Row {
    ControlKind kind;
    int id;
    const char* text;
    // Any of the four may be ANY. It has to be a number no control uses, and -1 would not do,
    // since horizontal lines in the table start at x -1 and -2.
    int x, y, width, height;
    // Must equal the output of styles_of word for word; an empty string asserts that none of the
    // styles it reports is set.
    const char* styles;
};

constexpr ControlKind EDIT = ControlKind::Edit;
constexpr ControlKind COMBO = ControlKind::ComboBox;
constexpr ControlKind PUSH = ControlKind::PushButton;
constexpr ControlKind BUTTON = ControlKind::Button;
constexpr ControlKind RADIO = ControlKind::RadioButton;
constexpr ControlKind TEXT = ControlKind::Text;
constexpr ControlKind FRAME = ControlKind::GroupBox;
constexpr ControlKind HLINE = ControlKind::HorizontalLine;

// One expected dialog, and the parameter of the fixture below. The fields are filled by position
// in DIALOGS, so a new or moved field has to be carried through every entry there.
struct Frame {
    const char* name;
    const char* caption;
    int x, y, width, height;
    bool sysmenu, modal_frame, visible;
    std::vector<Row> rows;
    // Identifiers of the radio buttons, one inner list per group; both the order of the groups and
    // the order inside each are compared. Empty for a dialog without radio buttons.
    std::vector<std::vector<int>> radio_groups;
};

// Test names and failure messages show a dialog by its name.
void PrintTo(const Frame& frame, std::ostream* out) {
    *out << frame.name;
}

// Shared by the two combo boxes of Dialog_1, with the words in the order styles_of writes them.
const char* k_combo = "DROPDOWN OEMCONVERT SORT VSCROLL";

// The order of rows within a dialog is free, because each is looked up on its own, but their
// number is not: it must equal the dialog's number of controls. Rows without identifier, kind and
// text to tell them apart need a position. The unnamed frames of Dialog_1, for example, all have
// empty text and differ only in places such as (8, 6) and (109, 6).
const std::vector<Frame> DIALOGS = {
    {"Dialog_1",
     "Data Entry",
     5,
     12,
     282,
     192,
     true,
     false,
     true,
     {
         {COMBO, 101, "", 13, 33, 80, 42, k_combo},
         {TEXT, NONE, "Incomes", 33, 24, ANY, ANY, "LEFT"},
         {COMBO, 102, "", 13, 63, 80, 42, k_combo},
         {TEXT, NONE, "Expenses", 30, 54, ANY, ANY, "LEFT"},
         {EDIT, 116, "", 23, 101, 10, 12, "READONLY"},
         {EDIT, 103, "", 43, 101, 70, 15, "OEMCONVERT"},
         {TEXT, NONE, "Edit", 15, 91, ANY, ANY, "LEFT"},
         {EDIT, 104, "", 166, 15, 35, 12, ""},
         {TEXT, NONE, "Start Year:", 120, 18, ANY, ANY, "LEFT"},
         {EDIT, 105, "", 166, 29, 35, 12, ""},
         {TEXT, NONE, "Start $ Amt:", 120, 30, ANY, ANY, "LEFT"},
         {EDIT, 106, "", 166, 43, 35, 12, ""},
         {TEXT, NONE, "Annual % Chg:", 114, 45, ANY, ANY, "LEFT"},
         {EDIT, 107, "", 166, 57, 35, 12, ""},
         {TEXT, NONE, "Years in Effect:", 120, 54, ANY, ANY, "LEFT"},
         {EDIT, 118, "", 188, 93, 20, 12, "READONLY"},
         {TEXT, NONE, "Record #:", 144, 93, ANY, ANY, "LEFT"},
         {EDIT, 119, "", 188, 107, 20, 12, "READONLY"},
         {TEXT, NONE, "Last Rec #:", 143, 108, ANY, ANY, "LEFT"},
         {RADIO, 108, "&Income", 226, 25, 42, 10, ""},
         {RADIO, 109, "&Expense", 226, 39, 42, 10, ""},
         {PUSH, 1, "&Add", 228, 61, 39, 18, ""},
         {PUSH, 2, "E&xit", 228, 83, 39, 18, ""},
         {PUSH, 154, "&Help", 228, 105, 39, 18, ""},
         {BUTTON, 110, "&First", 18, 144, 35, 18, "FACE Button_First"},
         {BUTTON, 111, "La&st", 18, 165, 42, 18, "FACE Button_Last"},
         {BUTTON, 112, "For&ward", 70, 144, 39, 18, "FACE Button_Forward"},
         {BUTTON, 113, "&Back", 70, 165, 42, 18, "FACE Button_Back"},
         {PUSH, 114, "&Go To...", 126, 142, 48, 18, ""},
         {PUSH, 115, "Fi&nd...", 126, 164, 48, 18, ""},
         {BUTTON, 117, "&Delete Record", 213, 153, 54, 27, "FACE Button_Delete"},
         {TEXT, NONE, "Item Name", 15, 9, ANY, ANY, "LEFT"},
         {TEXT, NONE, "Characteristics", 114, 9, ANY, ANY, "LEFT"},
         {TEXT, NONE, "Search", 15, 135, ANY, ANY, "LEFT"},
         {TEXT, NONE, "Action", 228, 9, ANY, ANY, "LEFT"},
         {FRAME, NONE, "", 8, 6, 96, 75, ""},
         {FRAME, NONE, "", 109, 6, 105, 75, ""},
         {FRAME, NONE, "", 9, 87, 115, 37, ""},
         {FRAME, NONE, "", 139, 87, 75, 38, ""},
         {FRAME, NONE, "", 221, 6, 54, 129, ""},
         {FRAME, 120, "", 9, 132, 177, 54, ""},
         {FRAME, NONE, "", 201, 141, 74, 45, ""},
     },
     {{108, 109}}},
    {"Dialog_2",
     "About Program",
     18,
     18,
     142,
     92,
     true,
     true,
     false,
     {
         {FRAME, 101, "", 19, 7, 105, 51, ""},
         {TEXT, NONE, "Qorvane  ", 50, 15, ANY, ANY, "LEFT"},
         {TEXT, NONE, "tm", 80, 10, ANY, ANY, "LEFT"},
         {TEXT, NONE, "(Retirement Analysis)", 35, 25, ANY, ANY, "LEFT"},
         {TEXT, NONE, "Version 1.0", 50, 35, ANY, ANY, "LEFT"},
         {TEXT, NONE, "Plan ahead, retire well.", 27, 45, 85, 8, "CENTER"},
         {PUSH, 1, "O&k", 57, 69, 30, 16, ""},
     },
     {}},
    {"Dialog_3",
     "Compound Interest",
     18,
     12,
     190,
     222,
     true,
     false,
     true,
     {
         {EDIT, 101, "", 103, 15, 51, 12, ""},
         {TEXT, NONE, " Start $ Amount:", 27, ANY, ANY, ANY, "RIGHT"},
         {EDIT, 102, "", 103, 27, 51, 12, ""},
         {TEXT, NONE, "Annual Interest Rate:", 27, ANY, ANY, ANY, "RIGHT"},
         {EDIT, 103, "", 103, 39, 51, 12, ""},
         {TEXT, NONE, "Number of Years:", 27, ANY, ANY, ANY, "RIGHT"},
         {EDIT, 104, "", 103, 55, 51, 12, ""},
         {TEXT, NONE, "Total Amount:", 18, ANY, ANY, ANY, "RIGHT"},
         {RADIO, 105, "&Interest", 14, 99, 39, 12, ""},
         {RADIO, 106, "&Annuity", 14, 114, 39, 12, ""},
         {EDIT, 107, "", 57, 114, 15, 15, ""},
         {TEXT, NONE, "Yrs", 74, 117, ANY, ANY, "LEFT"},
         {EDIT, 108, "", 89, 104, 21, 15, ""},
         {TEXT, NONE, "%  =", 111, 105, ANY, ANY, "LEFT"},
         {EDIT, 109, "", 135, 102, 39, 18, "READONLY"},
         {TEXT, NONE, "Monthly $ Amount", 117, 120, ANY, ANY, "LEFT"},
         {RADIO, 110, "&Yes", 15, 153, 33, 12, ""},
         {RADIO, 111, "&No", 15, 168, 27, 12, ""},
         {EDIT, 112, "", 117, 159, 30, 15, ""},
         {TEXT, NONE, "   for  Record No:", 54, 162, ANY, ANY, "LEFT"},
         {PUSH, 1, "E&xit", 18, 201, 30, 15, ""},
         {PUSH, 113, "&Calculate", 66, 201, 51, 15, "DEFAULT"},
         {PUSH, 150, "&Help", 134, 201, 33, 15, ""},
         {FRAME, 114, "", 6, 5, 177, 75, ""},
         {TEXT, NONE, "Input", 10, 7, ANY, ANY, "LEFT"},
         {FRAME, 115, "", 6, 85, 177, 48, ""},
         {TEXT, NONE, "Payout", 12, 88, ANY, ANY, "LEFT"},
         {FRAME, 116, "", 6, 138, 177, 48, ""},
         {TEXT, NONE, "Use Monthly $ Amount", 12, 141, ANY, ANY, "LEFT"},
         {HLINE, 117, "", -1, 192, 189, 3, ""},
     },
     {{105, 106}, {110, 111}}},
    {"Dialog_4",
     "Future Value of an Annuity",
     14,
     16,
     182,
     139,
     true,
     false,
     true,
     {
         {EDIT, 101, "", 99, 11, 63, 12, ""},
         {TEXT, NONE, "Payment $ :", 24, ANY, ANY, ANY, "RIGHT"},
         {EDIT, 102, "", 99, 25, 63, 12, ""},
         {TEXT, NONE, "Number of Years :", 24, ANY, ANY, ANY, "RIGHT"},
         {EDIT, 103, "", 99, 39, 63, 12, ""},
         {TEXT, NONE, "# Payments/ Year :", 24, ANY, ANY, ANY, "RIGHT"},
         {EDIT, 104, "", 99, 53, 63, 12, ""},
         {TEXT, NONE, "Annual Interest Rate :", 18, ANY, ANY, ANY, "RIGHT"},
         {EDIT, 105, "", 99, 75, 63, 12, "READONLY"},
         {TEXT, NONE, "Value of Annuity will be :", 15, ANY, ANY, ANY, "RIGHT"},
         {PUSH, 1, "E&xit", 18, 114, 33, 18, ""},
         {PUSH, 106, "&Calculate:", 63, 114, 54, 18, "DEFAULT"},
         {PUSH, 151, "&Help", 129, 114, 32, 18, ""},
         {FRAME, 107, "", 9, 6, 165, 93, ""},
         {HLINE, 108, "", 3, 108, 177, 1, ""},
     },
     {}},
    {"Dialog_5",
     "Loan",
     12,
     7,
     190,
     207,
     true,
     false,
     true,
     {
         {EDIT, 101, "", 110, 17, 54, 12, ""},
         {TEXT, NONE, "Amount of Loan $ :", 30, ANY, 78, ANY, "RIGHT"},
         {EDIT, 102, "", 110, 31, 54, 12, ""},
         {TEXT, NONE, "Number of Years :", 30, ANY, 78, ANY, "RIGHT"},
         {EDIT, 103, "", 110, 45, 54, 12, ""},
         {TEXT, NONE, "No. Payments / Year :", 30, ANY, 78, ANY, "RIGHT"},
         {EDIT, 104, "", 110, 59, 54, 12, ""},
         {TEXT, NONE, "Annual Interest Rate :", 30, ANY, 78, ANY, "RIGHT"},
         {EDIT, 105, "", 110, 95, 54, 12, "READONLY"},
         {TEXT, NONE, "Your Payment is :", 15, ANY, 93, ANY, "RIGHT"},
         {EDIT, 106, "", 110, 109, 54, 12, "READONLY"},
         {TEXT, NONE, "Total Interest Paid :", 15, ANY, 93, ANY, "RIGHT"},
         {EDIT, 107, "", 110, 123, 54, 12, "READONLY"},
         {TEXT, NONE, "Total Payments Paid :", 15, ANY, 93, ANY, "RIGHT"},
         {EDIT, 108, "", 110, 137, 54, 12, "READONLY"},
         {TEXT, NONE, "Avg. Monthly Interest :", 15, ANY, 93, ANY, "RIGHT"},
         {EDIT, 109, "", 110, 151, 54, 12, "READONLY"},
         {TEXT, NONE, "Interest % of Payment :", 15, ANY, 93, ANY, "RIGHT"},
         {PUSH, 1, "E&xit", 18, 186, 30, 15, ""},
         {PUSH, 110, "&Calculate", 66, 186, 48, 15, "DEFAULT"},
         {PUSH, 152, "&Help", 132, 186, 33, 15, ""},
         {FRAME, 111, "Input", 9, 8, 168, 69, ""},
         {FRAME, 112, "Results", 9, 84, 169, 86, ""},
         {HLINE, 113, "", -1, 180, 189, 1, ""},
         // The frames draw no text of their own; their captions also stand
         // as static texts inside them.
         {TEXT, NONE, "Input", ANY, ANY, ANY, ANY, "LEFT"},
         {TEXT, NONE, "Results", ANY, ANY, ANY, ANY, "LEFT"},
     },
     {}},
    {"Dialog_6",
     "Mortality",
     18,
     18,
     197,
     163,
     true,
     true,
     true,
     {
         {TEXT, NONE, "Calculate the probability that an individual alive at age X is alive at age Y.", 9, 9,
          180, 20, "LEFT"},
         {FRAME, 107, "", 5, 5, 189, 24, ""},
         {EDIT, 101, "", 108, 48, 27, 12, ""},
         {TEXT, NONE, "Age X :", 52, ANY, 48, ANY, "RIGHT"},
         {EDIT, 102, "", 108, 64, 27, 12, ""},
         {TEXT, NONE, "Age Y :", 52, ANY, 48, ANY, "RIGHT"},
         {EDIT, 103, "", 108, 84, 27, 12, "READONLY"},
         {TEXT, NONE, "Probability : ", 52, ANY, 48, ANY, "RIGHT"},
         {TEXT, NONE, "%", 138, 84, ANY, ANY, "CENTER"},
         {FRAME, 105, "", 42, 39, 120, 66, ""},
         {HLINE, 106, "", -2, 117, 198, 1, ""},
         {PUSH, 1, "E&xit", 21, 132, 27, 18, ""},
         {PUSH, 104, "&Calculate", 66, 132, 60, 18, "DEFAULT"},
         {PUSH, 153, "&Help", 144, 132, 30, 18, ""},
     },
     {}},
    {"PISELECT",
     "Select Printer",
     44,
     37,
     145,
     85,
     false,
     true,
     false,
     {
         {COMBO, 101, "", 26, 11, 84, 43, "SIMPLE SORT"},
         {PUSH, 1, "Ok", 29, 61, 40, 12, ""},
         {PUSH, 2, "Cancel", 86, 61, 40, 12, ""},
     },
     {}},
    {"PIABORT",
     "Printing in Progress",
     44,
     46,
     175,
     78,
     false,
     true,
     true,
     {
         {TEXT, 101, "Press Escape to Halt Printing", 37, 17, 98, 12, "LEFT"},
         {PUSH, 2, "Escape", 73, 49, 40, 13, ""},
     },
     {}},
};

// Not symmetric: only the expected value can be open, so the table's number goes first. With want
// ANY any got passes; with want 85 only 85 does.
bool same_or_open(int want, int got) {
    return want == ANY || want == got;
}

// The control a row stands for: by identifier, or, for controls without one,
// by kind, text and the position the row gives.
const ControlTemplate* find(const DialogTemplate& dialog, const Row& row) {
    // The first match in the dialog's order wins. Two rows too vague to tell two controls apart
    // would both get the same one, which the caller detects by remembering the controls already
    // matched.
    for (const ControlTemplate& c : dialog.controls) {
        // With an identifier nothing else is compared here, so a control with a wrong text or
        // place is still found and the caller reports exactly which property differs.
        if (row.id != NONE) {
            if (c.id == row.id) {
                return &c;
            }
        } else if (c.id == NONE && c.kind == row.kind && c.text == row.text && same_or_open(row.x, c.x) &&
                   same_or_open(row.y, c.y)) {
            return &c;
        }
    }
    // Reached when no control fits; callers have to test for null before using the result.
    return nullptr;
}

// Carries no state of its own; it exists to bind the tests below to a Frame, which they read
// through GetParam.
class DialogResource : public ::testing::TestWithParam<Frame> {};

TEST_P(DialogResource, HasItsFrame) {
    const Frame& want = GetParam();
    const DialogTemplate& dialog = program_dialog(want.name);
    EXPECT_EQ(dialog.caption, want.caption);
    // The window class, the font and the popup, caption and child flags are the same for all the
    // dialogs, so they stand here as constants and not as columns of the table.
    EXPECT_EQ(dialog.class_name, "bordlg");
    EXPECT_EQ(dialog.x, want.x);
    EXPECT_EQ(dialog.y, want.y);
    EXPECT_EQ(dialog.width, want.width);
    EXPECT_EQ(dialog.height, want.height);
    EXPECT_TRUE(dialog.popup);
    EXPECT_TRUE(dialog.has_caption);
    EXPECT_FALSE(dialog.child);
    EXPECT_EQ(dialog.sysmenu, want.sysmenu);
    EXPECT_EQ(dialog.modal_frame, want.modal_frame);
    EXPECT_EQ(dialog.visible, want.visible);
    EXPECT_EQ(dialog.font_face, "Helv");
    EXPECT_EQ(dialog.font_points, 8);
}

TEST_P(DialogResource, HasEveryControlOfItsTableAndNoOther) {
    const Frame& want = GetParam();
    const DialogTemplate& dialog = program_dialog(want.name);
    // Keeps the addresses of the controls, not copies, so that two controls that look alike still
    // count as two.
    std::set<const ControlTemplate*> matched;
    for (const Row& row : want.rows) {
        SCOPED_TRACE(std::string(want.name) + " control " + std::to_string(row.id) + " \"" + row.text + "\"");
        const ControlTemplate* c = find(dialog, row);
        // Fatal on purpose: the lines below dereference the pointer. The remaining rows and the
        // final count are then skipped for this dialog.
        ASSERT_NE(c, nullptr);
        // Together with the size comparison after the loop this proves a one-to-one match. If each
        // row has found a different control and the numbers are equal, as with the 7 rows of
        // Dialog_2, no control is left over.
        EXPECT_TRUE(matched.insert(c).second) << "two rows name the same control";
        EXPECT_EQ(c->kind, row.kind);
        EXPECT_EQ(c->text, row.text);
        // The predicate form prints both values when it fails, which a plain EXPECT_TRUE on the
        // call would not. The table's value has to be the first argument.
        EXPECT_PRED2(same_or_open, row.x, c->x);
        EXPECT_PRED2(same_or_open, row.y, c->y);
        EXPECT_PRED2(same_or_open, row.width, c->width);
        EXPECT_PRED2(same_or_open, row.height, c->height);
        EXPECT_EQ(styles_of(*c), row.styles);
    }
    EXPECT_EQ(dialog.controls.size(), want.rows.size());
}

// A group of automatic radio buttons runs from one with the GROUP style to
// the next control with it.
std::vector<std::vector<int>> radio_groups(const DialogTemplate& dialog) {
    // Walks the controls in script order, collecting radio buttons in a list that each GROUP
    // control closes. If 105 and 110 carry GROUP but 106 and 111 do not, the walk yields {105,
    // 106} and {110, 111}, as Dialog_3 expects.
    std::vector<std::vector<int>> groups;
    std::vector<int> open;
    auto close = [&] {
        // An empty list is dropped, so GROUP on controls that are not radio buttons adds no empty
        // groups to the result.
        if (!open.empty()) {
            groups.push_back(open);
        }
        open.clear();
    };
    for (const ControlTemplate& c : dialog.controls) {
        // The old group has to be closed before the control itself is looked at, or a radio button
        // with GROUP would land at the end of the previous group. A GROUP control of another kind
        // ends the group too.
        if (c.group) {
            close();
        }
        if (c.kind == ControlKind::RadioButton) {
            // A button that opens a list without GROUP is reported but still recorded. The check
            // is non-fatal because a fatal one returns without a value, which this function's
            // return type does not allow.
            EXPECT_FALSE(open.empty() && !c.group) << "radio button " << c.id << " starts no group";
            open.push_back(c.id);
        }
    }
    // The last group has no following GROUP control to end it, so without this call it would be
    // lost.
    close();
    return groups;
}

TEST_P(DialogResource, GroupsItsRadioButtons) {
    const Frame& want = GetParam();
    EXPECT_EQ(radio_groups(program_dialog(want.name)), want.radio_groups);
}

// Controls addressed by identifier must be unique in their dialog.
TEST_P(DialogResource, IdentifiersAreUnique) {
    std::set<int> seen;
    for (const ControlTemplate& c : program_dialog(GetParam().name).controls) {
        // NONE is shared by many static texts and frames and would count as a duplicate at once.
        if (c.id != NONE) {
            EXPECT_TRUE(seen.insert(c.id).second) << "identifier " << c.id << " twice";
        }
    }
}

// Every control lies within its dialog (the shaded lines of the tools reach
// a unit or two past the left edge by design).
TEST_P(DialogResource, ControlsLieInsideTheDialog) {
    const Frame& want = GetParam();
    for (const ControlTemplate& c : program_dialog(want.name).controls) {
        SCOPED_TRACE(std::to_string(c.id) + " \"" + c.text + "\"");
        // These checks use the control's actual position and size, so labels that the table leaves
        // open are covered as well. The line of Dialog_6 shows the allowance: x is -2, which is
        // just permitted, and its right end is -2 + 198 = 196, within 197 + 1.
        EXPECT_GE(c.x, c.kind == ControlKind::HorizontalLine ? -2 : 0);
        EXPECT_GE(c.y, 0);
        EXPECT_LE(c.x + c.width, want.width + (c.kind == ControlKind::HorizontalLine ? 1 : 0));
        EXPECT_LE(c.y + c.height, want.height);
    }
}

// GoogleTest accepts only letters, digits and underscores in a parameter name and wants each to be
// unique, so a dialog's name in the table has to meet both conditions.
std::string frame_name(const ::testing::TestParamInfo<Frame>& info) {
    return info.param.name;
}

// Tests of this fixture defined further down run for these dialogs too, because GoogleTest pairs
// tests and instantiations at start-up. The unnamed namespaces that follow are the same one
// reopened, so they share the fixture.
INSTANTIATE_TEST_SUITE_P(Program, DialogResource, ::testing::ValuesIn(DIALOGS), frame_name);

// Faces name bitmaps of the script.
TEST(DialogFaces, NameBitmapsOfTheScript) {
    // Goes through the script itself and not the table, so a face on a dialog that DIALOGS lacks
    // is checked as well.
    for (const DialogTemplate& dialog : program_script().dialogs()) {
        for (const ControlTemplate& c : dialog.controls) {
            for (const std::string& face : c.faces) {
                EXPECT_TRUE(program_script().bitmap(face).ok()) << dialog.name << " " << c.id << " " << face;
            }
        }
    }
}

} // namespace

namespace {

// Every dialog builds from its template on the platform, and each control
// with an identifier is there to be addressed, showing its text.
TEST_P(DialogResource, BuildsWithEveryControlAddressable) {
    const DialogTemplate& dialog = program_dialog(GetParam().name);
    HWND window = CreateDialogWindow(dialog, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    for (const ControlTemplate& c : dialog.controls) {
        // Without an identifier of its own a control cannot be picked out by GetDlgItem, so it is
        // left out here.
        if (c.id == NONE) {
            continue;
        }
        SCOPED_TRACE(std::to_string(c.id));
        HWND control = GetDlgItem(window, c.id);
        ASSERT_NE(control, nullptr);
        // Room for 199 characters and the terminator; a control with a longer text would fail the
        // comparison. Starting from zeros means that a call that writes nothing compares as an
        // empty text.
        char text[200] = {};
        GetWindowText(control, text, static_cast<int>(sizeof text));
        EXPECT_EQ(std::string(text), c.text);
    }
    EXPECT_TRUE(DestroyWindow(window));
}

} // namespace

namespace {

// Tab reaches only the controls marked TABSTOP: every control a user types
// into or presses carries it (of a radio group, the first button only), and
// what only shows a result (read-only edits, static texts) does not.
TEST_P(DialogResource, MarksEveryKeyboardControlAsATabStop) {
    const DialogTemplate& dialog = program_dialog(GetParam().name);
    bool in_radio_group = false;
    for (const ControlTemplate& c : dialog.controls) {
        SCOPED_TRACE("control " + std::to_string(c.id) + " at line " + std::to_string(c.line));
        // Has to be worked out before the next line overwrites the flag, which still describes the
        // previous control here. For 105 followed directly by 106 without GROUP, 105 counts as
        // first and 106 does not. Unlike in radio_groups, any other control in between makes the
        // next radio button a first one again.
        bool first_radio = c.kind == ControlKind::RadioButton && (c.group || !in_radio_group);
        in_radio_group = c.kind == ControlKind::RadioButton;
        bool wanted = false;
        switch (c.kind) {
        case ControlKind::Edit:
            // A read-only edit only displays a result, so Tab should pass over it.
            wanted = !c.read_only;
            break;
        case ControlKind::ComboBox:
        case ControlKind::PushButton:
        case ControlKind::Button:
        case ControlKind::CheckBox:
            wanted = true;
            break;
        case ControlKind::RadioButton:
            wanted = first_radio;
            break;
        // Static texts, group boxes and horizontal lines end up here, as would a kind added later,
        // which then has to be given its own case if it takes the keyboard.
        default:
            wanted = false;
            break;
        }
        // Equality works in both directions: a missing tab stop fails, and so does one on a
        // control that should have none.
        EXPECT_EQ(c.tabstop, wanted);
    }
}

} // namespace
