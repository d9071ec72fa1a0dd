// DataEntryDialogTest.cpp - the data-entry dialog driven as a user would:
// set-up, showing slots, navigation at the ends, Go To and Find, Delete and
// its revival, the radio choice, help, Add with its messages, confirmation
// and commit, the compound interest hand-over, closing, and two dialogs
// sharing one cursor.
#include "tests/dataentry/DataEntryTesting.h"

#include "plan/DeleteMarker.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// Drives the data-entry dialog through its controls and compares three views of the result: the
// fields on screen, the working plan and the shared transfer record. A test fills the plan's
// slots, opens the dialog on CURRECORD, queues the answers to coming prompts and then clicks. The
// answers must be queued before the click, because the prompt is met inside it, and an unused
// answer fails the test in TearDown. Slots count from 1 and SESSIONCOUNT is the number in use, so
// a cursor beyond it stands on a new item. The constant below is slot 1 of an empty plan.
const Shown NEW_SLOT_1{" ", " ", "1994", "   500", "5.00", "50", "1", "0"};

} // namespace

// Opening must leave the dialog ready for an Add: one radio button checked, both lists filled, the
// template values in the fields and the same texts already in the record.
TEST_F(DataEntryDialogs, SetUpChecksIncomeFillsTheSortedListsAndShowsTheCursorsSlot) {
    HWND d = open();
    ASSERT_NE(d, nullptr);
    char caption[32] = {};
    GetWindowText(d, caption, sizeof caption);
    EXPECT_STREQ(caption, "Data Entry");
    EXPECT_TRUE(is_checked(d, ID_RB1));
    EXPECT_FALSE(is_checked(d, ID_RB2));

    const auto incomes = combo_entries(d, ID_DROPDOWNI);
    const auto expenses = combo_entries(d, ID_DROPDOWNE);
    ASSERT_EQ(incomes.size(), 21U);
    ASSERT_EQ(expenses.size(), 36U);
    // Sorted by the box, letter case aside ("IRA" before "Inheritance").
    const auto ignoring_case = [](const std::string& x, const std::string& y) {
        // The cast matters because tolower is undefined for negative values, which a plain char
        // can hold. The comparison is strict, as is_sorted requires.
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
            return std::tolower(static_cast<unsigned char>(p)) < std::tolower(static_cast<unsigned char>(q));
        });
    };
    EXPECT_TRUE(std::is_sorted(incomes.begin(), incomes.end(), ignoring_case));
    EXPECT_TRUE(std::is_sorted(expenses.begin(), expenses.end(), ignoring_case));
    EXPECT_EQ(incomes.front(), "Alimony");
    EXPECT_EQ(expenses.back(), "Travel");
    // No entry is chosen at the start. An Add made in this state is refused with "No Income Item
    // specified", as the failed-checks test shows.
    EXPECT_EQ(SendDlgItemMessage(d, ID_DROPDOWNI, CB_GETCURSEL, 0, 0), CB_ERR);

    EXPECT_EQ(shown(d), NEW_SLOT_1);
    // Filling the fields also fills the record. The amount is padded on the left to six
    // characters, so the blanks are part of the expected text.
    EXPECT_STREQ(record.SALINE, "   500");
    EXPECT_STREQ(record.RCLINE, "1");
}

// Each text is longer than its field takes, and the surplus at the end is dropped. The limits are
// 16 characters for the name, 4 for the year, 6 for the amount, 5 for the change and 3 for the
// years.
TEST_F(DataEntryDialogs, TypingLimitsOfTheFields) {
    HWND d = open();
    const struct {
        int id;
        const char* typed;
        const char* kept;
    } cases[] = {
        {ID_ITNAME, "Medical Insurance", "Medical Insuranc"},
        {ID_EFFECTYEAR, "199512", "1995"},
        {ID_STARTAMT, "1234567", "123456"},
        {ID_ANNUALCHG, "-1000.5", "-1000"},
        {ID_NOYREFFECT, "1234", "123"},
    };
    for (const auto& c : cases) {
        // The text goes in as typing, which is what brings the field's limit into play.
        ut::replace_text(d, c.id, c.typed);
        EXPECT_EQ(control_text(d, c.id), c.kept) << c.id;
    }
    // The read-only fields refuse typing.
    ut::replace_text(d, ID_RECORDNUM, "9");
    EXPECT_EQ(control_text(d, ID_RECORDNUM), "1");
}

