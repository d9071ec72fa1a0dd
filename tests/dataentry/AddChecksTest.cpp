// AddChecksTest.cpp - the checks of an Add without the window: accepted and
// refused texts of each check at their edges, the conversions of the age
// form and of yearly, weekly and quarterly amounts, several messages of one
// Add in their order, the name rules and their warnings, the confirmation
// text to the character, and the commit with the cursor.
#include "dataentry/AddChecks.h"

#include "fieldtext/NumberReader.h"
#include "plan/DeleteMarker.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Builds an AddInput, passes it to evaluate_add and compares the outcome: the verdict, the
// messages in order, the converted texts and the confirmation. The edge tables go through
// check_rows, which changes one field of an otherwise valid input, so a message can be traced to
// that field. The commit tests then hand the outcome to commit_item with a plan of their own and
// look at the slot, the item count and the cursor. With this year as the current one, start years
// from 1994 to 2044 pass.
constexpr std::int16_t THIS_YEAR = 1994;

// Messages are compared whole: text, caption and style. The exclamation icon marks a refusal, and
// the random test at the end relies on that to tell refusals from warnings.
const DataEntryMessage BAD_DIGITS_YEAR{"Use 4 digits for year:  Ex. 1995", "Bad Starting Year",
                                       MB_OK | MB_ICONEXCLAMATION};
const DataEntryMessage NO_BIRTH_YEAR{
    "To use A (Age) format, BirthYear must be entered first (See Data option)", "Bad Starting Year",
    MB_OK | MB_ICONEXCLAMATION};
const DataEntryMessage YEAR_RANGE{"Starting Year out of range", "Bad Starting Year",
                                  MB_OK | MB_ICONEXCLAMATION};
const DataEntryMessage AMOUNT_DIGITS{"Use digits (optional decimal point)", "Bad Starting $ Amount",
                                     MB_OK | MB_ICONEXCLAMATION};
const DataEntryMessage AMOUNT_RANGE{"Starting Amount out of range", "Bad Starting $ Amount",
                                    MB_OK | MB_ICONEXCLAMATION};
const DataEntryMessage CHANGE_DIGITS{"Use digits (optional + - .)", "Bad Annual % Change",
                                     MB_OK | MB_ICONEXCLAMATION};
const DataEntryMessage CHANGE_RANGE{"Annual % range is -999 to +999", "Bad Annual % Change",
                                    MB_OK | MB_ICONEXCLAMATION};
const DataEntryMessage YEARS_DIGITS{"Use digits", "Bad Number Years in Effect", MB_OK | MB_ICONEXCLAMATION};
// The stop icon marks a warning: it is reported, but the Add still goes on. This holds for the
// three messages with this style.
const DataEntryMessage KIND_CHANGED{"Change in Income/Expense detected", "Warning", MB_OK | MB_ICONSTOP};
const DataEntryMessage NO_INCOME{"No Income Item specified", "Warning", MB_OK | MB_ICONSTOP};
const DataEntryMessage NO_EXPENSE{"No Expense Item specified", "Warning", MB_OK | MB_ICONSTOP};

// A new item at slot 1 of an empty plan, every field valid.
AddInput valid_input() {
    AddInput in;
    in.combo_text = "Food";
    in.year = "1995";
    // Leading blanks are accepted in an amount, so this text passes as it stands.
    in.amount = "   500";
    in.change = "5.00";
    in.years = "50";
    in.income = false;
    // A cursor beyond the item count means a new position, so the name is taken from the combo
    // text and not from the name field.
    in.cursor = 1;
    in.session_count = 0;
    // With this birth year the age form 65A becomes 1930 + 65 = 1995.
    in.birth_year = 1930;
    in.current_year = THIS_YEAR;
    return in;
}

// One row: the text of one field, whether it passes, the message when it
// does not, and the working text after conversion when it does.
struct Row {
    const char* label;
    std::string text;
    bool accepted;
    std::vector<DataEntryMessage> messages;
    std::string converted; // "" = as typed
};

