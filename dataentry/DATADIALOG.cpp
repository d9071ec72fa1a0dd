// DATADIALOG.cpp - the data-entry dialog: set-up, showing a slot, navigation,
// search, deletion, the radio choice, help, Add and the close check.
#include "dataentry/DATADIALOG.h"

#include "commun1/COMMUN1.h"
#include "dataentry/AddChecks.h"
#include "dataentry/CursorRules.h"
#include "dataentry/DataEntryIds.h"
#include "dataentry/DataEntryState.h"
#include "dataentry/ItemNames.h"
#include "dataentry/SlotTexts.h"
#include "fieldtext/CompoundInterestState.h"
#include "plan/DeleteMarker.h"
#include "plan/WorkingPlan.h"
#include "platform/owl/TINPUTDIALOG.h"
#include "projection/ProjectionResults.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The standard beep.
void beep() {
    MessageBeep(0);
}

bool clicked(const TMESSAGE& msg) {
    return msg.NotifyCode == BN_CLICKED;
}

QRVREC& slot_at(int record) {
    return working_plan().DATALIST[static_cast<std::size_t>(clamp_cursor(record))];
}

// Reads a field into a buffer of N characters and answers its text.
template <std::size_t N> std::string read_field(HWND dialog, int id, char (&buffer)[N]) {
    buffer[0] = '\0';
    COMMUN1::GETTEXT(dialog, static_cast<std::uint16_t>(id), buffer, static_cast<std::uint16_t>(N));
    buffer[N - 1] = '\0';
    return buffer;
}

void set_field(HWND dialog, int id, const char* text, std::size_t limit) {
    COMMUN1::SETTEXT(dialog, static_cast<std::uint16_t>(id), text, static_cast<std::uint16_t>(limit));
}

int show(HWND owner, const DataEntryMessage& message) {
    return MessageBox(owner, message.text.c_str(), message.caption.c_str(), message.style);
}

// The data-entry dialogs that have been set up and not yet freed.
std::vector<DATADIALOG*>& open_data_dialogs() {
    static std::vector<DATADIALOG*> dialogs;
    return dialogs;
}

} // namespace

void UPDATEDIALOG(PDIALOGREC data, HWND dialog) {
    if (data == nullptr) {
        return;
    }
    WorkingPlan& plan = working_plan();
    const int n = clamp_cursor(plan.CURRECORD);
    plan.CURRECORD = static_cast<std::int16_t>(n);
    const QRVREC& slot = plan.DATALIST[static_cast<std::size_t>(n)];
    format_slot_record(*data, slot, n, plan.SESSIONCOUNT);
    const std::string name(name_text(slot.ITEMNAME));
    set_field(dialog, ID_ITNAME, name.c_str(), ITEMSIZE);
    set_field(dialog, ID_LASTRECORD, data->MRLINE, 3);
    set_field(dialog, ID_RECORDNUM, data->RCLINE, RCLINESIZE);
    set_field(dialog, ID_EFFECTYEAR, data->EYLINE, YEARSIZE);
    set_field(dialog, ID_STARTAMT, data->SALINE, AMOUNTSIZE);
    set_field(dialog, ID_ANNUALCHG, data->ACLINE, PERCENTSIZE);
    set_field(dialog, ID_NOYREFFECT, data->NYLINE, YEARSINEFFSIZE);
    set_field(dialog, ID_SHOWIE, kind_letter(slot), 1);
    if (n > plan.SESSIONCOUNT) {
        set_field(dialog, ID_SHOWIE, " ", 1);
    }
}

DATADIALOG::DATADIALOG(TWINDOWSOBJECT* parent, const char* resource_name, PDIALOGREC data)
    : TDIALOG(parent, resource_name), DATAPOINTER(data != nullptr ? data : &m_own_record) {
    static const CommandBinding<DATADIALOG> commands[] = {
        {ID_DEHELP, &DATADIALOG::DEHELP},
        {ID_RB1, &DATADIALOG::IDRB1},
        {ID_RB2, &DATADIALOG::IDRB2},
        {ID_BEGINFIRST, &DATADIALOG::BEGINFIRST},
        {ID_LAST, &DATADIALOG::LAST},
        {ID_INCREASE, &DATADIALOG::INCREASE},
        {ID_BACK, &DATADIALOG::BACK},
        {ID_GOT, &DATADIALOG::GOT},
        {ID_FIND, &DATADIALOG::FIND},
        {ID_DELETE, &DATADIALOG::DELETE},
        {ID_DROPDOWNI, &DATADIALOG::NAMECHOSEN},
        {ID_DROPDOWNE, &DATADIALOG::NAMECHOSEN},
    };
    bind_commands(commands);
    // A recalculation another dialog asked for stays pending: clearing it
    // here would leave the reports showing the plan as it was.
    data_entry_state().VALIDATECHK = false;
}

