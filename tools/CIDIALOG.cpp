// CIDIALOG.cpp - the compound interest dialog: set-up, radio buttons, Help
// and Calculate. The arithmetic is calculate_compound_interest's.
#include "tools/CIDIALOG.h"

#include "commun1/COMMUN1.h"
#include "fieldtext/CompoundInterestState.h"
#include "plan/WorkingPlan.h"
#include "tools/CompoundInterest.h"
#include "tools/ToolControls.h"
#include "tools/ToolDialogSteps.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <variant>

namespace {

// The radio sets of the set-up: {0} checks the first button of a group, {1}
// the second.
constexpr RADIOSET RADIOS2 = 1u << 0;
constexpr RADIOSET RADIOS3 = 1u << 1;

bool clicked(const TMESSAGE& msg) {
    return msg.NotifyCode == BN_CLICKED;
}

} // namespace

CIDIALOG::CIDIALOG(TWINDOWSOBJECT* parent, const char* name, PDIALOGREC data)
    : TDIALOG(parent, name), CIPOINTER(data) {
    // Button 1 (Exit) is the framework's standard OK.
    static const CommandBinding<CIDIALOG> commands[] = {
        {HC_CIHELP, &CIDIALOG::CIHELP},   {ID_CIINTEREST, &CIDIALOG::CIRB1},
        {ID_CIANNUITY, &CIDIALOG::CIRB2}, {ID_CIYES, &CIDIALOG::CIRB3},
        {ID_CINO, &CIDIALOG::CIRB4},      {ID_CICALCULATE, &CIDIALOG::CALCULATE},
    };
    bind_commands(commands);
}

CIDIALOG::~CIDIALOG() {
    compound_interest_state.unwatch(this);
    compound_interest_state.dialog_closed(this);
}

void CIDIALOG::SETUPWINDOW() {
    TDIALOG::SETUPWINDOW();
    COMMUN1::SETRADIOS(HWindow, RADIOS2, ID_CIINTEREST, ID_CIANNUITY);
    DOINTEREST = true;
    COMMUN1::SETRADIOS(HWindow, RADIOS3, ID_CIYES, ID_CINO);
    // A pending hand-over is cancelled; a dialog that showed it says so.
    compound_interest_state.open_dialog();
    compound_interest_state.watch(this, [this] { show_hand_over(); });

    const int current_record = working_plan().CURRECORD;
    const ToolOutcome setup = compound_interest_setup(current_record);
    if (CIPOINTER != nullptr) {
        // The cursor stays within slots 1 to 100: three characters at most.
        const std::string number = std::to_string(current_record);
        const std::size_t length = std::min(number.size(), sizeof CIPOINTER->RCLINE - 1);
        std::memcpy(CIPOINTER->RCLINE, number.data(), length);
        CIPOINTER->RCLINE[length] = '\0';
    }
    for (const ToolStep& step : setup.steps()) {
        const auto* field = std::get_if<FieldWrite>(&step);
        if (field == nullptr) {
            continue;
        }
        // Field 112 shows RCLINE itself.
        const char* text =
            field->id == ID_CIRECORD && CIPOINTER != nullptr ? CIPOINTER->RCLINE : field->text.c_str();
        COMMUN1::SETTEXT(HWindow, static_cast<std::uint16_t>(field->id), text,
                         static_cast<std::uint16_t>(field->limit));
    }
}

bool CIDIALOG::CANCLOSE() {
    return true;
}

void CIDIALOG::show_hand_over() {
    if (!IsWindow(HWindow)) {
        return;
    }
    const CompoundInterestState& state = compound_interest_state;
    const bool mine = state.USEFLAG && state.hand_over_dialog == this;
    // Both buttons: setting a check clears no other.
    SendDlgItemMessage(HWindow, ID_CIYES, BM_SETCHECK, mine ? 1 : 0, 0);
    SendDlgItemMessage(HWindow, ID_CINO, BM_SETCHECK, mine ? 0 : 1, 0);
}

void CIDIALOG::CIHELP(TMESSAGE& msg) {
    if (clicked(msg)) {
        ask_tool_help(HWindow, HC_CIHELP);
    }
}

void CIDIALOG::CIRB1(TMESSAGE& msg) {
    if (clicked(msg)) {
        MessageBeep(MB_OK);
        DOINTEREST = true;
    }
}

void CIDIALOG::CIRB2(TMESSAGE& msg) {
    if (clicked(msg)) {
        MessageBeep(MB_OK);
        DOINTEREST = false;
    }
}

void CIDIALOG::CIRB3(TMESSAGE& msg) {
    if (clicked(msg)) {
        MessageBeep(MB_OK);
        // The amount this dialog shows; none yet before its first calculation.
        compound_interest_state.ask_hand_over(this, m_monthly);
    }
}

void CIDIALOG::CIRB4(TMESSAGE& msg) {
    if (clicked(msg)) {
        MessageBeep(MB_OK);
        compound_interest_state.withdraw_hand_over(this);
    }
}

void CIDIALOG::CALCULATE(TMESSAGE& msg) {
    if (!clicked(msg)) {
        return;
    }
    CompoundInterestInput input;
    input.start_amount = read_tool_field(HWindow, ID_CIAMOUNT, BUFFER_AMOUNT);
    input.annual_rate = read_tool_field(HWindow, ID_CIRATE, BUFFER_RATE);
    input.years = read_tool_field(HWindow, ID_CIYEARS, BUFFER_COUNT);
    input.payout_years = read_tool_field(HWindow, ID_CIPAYYEARS, BUFFER_COUNT);
    input.payout_rate = read_tool_field(HWindow, ID_CIPAYRATE, BUFFER_RATE);
    input.do_interest = DOINTEREST;

    const CompoundInterestOutcome outcome = calculate_compound_interest(input);
    // The program-wide values first: they belong to the calculation, whatever
    // becomes of this dialog while its boxes are up.
    compound_interest_state.CISUM = outcome.CISUM;
    compound_interest_state.S109 = outcome.S109;
    m_monthly = outcome.S109;
    compound_interest_state.dialog_calculated(this, m_monthly);
    replay_tool_steps(HWindow, outcome.steps);
}