// The two member pointers choose which input field a row fills and which outcome text it is
// compared with. The other fields of the base must be valid, or their messages would be added to
// those of the row.
void check_rows(const std::vector<Row>& rows, std::string AddInput::*field, std::string AddOutcome::*result,
                const AddInput& base = valid_input()) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        AddInput in = base;
        in.*field = row.text;
        const AddOutcome out = evaluate_add(in);
        EXPECT_EQ(out.ok, row.accepted);
        // Compared on accepted rows as well, where the list is empty, so a text that passes must
        // not raise a warning either.
        EXPECT_EQ(out.messages, row.messages);
        if (row.accepted) {
            // An empty entry stands for the typed text, so a row cannot express a conversion to an
            // empty text. Refused rows skip this comparison.
            EXPECT_EQ(out.*result, row.converted.empty() ? row.text : row.converted);
        }
    }
}

} // namespace

// Ages are converted first and the resulting year is then held to the range: 114A is 1930 + 114 =
// 2044 and passes, 115A gives 2045 and 63A gives 1993, both refused. A plain year needs four
// digits, so " 199" fails although it has four characters.
TEST(AddChecks, StartYearAtItsEdges) {
    check_rows(
        {
            {"CURRENTYEAR - 1", "1993", false, {YEAR_RANGE}, ""},
            {"CURRENTYEAR", "1994", true, {}, ""},
            {"CURRENTYEAR + 50", "2044", true, {}, ""},
            {"CURRENTYEAR + 51", "2045", false, {YEAR_RANGE}, ""},
            {"two-digit year", "95", false, {BAD_DIGITS_YEAR}, ""},
            {"three digits", "199", false, {BAD_DIGITS_YEAR}, ""},
            {"empty", "", false, {BAD_DIGITS_YEAR}, ""},
            {"leading blank", " 199", false, {BAD_DIGITS_YEAR}, ""},
            {"letter", "19x5", false, {BAD_DIGITS_YEAR}, ""},
            {"age form with birth year 1930", "65A", true, {}, "1995"},
            {"age form lower case", "65a", true, {}, "1995"},
            {"age form four characters", "114A", true, {}, "2044"},
            {"age form past the span", "115A", false, {YEAR_RANGE}, ""},
            {"age form before this year", "63A", false, {YEAR_RANGE}, ""},
            {"A alone is age 0", "A", false, {YEAR_RANGE}, ""},
        },
        &AddInput::year, &AddOutcome::year);
}

TEST(AddChecks, AgeFormWithoutABirthYearShowsTwoMessages) {
    AddInput in = valid_input();
    in.birth_year = 0;
    in.year = "65A";
    const AddOutcome out = evaluate_add(in);
    EXPECT_FALSE(out.ok);
    // The missing birth year does not end the check. The text stays unconverted, goes on to the
    // range check and fails there too, hence two messages for one field.
    EXPECT_EQ(out.messages, (std::vector<DataEntryMessage>{NO_BIRTH_YEAR, YEAR_RANGE}));
    EXPECT_FALSE(out.age.has_value());
    EXPECT_EQ(out.year, "65A");
}

TEST(AddChecks, AgeFormSetsAge) {
    AddInput in = valid_input();
    in.year = "65A";
    const AddOutcome out = evaluate_add(in);
    ASSERT_TRUE(out.age.has_value());
    // The age set is the present one, 1994 - 1930 = 64, not the 65 that was typed.
    EXPECT_EQ(*out.age, THIS_YEAR - 1930);
    // A plain year leaves AGE alone.
    EXPECT_FALSE(evaluate_add(valid_input()).age.has_value());
}