TEST_F(DataEntryDialogs, OpensOnTheCursorWithTheSlotsContents) {
    put_item(1, "Pension", 1995, 1234.5, -12.5, 20, true);
    put_item(2, "Food", 1994, 400, 999, 30, false);
    put_item(3, "Rents", 2000, 99999, -999, 5, true);
    // The cursor is set before opening, since the dialog starts on whatever slot it names.
    working_plan().CURRECORD = 2;
    HWND d = open();
    EXPECT_EQ(shown(d), (Shown{"E", "Food", "1994", "   400", "999.0", "30", "2", "3"}));
    ut::click_button(d, ID_BEGINFIRST);
    EXPECT_EQ(shown(d), (Shown{"I", "Pension", "1995", "  1235", "-12.5", "20", "1", "3"}));
    ut::click_button(d, ID_LAST);
    EXPECT_EQ(shown(d), (Shown{"I", "Rents", "2000", " 99999", "-999.", "5", "3", "3"}));
    // The radio buttons are not set from the shown slot.
    EXPECT_TRUE(is_checked(d, ID_RB1));
    // From the last item, Forward goes on to slot 4, which holds the template values. Moving there
    // does not lengthen the plan: the last field still reads 3.
    ut::click_button(d, ID_INCREASE);
    EXPECT_EQ(shown(d), (Shown{" ", " ", "1994", "   500", "5.00", "50", "4", "3"}));
}

// At either end the cursor stays put, but the slot is still written to the fields again, so typing
// that was not added is lost.
TEST_F(DataEntryDialogs, NavigationAtTheEndsBeepsAndShowsTheSlotAgain) {
    put_item(1, "Pension", 1995, 100, 5, 20, true);
    HWND d = open();
    // This unsaved year is the probe: it can turn back into 1995 only if the slot is shown again.
    ut::replace_text(d, ID_EFFECTYEAR, "2001");
    int beeps = prompter.beeps();
    ut::click_button(d, ID_BACK); // on record 1
    EXPECT_EQ(working_plan().CURRECORD, 1);
    EXPECT_EQ(prompter.beeps(), beeps + 1);
    EXPECT_EQ(control_text(d, ID_EFFECTYEAR), "1995"); // shown again

    // Moves the cursor behind the open dialog's back. The next click starts from the plan's value,
    // 98, and not from the record number on screen, which is how it arrives at 99.
    working_plan().CURRECORD = 98;
    ut::click_button(d, ID_INCREASE);
    EXPECT_EQ(control_text(d, ID_RECORDNUM), "99");
    // The count is taken afresh so that the clicks made since the first reading do not enter into
    // the difference.
    beeps = prompter.beeps();
    ut::click_button(d, ID_INCREASE); // on record 99
    EXPECT_EQ(working_plan().CURRECORD, 99);
    EXPECT_EQ(control_text(d, ID_RECORDNUM), "99");
    EXPECT_EQ(prompter.beeps(), beeps + 1);
    ut::click_button(d, ID_BACK);
    EXPECT_EQ(control_text(d, ID_RECORDNUM), "98");
}

// With no items the count is 0, which is no valid slot, so Last has to settle on 1. Starting at 7
// makes the move visible.
TEST_F(DataEntryDialogs, LastOnAPlanWithoutItemsShowsTheFirstSlot) {
    working_plan().CURRECORD = 7;
    HWND d = open();
    ut::click_button(d, ID_LAST);
    EXPECT_EQ(working_plan().CURRECORD, 1);
    EXPECT_EQ(shown(d), NEW_SLOT_1);
}