DATADIALOG::~DATADIALOG() {
    std::erase(open_data_dialogs(), this);
}

void show_cursor_slot_in_data_entry() {
    // A copy: showing a slot runs no nested loop, yet nothing here relies on it.
    const std::vector<DATADIALOG*> dialogs = open_data_dialogs();
    for (DATADIALOG* dialog : dialogs) {
        if (TWINDOWSOBJECT::is_live(dialog) && IsWindow(dialog->HWindow)) {
            dialog->show_cursor_slot();
        }
    }
}

void DATADIALOG::SETUPWINDOW() {
    DataEntryState& state = data_entry_state();
    state.RADIOS1 = 1; // the set {0}: "&Income"
    COMMUN1::SETRADIOS(HWindow, state.RADIOS1, ID_RB1, ID_RB2);
    INCOME = true;
    TDIALOG::SETUPWINDOW();
    for (const char* name : INCOMES) {
        COMMUN1::SETCOMBO(HWindow, ID_DROPDOWNI, name);
    }
    for (const char* name : EXPENSES) {
        COMMUN1::SETCOMBO(HWindow, ID_DROPDOWNE, name);
    }
    show_cursor_slot();
    if (std::find(open_data_dialogs().begin(), open_data_dialogs().end(), this) ==
        open_data_dialogs().end()) {
        open_data_dialogs().push_back(this);
    }
}

bool DATADIALOG::still_here() const {
    return TWINDOWSOBJECT::is_live(this) && IsWindow(HWindow);
}

void DATADIALOG::move_cursor(int record) {
    working_plan().CURRECORD = clamp_cursor(record);
    show_cursor_slot();
}

void DATADIALOG::show_cursor_slot() {
    UPDATEDIALOG(DATAPOINTER, HWindow);
    const WorkingPlan& plan = working_plan();
    m_record = clamp_cursor(plan.CURRECORD);
    m_new_position = m_record > plan.SESSIONCOUNT;
    m_shown.slot = slot_at(m_record);
    m_shown.year = DATAPOINTER->EYLINE;
    m_shown.amount = DATAPOINTER->SALINE;
    m_shown.change = DATAPOINTER->ACLINE;
    m_shown.years = DATAPOINTER->NYLINE;
    m_shown_name = name_text(m_shown.slot.ITEMNAME);
    m_name_chosen = false;
}

void DATADIALOG::OK(TMESSAGE& msg) {
    WorkingPlan& plan = working_plan();
    DataEntryState& state = data_entry_state();
    // The slot this dialog shows, whatever other dialogs did to the cursor;
    // a new item shown beyond the first free slot goes to that slot, since
    // the slots between would become template items, counted as incomes.
    int record = clamp_cursor(m_record);
    if (m_new_position && record > plan.SESSIONCOUNT + 1) {
        record = plan.SESSIONCOUNT + 1;
    }
    ShownSlot shown = m_shown;

    char name_buffer[ITEMSIZE + 1];
    const std::string name_field = read_field(HWindow, ID_ITNAME, name_buffer);
    // A new item begun where every slot holds one: say so before anything
    // (the hand-over too) is used up.
    if (plan.SESSIONCOUNT >= MAXFILESIZE &&
        starts_new_item(m_new_position, m_name_chosen, name_field == m_shown_name)) {
        show(HWindow, plan_full_message());
        return;
    }

    // The compound interest tool's monthly amount, when the user asked for it.
    if (auto carried = compound_interest_state.take_hand_over()) {
        set_field(HWindow, ID_STARTAMT, carried->c_str(), AMOUNTSIZE);
        shown.amount.reset();
    }

    AddInput input;
    input.cursor = record;
    // A slot shown as a new position is one still, for the choice of the name.
    input.session_count = m_new_position ? record - 1 : std::max<int>(plan.SESSIONCOUNT, record);
    input.income = INCOME;
    input.slot_is_income = shown.slot.IN_EXCODE != 0;
    input.birth_year = plan.BIRTHYEAR;
    input.current_year = plan.CURRENTYEAR;
    input.name_field = name_field;
    if (add_reads_combo(input.name_field, input.cursor, input.session_count)) {
        char* text = nullptr;
        std::uint16_t length = 0;
        COMMUN1::GETCOMBO(HWindow, input.income ? ID_DROPDOWNI : ID_DROPDOWNE, &text, &length);
        if (text != nullptr) {
            input.combo_text = std::string(text, strnlen(text, length));
            COMMUN1::FREECOMBOTEXT(text);
        }
    }

    DIALOGREC& data = *DATAPOINTER;
    input.year = read_field(HWindow, ID_EFFECTYEAR, data.EYLINE);
    input.amount = read_field(HWindow, ID_STARTAMT, data.SALINE);
    input.change = read_field(HWindow, ID_ANNUALCHG, data.ACLINE);
    input.years = read_field(HWindow, ID_NOYREFFECT, data.NYLINE);
    input.shown = shown;

    const AddOutcome outcome = evaluate_add(input);
    if (outcome.age) {
        projection_results().AGE = *outcome.age;
    }
    for (const DataEntryMessage& message : outcome.messages) {
        show(HWindow, message);
        if (!still_here()) {
            return;
        }
    }
    // A refused item leaves the dialog open with the texts as typed, so that
    // the user can put them right.
    if (!outcome.ok) {
        return;
    }

    state.VALIDATECHK = true;
    const int answer = show(HWindow, outcome.confirmation);
    if (!still_here()) {
        return;
    }
    if (answer == IDYES) {
        plan.CURRECORD = static_cast<std::int16_t>(record);
        commit_item(plan, projection_results().RECAL, outcome, INCOME);
        show_cursor_slot();
    }
    // The close request that ends every Add; the flag (which another dialog's
    // close may have consumed while the box was open) keeps this one open.
    state.VALIDATECHK = true;
    TDIALOG::OK(msg);
}

