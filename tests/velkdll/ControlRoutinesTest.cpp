// ControlRoutinesTest.cpp - the dialog-control routines against a small test
// dialog: check boxes through a 16-bit set with its identifier bounds, edit
// fields with their typing limit, combo boxes and the text GETCOMBO hands
// over.
#include "tests/velkdll/TestDialog.h"

#include "velkdll/VELKDLL.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Id = std::uint16_t;

// Calls the control routines on a small test dialog and compares what the controls then hold, read
// back by window messages, with the expected state. Check boxes travel as a 16-bit set in which
// bit k stands for control first + k. The fixture's dialog is new for each test, while the table
// for setting checks makes a new one per case, because the routines add checks and take none away.
// GETCOMBO leaves its text to the caller, so get_combo copies it into the answer and frees it.
class Controls : public ::testing::Test {
protected:
    HWND dialog() { return m_dialog.hwnd(); }

    bool is_checked(int id) { return SendDlgItemMessage(dialog(), id, BM_GETCHECK, 0, 0) != 0; }
    void check(int id) { SendDlgItemMessage(dialog(), id, BM_SETCHECK, 1, 0); }

    // The identifiers of the checked boxes, as a set relative to FIRST_CHECK.
    std::uint32_t checked_boxes() {
        // Wider than the routines' 16-bit sets, so that a check on box 16 or above would show up
        // here. The shift below allows for at most 32 boxes.
        std::uint32_t set = 0;
        for (int k = 0; k < TestDialog::CHECK_COUNT; ++k) {
            if (is_checked(TestDialog::FIRST_CHECK + k)) {
                set |= 1U << k;
            }
        }
        return set;
    }