// A number is accepted from 1 to SESSIONCOUNT, here 5. Anything else leaves the cursor alone but
// refreshes the fields, whereas Cancel does not even refresh them.
TEST_F(DataEntryDialogs, GoToTakesOnlyTheNumbersOfItems) {
    for (int i = 1; i <= 5; ++i) {
        put_item(i, ("Item " + std::to_string(i)).c_str(), 1995, 100 * i, 5, 10, true);
    }
    working_plan().CURRECORD = 3;
    HWND d = open();

    prompter.answer_input("5");
    ut::click_button(d, ID_GOT);
    const PromptRecord& asked = prompter.last();
    EXPECT_EQ(asked.caption, "InputDialog");
    EXPECT_EQ(asked.text, "Enter Record Number:");
    EXPECT_EQ(asked.preset, " ");
    EXPECT_EQ(asked.limit, 2);
    EXPECT_EQ(asked.owner, d);
    EXPECT_EQ(shown(d).name, "Item 5");

    // The values surround the valid range: 0 and -1 lie below it, 6 is the first past the count,
    // 99 is a slot without an item and "x" is no number. The year is retyped in each round so that
    // each refresh is proved separately.
    for (const char* typed : {"0", "-1", "6", "99", "x"}) {
        ut::replace_text(d, ID_EFFECTYEAR, "2010");
        prompter.answer_input(typed);
        ut::click_button(d, ID_GOT);
        EXPECT_EQ(working_plan().CURRECORD, 5) << typed;
        EXPECT_EQ(control_text(d, ID_EFFECTYEAR), "1995") << typed; // shown again, no message
    }
    // boxes() picks out message boxes alone, so the input prompts answered above do not count
    // here.
    EXPECT_TRUE(boxes().empty());

    // A leading blank is accepted. The prompt is preset to a single blank, so a digit typed after
    // it gives just this text.
    prompter.answer_input(" 1");
    ut::click_button(d, ID_GOT);
    EXPECT_EQ(working_plan().CURRECORD, 1);

    // Cancel: nothing changes and the slot is not shown again.
    ut::replace_text(d, ID_EFFECTYEAR, "2010");
    prompter.answer_input(std::nullopt);
    ut::click_button(d, ID_GOT);
    EXPECT_EQ(working_plan().CURRECORD, 1);
    EXPECT_EQ(control_text(d, ID_EFFECTYEAR), "2010");
}

// Letter case is ignored. A text of eight characters or more is matched on its first eight, while
// a shorter one must equal the whole name. The items are chosen so that the two rules lead to
// different slots.
TEST_F(DataEntryDialogs, FindByEightCharactersOrAWholeShortName) {
    put_item(1, "Pension", 1995, 100, 5, 20, true);
    put_item(2, "Food Costs", 1995, 100, 5, 20, false);
    put_item(3, "Medical Expenses", 1995, 100, 5, 20, false);
    put_item(4, "MEDICAL Insuranc", 1995, 100, 5, 20, false);
    put_item(5, "FOOD", 1995, 100, 5, 20, false);
    HWND d = open();

    // Four characters call for a whole name, so "Food Costs" in slot 2 is passed over and "FOOD"
    // in slot 5 is taken.
    prompter.answer_input("Food");
    ut::click_button(d, ID_FIND);
    EXPECT_EQ(prompter.last().caption, "InputDialog");
    EXPECT_EQ(prompter.last().text, "Enter Income/Expense Name:");
    EXPECT_EQ(prompter.last().preset, "Enter text");
    EXPECT_EQ(prompter.last().limit, 16);
    EXPECT_EQ(working_plan().CURRECORD, 5); // the last item, not "Food Costs"
    EXPECT_EQ(shown(d).name, "FOOD");

    // Its first eight characters are "medical " with the blank, which fit slots 3 and 4 alike. The
    // rest of the text plays no part, although slot 4 would be the closer match.
    prompter.answer_input("medical insurance");
    ut::click_button(d, ID_FIND);
    EXPECT_EQ(working_plan().CURRECORD, 3); // the first of the 8-character matches

    prompter.answer_input("pension");
    ut::click_button(d, ID_FIND);
    EXPECT_EQ(working_plan().CURRECORD, 1);

    // Six characters are still a short name, so being the beginning of "Food Costs" is not enough.
    // The search fails after the input prompt, hence a second answer for the message box.
    prompter.answer_input("Food C");
    prompter.answer_message_box(IDOK);
    ut::click_button(d, ID_FIND);
    EXPECT_EQ(working_plan().CURRECORD, 1);
    const PromptRecord& box = prompter.last();
    EXPECT_EQ(box.text, "No Match found.");
    EXPECT_EQ(box.caption, "OOPS");
    EXPECT_EQ(box.buttons(), static_cast<UINT>(MB_OK));
    EXPECT_EQ(box.icon(), static_cast<UINT>(MB_ICONEXCLAMATION));

    // Cancel changes nothing.
    prompter.answer_input(std::nullopt);
    ut::click_button(d, ID_FIND);
    EXPECT_EQ(working_plan().CURRECORD, 1);
}

