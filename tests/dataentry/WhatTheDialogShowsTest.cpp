// WhatTheDialogShowsTest.cpp - a data-entry dialog does what it shows: its
// Add writes the slot it shows and its Delete marks it, whatever another
// dialog did to the shared cursor; it uses its own Income/Expense choice; a
// field left as shown keeps the stored value exactly; a text that is not
// one number is refused; and a new item begun in a full plan is refused
// with a word before anything is stored.
#include "tests/dataentry/DataEntryTesting.h"

#include "plan/DeleteMarker.h"

#include <cstring>

namespace {

using Box = std::pair<std::string, std::string>;

const Box PLAN_FULL{"Plan is full (100 items): no new item can be added", "Data Error"};

bool same_bytes(const QRVREC& a, const QRVREC& b) {
    return std::memcmp(&a, &b, sizeof(QRVREC)) == 0;
}

class ThreeItems : public DataEntryDialogs {
protected:
    void SetUp() override {
        DataEntryDialogs::SetUp();
        put_item(1, "Pension", 1995, 1000, 3, 20, true);
        put_item(2, "Savings", 1996, 200, 5, 10, true);
        put_item(3, "Gifts", 1997, 50, 0, 5, true);
        working_plan().CURRECORD = 1;
    }
};

} // namespace

TEST_F(ThreeItems, AddWritesTheSlotItsDialogShowsWhereverAnotherMovedTheCursor) {
    HWND d1 = open();
    HWND d2 = open();
    const QRVREC gifts = working_plan().DATALIST[3];
    ut::click_button(d2, ID_LAST);
    ASSERT_EQ(working_plan().CURRECORD, 3);
    ASSERT_EQ(shown(d1).name, "Pension"); // d1 still shows record 1

    ut::replace_text(d1, ID_STARTAMT, "400");
    prompter.answer_message_box(IDYES);
    ut::click_button(d1, IDOK);
    EXPECT_EQ(prompter.last().text, "Item:  Pension\r\n"
                                    "Start:     1995\r\n"
                                    "Amt:      400\r\n"
                                    "% Chg:     3.00\r\n"
                                    "Years:       20");
    const WorkingPlan& plan = working_plan();
    EXPECT_EQ(name_text(plan.DATALIST[1].ITEMNAME), "Pension");
    EXPECT_EQ(plan.DATALIST[1].STARTAMT.to_double(), 400.0);
    EXPECT_TRUE(same_bytes(plan.DATALIST[3], gifts)); // Gifts is still there
    EXPECT_EQ(plan.SESSIONCOUNT, 3);
    // The cursor moves on from the slot written, and d1 shows it.
    EXPECT_EQ(plan.CURRECORD, 2);
    EXPECT_EQ(shown(d1).name, "Savings");
    EXPECT_EQ(shown(d2).name, "Gifts");
}

TEST_F(ThreeItems, DeleteMarksTheSlotItsDialogShows) {
    HWND d1 = open();
    HWND d2 = open();
    ut::click_button(d2, ID_LAST);
    ut::click_button(d1, ID_DELETE);
    const WorkingPlan& plan = working_plan();
    EXPECT_TRUE(is_deleted_exact(plan.DATALIST[1]));
    EXPECT_EQ(name_text(plan.DATALIST[3].ITEMNAME), "Gifts");
    EXPECT_EQ(plan.CURRECORD, 1);
    EXPECT_EQ(shown(d1).name, "**Delete Set**");
}