TEST(AddChecks, AgeFormIsTheYearOfThatAgeWhateverTheCurrentYear) {
    // 65A with a birth year of 1930 is 1995, which passes while CURRENTYEAR
    // is between 1945 and 1995.
    for (std::int16_t year : {1945, 1970, 1995}) {
        AddInput in = valid_input();
        in.current_year = year;
        in.year = "65A";
        const AddOutcome out = evaluate_add(in);
        EXPECT_TRUE(out.ok) << year;
        EXPECT_EQ(out.year, "1995") << year;
    }
    // One year outside on each side: 1944 + 50 ends at 1994, and for 1996 the year 1995 is already
    // past.
    for (std::int16_t year : {1944, 1996}) {
        AddInput in = valid_input();
        in.current_year = year;
        in.year = "65A";
        EXPECT_EQ(evaluate_add(in).messages, std::vector<DataEntryMessage>{YEAR_RANGE}) << year;
    }
}

// A letter turns the amount into a monthly one, rounded to a whole number: 1200Y is 1200 / 12 =
// 100, 300Q is 300 / 3 = 100, 100W is 100 * 52 / 12 = 433.33 and so 433, and 18y is 1.5 and so 2.
// The range applies to the result: 30000 alone would pass, but 30000W is 130000. Without a letter
// nothing is rounded, so 99999.5 is over the top.
TEST(AddChecks, StartAmountAtItsEdges) {
    check_rows(
        {
            {"yearly", "1200Y", true, {}, "100"},
            {"quarterly", "300Q", true, {}, "100"},
            {"weekly, 433.33 rounded", "100W", true, {}, "433"},
            {"weekly lower case", "100w", true, {}, "433"},
            {"yearly half rounds away from zero", "18y", true, {}, "2"},
            {"weekly beyond the range", "30000W", false, {AMOUNT_RANGE}, ""},
            {"largest", "99999", true, {}, ""},
            {"six digits", "100000", false, {AMOUNT_RANGE}, ""},
            {"with point at the top", "99999.", true, {}, ""},
            {"a fraction over the top (7 characters, more than the field takes)",
             "99999.5",
             false,
             {AMOUNT_RANGE},
             ""},
            {"leading blanks", "   500", true, {}, ""},
            {"empty is 0", "", true, {}, ""},
            {"decimals", "12.75", true, {}, ""},
            {"two points are not one number", "1.2.3", false, {AMOUNT_DIGITS}, ""},
            {"two points before the letter", "1.2.3Y", false, {AMOUNT_DIGITS}, ""},
            {"a point alone", ".", false, {AMOUNT_DIGITS}, ""},
            {"a point and a fraction", ".5", true, {}, ""},
            {"letter after Y ignored", "1200Yx", true, {}, "100"},
            {"minus sign", "-5", false, {AMOUNT_DIGITS}, ""},
            {"inner blank", "5 00", false, {AMOUNT_DIGITS}, ""},
            {"dollar sign", "$500", false, {AMOUNT_DIGITS}, ""},
            {"other letter", "500M", false, {AMOUNT_DIGITS}, ""},
        },
        &AddInput::amount, &AddOutcome::amount);
}

// A sign may stand only in front of the digits, and leading blanks are allowed. The form "-999."
// has to pass because the field itself shows the value that way; otherwise an untouched field
// could be refused.
TEST(AddChecks, AnnualChangeAtItsEdges) {
    check_rows(
        {
            {"-999", "-999", true, {}, ""},
            {"999", "999", true, {}, ""},
            {"-1000", "-1000", false, {CHANGE_RANGE}, ""},
            {"1000", "1000", false, {CHANGE_RANGE}, ""},
            {"decimals kept as typed", "12.5", true, {}, ""},
            {"shown form of -999", "-999.", true, {}, ""},
            {"plus sign", "+5", true, {}, ""},
            {"leading blanks", "  5.5", true, {}, ""},
            {"empty is 0", "", true, {}, ""},
            {"minus between digits is not one number", "1-2", false, {CHANGE_DIGITS}, ""},
            {"two signs", "--5", false, {CHANGE_DIGITS}, ""},
            {"a sign alone", "-", false, {CHANGE_DIGITS}, ""},
            {"a sign after the digits", "5-", false, {CHANGE_DIGITS}, ""},
            {"two points", "1.2.", false, {CHANGE_DIGITS}, ""},
            {"letter", "5%", false, {CHANGE_DIGITS}, ""},
            {"inner blank", "5 5", false, {CHANGE_DIGITS}, ""},
        },
        &AddInput::change, &AddOutcome::change);
}