// Deleting overwrites the name with a marker and keeps the slot, so the items after it are not
// renumbered. Giving the slot an ordinary name again is all it takes to bring the item back.
TEST_F(DataEntryDialogs, DeleteMarksTheSlotAndACommitRevivesIt) {
    put_item(1, "Pension", 1995, 100, 5, 20, true);
    put_item(2, "Food", 1995, 300, 5, 20, false);
    put_item(3, "Rents", 1995, 100, 5, 20, true);
    working_plan().CURRECORD = 2;
    HWND d = open();
    const int beeps = prompter.beeps();
    ut::click_button(d, ID_DELETE);
    EXPECT_EQ(prompter.beeps(), beeps + 1);
    EXPECT_EQ(control_text(d, ID_ITNAME), "**Delete Set**");
    EXPECT_TRUE(is_deleted_exact(working_plan().DATALIST[2]));
    // The amount survives the deletion, which is why only the name has to be retyped below.
    EXPECT_EQ(working_plan().DATALIST[2].STARTAMT.to_double(), 300.0);
    EXPECT_EQ(working_plan().SESSIONCOUNT, 3);
    EXPECT_EQ(working_plan().CURRECORD, 2);
    EXPECT_TRUE(working_plan().ISDIRTY);
    EXPECT_TRUE(projection_results().RECAL);
    EXPECT_TRUE(boxes().empty()); // no confirmation

    // A new name typed over the marker revives the item.
    ut::click_button(d, ID_RB2);
    ut::replace_text(d, ID_ITNAME, "Groceries");
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);
    EXPECT_EQ(name_text(working_plan().DATALIST[2].ITEMNAME), "Groceries");
    EXPECT_FALSE(is_deleted_exact(working_plan().DATALIST[2]));
    EXPECT_EQ(working_plan().SESSIONCOUNT, 3);
    EXPECT_EQ(working_plan().CURRECORD, 3);
}

// Slot 2 lies one past the count. It takes the marker, but the count stays at 1 and the kind stays
// blank, so it does not become an item.
TEST_F(DataEntryDialogs, DeleteOnANewPositionKeepsTheCount) {
    put_item(1, "Pension", 1995, 100, 5, 20, true);
    working_plan().CURRECORD = 2;
    HWND d = open();
    ut::click_button(d, ID_DELETE);
    EXPECT_EQ(control_text(d, ID_ITNAME), "**Delete Set**");
    EXPECT_EQ(control_text(d, ID_SHOWIE), " ");
    EXPECT_EQ(working_plan().SESSIONCOUNT, 1);
}

