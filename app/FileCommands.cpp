// FileCommands.cpp - the main window's File commands and its close check.
#include "app/QORVWINDOW.h"

#include "app/Export.h"

#include "dataentry/DataEntry.h"
#include "plan/PlanFile.h"
#include "plan/WorkingPlan.h"
#include "platform/kernel/Cp1252.h"
#include "platform/owl/TAPPLICATION.h"
#include "platform/owl/TFILEDIALOG.h"
#include "printing/TPRINTERINFO.h"
#include "projection/YearChange.h"
#include "reports/Layout.h"

#include <cstring>
#include <string>

namespace {

// Runs a file dialog modally on the path buffer; answers whether it ended with OK.
bool run_file_dialog(TWINDOWSOBJECT* parent, const char* resource, char* path, std::size_t size) {
    auto* dialog = new TFILEDIALOG(parent, resource, path, size);
    return APPLICATION->EXECDIALOG(dialog) == IDOK;
}

// The question asked when an opened plan holds items that began before the
// current year and are still in effect: such items are left out of the
// projection, so a plan made last year would lose them without a word.
std::string bring_forward_question(int items, int year) {
    const std::string y = std::to_string(year);
    if (items == 1) {
        return "This plan has 1 item that began before " + y +
               " and is still in effect. Items that began before the current year are left out of the "
               "projection.\r\n\r\nBring it forward to " +
               y + "? It then begins in " + y +
               " with the amount it has grown to by then and the years it has left.";
    }
    return "This plan has " + std::to_string(items) + " items that began before " + y +
           " and are still in effect. Items that began before the current year are left out of the "
           "projection.\r\n\r\nBring them forward to " +
           y + "? Each then begins in " + y +
           " with the amount it has grown to by then and the years it has left.";
}

constexpr const char* BRING_FORWARD_CAPTION = "Plan from an earlier year";

} // namespace

void QORVWINDOW::offer_bring_forward() {
    WorkingPlan& plan = working_plan();
    const int items = items_begun_before_current_year(plan);
    if (items == 0) {
        return;
    }
    const std::string question = bring_forward_question(items, plan.CURRENTYEAR);
    if (MessageBox(HWindow, question.c_str(), BRING_FORWARD_CAPTION, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        (void)bring_items_forward(plan);
    }
}

bool QORVWINDOW::CANCLOSE() {
    // A page being spooled holds the printer object: the window stays until
    // the job is over or stopped from its abort dialog.
    if (PI != nullptr && PI->busy()) {
        MessageBeep(0);
        return false;
    }
    WorkingPlan& plan = working_plan();
    if (!plan.ISDIRTY || plan.SESSIONCOUNT <= 0) {
        return true;
    }
    switch (MessageBox(HWindow, "Do you want to save?", "Data change detected",
                       MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // The changes are kept only when they reach a file: a cancelled Save
        // As or a failed write leaves the window open and the plan in place.
        return plan.ISNEWFILE ? save_as() : save();
    case IDNO:
        return true;
    default:
        return false;
    }
}

void QORVWINDOW::FILENEW(TMESSAGE& msg) {
    if (!CANCLOSE()) {
        return;
    }
    WorkingPlan& plan = working_plan();
    plan.ISDIRTY = false;
    plan.ISNEWFILE = true;
    plan.CURRECORD = 1;
    SETARRAY(1);
    plan.SESSIONCOUNT = 0;
    show_cursor_slot_in_data_entry();
    set_filename(" ");
    DISABLEALL();
    SCALEALL();
    GETNAME(msg);
    BIRTHDAY(msg);
    DATA(msg);
    if (plan.SESSIONCOUNT > 0) {
        ENABLEALL();
    }
    CALCULATE();
    REPAINT();
}

void QORVWINDOW::FILEOPEN(TMESSAGE& /*msg*/) {
    if (!CANCLOSE()) {
        return;
    }
    // The name is kept once the close check is over: a Yes there may have
    // saved a new plan under a name, which the plan must keep if no other
    // file replaces it.
    std::memcpy(FILENAMESAVE, FILENAME, sizeof FILENAME);
    set_filename("*.QRV");
    bool read = false;
    if (choose_plan_to_open()) {
        // READFILE checks the whole file and resets the slots itself, only
        // when the file is good: a refused file leaves the plan as it was.
        read = READFILE().ok();
    }
    if (read) {
        show_cursor_slot_in_data_entry();
        WorkingPlan& plan = working_plan();
        plan.ISNEWFILE = false;
        offer_bring_forward();
        if (plan.SESSIONCOUNT > 0) {
            CALCULATE();
            ENABLEALL();
        }
    } else {
        std::memcpy(FILENAME, FILENAMESAVE, sizeof FILENAME);
    }
    SCALEALL();
}

bool QORVWINDOW::choose_plan_to_open() {
    if (m_named_plan.empty()) {
        return run_file_dialog(this, SD_FILEOPEN, FILENAME, sizeof FILENAME);
    }
    // A plan named on the command line stands for the name the dialog would give.
    set_filename(m_named_plan.c_str());
    m_named_plan.clear();
    return true;
}

void QORVWINDOW::open_plan(const std::string& path) {
    const std::string name = plan_display_name(path);
    if (name.size() >= sizeof FILENAME) {
        const std::string text = "The plan file \"" + path + "\" was not opened: its name is longer than " +
                                 std::to_string(sizeof FILENAME - 1) +
                                 " characters. The plan in memory is unchanged.";
        MessageBox(HWindow, utf8_to_cp1252(text).c_str(), FILE_ERROR_CAPTION, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // File, Open itself, with this name for the one its dialog would ask for.
    m_named_plan = name;
    TMESSAGE msg{};
    FILEOPEN(msg);
    m_named_plan.clear();
    REPAINT();
}

void QORVWINDOW::FILESAVE(TMESSAGE& /*msg*/) {
    (void)save();
}

void QORVWINDOW::FILESAVEAS(TMESSAGE& /*msg*/) {
    (void)save_as();
}

bool QORVWINDOW::save() {
    if (working_plan().ISNEWFILE) {
        return save_as();
    }
    return WRITEFILE().ok();
}

bool QORVWINDOW::save_as() {
    WorkingPlan& plan = working_plan();
    char previous[FILENAME_SIZE];
    std::memcpy(previous, FILENAME, sizeof FILENAME);
    if (plan.ISNEWFILE) {
        set_filename("*.qrv");
    }
    if (!run_file_dialog(this, SD_FILESAVE, FILENAME, sizeof FILENAME)) {
        // A new plan keeps the mask as its name; an old one its file.
        if (!plan.ISNEWFILE) {
            std::memcpy(FILENAME, previous, sizeof FILENAME);
        }
        return false;
    }
    const PlanFileResult result = WRITEFILE();
    if (result.status == PlanFileStatus::Failed) {
        // Nothing reached the chosen file: the plan keeps the name it had,
        // so a later Save does not take a file that was never written for it.
        std::memcpy(FILENAME, previous, sizeof FILENAME);
        REPAINT();
        return false;
    }
    plan.ISNEWFILE = false;
    REPAINT();
    return result.ok();
}

void QORVWINDOW::FILEEXIT(TMESSAGE& /*msg*/) {
    if (CANCLOSE()) {
        SHUTDOWNWINDOW();
    }
}
