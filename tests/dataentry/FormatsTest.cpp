// FormatsTest.cpp - how a slot is shown (the record numbers, the right-aligned
// amount, the change with two decimals cut to five characters, numbers too
// large for their fields), the formatted print of the confirmation, and the
// cursor rules with Find's match rule.
#include "dataentry/CursorRules.h"
#include "dataentry/SlotTexts.h"
#include "dataentry/WsprintfText.h"

#include "plan/DeleteMarker.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

QRVREC item(const char* name, std::int16_t year, double amount, double change, std::int16_t years,
            bool income) {
    // Zeroing first gives every field not set below a known value, so no record carries stray
    // bytes into a comparison or a format.
    QRVREC r{};
    set_name_text(r.ITEMNAME, name);
    r.STARTYEAR = year;
    r.STARTAMT = Real6::from_double(amount);
    r.PERCHG = Real6::from_double(change);
    r.NUMYEARS = years;
    r.IN_EXCODE = income ? 1 : 0;
    return r;
}

} // namespace

TEST(SlotTexts, TheTemplateItemOfANewPosition) {
    // The slot starts as zeros, so the year, 500, 5.00, 50 and income kind expected below can come
    // only from the template writer.
    QRVREC slot{};
    write_template_item(slot, 1994);
    DIALOGREC record{};
    // A marker text put in before formatting shows whether the formatter writes this field.
    std::strcpy(record.ARLINE, "xyz");
    // The slot's own number comes first, then the last record's number. Swapping the two would
    // exchange RCLINE and MRLINE.
    format_slot_record(record, slot, 7, 6);
    EXPECT_STREQ(record.RCLINE, "7");
    EXPECT_STREQ(record.MRLINE, "6");
    EXPECT_STREQ(record.EYLINE, "1994");
    EXPECT_STREQ(record.SALINE, "   500");
    EXPECT_STREQ(record.ACLINE, "5.00");
    EXPECT_STREQ(record.NYLINE, "50");
    EXPECT_STREQ(record.ARLINE, "xyz"); // nothing touches it
    EXPECT_STREQ(kind_letter(slot), "I");
}