bool DATADIALOG::CANCLOSE() {
    DataEntryState& state = data_entry_state();
    const bool answer = !state.VALIDATECHK;
    state.VALIDATECHK = false;
    return answer;
}

void DATADIALOG::DEHELP(TMESSAGE& msg) {
    if (!clicked(msg)) {
        return;
    }
    beep();
    WinHelp(HWindow, data_entry_help_file(), HELP_CONTEXT, HC_DEHELP);
}

void DATADIALOG::IDRB1(TMESSAGE& msg) {
    if (!clicked(msg)) {
        return;
    }
    beep();
    INCOME = true;
}

void DATADIALOG::IDRB2(TMESSAGE& msg) {
    if (!clicked(msg)) {
        return;
    }
    beep();
    INCOME = false;
}

void DATADIALOG::BEGINFIRST(TMESSAGE& msg) {
    if (!clicked(msg)) {
        return;
    }
    beep();
    move_cursor(cursor_first());
}

void DATADIALOG::LAST(TMESSAGE& msg) {
    if (!clicked(msg)) {
        return;
    }
    beep();
    move_cursor(cursor_last(working_plan().SESSIONCOUNT));
}

void DATADIALOG::INCREASE(TMESSAGE& msg) {
    if (!clicked(msg)) {
        return;
    }
    beep();
    move_cursor(cursor_forward(working_plan().CURRECORD));
}

void DATADIALOG::BACK(TMESSAGE& msg) {
    if (!clicked(msg)) {
        return;
    }
    beep();
    move_cursor(cursor_back(working_plan().CURRECORD));
}

void DATADIALOG::GOT(TMESSAGE& msg) {
    if (!clicked(msg)) {
        return;
    }
    beep();
    char buffer[3] = " ";
    int result = IDCANCEL;
    {
        TINPUTDIALOG input(this, "InputDialog", "Enter Record Number:", buffer, sizeof buffer);
        result = input.EXECUTE();
    }
    if (result != IDOK || !still_here()) {
        return;
    }
    const WorkingPlan& plan = working_plan();
    move_cursor(cursor_go_to(plan.CURRECORD, std::string_view(buffer, strnlen(buffer, sizeof buffer)),
                             plan.SESSIONCOUNT));
}

void DATADIALOG::FIND(TMESSAGE& msg) {
    if (!clicked(msg)) {
        return;
    }
    beep();
    char buffer[ITEMSIZE + 1] = "Enter text";
    int result = IDCANCEL;
    {
        TINPUTDIALOG input(this, "InputDialog", "Enter Income/Expense Name:", buffer, sizeof buffer);
        result = input.EXECUTE();
    }
    if (result != IDOK || !still_here()) {
        return;
    }
    const WorkingPlan& plan = working_plan();
    const int found = find_record(plan.DATALIST, plan.SESSIONCOUNT,
                                  std::string_view(buffer, strnlen(buffer, sizeof buffer)));
    if (found > 0) {
        working_plan().CURRECORD = static_cast<std::int16_t>(found);
    } else {
        MessageBox(HWindow, "No Match found.", "OOPS", MB_OK | MB_ICONEXCLAMATION);
        if (!still_here()) {
            return;
        }
    }
    show_cursor_slot();
}

void DATADIALOG::DELETE(TMESSAGE& msg) {
    if (!clicked(msg)) {
        return;
    }
    beep();
    // The slot this dialog shows is the one marked, and the cursor's.
    working_plan().CURRECORD = static_cast<std::int16_t>(clamp_cursor(m_record));
    mark_deleted(slot_at(m_record));
    show_cursor_slot();
    working_plan().ISDIRTY = true;
    projection_results().RECAL = true;
}

void DATADIALOG::NAMECHOSEN(TMESSAGE& msg) {
    if (msg.NotifyCode == CBN_SELCHANGE || msg.NotifyCode == CBN_EDITCHANGE) {
        m_name_chosen = true;
    }
}