// Stricter than the amount and the change: digits only, so even a leading blank is refused. An
// empty text still passes and is stored as 0 on commit.
TEST(AddChecks, YearsInEffectAtItsEdges) {
    check_rows(
        {
            {"digits", "50", true, {}, ""},
            {"999", "999", true, {}, ""},
            {"0", "0", true, {}, ""},
            {"empty", "", true, {}, ""},
            {"leading blank", " 50", false, {YEARS_DIGITS}, ""},
            {"trailing blank", "50 ", false, {YEARS_DIGITS}, ""},
            {"sign", "-5", false, {YEARS_DIGITS}, ""},
        },
        &AddInput::years, &AddOutcome::years);
}

TEST(AddChecks, AllFourChecksRunAndReportInTheOrderOfTheSteps) {
    AddInput in = valid_input();
    // A combo without a text, which is distinct from an empty text in the type but gives the same
    // warning.
    in.combo_text.reset();
    in.year = "95";
    in.amount = "30000W";
    in.change = "x";
    in.years = " 5";
    const AddOutcome out = evaluate_add(in);
    EXPECT_FALSE(out.ok);
    // No check stops the ones after it: first the warning about the name, then year, amount,
    // change and years. The warning names an expense because the input is not an income.
    EXPECT_EQ(out.messages, (std::vector<DataEntryMessage>{NO_EXPENSE, BAD_DIGITS_YEAR, AMOUNT_RANGE,
                                                           CHANGE_DIGITS, YEARS_DIGITS}));
    // One refusal is enough to leave the confirmation empty, so there is nothing to offer the
    // user.
    EXPECT_TRUE(out.confirmation.text.empty());
}

TEST(AddChecks, NameOfANewItemComesFromTheComboOfTheChosenKind) {
    AddInput in = valid_input();
    in.name_field = "Typed Name"; // ignored on a new position
    in.combo_text = "Medical Insurance";
    AddOutcome out = evaluate_add(in);
    // Names are cut to 16 characters without a message: "Medical Insurance" has 17 and loses its
    // last letter.
    EXPECT_EQ(out.name, "Medical Insuranc");
    EXPECT_TRUE(out.messages.empty());

    // The combo is read when the cursor lies beyond the items (3 with 2 items) or when the name
    // field is empty. A filled name field at slot 2 of 2 belongs to an existing item and is used
    // instead.
    EXPECT_TRUE(add_reads_combo("Typed Name", 3, 2));
    EXPECT_TRUE(add_reads_combo("", 1, 2));
    EXPECT_FALSE(add_reads_combo("Typed Name", 2, 2));
}

TEST(AddChecks, NoComboTextWarnsAndGoesOnWithAnEmptyName) {
    AddInput in = valid_input();
    in.combo_text.reset();
    in.income = true;
    AddOutcome out = evaluate_add(in);
    EXPECT_EQ(out.messages, std::vector<DataEntryMessage>{NO_INCOME});
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.name, "");
    EXPECT_EQ(out.confirmation.caption, "Income selections are ...");

    // The same input is reused with the other kind, so both the warning and the caption must
    // follow the income flag.
    in.income = false;
    in.combo_text = "";
    out = evaluate_add(in);
    EXPECT_EQ(out.messages, std::vector<DataEntryMessage>{NO_EXPENSE});
    EXPECT_EQ(out.confirmation.caption, "Expense selections are ...");
}