TEST_F(ThreeItems, EachDialogAddsWithItsOwnKindAndItsOwnBox) {
    working_plan().CURRECORD = 4;
    HWND d1 = open();
    HWND d2 = open();
    ut::click_button(d1, ID_RB2);
    EXPECT_TRUE(is_checked(d1, ID_RB2));
    EXPECT_TRUE(is_checked(d2, ID_RB1)); // d2 shows Income, and adds an income
    ASSERT_TRUE(ut::type_into_combo(d2, ID_DROPDOWNI, "Rents"));
    prompter.answer_message_box(IDYES);
    ut::click_button(d2, IDOK);
    ASSERT_EQ(boxes().size(), 1U); // no "No Expense Item specified"
    EXPECT_EQ(boxes()[0].second, "Income selections are ...");
    EXPECT_EQ(prompter.last().text.rfind("Item:    Rents\r\n", 0), 0U) << prompter.last().text;
    const QRVREC& rents = working_plan().DATALIST[4];
    EXPECT_EQ(name_text(rents.ITEMNAME), "Rents");
    EXPECT_NE(rents.IN_EXCODE, 0);

    // d1, with Expense chosen, adds from the expense box on a new position.
    ut::click_button(d1, ID_LAST);
    ut::click_button(d1, ID_INCREASE);
    ASSERT_EQ(control_text(d1, ID_RECORDNUM), "5");
    ASSERT_TRUE(choose_entry(d1, ID_DROPDOWNE, "Food"));
    prompter.answer_message_box(IDYES);
    ut::click_button(d1, IDOK);
    EXPECT_EQ(boxes().back().second, "Expense selections are ...");
    EXPECT_EQ(name_text(working_plan().DATALIST[5].ITEMNAME), "Food");
    EXPECT_EQ(working_plan().DATALIST[5].IN_EXCODE, 0);
    EXPECT_EQ(name_text(working_plan().DATALIST[4].ITEMNAME), "Rents");
}

TEST_F(DataEntryDialogs, FieldsLeftAsShownKeepTheStoredValuesExactly) {
    put_item(1, "Pension", 1995, 1.5, 1.255, 20, true);
    const QRVREC stored = working_plan().DATALIST[1];
    HWND d = open();
    ASSERT_EQ(control_text(d, ID_STARTAMT), "     2");
    ASSERT_EQ(control_text(d, ID_ANNUALCHG).substr(0, 3), "1.2");

    // An untouched Add stores the item as it was.
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);
    EXPECT_TRUE(same_bytes(working_plan().DATALIST[1], stored));

    // A rename keeps the amount and the change.
    ut::click_button(d, ID_BEGINFIRST);
    ut::replace_text(d, ID_ITNAME, "Pension Plan");
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);
    const QRVREC& renamed = working_plan().DATALIST[1];
    EXPECT_EQ(name_text(renamed.ITEMNAME), "Pension Plan");
    EXPECT_EQ(renamed.STARTAMT, stored.STARTAMT);
    EXPECT_EQ(renamed.PERCHG, stored.PERCHG);
    EXPECT_EQ(renamed.STARTYEAR, 1995);
    EXPECT_EQ(renamed.NUMYEARS, 20);

    // What the user types is read, field by field.
    ut::click_button(d, ID_BEGINFIRST);
    ut::replace_text(d, ID_ANNUALCHG, "2.5");
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);
    EXPECT_EQ(working_plan().DATALIST[1].PERCHG, Real6::from_double(2.5));
    EXPECT_EQ(working_plan().DATALIST[1].STARTAMT, stored.STARTAMT);
}

TEST_F(DataEntryDialogs, TheMonthlyAmountHandedOverIsReadEvenWhenItLooksLikeTheStoredOne) {
    put_item(1, "Annuity", 1995, 314.25, 0, 20, true);
    HWND d = open();
    ASSERT_EQ(control_text(d, ID_STARTAMT), "   314");
    compound_interest_state.ask_hand_over(nullptr, "   314");
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);
    EXPECT_EQ(working_plan().DATALIST[1].STARTAMT.to_double(), 314.0);
}

TEST_F(DataEntryDialogs, ATextThatIsNotOneNumberIsRefusedWithItsChecksMessage) {
    HWND d = open();
    const struct {
        int field;
        const char* typed;
        Box box;
    } cases[] = {
        {ID_STARTAMT, "1.2.3", {"Use digits (optional decimal point)", "Bad Starting $ Amount"}},
        {ID_ANNUALCHG, "1-2", {"Use digits (optional + - .)", "Bad Annual % Change"}},
    };
    for (const auto& c : cases) {
        prompter.clear_shown();
        ut::click_button(d, ID_BEGINFIRST);
        ASSERT_TRUE(choose_entry(d, ID_DROPDOWNI, "Rents"));
        ut::replace_text(d, c.field, c.typed);
        prompter.answer_message_box(IDOK);
        ut::click_button(d, IDOK);
        EXPECT_EQ(boxes(), std::vector<Box>{c.box}) << c.typed;
        EXPECT_EQ(prompter.last().icon(), static_cast<UINT>(MB_ICONEXCLAMATION));
        EXPECT_EQ(working_plan().SESSIONCOUNT, 0) << c.typed;
        ASSERT_TRUE(IsWindow(d));
        EXPECT_EQ(control_text(d, c.field), c.typed); // kept for putting right
    }
}

