// SetUpTest.cpp - each tool dialog as it opens: made from its resource, its
// caption, the initial texts and typing limits of its fields, the default
// radio buttons, and the result fields empty.
#include "ToolDialogTesting.h"

#include "plan/WorkingPlan.h"
#include "tools/CIDIALOG.h"
#include "tools/ToolControls.h"
#include "tools/ToolDialogs.h"

#include <ostream>
#include <string>

namespace {

using Opener = TDIALOG* (*)(TWINDOWSOBJECT*, PDIALOGREC);

// Opens the tool dialogs from two tables and checks their state before any calculation: FIELDS
// pairs an input control with its opening text and typing limit, DIALOGS pairs a dialog with its
// resource, caption and result controls. Each row runs as a test of its own with a fresh fixture.
// Two plain tests follow, one for the radio buttons and record number of the compound interest
// dialog, one for result controls that ignore typing. The record number comes from
// working_plan().CURRECORD, which is shared beyond the fixture, so tests that depend on it set it
// before opening.
struct FieldRow {
    // Becomes the suffix of the generated test name, so gtest needs it unique in its table and
    // made of letters, digits and underscores.
    const char* name;
    Opener open;
    int id;
    const char* initial; // as set up
    int limit;           // the most characters a user can type
};

// gtest finds this overload by argument-dependent lookup when it prints a parameter, so it has to
// stay in the namespace of FieldRow. Without it a failing row would be printed as raw bytes.
void PrintTo(const FieldRow& row, std::ostream* os) {
    *os << row.name;
}

const FieldRow FIELDS[] = {
    {"CompoundStartAmount", open_compound_interest, ID_CIAMOUNT, "10000", 6},
    {"CompoundAnnualRate", open_compound_interest, ID_CIRATE, "5.0", 5},
    {"CompoundYears", open_compound_interest, ID_CIYEARS, "10", 3},
    {"CompoundPayoutYears", open_compound_interest, ID_CIPAYYEARS, "5", 3},
    {"CompoundPayoutRate", open_compound_interest, ID_CIPAYRATE, "5.0", 3},
    {"CompoundRecord", open_compound_interest, ID_CIRECORD, "1", 3},
    {"FuturePayment", open_future_value, ID_FVPAYMENT, "100", 6},
    {"FutureYears", open_future_value, ID_FVYEARS, "10", 3},
    {"FuturePaysPerYear", open_future_value, ID_FVPAYS, "12", 3},
    {"FutureAnnualRate", open_future_value, ID_FVINTEREST, "5.0", 5},
    {"LoanAmount", open_loan, ID_LOAMT, "10000", 6},
    {"LoanYears", open_loan, ID_LOYEARS, "5", 3},
    {"LoanPaysPerYear", open_loan, ID_LOPAYS, "12", 3},
    {"LoanAnnualRate", open_loan, ID_LOINTEREST, "8.0", 5},
    {"MortalityAgeX", open_mortality, ID_ALIVE1, "55", 3},
    {"MortalityAgeY", open_mortality, ID_ALIVE2, "80", 3},
};

class FieldSetUp : public ToolDialogTest, public ::testing::WithParamInterface<FieldRow> {};

} // namespace

TEST_P(FieldSetUp, ShowsItsInitialTextAndTakesNoMoreTypingThanItsLimit) {
    const FieldRow& row = GetParam();
    // The CompoundRecord row expects "1", which is the current record and not a fixed default, so
    // the record is set before the dialog opens.
    working_plan().CURRECORD = 1;
    TDIALOG* dialog = row.open(nullptr, &record);
    ASSERT_NE(dialog, nullptr);
    HWND d = dialog->HWindow;
    EXPECT_EQ(control_text(d, row.id), row.initial);

    // Nine digits are more than the largest limit in FIELDS, which is 6, so a cut shows for each
    // row: limit 5 leaves 12345, limit 3 leaves 123.
    ASSERT_TRUE(ut::replace_text(d, row.id, "123456789"));
    EXPECT_EQ(control_text(d, row.id),
              std::string("123456789").substr(0, static_cast<std::size_t>(row.limit)));
}

INSTANTIATE_TEST_SUITE_P(ToolDialogs, FieldSetUp, ::testing::ValuesIn(FIELDS),
                         [](const auto& row_info) { return std::string(row_info.param.name); });

