// QORVWINDOW.cpp - the main window: construction and start-up state, window
// class, set-up, painting, the command table and the command state.
#include "app/QORVWINDOW.h"

#include "app/GETHELPFILE.h"
#include "app/StartupProbe.h"
#include "app/WholeNumber.h"
#include "commun1/COMMUN1.h"
#include "dataentry/DataEntryState.h"
#include "plan/PlanFile.h"
#include "plan/WorkingPlan.h"
#include "platform/gdi/ImageDC.h"
#include "platform/kernel/Cp1252.h"
#include "platform/resources/ResourceStore.h"
#include "projection/Projection.h"
#include "projection/ProjectionResults.h"
#include "reports/Layout.h"
#include "reports/Painter.h"
#include "reports/Sorting.h"
#include "reports/ViewState.h"
#include "reports/ViewTable.h"
#include "tools/ToolHelpFile.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

const CommandBinding<QORVWINDOW> COMMANDS[] = {
#define QV_COMMAND(constant, number, handler, group) {constant, &QORVWINDOW::handler},
#include "app/Commands.def"
};

// The keys of the menu commands, and Ctrl+C, which has no menu item.
constexpr Accelerator ACCELERATORS[] = {
    {"Ctrl+N", CM_NEW},  {"Ctrl+O", CM_OPEN}, {"Ctrl+S", CM_SAVE},     {"Ctrl+P", CM_PRINT},
    {"Ctrl+Q", CM_EXIT}, {"F1", CM_CONTENTS}, {"Ctrl+C", CM_COPYVIEW},
};

void set_grayed(std::vector<MenuItemTemplate>& items, int command, bool grayed) {
    for (MenuItemTemplate& item : items) {
        if (item.kind == MenuItemKind::Command && item.command == command) {
            item.grayed = grayed;
        } else if (item.kind == MenuItemKind::Popup) {
            set_grayed(item.items, command, grayed);
        }
    }
}

void copy_text(char* field, std::size_t size, const char* text) {
    copy_cut(field, size, text);
}

} // namespace

QORVWINDOW::QORVWINDOW(TWINDOWSOBJECT* parent, const char* title) : TWINDOW(parent, title) {
    bind_commands(COMMANDS);
    on_command(CM_COPYVIEW, &QORVWINDOW::COPYVIEW);
    // 1-2. Overlapped window with caption, system menu, sizing border and the
    // two boxes, default position and size, shown maximized.
    Attr.Style = WS_OVERLAPPEDWINDOW;
    Attr.ShowCmd = SW_SHOWMAXIMIZED;
    // 3. The menu.
    if (auto menu = ResourceStore::instance().menu("Menu_1")) {
        m_menu_template = *menu.value();
        ASSIGNMENU(*m_menu_template);
    }
    // 4. The help file beside the program.
    if (HELPFILENAME == nullptr) {
        HELPFILENAME = GETHELPFILE("qorvane.hlp");
    }
    set_data_entry_help_file(HELPFILENAME);
    set_tool_help_file(HELPFILENAME);
    // 5-6. Scroll bars and the scroller.
    Attr.Style |= WS_VSCROLL | WS_HSCROLL;
    Scroller = new TSCROLLER(this, 8, 15, 80, 400);
    // 7-8. The years and the start-up plan.
    WorkingPlan& plan = working_plan();
    start_working_plan(plan, COMMUN1::GETCURRENTYEAR());
    set_filename(" ");
    // 9. The plan commands are greyed.
    DISABLEALL();
    // 10. Report state.
    VIEW.VIDEO = true;
    set_font_name("System");
    // Auto scaling starts on, so every view fits the window it is shown in
    // from the first paint on, however the window is sized later.
    LAYOUT.AUTOSCALE = true;
    LAYOUT.SCALINGDONE = false;
    projection_results().CALCULATIONDONE = 0;
    VIEW.REPORTSELECTED = 0;
    // 11. Defaults of the dialogs' record.
    copy_cut(DIALOGDATA.EYLINE, sizeof DIALOGDATA.EYLINE, four_character_number(plan.YRS));
    copy_text(DIALOGDATA.SALINE, sizeof DIALOGDATA.SALINE, "500");
    copy_text(DIALOGDATA.ACLINE, sizeof DIALOGDATA.ACLINE, "5.0");
    copy_text(DIALOGDATA.NYLINE, sizeof DIALOGDATA.NYLINE, "50");
}

QORVWINDOW::~QORVWINDOW() {
    release_printer();
}

void QORVWINDOW::GETWINDOWCLASS(WNDCLASS& window_class) {
    TWINDOW::GETWINDOWCLASS(window_class);
    window_class.Icon = "Icon_1";
}

void QORVWINDOW::SETUPWINDOW() {
    TWINDOW::SETUPWINDOW();
    SetWindowAccelerators(HWindow, ACCELERATORS, static_cast<int>(std::size(ACCELERATORS)));
    make_printer();
}