namespace {

class FullPlan : public DataEntryDialogs {
protected:
    void SetUp() override {
        DataEntryDialogs::SetUp();
        for (int i = 1; i <= 99; ++i) {
            put_item(i, "Rents", 1995, 100, 5, 20, true);
        }
    }
    void fill_last_slot() { put_item(100, "Lottery", 1995, 500, 0, 10, true); }
};

} // namespace

TEST_F(FullPlan, ANewItemBegunInAFullPlanIsRefusedBeforeAnythingIsStored) {
    fill_last_slot();
    working_plan().CURRECORD = 100;
    const WorkingPlan before = working_plan();
    HWND d = open();
    compound_interest_state.ask_hand_over(nullptr, "   314");
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNI, "Pension"));
    ut::replace_text(d, ID_STARTAMT, "300");
    prompter.answer_message_box(IDOK);
    ut::click_button(d, IDOK);
    EXPECT_EQ(boxes(), std::vector<Box>{PLAN_FULL});
    EXPECT_EQ(prompter.last().icon(), static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_TRUE(same_bytes(working_plan().DATALIST[100], before.DATALIST[100]));
    EXPECT_FALSE(working_plan().ISDIRTY);
    EXPECT_TRUE(compound_interest_state.USEFLAG); // not used up
    ASSERT_TRUE(IsWindow(d));
    EXPECT_EQ(control_text(d, ID_STARTAMT), "300");

    // Changing the item shown is no new item: a typed name renames it.
    ut::replace_text(d, ID_ITNAME, "Lottery Win");
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);
    EXPECT_EQ(name_text(working_plan().DATALIST[100].ITEMNAME), "Lottery Win");
    EXPECT_EQ(working_plan().DATALIST[100].STARTAMT.to_double(), 314.0);
}

TEST_F(FullPlan, TheLastFreeSlotFilledByAnotherDialogIsNoNewPositionAnyMore) {
    working_plan().CURRECORD = 100;
    HWND d1 = open();
    HWND d2 = open();
    ASSERT_EQ(control_text(d1, ID_SHOWIE), " "); // a new position
    ASSERT_TRUE(choose_entry(d2, ID_DROPDOWNI, "Lottery"));
    ut::replace_text(d2, ID_EFFECTYEAR, "1995"); // slot 100 starts out as zeros
    prompter.answer_message_box(IDYES);
    ut::click_button(d2, IDOK);
    ASSERT_EQ(working_plan().SESSIONCOUNT, 100);

    ASSERT_TRUE(choose_entry(d1, ID_DROPDOWNI, "Pension"));
    prompter.answer_message_box(IDOK);
    ut::click_button(d1, IDOK);
    EXPECT_EQ(boxes().back(), PLAN_FULL);
    EXPECT_EQ(name_text(working_plan().DATALIST[100].ITEMNAME), "Lottery");
}

TEST_F(FullPlan, ItemsOfAFullPlanAreChangedAsEver) {
    fill_last_slot();
    working_plan().CURRECORD = 57;
    HWND d = open();
    // A name chosen earlier does not make an edit a new item once the slot is shown.
    ASSERT_TRUE(choose_entry(d, ID_DROPDOWNI, "Pension"));
    ut::click_button(d, ID_BEGINFIRST);
    ut::replace_text(d, ID_STARTAMT, "250");
    prompter.answer_message_box(IDYES);
    ut::click_button(d, IDOK);
    EXPECT_EQ(working_plan().DATALIST[1].STARTAMT.to_double(), 250.0);
    EXPECT_EQ(boxes().size(), 1U);
}