// Follows one Add from typed texts to stored values. For a new item the name comes from the chosen
// list, and the suffixed year and amount are worked out before the confirmation, which shows the
// results and not the typing.
TEST_F(DataEntryDialogs, AddOfANewItemFromTheExpenseList) {
    HWND d = open();
    ut::click_button(d, ID_RB2);
    EXPECT_TRUE(is_checked(d, ID_RB2));
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNE, "Medical Insurance"));
    ut::replace_text(d, ID_EFFECTYEAR, "65A");
    ut::replace_text(d, ID_STARTAMT, "100W");
    ut::replace_text(d, ID_ANNUALCHG, "-12.5");
    ut::replace_text(d, ID_NOYREFFECT, "");
    // The birth year has to be in the plan before the click, because "65A" is an age: 1930 + 65
    // gives the starting year 1995.
    working_plan().BIRTHYEAR = 1930;
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);

    // Exactly one prompt means that no check complained, so the box examined next is the
    // confirmation.
    ASSERT_EQ(prompter.shown().size(), 1U);
    const PromptRecord& box = prompter.last();
    EXPECT_EQ(box.text, "Item:Medical Insuranc\r\n"
                        "Start:     1995\r\n"
                        "Amt:      433\r\n"
                        "% Chg:    -12.5\r\n"
                        "Years:         ");
    EXPECT_EQ(box.caption, "Expense selections are ...");
    EXPECT_EQ(box.buttons(), static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(box.icon(), 0U);
    EXPECT_EQ(box.owner, d);

    const WorkingPlan& plan = working_plan();
    const QRVREC& slot = plan.DATALIST[1];
    EXPECT_EQ(name_text(slot.ITEMNAME), "Medical Insuranc");
    // Sixteen characters are kept of the longer entry, and the terminator still has its place
    // behind them.
    EXPECT_EQ(slot.ITEMNAME[16], '\0');
    EXPECT_EQ(slot.STARTYEAR, 1995);
    // The W amount is turned into a monthly one: 100 × 52 / 12 = 433.33, stored as 433.
    EXPECT_EQ(slot.STARTAMT.to_double(), 433.0);
    // The expected value goes through Real6 as well, so both sides have had the same conversion.
    EXPECT_EQ(slot.PERCHG.to_double(), Real6::from_double(-12.5).to_double());
    // An empty years field passes the checks and is stored as 0.
    EXPECT_EQ(slot.NUMYEARS, 0);
    EXPECT_EQ(slot.IN_EXCODE, 0);
    EXPECT_EQ(plan.SESSIONCOUNT, 1);
    EXPECT_EQ(plan.CURRECORD, 2);
    EXPECT_TRUE(plan.ISDIRTY);
    EXPECT_TRUE(projection_results().RECAL);
    // A commit also sets the age, from the year the plan was started with: 1994 - 1930 = 64.
    EXPECT_EQ(projection_results().AGE, TEST_YEAR - 1930);

    // The dialog stays open and shows the next slot; the record keeps the
    // texts of the next slot now.
    EXPECT_TRUE(IsWindow(d));
    EXPECT_EQ(shown(d), (Shown{" ", " ", "1994", "   500", "5.00", "50", "2", "1"}));
    EXPECT_STREQ(record.RCLINE, "2");
    EXPECT_FALSE(data_entry_state().VALIDATECHK);

    // A series of Adds fills consecutive slots; the combo's choice stays.
    prompter.answer_message_box(IDYES);
    // Nothing is retyped: the template values shown for slot 2 pass the checks as they stand, and
    // the list's choice supplies the name again.
    ut::click_button(d, IDOK);
    EXPECT_EQ(plan.SESSIONCOUNT, 2);
    EXPECT_EQ(plan.CURRECORD, 3);
    EXPECT_EQ(name_text(plan.DATALIST[2].ITEMNAME), "Medical Insuranc");
}

// The checks do not stop at the first failure. All five run, each with its own box, and the
// confirmation is left out. The user keeps the typed texts and can correct them.
TEST_F(DataEntryDialogs, FailedChecksShowEveryMessageInOrderAndKeepTheTexts) {
    HWND d = open();
    ut::replace_text(d, ID_EFFECTYEAR, "95");
    // As a monthly amount this is 30000 × 52 / 12 = 130000, beyond the range, although the digits
    // typed would pass by themselves.
    ut::replace_text(d, ID_STARTAMT, "30000W");
    ut::replace_text(d, ID_ANNUALCHG, "-1000");
    // The leading blank is what fails here, unlike in Go To, where " 1" is accepted.
    ut::replace_text(d, ID_NOYREFFECT, " 5");
    // One answer for each expected box. A confirmation would be a sixth prompt without an answer,
    // and the fixture reports that as a failure.
    for (int i = 0; i < 5; ++i) {
        prompter.answer_message_box(IDOK);
    }
    ut::click_button(d, IDOK);
    using Box = std::pair<std::string, std::string>;
    EXPECT_EQ(boxes(), (std::vector<Box>{
                           {"No Income Item specified", "Warning"},
                           {"Use 4 digits for year:  Ex. 1995", "Bad Starting Year"},
                           {"Starting Amount out of range", "Bad Starting $ Amount"},
                           {"Annual % range is -999 to +999", "Bad Annual % Change"},
                           {"Use digits", "Bad Number Years in Effect"},
                       }));
    EXPECT_EQ(prompter.shown()[0].icon(), static_cast<UINT>(MB_ICONSTOP));
    EXPECT_EQ(prompter.shown()[1].icon(), static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(working_plan().SESSIONCOUNT, 0);
    EXPECT_EQ(working_plan().CURRECORD, 1);
    EXPECT_FALSE(working_plan().ISDIRTY);
    EXPECT_FALSE(projection_results().RECAL);
    // Open still, with the texts as typed, in the fields and in the record.
    ASSERT_TRUE(IsWindow(d));
    EXPECT_EQ(control_text(d, ID_EFFECTYEAR), "95");
    EXPECT_EQ(control_text(d, ID_STARTAMT), "30000W");
    EXPECT_EQ(control_text(d, ID_NOYREFFECT), " 5");
    EXPECT_STREQ(record.EYLINE, "95");
    EXPECT_STREQ(record.SALINE, "30000W");
    EXPECT_STREQ(record.ACLINE, "-1000");
    EXPECT_STREQ(record.NYLINE, " 5");

    // Put right, the same Add goes through.
    ut::replace_text(d, ID_EFFECTYEAR, "1995");
    // The Q amount is divided by three: 300 becomes 100 a month.
    ut::replace_text(d, ID_STARTAMT, "300Q");
    // The lower end of the range itself is accepted.
    ut::replace_text(d, ID_ANNUALCHG, "-999");
    ut::replace_text(d, ID_NOYREFFECT, "5");
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNI, "Pension"));
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);
    EXPECT_EQ(working_plan().DATALIST[1].STARTAMT.to_double(), 100.0);
    EXPECT_EQ(working_plan().SESSIONCOUNT, 1);
}

