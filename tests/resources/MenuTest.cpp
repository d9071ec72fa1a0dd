// MenuTest.cpp - the main menu "Menu_1": its six pop-ups, every item's text
// and command number in order, the separators and the nested pop-ups.
#include "tests/resources/ProgramResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One line of the expected menu: depth 0 is the bar, 1 a pop-up's entries,
// 2 a nested pop-up's. command 0 with text "-" is a separator; command -1
// is a pop-up.
struct Line {
    // Nesting is expressed by this number alone: an entry belongs to the nearest pop-up above it
    // whose depth is one less.
    int depth;
    // Null in the lines built by flatten for commands and pop-ups, whose texts travel in a
    // separate list; only the expected lines can be read for their text.
    const char* text;
    int command;
};

// Negative, so it cannot be mistaken for one of the positive command numbers in the table.
constexpr int POPUP = -1;
constexpr int SEPARATOR = 0;

// Listed in the order flatten visits the menu: each pop-up comes directly before its own entries,
// and a nested pop-up's entries come before the rest of its parent's. A line in the wrong place
// shifts all the comparisons after it.
const std::vector<Line> EXPECTED = {
    {0, "&File", POPUP},
    {1, "&New...", 101},
    {1, "&Open...", 102},
    {1, "&Save", 103},
    {1, "Save &As...", 104},
    {1, "-", SEPARATOR},
    {1, "&Print", 105},
    {1, "S&elect Printer...", 106},
    {1, "&Configure Printer...", 107},
    {1, "-", SEPARATOR},
    {1, "E&xit", 108},
    {0, "&Data", POPUP},
    {1, "Data &Entry...", 201},
    {1, "-", SEPARATOR},
    {1, "List &Incomes", 202},
    {1, "List E&xpenses", 203},
    {1, "List &All", 204},
    {1, "&Sort Options", POPUP},
    {2, "Se&parate Incomes / Expenses", 205},
    {2, "Sort by I&tem Name", 206},
    {2, "Sort by Start &Year", 207},
    {2, "Sort by Sta&rt Amount", 208},
    {1, "-", SEPARATOR},
    {1, "Enter &Name...", 209},
    {1, "Enter &Birth Year...", 210},
    {0, "&Calculate", POPUP},
    {1, "&Setup...", 301},
    {1, "Set &Current year", 302},
    {1, "&Financial Tools", POPUP},
    {2, "Compound &Interest...", 303},
    {2, "Future Value of &Annuity...", 304},
    {2, "&Loan...", 305},
    {2, "&Mortality...", 306},
    {1, "-", SEPARATOR},
    {1, "&Run", 307},
    {0, "&View", POPUP},
    {1, "&Increase 10 years", 401},
    {1, "&Decrease 10 years", 402},
    {1, "&1st 10 years", 403},
    {1, "&2nd 10 years", 404},
    {1, "&3rd 10 years", 405},
    {1, "&Auto Scaling ", POPUP},
    {2, "Auto Scaling &ON", 406},
    {2, "Auto Scaling O&FF", 407},
    {1, "&Enter Font Name...", 408},
    {1, "&Reset to Default (System) Font", 409},
    {0, "&Reports", POPUP},
    {1, "Report&1 - 30 Year line chart", 501},
    {1, "Report&2 - 10 Year bar chart", 502},
    {1, "Report&3 - 10 Year Incomes", 503},
    {1, "Report&4 - 10 Year Expenses", 504},
    {0, "&Help", POPUP},
    {1, "&Contents", 901},
    {1, "&Using Help", 902},
    {1, "&About...", 999},
};

// Turns the menu tree into a flat list, parent before children, by appending to out and texts.
// Both lists are passed down through the recursion and never cleared, so the caller has to start
// with empty ones.
void flatten(const std::vector<MenuItemTemplate>& items, int depth, std::vector<Line>& out,
             std::vector<std::string>& texts) {
    for (const MenuItemTemplate& item : items) {
        switch (item.kind) {
        case MenuItemKind::Separator:
            // A separator adds no text, which makes texts shorter than out by the number of
            // separators.
            out.push_back({depth, "-", SEPARATOR});
            break;
        case MenuItemKind::Command:
            texts.push_back(item.text);
            out.push_back({depth, nullptr, item.command});
            break;
        case MenuItemKind::Popup:
            texts.push_back(item.text);
            out.push_back({depth, nullptr, POPUP});
            // Called after the pop-up's own line has been added, so that its entries follow it one
            // level deeper.
            flatten(item.items, depth + 1, out, texts);
            break;
        }
    }
}