TEST(AddChecks, EditingAnItemTakesField103AndWarnsOfAChangedKind) {
    AddInput in = valid_input();
    in.session_count = 3;
    in.cursor = 2;
    in.name_field = "Pension";
    in.combo_text = "Food";
    in.slot_is_income = true;
    // The slot holds an income and the Add says expense. It is this difference that raises the
    // warning; the combo text plays no part, since the name field is filled.
    in.income = false;
    AddOutcome out = evaluate_add(in);
    EXPECT_EQ(out.name, "Pension");
    EXPECT_EQ(out.messages, std::vector<DataEntryMessage>{KIND_CHANGED});
    EXPECT_TRUE(out.ok); // a warning never stops an Add

    in.income = true;
    out = evaluate_add(in);
    EXPECT_TRUE(out.messages.empty());
}

TEST(AddChecks, ConfirmationTextToTheCharacter) {
    AddInput in = valid_input();
    in.amount = "100W";
    in.year = "65A";
    in.change = "-12.5";
    const AddOutcome out = evaluate_add(in);
    ASSERT_TRUE(out.ok);
    // Each value is set to the right in 9 columns after its label: 5 blanks before "Food", 4
    // before "-12.5". The year and the amount appear converted, the change as typed, and the last
    // line has no line end.
    EXPECT_EQ(out.confirmation.text, "Item:     Food\r\n"
                                     "Start:     1995\r\n"
                                     "Amt:      433\r\n"
                                     "% Chg:    -12.5\r\n"
                                     "Years:       50");
    EXPECT_EQ(out.confirmation.caption, "Expense selections are ...");
    EXPECT_EQ(out.confirmation.style, static_cast<UINT>(MB_YESNO));
}

TEST(AddChecks, ConfirmationKeepsALongNameWholeAndShowsEmptyTexts) {
    AddInput in = valid_input();
    in.combo_text = "Medical Insurance";
    in.amount = "";
    in.change = "";
    in.years = "";
    const AddOutcome out = evaluate_add(in);
    // The 16 letters of the name exceed the 9 columns, so it follows its label without a blank and
    // is not cut further. An empty text becomes 9 blanks.
    EXPECT_EQ(out.confirmation.text, "Item:Medical Insuranc\r\n"
                                     "Start:     1995\r\n"
                                     "Amt:         \r\n"
                                     "% Chg:         \r\n"
                                     "Years:         ");
}

TEST(AddChecks, CommitStoresTheItemAndMovesTheCursor) {
    WorkingPlan plan;
    start_working_plan(plan, THIS_YEAR);
    plan.SESSIONCOUNT = 2;
    plan.CURRECORD = 5;
    AddInput in = valid_input();
    // The same slot as CURRECORD above. evaluate_add sees the input and commit_item gets the plan
    // and the outcome, so the two cursors have to agree.
    in.cursor = 5;
    in.session_count = 2;
    in.combo_text = "Medical Insurance";
    in.amount = "1200Y";
    in.change = "-999.";
    in.years = "";
    const AddOutcome out = evaluate_add(in);
    ASSERT_TRUE(out.ok);
    bool recal = false;
    EXPECT_EQ(commit_item(plan, recal, out, false), 5);
    // Commit raises the caller's flag, which started as false, and marks the plan as changed.
    EXPECT_TRUE(recal);
    EXPECT_TRUE(plan.ISDIRTY);
    EXPECT_EQ(plan.SESSIONCOUNT, 5); // slots 3 and 4 become items too
    EXPECT_EQ(plan.CURRECORD, 6);
    const QRVREC& slot = plan.DATALIST[5];
    EXPECT_EQ(name_text(slot.ITEMNAME), "Medical Insuranc");
    EXPECT_EQ(slot.STARTYEAR, 1995);
    EXPECT_EQ(slot.STARTAMT.to_double(), 100.0);
    // The conversion to numbers takes place on the way into the slot: "-999." is stored as -999,
    // and the empty years text below as 0.
    EXPECT_EQ(slot.PERCHG.to_double(), -999.0);
    EXPECT_EQ(slot.NUMYEARS, 0);
    // The last argument of commit_item chooses the kind: false stores 0, true stores 1.
    EXPECT_EQ(slot.IN_EXCODE, 0);
}

