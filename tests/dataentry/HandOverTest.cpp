// HandOverTest.cpp - the compound interest tool's monthly amount handed to
// the data-entry dialog, with the real dialogs of both: what a tool shows of
// the hand-over is what the next Add does, with one tool open or several.
#include "tests/dataentry/DataEntryTesting.h"

#include "platform/owl/TDIALOG.h"
#include "tools/ToolControls.h"
#include "tools/ToolDialogs.h"

namespace {

class HandOver : public DataEntryDialogs {
protected:
    HWND open_tool() {
        TDIALOG* tool = open_compound_interest(nullptr, &record);
        EXPECT_NE(tool, nullptr);
        return tool == nullptr ? nullptr : tool->HWindow;
    }
    static bool shows_yes(HWND tool) { return is_checked(tool, ID_CIYES) && !is_checked(tool, ID_CINO); }
    static bool shows_no(HWND tool) { return !is_checked(tool, ID_CIYES) && is_checked(tool, ID_CINO); }

    // Adds a new Annuity item with the amount typed (nothing typed: the
    // field as it stands) and answers the amount stored.
    double add(HWND entry, const char* typed) {
        const int slot = working_plan().CURRECORD;
        EXPECT_TRUE(choose_entry(entry, ID_DROPDOWNI, "Annuity"));
        if (typed != nullptr) {
            ut::replace_text(entry, ID_STARTAMT, typed);
        }
        prompter.answer_message_box(IDYES);
        ut::click_button(entry, IDOK);
        return working_plan().DATALIST[static_cast<std::size_t>(slot)].STARTAMT.to_double();
    }
    std::string confirmed_amount_line() const {
        const std::string& text = prompter.last().text;
        const std::size_t at = text.find("Amt:");
        return at == std::string::npos ? "" : text.substr(at, text.find('\r', at) - at);
    }
};

} // namespace

TEST_F(HandOver, AToolOpenedLaterCancelsItAndTheToolThatShowedItSaysSo) {
    HWND entry = open();
    HWND first = open_tool();
    ut::click_button(first, ID_CIANNUITY);
    ut::click_button(first, ID_CICALCULATE);
    ut::click_button(first, ID_CIYES);
    ASSERT_EQ(control_text(first, ID_CIMONTHLY), "   314");
    ASSERT_TRUE(shows_yes(first));

    HWND second = open_tool();
    EXPECT_TRUE(shows_no(first));
    ut::click_button(second, IDOK); // Exit
    ut::process_events();
    EXPECT_EQ(add(entry, "250"), 250.0);
    EXPECT_TRUE(shows_no(first));
}

TEST_F(HandOver, TheAddThatTakesItEndsItInTheTool) {
    HWND entry = open();
    HWND tool = open_tool();
    ut::click_button(tool, ID_CIANNUITY);
    ut::click_button(tool, ID_CICALCULATE);
    ut::click_button(tool, ID_CIYES);
    EXPECT_EQ(add(entry, nullptr), 314.0);
    EXPECT_EQ(confirmed_amount_line(), "Amt:      314");
    EXPECT_TRUE(shows_no(tool));
    EXPECT_FALSE(compound_interest_state.USEFLAG);
    EXPECT_EQ(add(entry, nullptr), 500.0); // the next Add takes the field
}

TEST_F(HandOver, ItCarriesTheAmountShownByTheToolThatSaysYes) {
    HWND entry = open();
    HWND first = open_tool();
    HWND second = open_tool();
    ut::click_button(first, ID_CIANNUITY);
    ut::click_button(first, ID_CICALCULATE);
    ut::click_button(first, ID_CIYES);
    ut::click_button(second, ID_CICALCULATE); // 68, asked for by nobody
    EXPECT_EQ(add(entry, nullptr), 314.0);

    ut::click_button(first, ID_CIYES);
    ut::click_button(second, ID_CIYES); // the second takes it over
    EXPECT_TRUE(shows_no(first));
    EXPECT_TRUE(shows_yes(second));
    EXPECT_EQ(add(entry, nullptr), 68.0);
}

TEST_F(HandOver, YesBeforeAnyCalculationHandsOverNothingUntilTheToolHasAnAmount) {
    HWND entry = open();
    HWND tool = open_tool();
    ut::click_button(tool, ID_CIYES);
    ASSERT_EQ(control_text(tool, ID_CIMONTHLY), "");
    EXPECT_EQ(add(entry, "250"), 250.0);
    EXPECT_EQ(confirmed_amount_line(), "Amt:      250");
    EXPECT_TRUE(shows_yes(tool)); // still asked for, and still to come

    ut::click_button(tool, ID_CICALCULATE);
    EXPECT_EQ(add(entry, "250"), 68.0);
    EXPECT_TRUE(shows_no(tool));
}

TEST_F(HandOver, ItOutlivesTheToolThatAskedForIt) {
    HWND entry = open();
    HWND tool = open_tool();
    ut::click_button(tool, ID_CICALCULATE);
    ut::click_button(tool, ID_CIYES);
    ut::click_button(tool, IDOK);
    ut::process_events();
    EXPECT_FALSE(IsWindow(tool));
    EXPECT_EQ(add(entry, nullptr), 68.0);

    // Asked for before any calculation and closed: nothing is left to hand over.
    HWND again = open_tool();
    ut::click_button(again, ID_CIYES);
    ut::click_button(again, IDOK);
    ut::process_events();
    EXPECT_FALSE(compound_interest_state.USEFLAG);
    EXPECT_EQ(add(entry, "250"), 250.0);
}
