// CommonBehaviourTest.cpp - what the four tool dialogs share: Help beeps and
// asks for its topic in the tools' help file, Exit and the system menu's
// Close end the dialog and free it, and several dialogs (also of one kind)
// work side by side, each with its own fields.
#include "ToolDialogTesting.h"

#include "platform/owl/TWINDOW.h"
#include "tools/CIDIALOG.h"
#include "tools/ToolControls.h"
#include "tools/ToolDialogs.h"
#include "tools/ToolHelpFile.h"

#include <ostream>
#include <string>

namespace {

using Opener = TDIALOG* (*)(TWINDOWSOBJECT*, PDIALOGREC);

// One row per dialog, so that a single test body covers the four kinds through their common opener
// signature.
struct HelpRow {
    const char* name;
    Opener open;
    int help_button; // its identifier is its topic's context number
    DWORD context;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of HelpRow.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const HelpRow& row, std::ostream* os) {
    *os << row.name;
}

const HelpRow HELP[] = {
    {"CompoundInterest", open_compound_interest, 150, 150},
    {"FutureValue", open_future_value, 151, 151},
    {"Loan", open_loan, 152, 152},
    {"Mortality", open_mortality, 153, 153},
};

// The fixture base is already a test class, so the parameter comes in through WithParamInterface
// instead of TestWithParam.
class ToolHelp : public ToolDialogTest, public ::testing::WithParamInterface<HelpRow> {
protected:
    // The help file's name is set by a free function and outlives the dialog. Resetting it to null
    // brings back the default, so a later test does not inherit the path named here.
    void TearDown() override {
        set_tool_help_file(nullptr);
        ToolDialogTest::TearDown();
    }
};

} // namespace

TEST_P(ToolHelp, BeepsThenAsksForItsTopicInTheHelpFile) {
    const HelpRow& row = GetParam();
    set_tool_help_file("/opt/qorvane/qorvane.hlp");
    TDIALOG* dialog = row.open(nullptr, &record);
    ASSERT_NE(dialog, nullptr);
    // The answer has to be ready before the click, as the help request is made while the click is
    // being handled.
    prompter.answer_help();
    ASSERT_TRUE(ut::click_button(dialog->HWindow, row.help_button));
    ASSERT_EQ(prompter.shown().size(), 1u);
    const PromptRecord& request = prompter.last();
    EXPECT_EQ(request.kind, PromptKind::Help);
    EXPECT_EQ(request.help_command, HELP_CONTEXT);
    EXPECT_EQ(request.help_data, row.context);
    EXPECT_EQ(request.help_file, "/opt/qorvane/qorvane.hlp");
    EXPECT_EQ(request.owner, dialog->HWindow);
    // The beep appears in the event list but not among the shown prompts, which is why the count
    // above is 1 while two events are expected here.
    EXPECT_EQ(prompter.events, (std::vector<std::string>{"beep", "help"}));
    EXPECT_TRUE(IsWindow(dialog->HWindow)); // Help leaves the dialog open
}

INSTANTIATE_TEST_SUITE_P(ToolDialogs, ToolHelp, ::testing::ValuesIn(HELP),
                         [](const auto& row_info) { return std::string(row_info.param.name); });

TEST_F(ToolDialogTest, WithoutANamedHelpFileHelpAsksForTheOneBesideTheProgram) {
    set_tool_help_file(nullptr);
    // The expected path is asked of tool_help_file itself, since it depends on where the test
    // program lies; only its last part and its leading slash are fixed.
    const std::string expected = tool_help_file();
    EXPECT_EQ(expected.substr(expected.rfind('/') + 1), "qorvane.hlp");
    EXPECT_EQ(expected.front(), '/');
    TDIALOG* dialog = open_mortality(nullptr, &record);
    ASSERT_NE(dialog, nullptr);
    prompter.answer_help();
    ut::click_button(dialog->HWindow, HC_MOHELP);
    EXPECT_EQ(prompter.last().help_file, expected);
}