TEST(AddChecks, CommitIntoAnItemKeepsTheCountAndRevivesADeletedSlot) {
    WorkingPlan plan;
    start_working_plan(plan, THIS_YEAR);
    plan.SESSIONCOUNT = 4;
    plan.CURRECORD = 2;
    // The slot is still counted among the 4 items although it is marked as deleted, so writing to
    // it is an edit and must not raise the count.
    mark_deleted(plan.DATALIST[2]);
    AddInput in = valid_input();
    in.cursor = 2;
    in.session_count = 4;
    // With field 103 emptied, the name comes from the combo and revives the item.
    in.name_field = "";
    in.combo_text = "Food";
    in.change = "12.5";
    const AddOutcome out = evaluate_add(in);
    bool recal = false;
    commit_item(plan, recal, out, true);
    EXPECT_EQ(plan.SESSIONCOUNT, 4);
    // Storing the new name is enough to make the slot a normal item again; the test makes no
    // separate call to undo the mark.
    EXPECT_FALSE(is_deleted_exact(plan.DATALIST[2]));
    EXPECT_EQ(name_text(plan.DATALIST[2].ITEMNAME), "Food");
    EXPECT_DOUBLE_EQ(plan.DATALIST[2].PERCHG.to_double(), 12.5);
    EXPECT_EQ(plan.DATALIST[2].IN_EXCODE, 1);
    EXPECT_EQ(plan.CURRECORD, 3);
}

TEST(AddChecks, CommitIntoTheLastSlotKeepsTheCursorThere) {
    WorkingPlan plan;
    start_working_plan(plan, THIS_YEAR);
    plan.SESSIONCOUNT = 99;
    plan.CURRECORD = 100;
    AddInput in = valid_input();
    in.cursor = 100;
    in.session_count = 99;
    bool recal = false;
    // There is no slot after 100, so the cursor stays where it is instead of moving on to 101.
    EXPECT_EQ(commit_item(plan, recal, evaluate_add(in), true), 100);
    EXPECT_EQ(plan.SESSIONCOUNT, 100);
    EXPECT_EQ(plan.CURRECORD, 100);
    // A cursor that somehow lies beyond the slots still writes slot 100 only.
    plan.CURRECORD = 101;
    EXPECT_EQ(commit_item(plan, recal, evaluate_add(in), false), 100);
    // The first commit stored an income here, so a 0 proves that the second one, with the cursor
    // at 101, really wrote slot 100.
    EXPECT_EQ(plan.DATALIST[100].IN_EXCODE, 0);
    EXPECT_EQ(plan.CURRECORD, 100);
}

// Texts of every length within the typing limits over the characters that
// matter to the checks: whatever they are, an accepted item is one that the
// plan can hold, a refusal always says why, and only an accepted one is
// offered for confirmation.
TEST(AddChecks, AnyTypedTextsGiveAConsistentOutcome) {
    // Digits, blanks, points and signs, the letters of the age and amount forms in both cases, and
    // x and $ as characters foreign to those forms.
    const std::string alphabet = "0123456789 .+-AaYyWwQqx$";
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(1994);
    const auto text = [&](std::size_t most) {
        // Lengths run from 0 up to and including the limit, so empty texts are tried as well.
        std::string t(random() % (most + 1), ' ');
        for (char& c : t) {
            c = alphabet[random() % alphabet.size()];
        }
        return t;
    };
    for (int round = 0; round < 20000; ++round) {
        AddInput in = valid_input();
        in.year = text(4);
        in.amount = text(6);
        in.change = text(5);
        in.years = text(3);
        // About half the rounds have no birth year, which makes the age form fail. The others use
        // 1900 to 1989.
        in.birth_year = static_cast<std::int16_t>(random() % 2 == 0 ? 0 : 1900 + random() % 90);
        const AddOutcome out = evaluate_add(in);
        bool refused = false;
        for (const DataEntryMessage& m : out.messages) {
            // Judged by the icon and not by the number of messages, because a warning does not
            // refuse an Add.
            refused = refused || (m.style & MB_ICONMASK) == MB_ICONEXCLAMATION;
        }
        // An ASSERT ends the test at the first contradiction and prints the four typed texts that
        // caused it.
        ASSERT_EQ(out.ok, !refused) << in.year << '|' << in.amount << '|' << in.change << '|' << in.years;
        ASSERT_EQ(out.ok, !out.confirmation.text.empty());
        if (out.ok) {
            // Reads the converted text, not the typed one, so an age or a weekly amount is held to
            // the range after its conversion.
            const int year = read_integer(out.year);
            EXPECT_GE(year, THIS_YEAR);
            EXPECT_LE(year, THIS_YEAR + 50);
            const double amount = read_real(out.amount);
            EXPECT_GE(amount, 0.0);
            EXPECT_LE(amount, 99999.0);
            const double change = read_real(out.change);
            EXPECT_GE(change, -999.0);
            EXPECT_LE(change, 999.0);
            EXPECT_GE(read_integer(out.years), 0);
        }
    }
}

