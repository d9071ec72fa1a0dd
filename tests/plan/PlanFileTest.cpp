// PlanFileTest.cpp - reading and writing plan files: the record layout on
// disk, deleted items left out and renumbered, the header record and its
// sentinel wherever it stands, the count rules and their limits.
#include "PlanFileFixture.h"

#include "plan/DeleteMarker.h"

namespace {

TEST_F(PlanFileTest, RoundTripLeavesOutDeletedItemsAndRenumbers) {
    const QRVREC salary = make_item("Salary", 2026, 10, 4200.0, 3.0, true);
    const QRVREC rent = make_item("Rent", 2026, 30, 1500.0, 2.5, false);
    const QRVREC pension = make_item("Pension", 2040, 25, 1800.0, 1.0, true);
    QRVREC car = make_item("Car", 2027, 5, 350.0, 0.0, false);
    mark_deleted(car);
    // The deleted car stands in slots 2 and 4, between items that are kept, so the items must
    // close up over both gaps.
    auto plan = plan_with({salary, car, rent, car, pension});
    set_name_text(plan->PWNAME, "Ada Example");
    plan->BIRTHYEAR = 1970;
    plan->ISDIRTY = true;

    const PlanFileResult saved = WRITEFILE(*plan, path("plan.qrv"));
    ASSERT_TRUE(saved.ok());
    EXPECT_FALSE(plan->ISDIRTY);
    EXPECT_TRUE(saved.message.empty());
    // Items and the slots in between keep their bytes: deleted ones are dropped.
    const Bytes file = read_bytes(path("plan.qrv"));
    // Three items that are kept and the header: 136 bytes. The comparison below covers the first
    // 102, the items alone.
    ASSERT_EQ(file.size(), 4u * 34u);
    const Bytes items = file_of({salary, rent, pension});
    EXPECT_TRUE(std::equal(items.begin(), items.end(), file.begin()));
    // Deleted items stay in the working plan until it is reopened or sorted.
    EXPECT_TRUE(is_deleted_exact(plan->DATALIST[2]));

    // Starts with an item and a set ISDIRTY, so the checks below show that reading replaces both.
    auto back = plan_with({make_item("Junk", 2026, 1, 1.0, 1.0, true)});
    back->ISDIRTY = true;
    ASSERT_TRUE(READFILE(*back, path("plan.qrv")).ok());
    // READCOUNT counts all records with the header, SESSIONCOUNT the items, and CURRECORD is the
    // free slot after them: 4, 3 and 4.
    EXPECT_EQ(back->READCOUNT, 4);
    EXPECT_EQ(back->SESSIONCOUNT, 3);
    EXPECT_EQ(back->CURRECORD, 4);
    EXPECT_FALSE(back->ISDIRTY);
    EXPECT_EQ(record_bytes(back->DATALIST[1]), record_bytes(salary));
    EXPECT_EQ(record_bytes(back->DATALIST[2]), record_bytes(rent));
    EXPECT_EQ(record_bytes(back->DATALIST[3]), record_bytes(pension));
    // The slot after the items holds the template again (the header went to
    // PWNAME and BIRTHYEAR, not to a slot).
    EXPECT_EQ(name_text(back->DATALIST[4].ITEMNAME), " ");
    EXPECT_EQ(back->DATALIST[4].STARTAMT.to_double(), 500.0);
    EXPECT_EQ(name_text(back->PWNAME), "Ada Example");
    EXPECT_EQ(back->BIRTHYEAR, 1970);
}

TEST_F(PlanFileTest, HeaderIsBuiltOnTheLastSlotEvenWhenItIsDeleted) {
    QRVREC last = make_item("Holiday cottage", 2030, 7, 640.0, 2.0, true);
    mark_deleted(last); // name becomes "**Delete Set**\0" + the old "e\0"
    auto plan = plan_with({make_item("Salary", 2026, 10, 4200.0, 3.0, true), last});
    set_name_text(plan->PWNAME, "Bo");
    plan->BIRTHYEAR = 1980;

    ASSERT_TRUE(WRITEFILE(*plan, path("h.qrv")).ok());
    const Bytes file = read_bytes(path("h.qrv"));
    // The salary and the header. The deleted item gets no record of its own, yet its bytes fill
    // the parts of the header that the plan does not set.
    ASSERT_EQ(file.size(), 2u * 34u);
    // The second record, so an index into header is the offset of a field within a record.
    const Bytes header(file.begin() + 34, file.end());
    const Bytes last_bytes = record_bytes(last);
    // Name: "Bo", its terminator, then the last slot's name bytes.
    EXPECT_EQ(header[0], 'B');
    EXPECT_EQ(header[1], 'o');
    EXPECT_EQ(header[2], 0);
    EXPECT_TRUE(std::equal(header.begin() + 3, header.begin() + 17, last_bytes.begin() + 3));
    // BIRTHYEAR, then NUMYEARS and STARTAMT of the last slot, the sentinel, its IN_EXCODE.
    EXPECT_EQ(header[17], 1980 & 0xFF);
    EXPECT_EQ(header[18], 1980 >> 8);
    EXPECT_TRUE(std::equal(header.begin() + 19, header.begin() + 27, last_bytes.begin() + 19));
    // Bytes 27 to 32 are PERCHG. The last item had 2.0 there, so this field is overwritten and not
    // carried over.
    EXPECT_EQ(Bytes(header.begin() + 27, header.begin() + 33), Bytes({0x8A, 0x7B, 0x14, 0xAE, 0xC7, 0xF9}));
    // The last item was made as income, and its 1 is kept.
    EXPECT_EQ(header[33], 1);
    EXPECT_EQ(plan->CURREC.STARTYEAR, 1980); // the header was built in CURREC
}

TEST_F(PlanFileTest, HeaderNotLastTakesNoSlotAndEveryItemIsRead) {
    // A file not written by this program: the header stands between the
    // items. Both items are read, in consecutive slots; no template item lies
    // between them and none is left beyond the count.
    const QRVREC a = make_item("First", 2026, 5, 100.0, 1.0, true);
    const QRVREC b = make_item("Second", 2027, 6, 200.0, 2.0, false);
    write_bytes(path("odd.qrv"), file_of({a, header_record("Cy", 1965), b}));

    auto plan = plan_with({});
    ASSERT_TRUE(READFILE(*plan, path("odd.qrv")).ok());
    EXPECT_EQ(record_bytes(plan->DATALIST[1]), record_bytes(a));
    EXPECT_EQ(record_bytes(plan->DATALIST[2]), record_bytes(b));
    EXPECT_EQ(name_text(plan->DATALIST[3].ITEMNAME), " ");
    // Three records were read, but only two of them are items; the header counts in READCOUNT and
    // takes no slot.
    EXPECT_EQ(plan->READCOUNT, 3);
    EXPECT_EQ(plan->SESSIONCOUNT, 2);
    EXPECT_EQ(plan->CURRECORD, 3);
    EXPECT_EQ(name_text(plan->PWNAME), "Cy");
    EXPECT_EQ(plan->BIRTHYEAR, 1965);
}

TEST_F(PlanFileTest, AFileWithoutAHeaderKeepsEveryItemAndNoNameOfThePreviousPlan) {
    const QRVREC a = make_item("First", 2026, 5, 100.0, 1.0, true);
    const QRVREC b = make_item("Second", 2027, 6, 200.0, 2.0, false);
    write_bytes(path("bare.qrv"), file_of({a, b}));
    // The old name and birth year are set so that the checks at the end can tell a cleared field
    // from one that was never filled.
    auto plan = plan_with({make_item("Old", 2026, 1, 1.0, 0.0, true)});
    set_name_text(plan->PWNAME, "Previous");
    plan->BIRTHYEAR = 1940;
    ASSERT_TRUE(READFILE(*plan, path("bare.qrv")).ok());
    EXPECT_EQ(plan->SESSIONCOUNT, 2);
    EXPECT_EQ(record_bytes(plan->DATALIST[2]), record_bytes(b));
    // No record brought a name, so the plan ends up with an empty one and a birth year of 0, not
    // with those of the plan before.
    EXPECT_EQ(name_text(plan->PWNAME), "");
    EXPECT_EQ(plan->BIRTHYEAR, 0);
}

TEST_F(PlanFileTest, EverySentinelRecordUpdatesTheHeaderFactsAndTheLastWins) {
    const QRVREC a = make_item("Item", 2026, 5, 100.0, 1.0, true);
    // Three headers around one item: at the start, in the middle and at the end.
    write_bytes(path("many.qrv"), file_of({header_record("Early", 1950), a, header_record("Middle", 1960),
                                           header_record("Late", 1972)}));
    auto plan = plan_with({});
    ASSERT_TRUE(READFILE(*plan, path("many.qrv")).ok());
    EXPECT_EQ(name_text(plan->PWNAME), "Late");
    EXPECT_EQ(plan->BIRTHYEAR, 1972);
    // The item goes to slot 1 though a header stands before it in the file: slots are counted by
    // items, not by records.
    EXPECT_EQ(record_bytes(plan->DATALIST[1]), record_bytes(a));
    EXPECT_EQ(plan->SESSIONCOUNT, 1);
    EXPECT_EQ(name_text(plan->DATALIST[2].ITEMNAME), " ");
}

TEST_F(PlanFileTest, TruncatedSentinelMarksTheHeader) {
    // As written by software that truncates -999.12 instead of rounding it.
    const Real6 truncated{{0x8A, 0x7A, 0x14, 0xAE, 0xC7, 0xF9}};
    const QRVREC a = make_item("Item", 2026, 5, 100.0, 1.0, true);
    write_bytes(path("trunc.qrv"), file_of({a, header_record("Dee", 1958, truncated)}));
    auto plan = plan_with({});
    ASSERT_TRUE(READFILE(*plan, path("trunc.qrv")).ok());
    EXPECT_EQ(name_text(plan->PWNAME), "Dee");
    EXPECT_EQ(plan->BIRTHYEAR, 1958);
    EXPECT_EQ(plan->SESSIONCOUNT, 1);
    EXPECT_EQ(name_text(plan->DATALIST[2].ITEMNAME), " "); // the header did not become an item
}

TEST_F(PlanFileTest, SixteenCharacterNameFillsTheFieldUpToItsTerminator) {
    // Both names have exactly 16 characters, the most that fit in the 17-byte field with a
    // terminator.
    auto plan = plan_with({make_item("Sixteen chars ok", 2026, 5, 100.0, 1.0, true)});
    set_name_text(plan->PWNAME, "Maximilian Sixte");
    ASSERT_TRUE(WRITEFILE(*plan, path("n.qrv")).ok());
    const Bytes file = read_bytes(path("n.qrv"));
    ASSERT_EQ(file.size(), 68u);
    // The header is the second record, so its name is at bytes 34 to 49 and its terminator at 34 +
    // 16 = 50.
    EXPECT_EQ(std::string(file.begin() + 34, file.begin() + 50), "Maximilian Sixte");
    EXPECT_EQ(file[50], 0);

    auto back = plan_with({});
    ASSERT_TRUE(READFILE(*back, path("n.qrv")).ok());
    EXPECT_EQ(name_text(back->PWNAME), "Maximilian Sixte");
    EXPECT_EQ(name_text(back->DATALIST[1].ITEMNAME), "Sixteen chars ok");
}

TEST_F(PlanFileTest, NameWithoutTerminatorReadsAsItsFirstSixteenCharacters) {
    QRVREC header = header_record("", 1977);
    // Fills all 17 bytes, the place of the terminator too. The reader must put its own terminator
    // at index 16, or name_text would have no end to stop at.
    std::memset(header.ITEMNAME, 'Z', sizeof header.ITEMNAME);
    write_bytes(path("noterm.qrv"), file_of({header}));
    auto plan = plan_with({});
    ASSERT_TRUE(READFILE(*plan, path("noterm.qrv")).ok());
    EXPECT_EQ(name_text(plan->PWNAME), std::string(16, 'Z'));
    EXPECT_EQ(plan->PWNAME[16], '\0');
}

TEST_F(PlanFileTest, PlanWhoseItemsAreAllDeletedIsSavedAsTheHeaderAlone) {
    QRVREC a = make_item("Gone", 2026, 5, 100.0, 1.0, true);
    mark_deleted(a);
    // Two slots are in use though both items are deleted, so this is not the case of nothing to
    // save: the header is written alone, in 34 bytes.
    auto plan = plan_with({a, a});
    set_name_text(plan->PWNAME, "Eve");
    ASSERT_TRUE(WRITEFILE(*plan, path("empty.qrv")).ok());
    EXPECT_EQ(read_bytes(path("empty.qrv")).size(), 34u);

    auto back = plan_with({make_item("Junk", 2026, 1, 1.0, 1.0, true)});
    ASSERT_TRUE(READFILE(*back, path("empty.qrv")).ok());
    // The file's one record is the header: it counts as read but brings no item, and the next free
    // slot is 1.
    EXPECT_EQ(back->READCOUNT, 1);
    EXPECT_EQ(back->SESSIONCOUNT, 0);
    EXPECT_EQ(back->CURRECORD, 1);
    EXPECT_EQ(name_text(back->PWNAME), "Eve");
}

TEST_F(PlanFileTest, NothingToSaveShowsTheMessageGreysAndTouchesNoFile) {
    write_bytes(path("keep.qrv"), file_of({header_record("Old", 1960)}));
    const Bytes before = read_bytes(path("keep.qrv"));
    // No slot is in use, unlike a plan whose items are all deleted, and that decides it; the set
    // ISDIRTY does not force a save.
    auto plan = plan_with({});
    plan->ISDIRTY = true;
    const PlanFileResult result = WRITEFILE(*plan, path("keep.qrv"));
    EXPECT_EQ(result.status, PlanFileStatus::NothingToSave);
    EXPECT_EQ(result.message, "Nothing to save. Operation ignored.");
    EXPECT_EQ(result.caption, "OOPS");
    EXPECT_EQ(read_bytes(path("keep.qrv")), before);
    EXPECT_EQ(folder_names(), std::vector<std::string>{"keep.qrv"});
    // The same for a name that does not exist yet: no empty file may be made.
    ASSERT_TRUE(WRITEFILE(*plan, path("new.qrv")).status == PlanFileStatus::NothingToSave);
    EXPECT_FALSE(std::filesystem::exists(path("new.qrv")));
}

TEST_F(PlanFileTest, FullPlanOfAHundredItemsKeepsTheCursorOnSlot100) {
    std::vector<QRVREC> items;
    for (int i = 1; i <= 100; ++i) {
        // Years, amount and kind change with i, so an item read into the wrong slot would not
        // match.
        items.push_back(make_item((std::string("Item ").append(std::to_string(i))).c_str(), 2026 + i % 30, i,
                                  10.0 * i, 0.5, i % 2));
    }
    auto plan = plan_with(items);
    ASSERT_TRUE(WRITEFILE(*plan, path("full.qrv")).ok());
    EXPECT_EQ(read_bytes(path("full.qrv")).size(), 101u * 34u);
    auto back = plan_with({});
    ASSERT_TRUE(READFILE(*back, path("full.qrv")).ok());
    EXPECT_EQ(back->READCOUNT, 101);
    EXPECT_EQ(back->SESSIONCOUNT, 100);
    // After 100 items there is no free slot to move on to, so the cursor stays on the last one and
    // does not become 101.
    EXPECT_EQ(back->CURRECORD, 100);
    EXPECT_EQ(record_bytes(back->DATALIST[100]), record_bytes(items[99]));
}

TEST_F(PlanFileTest, ReadingReplacesEverySlotOfThePreviousPlan) {
    // The previous plan used all 100 slots; the new file has 99 items, its
    // header and one item more. The new plan is the file's 100 items, and
    // nothing of the old slot 100 survives.
    std::vector<QRVREC> old_items(100, make_item("Old", 2026, 5, 7.0, 0.0, true));
    auto plan = plan_with(old_items);
    std::vector<QRVREC> records;
    // 99 items, the header and one more item make 101 records, as many as a full plan has, but
    // with the header next to last.
    for (int i = 1; i <= 99; ++i) {
        records.push_back(
            make_item((std::string("R").append(std::to_string(i))).c_str(), 2026, 5, 1.0 * i, 0.0, true));
    }
    records.push_back(header_record("New", 1975));
    records.push_back(make_item("After", 2027, 3, 42.0, 0.0, false));
    write_bytes(path("mixed.qrv"), file_of(records));
    ASSERT_TRUE(READFILE(*plan, path("mixed.qrv")).ok());
    EXPECT_EQ(plan->SESSIONCOUNT, 100);
    EXPECT_EQ(plan->CURRECORD, 100);
    EXPECT_EQ(name_text(plan->DATALIST[99].ITEMNAME), "R99");
    // records[98] is R99, records[99] the header and records[100] the item after it. Since the
    // header takes no slot, that item lands in slot 100.
    EXPECT_EQ(record_bytes(plan->DATALIST[100]), record_bytes(records[100]));
    for (int slot = 1; slot <= 100; ++slot) {
        EXPECT_NE(name_text(plan->DATALIST[slot].ITEMNAME), "Old") << slot;
    }
    EXPECT_EQ(name_text(plan->PWNAME), "New");
}

TEST_F(PlanFileTest, ASmallerPlanReadAfterAFullOneLeavesTheLastSlotAsATemplate) {
    // All 100 slots are filled first, so each one from 2 to 100 would still show "Old" if the
    // reader cleared only the slots it needs.
    std::vector<QRVREC> old_items(100, make_item("Old", 2026, 5, 7.0, 0.0, true));
    auto plan = plan_with(old_items);
    write_bytes(path("small.qrv"),
                file_of({make_item("One", 2026, 5, 1.0, 0.0, true), header_record("S", 1960)}));
    ASSERT_TRUE(READFILE(*plan, path("small.qrv")).ok());
    EXPECT_EQ(plan->SESSIONCOUNT, 1);
    // Goes up to slot 100 itself, the one that a loop ending one too early would miss.
    for (int slot = 2; slot <= 100; ++slot) {
        EXPECT_EQ(name_text(plan->DATALIST[slot].ITEMNAME), " ") << slot;
    }
}

} // namespace