namespace {

struct DialogRow {
    const char* name;
    Opener open;
    const char* resource;
    const char* caption;
    // Controls that a calculation fills, expected to show no text right after opening.
    std::vector<int> empty_results;
};

void PrintTo(const DialogRow& row, std::ostream* os) {
    *os << row.name;
}

const DialogRow DIALOGS[] = {
    {"CompoundInterest", open_compound_interest, "Dialog_3", "Compound Interest", {ID_CITOTAL, ID_CIMONTHLY}},
    {"FutureValue", open_future_value, "Dialog_4", "Future Value of an Annuity", {ID_FVVALUE}},
    {"Loan", open_loan, "Dialog_5", "Loan", {ID_LOMOPAY, ID_LOTOTINT, ID_LOTOTPAY, ID_LOAVGINT, ID_LOINTPER}},
    {"Mortality", open_mortality, "Dialog_6", "Mortality", {ID_PROBABILITY}},
};

class DialogSetUp : public ToolDialogTest, public ::testing::WithParamInterface<DialogRow> {};

} // namespace

TEST_P(DialogSetUp, OpensModelessOnItsResourceWithItsCaptionAndEmptyResults) {
    const DialogRow& row = GetParam();
    TDIALOG* dialog = row.open(nullptr, &record);
    ASSERT_NE(dialog, nullptr);
    HWND d = dialog->HWindow;
    EXPECT_EQ(dialog->resource_name(), row.resource);
    EXPECT_FALSE(dialog->IsModal);
    EXPECT_TRUE(IsWindowVisible(d));
    // Asks the platform as well, since IsModal is just the dialog object's own flag.
    EXPECT_EQ(ut::active_modal_dialog(), nullptr);
    char caption[64] = {};
    GetWindowText(d, caption, sizeof caption);
    EXPECT_STREQ(caption, row.caption);
    for (int id : row.empty_results) {
        // The identifier goes into the message because the loop checks up to five controls with
        // the same expectation.
        EXPECT_EQ(control_text(d, id), "") << "field " << id;
    }
    // Opening asks nothing and makes no sound.
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_EQ(prompter.beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(ToolDialogs, DialogSetUp, ::testing::ValuesIn(DIALOGS),
                         [](const auto& row_info) { return std::string(row_info.param.name); });

TEST_F(ToolDialogTest, CompoundInterestChecksInterestAndNoAndShowsTheCursorsRecord) {
    working_plan().CURRECORD = 42;
    // Placed after the fixture's SetUp, which resets this state, and before opening, so that the
    // USEFLAG check below tests what opening does to a request already waiting.
    compound_interest_state.ask_hand_over(nullptr, "   314"); // a hand-over still pending
    TDIALOG* dialog = open_compound_interest(nullptr, &record);
    ASSERT_NE(dialog, nullptr);
    HWND d = dialog->HWindow;
    EXPECT_TRUE(is_checked(d, ID_CIINTEREST));
    EXPECT_FALSE(is_checked(d, ID_CIANNUITY));
    EXPECT_FALSE(is_checked(d, ID_CIYES));
    EXPECT_TRUE(is_checked(d, ID_CINO));
    EXPECT_TRUE(static_cast<CIDIALOG*>(dialog)->DOINTEREST);
    EXPECT_FALSE(compound_interest_state.USEFLAG); // opening cancels it
    // The record number has to reach two places as text: the transfer record's RCLINE and the
    // visible field.
    EXPECT_STREQ(record.RCLINE, "42");
    EXPECT_EQ(control_text(d, ID_CIRECORD), "42");
    // CURRECORD outlives the fixture, so 42 would otherwise carry over into later tests of the
    // same process.
    working_plan().CURRECORD = 1;
}

TEST_F(ToolDialogTest, ResultFieldsRefuseTyping) {
    struct Row {
        Opener open;
        int id;
    };
    const Row rows[] = {{open_compound_interest, ID_CIMONTHLY},
                        {open_future_value, ID_FVVALUE},
                        {open_loan, ID_LOMOPAY},
                        {open_loan, ID_LOINTPER},
                        {open_mortality, ID_PROBABILITY}};
    // The dialogs opened here stay open side by side until TearDown, which is why each is
    // addressed through its own window handle.
    for (const Row& row : rows) {
        TDIALOG* dialog = row.open(nullptr, &record);
        ASSERT_NE(dialog, nullptr);
        // Calculate is not pressed, so the field is still empty and a single accepted digit would
        // show.
        ut::type_text(dialog->HWindow, row.id, "77");
        EXPECT_EQ(control_text(dialog->HWindow, row.id), "")
            << dialog->resource_name() << " field " << row.id;
    }
}