TEST(AddChecks, FieldsLeftAsShownKeepTheStoredValuesAndTypedOnesAreRead) {
    ShownSlot shown;
    shown.slot.STARTYEAR = 1995;
    // The stored values are finer than the shown texts: 1.5 is shown as "     2" and 1.255 as
    // "1.25". Reading an untouched field back would turn 1.5 into 2, which is why the stored value
    // has to be carried along.
    shown.slot.STARTAMT = Real6::from_double(1.5);
    shown.slot.PERCHG = Real6::from_double(1.255);
    shown.slot.NUMYEARS = 20;
    shown.year = "1995";
    shown.amount = "     2";
    shown.change = "1.25";
    shown.years = "20";

    AddInput in = valid_input();
    in.year = "1995";
    in.amount = "     2";
    in.change = "1.25";
    in.years = "20";
    in.shown = shown;
    AddOutcome out = evaluate_add(in);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.kept_year, std::optional<std::int16_t>(1995));
    // The shown and the present text are equal, so the outcome carries the stored 1.5 and not the
    // 2 on the screen.
    EXPECT_EQ(out.kept_amount, std::optional<Real6>(shown.slot.STARTAMT));
    EXPECT_EQ(out.kept_change, std::optional<Real6>(shown.slot.PERCHG));
    EXPECT_EQ(out.kept_years, std::optional<std::int16_t>(20));
    // The confirmation shows the fields as they stand.
    EXPECT_NE(out.confirmation.text.find("Amt:        2\r\n"), std::string::npos) << out.confirmation.text;

    // Typed texts are read, even one that reads as the value shown; a field
    // whose shown text is not known counts as typed.
    in.amount = "2";
    // This equals the stored value but differs from the shown "1.25", and the comparison is made
    // on the text. In the same way "2" without its blanks and 65A, which gives the shown year
    // 1995, count as typed.
    in.change = "1.255";
    in.year = "65A";
    // The years text is still "20", but without a shown text to compare it with it cannot count as
    // untouched.
    in.shown->years.reset();
    out = evaluate_add(in);
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.kept_amount, std::nullopt);
    EXPECT_EQ(out.kept_change, std::nullopt);
    EXPECT_EQ(out.kept_year, std::nullopt);
    EXPECT_EQ(out.kept_years, std::nullopt);

    WorkingPlan plan;
    start_working_plan(plan, THIS_YEAR);
    plan.CURRECORD = 1;
    bool recal = false;
    commit_item(plan, recal, out, true);
    // The typed 2 is stored. Had the old value still been carried along, the slot would hold 1.5.
    EXPECT_EQ(plan.DATALIST[1].STARTAMT.to_double(), 2.0);
    EXPECT_EQ(plan.DATALIST[1].STARTYEAR, 1995); // 65A with the birth year 1930
}