// Refusing the confirmation is not an error: the plan stays untouched and unmarked, and the dialog
// can be corrected and added again.
TEST_F(DataEntryDialogs, NoToTheConfirmationStoresNothingAndKeepsTheTexts) {
    HWND d = open();
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNI, "Rents"));
    ut::replace_text(d, ID_STARTAMT, "1200Y");
    prompter.answer_message_box(IDNO);
    ut::click_button(d, IDOK);
    EXPECT_EQ(prompter.last().caption, "Income selections are ...");
    EXPECT_EQ(working_plan().SESSIONCOUNT, 0);
    EXPECT_EQ(working_plan().CURRECORD, 1);
    EXPECT_FALSE(working_plan().ISDIRTY);
    ASSERT_TRUE(IsWindow(d));
    // The field keeps what was typed and not the monthly amount worked out for the confirmation.
    EXPECT_EQ(control_text(d, ID_STARTAMT), "1200Y");
    EXPECT_FALSE(data_entry_state().VALIDATECHK);
}

// On an existing item the name comes from the name field, so the list's choice of Food has no
// effect. The kind follows the radio button, which opening does not set from the slot, and a
// difference brings a warning that does not stop the Add.
TEST_F(DataEntryDialogs, EditingAnItemTakesTheNameFieldAndWarnsOfAChangedKind) {
    put_item(1, "Pension", 1995, 100, 5, 20, true);
    HWND d = open();
    ut::click_button(d, ID_RB2);
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNE, "Food")); // not consulted for an item
    // The answers are used in the order they are queued: first OK for the warning, then Yes for
    // the confirmation.
    prompter.answer_message_box(IDOK);
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);
    ASSERT_EQ(boxes().size(), 2U);
    EXPECT_EQ(boxes()[0],
              std::make_pair(std::string("Change in Income/Expense detected"), std::string("Warning")));
    EXPECT_EQ(name_text(working_plan().DATALIST[1].ITEMNAME), "Pension");
    EXPECT_EQ(working_plan().DATALIST[1].IN_EXCODE, 0);                // now an expense
    EXPECT_EQ(working_plan().DATALIST[1].STARTAMT.to_double(), 100.0); // "   100" read back
    EXPECT_EQ(working_plan().SESSIONCOUNT, 1);
}

// The round trip matters because the shown text ends in a bare point. If it could not be read
// back, an unchanged item would fail its own checks.
TEST_F(DataEntryDialogs, ChangeOfMinus999ShownAsMinus999PointIsStoredAgainAsMinus999) {
    put_item(1, "Pension", 1995, 100, -999, 20, true);
    HWND d = open();
    EXPECT_EQ(control_text(d, ID_ANNUALCHG), "-999.");
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);
    EXPECT_EQ(working_plan().DATALIST[1].PERCHG.to_double(), -999.0);
}

// A pending amount replaces the field's text at the start of an Add, so the confirmation already
// shows 314 and not the template's 500. Using it clears USEFLAG.
TEST_F(DataEntryDialogs, CompoundInterestHandOverFillsTheAmountBeforeTheChecks) {
    HWND d = open();
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNI, "Annuity"));
    compound_interest_state.ask_hand_over(nullptr, "   314");
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);
    EXPECT_NE(prompter.last().text.find("Amt:      314\r\n"), std::string::npos) << prompter.last().text;
    EXPECT_EQ(working_plan().DATALIST[1].STARTAMT.to_double(), 314.0);
    EXPECT_FALSE(compound_interest_state.USEFLAG);
    EXPECT_STREQ(record.SALINE, "   500"); // the next slot shown

    // Consumed: the next Add takes the field as it stands.
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);
    // With the flag cleared, slot 2 gets the 500 of its own field. A hand-over still pending would
    // have put 314 here again.
    EXPECT_EQ(working_plan().DATALIST[2].STARTAMT.to_double(), 500.0);
}