namespace {

// The two ways of closing share one test body, with by_exit choosing between the button and the
// window message.
struct CloseRow {
    const char* name;
    Opener open;
    bool by_exit; // Exit, or the window manager's close
};

void PrintTo(const CloseRow& row, std::ostream* os) {
    *os << row.name;
}

const CloseRow CLOSE[] = {
    {"CompoundInterestExit", open_compound_interest, true},
    {"CompoundInterestClose", open_compound_interest, false},
    {"FutureValueExit", open_future_value, true},
    {"FutureValueClose", open_future_value, false},
    {"LoanExit", open_loan, true},
    {"LoanClose", open_loan, false},
    {"MortalityExit", open_mortality, true},
    {"MortalityClose", open_mortality, false},
};

class ToolClose : public ToolDialogTest, public ::testing::WithParamInterface<CloseRow> {};

} // namespace

TEST_P(ToolClose, EndsTheDialogAndFreesItWithoutAsking) {
    const CloseRow& row = GetParam();
    TDIALOG* dialog = row.open(nullptr, &record);
    ASSERT_NE(dialog, nullptr);
    // The handle is copied now because the dialog object is gone by the time the window is
    // checked.
    HWND d = dialog->HWindow;
    // The dialog raises no objection to closing, in keeping with the final check that no prompt
    // was shown.
    EXPECT_TRUE(dialog->CANCLOSE());
    if (row.by_exit) {
        ASSERT_TRUE(ut::click_button(d, IDOK));
    } else {
        SendMessage(d, WM_CLOSE, 0, 0);
    }
    // Pending events have to run before the checks, so that any freeing put off until the handler
    // has returned is done.
    ut::process_events();
    EXPECT_FALSE(IsWindow(d));
    // From here on the pointer serves only as an address to look up; it must not be dereferenced.
    EXPECT_FALSE(TWINDOWSOBJECT::is_live(dialog));
    EXPECT_TRUE(prompter.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(ToolDialogs, ToolClose, ::testing::ValuesIn(CLOSE),
                         [](const auto& row_info) { return std::string(row_info.param.name); });

namespace {

struct EnterRow {
    const char* name;
    Opener open;
    int field;         // an input field the user types into
    const char* typed; // what is typed there
    int result;        // the field the calculation writes
    const char* shown; // what it shows then
};

void PrintTo(const EnterRow& row, std::ostream* os) {
    *os << row.name;
}

// Each row changes one initial input, so the result can be checked by hand: 10000 at 5 % for 2
// years is 11025, twice the payment doubles 15528 to 31056, and half the loan halves 202.76 to
// 101.38.
const EnterRow ENTER[] = {
    {"CompoundInterest", open_compound_interest, ID_CIYEARS, "2", ID_CITOTAL, "   11025"},
    {"FutureValue", open_future_value, ID_FVPAYMENT, "200", ID_FVVALUE, "   31056"},
    {"Loan", open_loan, ID_LOAMT, "5000", ID_LOMOPAY, "101.38"},
    {"Mortality", open_mortality, ID_ALIVE2, "55", ID_PROBABILITY, "100.00"}, // from 55 to 55
};

class ToolEnter : public ToolDialogTest, public ::testing::WithParamInterface<EnterRow> {};

} // namespace

TEST_P(ToolEnter, EnterInAnInputFieldCalculatesAndEscapeCloses) {
    const EnterRow& row = GetParam();
    TDIALOG* dialog = row.open(nullptr, &record);
    ASSERT_NE(dialog, nullptr);
    HWND d = dialog->HWindow;
    ut::process_events();
    SetFocus(GetDlgItem(d, row.field));
    // Enter goes to the control with the focus, so the rest of the test means nothing unless the
    // focus really is in the input field.
    ASSERT_EQ(ut::focused_control_id(d), row.field);
    ut::replace_text(d, row.field, row.typed);
    ut::press_enter(d);
    ut::process_events();
    // Exit carries IDOK, the identifier that Enter commonly stands for in a dialog. This check
    // fails if Enter reaches Exit instead of the calculation.
    ASSERT_TRUE(IsWindow(d)); // the inputs are still there
    EXPECT_EQ(control_text(d, row.field), row.typed);
    EXPECT_EQ(control_text(d, row.result), row.shown);

    // Escape is sent after a calculation and must close the dialog without a question, like Exit.
    ut::press_escape(d);
    ut::process_events();
    EXPECT_FALSE(IsWindow(d));
    EXPECT_TRUE(prompter.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(ToolDialogs, ToolEnter, ::testing::ValuesIn(ENTER),
                         [](const auto& row_info) { return std::string(row_info.param.name); });

TEST_F(ToolDialogTest, SeveralToolDialogsWorkSideBySideUnderTheMainWindow) {
    auto* main_window = new TWINDOW(nullptr, "Qorvane");
    ASSERT_NE(app.MAKEWINDOW(main_window), nullptr);
    TDIALOG* loan = open_loan(main_window, &record);
    TDIALOG* first = open_compound_interest(main_window, &record);
    TDIALOG* second = open_compound_interest(main_window, &record);
    ASSERT_NE(loan, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(loan->Parent, main_window);
    // The cast holds because open_compound_interest makes a CIDIALOG. Both dialogs are given the
    // same record, which they refer to and do not copy.
    EXPECT_EQ(static_cast<CIDIALOG*>(first)->CIPOINTER, &record);
    EXPECT_EQ(ut::open_dialogs().size(), 3u);

    // Each dialog reads its own fields.
    ut::replace_text(second->HWindow, ID_CIAMOUNT, "20000");
    // The order of the clicks matters for S109 below: the second compound interest dialog
    // calculates last of its kind, and the loan does not touch that text.
    ut::click_button(first->HWindow, ID_CICALCULATE);
    ut::click_button(second->HWindow, ID_CICALCULATE);
    ut::click_button(loan->HWindow, ID_LOCALCULATE);
    EXPECT_EQ(control_text(first->HWindow, ID_CITOTAL), "   16289");
    EXPECT_EQ(control_text(second->HWindow, ID_CITOTAL), "   32578");
    EXPECT_EQ(control_text(loan->HWindow, ID_LOMOPAY), "202.76");
    // S109 holds the last amount computed in any of them.
    EXPECT_EQ(compound_interest_state.S109, "   136");

    // Closing one leaves the others working.
    HWND loan_window = loan->HWindow;
    // The first dialog is closed while the other two stay open; its pointer must not be used after
    // the events have run.
    ut::click_button(first->HWindow, IDOK);
    ut::process_events();
    EXPECT_EQ(ut::open_dialogs().size(), 2u);
    ut::replace_text(loan_window, ID_LOAMT, "5000");
    ut::click_button(loan_window, ID_LOCALCULATE);
    EXPECT_EQ(control_text(loan_window, ID_LOMOPAY), "101.38");
    EXPECT_TRUE(prompter.shown().empty());
    // Closes the main window while the loan and the second compound interest dialog are still open
    // under it.
    SendMessage(main_window->HWindow, WM_CLOSE, 0, 0);
    ut::process_events();
}

TEST_F(ToolDialogTest, AMissingResourceMakesNoDialogAndLeavesNothingBehind) {
    // The dialog is built by hand because the openers take no resource name. After the failed
    // MAKEWINDOW the pointer is not used again.
    auto* dialog = new CIDIALOG(nullptr, "Dialog_99", &record);
    EXPECT_EQ(app.MAKEWINDOW(dialog), nullptr);
    EXPECT_TRUE(ut::open_dialogs().empty());
}

TEST_F(ToolDialogTest, ADialogClosedWhileItsBoxIsUpEndsTheCalculationQuietly) {
    TDIALOG* dialog = open_loan(nullptr, &record);
    ASSERT_NE(dialog, nullptr);
    HWND d = dialog->HWindow;
    // Two bad inputs are needed: a calculation that carried on after the dialog had gone would
    // show itself by a second box, for the years.
    ut::replace_text(d, ID_LOINTEREST, "0");
    ut::replace_text(d, ID_LOYEARS, "0");
    // The first of the two boxes: the dialog goes away behind it.
    prompter.answer_message_box_with([d](const PromptRecord&) {
        // SendMessage returns only when the close has been handled, so the window goes away while
        // the calculation is still waiting for this box's answer.
        SendMessage(d, WM_CLOSE, 0, 0);
        return IDOK;
    });
    ut::click_button(d, ID_LOCALCULATE);
    EXPECT_EQ(box_captions(prompter), std::vector<std::string>{"Annual Interest Rate Error"});
    // The window is gone as soon as the click returns, whereas the object is checked only after
    // the events have run, as the calculation was still using it.
    EXPECT_FALSE(IsWindow(d));
    ut::process_events();
    EXPECT_FALSE(TWINDOWSOBJECT::is_live(dialog));
}