TEST(SlotTexts, AmountAndChangeFormats) {
    struct Case {
        const char* label;
        double value;
        const char* amount;
        const char* change;
    };
    // The amount is rounded to a whole number and right-aligned in six characters: -12.5 gives
    // -13, which rules out rounding halves upward. The change is formatted with two decimals and
    // then cut, not rounded again: -12.50 becomes -12.5, and -999.00 becomes "-999." with its
    // point left at the end. Stars replace a change only when its whole part needs more than five
    // characters, so 99999 still fits and 123456 does not.
    const Case cases[] = {
        {"five", 5, "     5", "5.00"},
        {"twelve and a half", 12.5, "    13", "12.50"},
        {"minus twelve and a half", -12.5, "   -13", "-12.5"},
        {"minus 999", -999, "  -999", "-999."},
        {"999", 999, "   999", "999.0"},
        {"half rounds away from zero", 2.5, "     3", "2.50"},
        {"small change", 0.004, "     0", "0.00"},
        {"largest amount", 99999, " 99999", "99999"},
        {"six digits", 123456, "123456", "*****"},
        {"seven digits", 1234567, "******", "*****"},
        {"huge", 1e30, "******", "*****"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(amount_text(c.value), c.amount);
        EXPECT_EQ(change_text(c.value), c.change);
    }
}

TEST(SlotTexts, NumbersTooLargeForTheirFieldShowAsStars) {
    DIALOGREC record{};
    // -32768 is the lowest 16-bit year and needs six characters where four fit; 1000 years need
    // four where three fit. The record number 100 still fits its field.
    const QRVREC slot = item("Rents", -32768, 500, 5, 1000, false);
    format_slot_record(record, slot, 100, 100);
    EXPECT_STREQ(record.RCLINE, "100");
    EXPECT_STREQ(record.MRLINE, "100");
    EXPECT_STREQ(record.EYLINE, "****");
    EXPECT_STREQ(record.NYLINE, "***");
    EXPECT_STREQ(kind_letter(slot), "E");
}

TEST(Wsprintf, AlternateFlagLeavesTextsAsTheyAre) {
    EXPECT_EQ(format_wsprintf("[%#9s]", {"abc"}), "[      abc]");
    EXPECT_EQ(format_wsprintf("[%9s]", {"abc"}), "[      abc]");
    // The width is a minimum: sixteen characters pass through a width of nine uncut.
    EXPECT_EQ(format_wsprintf("[%#9s]", {"Medical Insuranc"}), "[Medical Insuranc]");
    // A minus pads on the right, a precision cuts the text, and a leading zero pads even a text
    // with zeros.
    EXPECT_EQ(format_wsprintf("[%-5s|%.2s|%05s]", {"ab", "xyz", "7"}), "[ab   |xy|00007]");
    // A missing argument prints as nothing.
    EXPECT_EQ(format_wsprintf("100%% %s", {}), "100% ");
    // A letter other than s is not a conversion here: its percent sign is dropped and the letter
    // printed. A lone percent sign at the end vanishes.
    EXPECT_EQ(format_wsprintf("%d%", {"x"}), "d");
    EXPECT_EQ(format_wsprintf("%s", {std::string(2000, 'x')}).size(), WSPRINTF_MAX_OUTPUT);
}

TEST(CursorRules, NavigationAtTheEnds) {
    EXPECT_EQ(cursor_first(), 1);
    EXPECT_EQ(cursor_back(1), 1);
    EXPECT_EQ(cursor_back(2), 1);
    EXPECT_EQ(cursor_forward(98), 99);
    EXPECT_EQ(cursor_forward(99), 99);
    // Forward stops at 99, but a cursor already at 100 must stay there and not be pulled back.
    // Only a commit at 99 steps onto 100.
    EXPECT_EQ(cursor_forward(100), 100);
    EXPECT_EQ(cursor_last(7), 7);
    EXPECT_EQ(cursor_last(0), 1); // a plan without items: the first slot
    EXPECT_EQ(cursor_after_commit(99), 100);
    EXPECT_EQ(cursor_after_commit(100), 100);
}

TEST(CursorRules, GoToBounds) {
    struct Case {
        const char* typed;
        std::int16_t expected;
    };
    // Cursor at 3, five items.
    const Case cases[] = {{"1", 1}, {"5", 5}, {" 5", 5}, {"6", 3},  {"0", 3},  {"-1", 3},
                          {"", 3},  {" ", 3}, {"x", 3},  {"2x", 3}, {"99", 3}, {"+2", 2}};
    // A number outside 1 to 5, or a text that is not wholly a number, leaves the cursor at 3; "2x"
    // is not read as 2.
    for (const Case& c : cases) {
        EXPECT_EQ(cursor_go_to(3, c.typed, 5), c.expected) << '"' << c.typed << '"';
    }
}

TEST(CursorRules, FindMatchesEightCharactersOrAWholeShortName) {
    struct Case {
        const char* name;
        const char* text;
        bool matches;
    };
    // Both texts are cut to eight characters and must then be equal, ignoring the case of A to Z.
    // "Food Costs" is cut to "Food Cos", so "Food" misses it. The accented pair and the bracket
    // pair each differ by 0x20, just as A and a do, so folding by that bit alone would match them
    // wrongly. The accented literals are split because the c after the hex escape would otherwise
    // be read as another hex digit.
    const Case cases[] = {
        {"FOOD", "Food", true},
        {"Food Costs", "Food", false},
        {"Food", "Foo", false},
        {"Medical Insuranc", "Medical ", true},
        {"Medical Expenses", "medical ", true},
        {"Medical", "Medical ", false},
        {"Medical Insuranc", "MEDICAL Xyz", true}, // only 8 characters count
        {"Medical", "Medica", false},
        {"Gas & Electric", "gas & el", true},
        {"\xC9"
         "cole",
         "\xE9"
         "cole",
         false},                   // no folding beyond A to Z
        {"[abc]", "{abc}", false}, // nor of the neighbours of the letters
        {"", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(find_matches(c.name, c.text), c.matches) << '"' << c.name << "\" / \"" << c.text << '"';
    }
}

TEST(CursorRules, FindSearchesTheItemsInRecordOrder) {
    SlotArray slots{};
    for (auto& s : slots) {
        write_template_item(s, 1994);
    }
    set_name_text(slots[1].ITEMNAME, "Pension");
    set_name_text(slots[2].ITEMNAME, "Medical Expenses");
    set_name_text(slots[3].ITEMNAME, "MEDICAL Insuranc");
    mark_deleted(slots[4]);
    set_name_text(slots[5].ITEMNAME, "Food");
    // Slot 6 lies past the count of five used below, so only the count keeps it from being found.
    set_name_text(slots[6].ITEMNAME, "Beyond the plan");
    // Cut to "medical ", the text fits slots 2 and 3 alike, and the lower slot wins although slot
    // 3 resembles it more.
    EXPECT_EQ(find_record(slots, 5, "medical insurance"), 2); // first of the 8-character matches
    EXPECT_EQ(find_record(slots, 5, "Food"), 5);              // the last item
    EXPECT_EQ(find_record(slots, 5, "pension"), 1);           // the first
    EXPECT_EQ(find_record(slots, 5, "**Delete Set**"), 4);    // deleted items are searched too
    EXPECT_EQ(find_record(slots, 5, "Beyond the plan"), 0);   // not an item
    // Zero means not found, which is unambiguous because items start at slot 1.
    EXPECT_EQ(find_record(slots, 0, "Pension"), 0);
    EXPECT_EQ(find_record(slots, 500, "Beyond the plan"), 6); // a count beyond the slots stays in them
}