// An empty hand-over must not wipe out a typed amount. It is not used up either: USEFLAG stays set
// after the commit.
TEST_F(DataEntryDialogs, AHandOverWithoutAnAmountLeavesTheFieldAndStaysPending) {
    HWND d = open();
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNI, "Annuity"));
    compound_interest_state.ask_hand_over(nullptr, ""); // asked for before any calculation
    ut::replace_text(d, ID_STARTAMT, "250");
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);
    EXPECT_NE(prompter.last().text.find("Amt:      250\r\n"), std::string::npos) << prompter.last().text;
    EXPECT_EQ(working_plan().DATALIST[1].STARTAMT.to_double(), 250.0);
    EXPECT_TRUE(compound_interest_state.USEFLAG);
}

// Forward stops at 99, but a commit into slot 99 moves the cursor on to 100, so the last slot is
// reached by adding. A commit there has nowhere further to go and leaves the cursor in place.
TEST_F(DataEntryDialogs, CommitsUpToTheLastSlotKeepTheCursorOnIt) {
    for (int i = 1; i <= 98; ++i) {
        put_item(i, "Rents", 1995, 100, 5, 20, true);
    }
    working_plan().CURRECORD = 98;
    HWND d = open();
    ut::click_button(d, ID_INCREASE);
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNI, "Trusts"));
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK); // into slot 99
    EXPECT_EQ(working_plan().CURRECORD, 100);
    EXPECT_EQ(control_text(d, ID_RECORDNUM), "100");
    // Slot 100 is never reset to the template item: a fresh plan holds zeros there.
    EXPECT_EQ(shown(d), (Shown{" ", "", "0", "     0", "0.00", "0", "100", "99"}));
    // The zeros shown for slot 100 are no usable year or amount for this item, so both are typed.
    // The change and the years are left at zero and pass.
    ut::replace_text(d, ID_EFFECTYEAR, "1994");
    ut::replace_text(d, ID_STARTAMT, "500");
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNI, "Lottery"));
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK); // into slot 100, the last
    EXPECT_EQ(working_plan().SESSIONCOUNT, 100);
    EXPECT_EQ(working_plan().CURRECORD, 100);
    EXPECT_EQ(shown(d), (Shown{"I", "Lottery", "1994", "   500", "0.00", "0", "100", "100"}));
    // Forward stays there; another Add changes item 100 (the name field is
    // taken now, as for any item).
    ut::click_button(d, ID_INCREASE);
    EXPECT_EQ(working_plan().CURRECORD, 100);
    // Slot 100 is within the count by now, so a new choice in the list would be ignored and the
    // name has to be typed into the field.
    ut::replace_text(d, ID_ITNAME, "Lottery Win");
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);
    EXPECT_EQ(name_text(working_plan().DATALIST[100].ITEMNAME), "Lottery Win");
    EXPECT_EQ(working_plan().SESSIONCOUNT, 100);
    EXPECT_EQ(working_plan().CURRECORD, 100);
}

// The two buttons exclude each other, and each click gives one beep.
TEST_F(DataEntryDialogs, RadioButtonsBeepAndChooseTheKind) {
    HWND d = open();
    int beeps = prompter.beeps();
    ut::click_button(d, ID_RB2);
    EXPECT_TRUE(is_checked(d, ID_RB2));
    EXPECT_FALSE(is_checked(d, ID_RB1));
    ut::click_button(d, ID_RB1);
    EXPECT_TRUE(is_checked(d, ID_RB1));
    EXPECT_EQ(prompter.beeps(), beeps + 2);
}