    std::string text_of(int id) {
        char buffer[256] = {};
        // The size passed includes the ending zero, so up to 255 characters come back.
        SendDlgItemMessage(dialog(), id, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }

    // GETCOMBO's answer, with the buffer released as the program does.
    struct ComboAnswer {
        bool has_text = false;
        std::string text;
        // Unlike any length the tests expect, so a GETCOMBO that leaves the length untouched is
        // noticed.
        std::uint16_t length = 0xBEEF;
    };
    ComboAnswer get_combo(int id) {
        ComboAnswer answer;
        // Starts as a non-null pointer, so a null afterwards proves that GETCOMBO stored it. A
        // call that stored nothing would leave this unusable address in place.
        char* text = reinterpret_cast<char*>(0x1);
        GETCOMBO(dialog(), static_cast<Id>(id), &text, &answer.length);
        answer.has_text = text != nullptr;
        if (text != nullptr) {
            answer.text = text;
            std::free(text);
        }
        return answer;
    }

    TestDialog m_dialog;
};

constexpr Id FIRST = TestDialog::FIRST_CHECK;

// One call's bounds and the set expected from it. The GETCHECKS table reuses the type with set
// left at 0 and unused, and there checked counts from the row's own first and not from FIRST.
struct SetCase {
    const char* label;
    CBSET set;
    Id first;
    Id last;
    std::uint32_t checked; // relative to FIRST
};

TEST_F(Controls, SetChecksAndSetRadiosCheckTheMembersWithinTheBounds) {
    // In the shifted row, bits 0 and 1 with first at FIRST + 4 check boxes 4 and 5, which is
    // 0b110000. A range of 21 controls still reaches only 16, because the set has no more bits.
    const SetCase cases[] = {
        {"set {0, 3}", 9, FIRST, FIRST + 5, 0b1001},
        {"empty set checks nothing", 0, FIRST, FIRST + 15, 0},
        {"last below first checks nothing", 0xFFFF, FIRST + 5, FIRST + 4, 0},
        {"first = last looks at element 0 only", 0xFFFF, FIRST + 2, FIRST + 2, 0b100},
        {"first = last with element 0 absent", 0xFFFE, FIRST + 2, FIRST + 2, 0},
        {"more than 15 above: only 16 controls", 0xFFFF, FIRST, FIRST + 20, 0xFFFF},
        {"elements beyond last are not looked at", 0xFFFF, FIRST, FIRST + 3, 0b1111},
        {"range shifted by first", 0b11, FIRST + 4, FIRST + 9, 0b110000},
    };
    // Both routines have the same signature and must treat the bounds alike, so one table serves
    // for both.
    for (auto* routine : {&SETCHECKS, &SETRADIOS}) {
        for (const SetCase& c : cases) {
            SCOPED_TRACE(std::string(routine == &SETCHECKS ? "SETCHECKS " : "SETRADIOS ") + c.label);
            // Checks left by an earlier case would stay set and falsify this one.
            TestDialog fresh;
            routine(fresh.hwnd(), c.set, c.first, c.last);
            std::uint32_t set = 0;
            for (int k = 0; k < TestDialog::CHECK_COUNT; ++k) {
                if (SendDlgItemMessage(fresh.hwnd(), FIRST + k, BM_GETCHECK, 0, 0) != 0) {
                    set |= 1U << k;
                }
            }
            EXPECT_EQ(set, c.checked);
        }
    }
}

TEST_F(Controls, SetChecksNeverClearsACheck) {
    // Box 1 lies within the bounds but is absent from the set. It must stay checked while box 2 is
    // added, which gives 0b110.
    check(FIRST + 1);
    SETCHECKS(dialog(), 0b100, FIRST, FIRST + 3);
    EXPECT_EQ(checked_boxes(), 0b110U);
}

TEST_F(Controls, SetChecksWithAFarApartRangeSendsNothing) {
    // last - first is below -32768: a 16-bit count would wrap to positive.
    SETCHECKS(dialog(), 0xFFFF, 40000, FIRST);
    EXPECT_EQ(checked_boxes(), 0U);
}

TEST_F(Controls, GetChecksReadsTheBoxesWithinTheBounds) {
    // Box 15 is the last one that a range starting at FIRST can report; 16 and 18 lie beyond it
    // and show whether the range is cut.
    for (int k : {0, 2, 15, 16, 18}) {
        check(FIRST + k);
    }
    // Shifted example: from FIRST + 2 the sixteen bits cover boxes 2 to 17, so boxes 2, 15 and 16
    // land in bits 0, 13 and 14, and box 18 falls outside.
    const SetCase cases[] = {
        {"all sixteen", 0, FIRST, FIRST + 15, 0b1000000000000101},
        {"more than 15 above stops at first + 15", 0, FIRST, FIRST + 20, 0b1000000000000101},
        {"shifted range stops at first + 15", 0, FIRST + 2, FIRST + 18, (1U << 0) | (1U << 13) | (1U << 14)},
        {"first = last", 0, FIRST + 2, FIRST + 2, 1},
        {"first = last unchecked", 0, FIRST + 1, FIRST + 1, 0},
        {"last below first is empty", 0, FIRST + 2, FIRST, 0},
        {"missing controls count as unchecked", 0, 900, 915, 0},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Starts with all bits set, so each 0 in the result must have been written by GETCHECKS.
        CBSET got = 0xFFFF;
        GETCHECKS(dialog(), &got, c.first, c.last);
        EXPECT_EQ(got, c.checked);
    }
}

TEST_F(Controls, SetTextShowsTheWholeTextAndLimitsLaterTyping) {
    // The text is longer than the limit of 4 and still stays whole, since the limit applies to
    // typing. Of the eight characters typed afterwards four arrive.
    SETTEXT(dialog(), TestDialog::EDIT, "123456789", 4);
    EXPECT_EQ(text_of(TestDialog::EDIT), "123456789");
    m_dialog.type(TestDialog::EDIT, "abcdefgh");
    EXPECT_EQ(text_of(TestDialog::EDIT), "abcd");
}

TEST_F(Controls, GetTextCopiesAtMostSizeMinusOneCharacters) {
    SETTEXT(dialog(), TestDialog::EDIT, "Pension", 20);
    const struct {
        const char* label;
        std::uint16_t size;
        const char* got;
    } cases[] = {
        {"room to spare", 20, "Pension"}, {"exact", 8, "Pension"}, {"cut", 4, "Pen"}, {"one", 1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        char buffer[32];
        // The filling makes a write past the given size visible. Size 8 holds the seven letters of
        // Pension and the ending zero, size 4 leaves room for Pen, and size 1 for the zero alone.
        std::memset(buffer, 'x', sizeof buffer);
        GETTEXT(dialog(), TestDialog::EDIT, buffer, c.size);
        EXPECT_STREQ(buffer, c.got);
        EXPECT_EQ(buffer[c.size], 'x') << "nothing written past the buffer";
    }
}

TEST_F(Controls, GetTextOfAMissingControlGivesAnEmptyText) {
    // Starts with a text, so the empty result shows that GETTEXT writes the ending zero even when
    // there is no control to read.
    char buffer[8] = "junk";
    GETTEXT(dialog(), 999, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
}

TEST_F(Controls, SetComboAddsEntriesInSortedPlaces) {
    for (const char* name : {"Salary", "Pension", "Rent"}) {
        SETCOMBO(dialog(), TestDialog::SORTED_COMBO, name);
    }
    EXPECT_EQ(m_dialog.combo_entries(TestDialog::SORTED_COMBO),
              (std::vector<std::string>{"Pension", "Rent", "Salary"}));
}

TEST_F(Controls, GetComboWithAChosenEntry) {
    for (const char* name : {"Salary", "Pension", "Rent"}) {
        SETCOMBO(dialog(), TestDialog::SORTED_COMBO, name);
    }
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        m_dialog.pick(TestDialog::SORTED_COMBO, index);
        const ComboAnswer answer = get_combo(TestDialog::SORTED_COMBO);
        // Taken from the list itself because the indexes follow the sorted order: index 1 is Rent,
        // although it was added last.
        const std::string expected = m_dialog.combo_entries(TestDialog::SORTED_COMBO)[index];
        ASSERT_TRUE(answer.has_text);
        EXPECT_EQ(answer.text, expected);
        EXPECT_EQ(answer.length, expected.size());
    }
}

TEST_F(Controls, GetComboWithTypedText) {
    SETCOMBO(dialog(), TestDialog::SORTED_COMBO, "Pension");
    // An entry is chosen first and then typed over, so the answer has to come from the edit text
    // and not from the chosen entry.
    m_dialog.pick(TestDialog::SORTED_COMBO, 0);
    m_dialog.type(TestDialog::SORTED_COMBO, "Car loan");
    const ComboAnswer answer = get_combo(TestDialog::SORTED_COMBO);
    ASSERT_TRUE(answer.has_text);
    EXPECT_EQ(answer.text, "Car loan");
    EXPECT_EQ(answer.length, 8);
}

TEST_F(Controls, GetComboWithNothingGivesANullTextAndLengthZero) {
    // The list has an entry but none is picked, which shows that GETCOMBO does not fall back on
    // the first one.
    SETCOMBO(dialog(), TestDialog::SORTED_COMBO, "Pension");
    const ComboAnswer answer = get_combo(TestDialog::SORTED_COMBO);
    EXPECT_FALSE(answer.has_text);
    EXPECT_EQ(answer.length, 0);
}

TEST_F(Controls, GetComboOfAMissingControlGivesANullTextAndLengthZero) {
    // get_combo presets both outputs with other values, so this also checks that they are written
    // when the control does not exist.
    const ComboAnswer answer = get_combo(999);
    EXPECT_FALSE(answer.has_text);
    EXPECT_EQ(answer.length, 0);
}

} // namespace