const MenuTemplate& main_menu() {
    auto menu = program_script().menu("Menu_1");
    if (!menu.ok()) {
        ADD_FAILURE() << menu.message();
        // Static because the function returns a reference, which must outlive the call. The
        // failure is already recorded, and the caller goes on with an empty menu.
        static const MenuTemplate none;
        return none;
    }
    return *menu.value();
}

TEST(MainMenu, HasEveryEntryInOrderWithItsTextAndCommand) {
    std::vector<Line> actual;
    std::vector<std::string> texts;
    flatten(main_menu().items, 0, actual, texts);
    // Fatal, since the loop indexes both lists with the same i.
    ASSERT_EQ(actual.size(), EXPECTED.size());
    // Counts separately from i because separators have no text. Entry 5 is the first separator, so
    // entry 6, "&Print", reads texts[5].
    std::size_t next_text = 0;
    for (std::size_t i = 0; i < EXPECTED.size(); ++i) {
        const Line& want = EXPECTED[i];
        const Line& got = actual[i];
        SCOPED_TRACE("entry " + std::to_string(i) + " \"" + want.text + "\"");
        EXPECT_EQ(got.depth, want.depth);
        EXPECT_EQ(got.command, want.command);
        if (got.command != SEPARATOR) {
            ASSERT_LT(next_text, texts.size());
            EXPECT_EQ(texts[next_text++], want.text);
        }
    }
}

TEST(MainMenu, BarHasTheSixPopups) {
    const MenuTemplate& menu = main_menu();
    std::vector<std::string> bar;
    for (const MenuItemTemplate& item : menu.items) {
        EXPECT_EQ(item.kind, MenuItemKind::Popup) << item.text;
        bar.push_back(item.text);
    }
    EXPECT_EQ(bar, (std::vector<std::string>{"&File", "&Data", "&Calculate", "&View", "&Reports", "&Help"}));
}

// The nested pop-up's text ends in a blank, kept as written.
TEST(MainMenu, AutoScalingPopupKeepsItsTrailingBlank) {
    // Index 3 is "&View", the fourth pop-up of the bar. Using at() makes a shorter menu throw,
    // which GoogleTest reports as a failure, where plain indexing would be undefined.
    const MenuItemTemplate& view = main_menu().items.at(3);
    const MenuItemTemplate* auto_scaling = nullptr;
    for (const MenuItemTemplate& item : view.items) {
        if (item.kind == MenuItemKind::Popup) {
            // The last pop-up found is kept, which is enough while "&View" has a single nested
            // one.
            auto_scaling = &item;
        }
    }
    ASSERT_NE(auto_scaling, nullptr);
    EXPECT_EQ(auto_scaling->text, "&Auto Scaling ");
    EXPECT_EQ(auto_scaling->items.size(), 2u);
}

// Greying is the program's business (it greys at start-up), so the script
// greys and checks nothing; every command is reachable by its number.
TEST(MainMenu, NoItemIsGreyedOrCheckedAndEveryCommandIsFound) {
    const MenuTemplate& menu = main_menu();
    for (const Line& line : EXPECTED) {
        // Skips separators (0) and pop-ups (-1), which have no command number to look up.
        if (line.command <= 0) {
            continue;
        }
        // The search has to reach into nested pop-ups: 303, for example, stands two levels below
        // the bar.
        const MenuItemTemplate* item = menu.find_command(line.command);
        ASSERT_NE(item, nullptr) << line.command;
        EXPECT_EQ(item->text, line.text);
        EXPECT_FALSE(item->grayed) << line.text;
        EXPECT_FALSE(item->checked) << line.text;
    }
}

} // namespace