TEST_F(DataEntryDialogs, HelpAsksForTheDataEntryTopic) {
    set_data_entry_help_file("/opt/qorvane/qorvane.hlp");
    HWND d = open();
    const int beeps = prompter.beeps();
    prompter.answer_help();
    ut::click_button(d, ID_DEHELP);
    EXPECT_EQ(prompter.beeps(), beeps + 1);
    const PromptRecord& r = prompter.last();
    EXPECT_EQ(r.kind, PromptKind::Help);
    EXPECT_EQ(r.help_file, "/opt/qorvane/qorvane.hlp");
    EXPECT_EQ(r.help_command, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(r.help_data, 154U);
    EXPECT_EQ(r.owner, d);
    // Null brings back the default file name, so the path set above does not stay in force.
    set_data_entry_help_file(nullptr);
    EXPECT_STREQ(data_entry_help_file(), "qorvane.hlp");
}

// A commit leaves the dialog open. The Exit button, Escape and WM_CLOSE each end it, and none of
// them asks a question, since no answer is queued for them.
TEST_F(DataEntryDialogs, ExitAndEscapeCloseTheDialogAfterAnAdd) {
    HWND d = open();
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNI, "Gifts"));
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);
    EXPECT_TRUE(IsWindow(d));
    ut::click_button(d, IDCANCEL); // "E&xit"
    EXPECT_FALSE(IsWindow(d));

    HWND second = open();
    ut::press_escape(second);
    EXPECT_FALSE(IsWindow(second));
    HWND third = open();
    SendMessage(third, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(third));
    ut::process_events();
    // The texts stay in the shared record.
    EXPECT_STREQ(record.RCLINE, "2");
}

// Both dialogs act on one plan and one cursor, but a change made through one does not refresh the
// other. A window can therefore show a slot that the cursor has already left, and its next click
// starts from the shared cursor.
TEST_F(DataEntryDialogs, TwoDialogsShareTheCursorEachShowingItsOwnLastUpdate) {
    put_item(1, "Pension", 1995, 100, 5, 20, true);
    put_item(2, "Rents", 1996, 200, 5, 20, true);
    HWND a = open();
    HWND b = open();
    ASSERT_NE(a, b);
    ut::click_button(a, ID_INCREASE);
    EXPECT_EQ(working_plan().CURRECORD, 2);
    EXPECT_EQ(shown(a).name, "Rents");
    EXPECT_EQ(shown(b).name, "Pension"); // as of its own last update

    // b still displays record 1, yet Forward leads to 3, because a has already moved the cursor to
    // 2.
    ut::click_button(b, ID_INCREASE); // from the shared cursor: on to 3
    EXPECT_EQ(control_text(b, ID_RECORDNUM), "3");
    ASSERT_TRUE(choose_entry(b, ID_DROPDOWNI, "Gifts"));
    prompter.answer_message_box(IDYES);
    ut::click_button(b, IDOK);
    EXPECT_EQ(name_text(working_plan().DATALIST[3].ITEMNAME), "Gifts");
    EXPECT_EQ(working_plan().CURRECORD, 4);
    EXPECT_EQ(control_text(a, ID_LASTRECORD), "2"); // a has not updated

    // The cursor stands at 4 after b's Add, so Back shows the item b has just stored, and the
    // refresh brings a's count up to 3.
    ut::click_button(a, ID_BACK); // from 4
    EXPECT_EQ(shown(a).name, "Gifts");
    EXPECT_EQ(control_text(a, ID_LASTRECORD), "3");
    // A passed Add in one keeps that one open; the other still closes.
    ut::click_button(a, IDCANCEL);
    EXPECT_FALSE(IsWindow(a));
    EXPECT_TRUE(IsWindow(b));
}

// Pressing Enter while an edit field has the focus must run the same checks, confirmation and
// commit as clicking the button.
TEST_F(DataEntryDialogs, EnterInAFieldIsAdd) {
    HWND d = open();
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNI, "Gifts"));
    ut::replace_text(d, ID_STARTAMT, "250");
    ut::process_events();
    SetFocus(GetDlgItem(d, ID_STARTAMT));
    // The key press means something only if the amount field really has the focus, so the test
    // stops here otherwise.
    ASSERT_EQ(ut::focused_control_id(d), ID_STARTAMT);
    prompter.answer_message_box(IDYES);
    ut::press_enter(d);
    ut::process_events();
    EXPECT_EQ(prompter.last().caption, "Income selections are ...");
    EXPECT_EQ(name_text(working_plan().DATALIST[1].ITEMNAME), "Gifts");
    EXPECT_EQ(working_plan().DATALIST[1].STARTAMT.to_double(), 250.0);
    EXPECT_TRUE(IsWindow(d));
}