// An empty plan greys the plan commands and shows nothing; otherwise a
// projection an edit asked for runs first (it enables the plan commands and
// asks for a repaint, which follows this one), then the painter draws and,
// when it did, Print is enabled.
void QORVWINDOW::PAINT(HDC dc, PAINTSTRUCT& /*paint*/) {
    if (working_plan().SESSIONCOUNT <= 0) {
        DISABLEALL();
    } else {
        if (projection_results().RECAL) {
            CALCULATE();
        }
        if (::PAINT(dc, paint_params())) {
            ENABLECOMMAND(CM_PRINT);
        }
    }
    startup_probe_painted();
}

PaintParams QORVWINDOW::paint_params() const {
    PaintParams params;
    RECT rect;
    if (GetClientRect(HWindow, &rect) != 0) {
        params.client = {rect.right, rect.bottom};
    }
    // The name is a path of the system (UTF-8); the reports draw
    // Windows-1252, in which a character without a form shows as "?".
    params.filename = utf8_to_cp1252(filename_text());
    return params;
}

void QORVWINDOW::COPYVIEW(TMESSAGE& /*msg*/) {
    const TableRows rows = shown_view_rows(static_cast<View>(VIEW.REPORTSELECTED));
    const PaintParams params = paint_params();
    if (rows.empty() || params.client.width <= 0 || params.client.height <= 0) {
        MessageBeep(0);
        return;
    }
    // The picture is drawn as the window draws it, at the window's size.
    ImageDC picture(params.client.width, params.client.height);
    if (!::PAINT(picture.dc(), params)) {
        MessageBeep(0);
        return;
    }
    SetClipboardTextAndPicture(tab_separated(rows), picture.to_pixels());
}

std::string QORVWINDOW::filename_text() const {
    return {FILENAME, strnlen(FILENAME, sizeof FILENAME)};
}

void QORVWINDOW::set_filename(const char* name) {
    copy_text(FILENAME, sizeof FILENAME, name);
}

// --- the window's links to the plan files, the projection and the layout ---

void QORVWINDOW::show_file_message(const PlanFileResult& result) {
    if (!result.message.empty()) {
        // The messages name files by their paths (UTF-8); a message box
        // shows Windows-1252.
        MessageBox(HWindow, utf8_to_cp1252(result.message).c_str(), utf8_to_cp1252(result.caption).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
    }
}

PlanFileResult QORVWINDOW::READFILE() {
    PlanFileResult result = ::READFILE(working_plan(), filename_text());
    show_file_message(result);
    return result;
}

PlanFileResult QORVWINDOW::WRITEFILE() {
    PlanFileResult result = ::WRITEFILE(working_plan(), filename_text());
    show_file_message(result);
    if (result.status == PlanFileStatus::NothingToSave) {
        DISABLEALL();
    }
    return result;
}

void QORVWINDOW::CALCULATE() {
    if (!::CALCULATE(projection_results(), working_plan())) {
        DISABLEALL();
        return;
    }
    ENABLEALL();
    REPAINT();
}

void QORVWINDOW::SETARRAY(int start) {
    ::SETARRAY(working_plan(), start);
}

void QORVWINDOW::SORTING() {
    ::SORTING();
    CALCULATE();
}

void QORVWINDOW::SCALEALL() {
    ::SCALEALL(paint_params().client);
}

void QORVWINDOW::OUTPUT(HDC dc) {
    ::OUTPUT(dc, paint_params());
}

// --- command state ---

void QORVWINDOW::set_command(int command, bool enable) {
    if (IsWindow(HWindow)) {
        ENABLE_MENU_COMMAND(static_cast<UINT>(command), enable);
    } else if (m_menu_template) {
        // Before the window exists the state goes into the menu it will get.
        set_grayed(m_menu_template->items, command, !enable);
        ASSIGNMENU(*m_menu_template);
    }
}

bool QORVWINDOW::command_enabled(int command) const {
    if (IsWindow(HWindow)) {
        return IsMenuItemEnabled(HWindow, static_cast<UINT>(command)) != 0;
    }
    if (m_menu_template) {
        const MenuItemTemplate* item = m_menu_template->find_command(command);
        return item != nullptr && !item->grayed;
    }
    return false;
}

void QORVWINDOW::ENABLECOMMAND(int command) {
    set_command(command, true);
}

void QORVWINDOW::DISABLECOMMAND(int command) {
    set_command(command, false);
}

void QORVWINDOW::DISABLEALL() {
    for (int command : PLAN_COMMANDS) {
        DISABLECOMMAND(command);
    }
}

void QORVWINDOW::ENABLEALL() {
    for (int command : ENABLE_ALL_COMMANDS) {
        ENABLECOMMAND(command);
    }
}

void QORVWINDOW::REPAINT() {
    INVALIDATE(true);
    UPDATE();
}
