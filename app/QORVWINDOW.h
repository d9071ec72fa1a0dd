// QORVWINDOW.h - the main window of Qorvane: the plan's file name, the
// dialogs' transfer record and the printer object; its menu "Menu_1" with one
// handler per command number; the greying of the plan commands; the File
// commands with the close check; the plan-settings, view, selection and help
// commands; and painting through the report painter.
#pragma once

#include "app/Commands.h"
#include "fieldtext/DIALOGREC.h"
#include "plan/PlanFileResult.h"
#include "platform/owl/TWINDOW.h"
#include "platform/resources/MenuTemplate.h"
#include "reports/Painter.h"

#include <optional>
#include <string>

// Said by File, Print when no report or list is shown.
inline constexpr const char* TEXT_NOTHING_TO_PRINT =
    "There is nothing to print yet. Show a report (Reports menu) or a list of the items (Data menu) first, "
    "then choose Print again.";

class TPRINTERINFO;

// Length of FILENAME and FILENAMESAVE, terminator included.
constexpr int FILENAME_SIZE = 80;

// The command of Ctrl+C, which has no menu item: the view shown goes to the clipboard.
inline constexpr int CM_COPYVIEW = 120;

// The title of the main window.
inline constexpr const char* MAIN_WINDOW_TITLE = "Qorvane for Windows";

class QORVWINDOW : public TWINDOW {
public:
    // INIT: the frame with its title, shown maximized, menu "Menu_1", the help
    // file's path, scroll bars and scroller (8 x 15 pixels, 80 x 400 units),
    // the start-up plan with the plan commands greyed, the report state and the
    // defaults of DIALOGDATA.
    QORVWINDOW(TWINDOWSOBJECT* parent, const char* title);
    // DONE: the framework's destructor, then the printer object.
    ~QORVWINDOW() override;

    DIALOGREC DIALOGDATA{};
    char FILENAME[FILENAME_SIZE]{};
    char FILENAMESAVE[FILENAME_SIZE]{};
    TPRINTERINFO* PI = nullptr;

    void GETWINDOWCLASS(WNDCLASS& window_class) override;
    void SETUPWINDOW() override;
    // The close check: offers to save unsaved changes. False when the user
    // cancels, or answers Yes and the save does not happen.
    bool CANCLOSE() override;
    void PAINT(HDC dc, PAINTSTRUCT& paint) override;

    // One handler per menu command, named in Commands.def: the File and
    // printing commands, the dialogs (modeless, sharing DIALOGDATA), the
    // selection of the view, the sorts, the plan settings and the projection,
    // the ten-year view window, font and scaling, help and About.
#define QV_COMMAND(constant, number, handler, group) void handler(TMESSAGE& msg);
#include "app/Commands.def"
    // Opens a plan named on the command line as File, Open opens the file it
    // is given: the same reading, checks and messages; a plan that cannot be
    // read leaves the plan in memory as it was.
    void open_plan(const std::string& path);

    // Draws the selected view on a printer page: layouts scaled to the page,
    // then back to the screen's.
    void PRINTER(HDC dc);
    // One page of a job that takes several (a long item list).
    void print_page(HDC dc, int page);
    // Whether File, Print has a view to put on paper: a report with a
    // projection, or an item list.
    bool view_to_print() const;

    // Ctrl+C: the view shown on the clipboard, as a picture and as
    // tab-separated text; a beep when nothing is shown.
    void COPYVIEW(TMESSAGE& msg);

    // The window's links to the plan files, the projection and the layout.
    // READFILE and WRITEFILE work on FILENAME, show the message of a file
    // that was refused or not saved, and answer what came of it; a save with
    // nothing to save also greys the plan commands.
    PlanFileResult READFILE();
    PlanFileResult WRITEFILE();
    // Projects the plan, enables the plan commands and repaints; with no
    // items in the plan only greys the plan commands.
    void CALCULATE();
    void SETARRAY(int start);
    // Sorts the plan by SORTCODE and projects it again.
    void SORTING();
    // Scales both layouts for the client area.
    void SCALEALL();
    void OUTPUT(HDC dc);

    // Command state.
    void ENABLECOMMAND(int command);
    void DISABLECOMMAND(int command);
    void DISABLEALL();
    void ENABLEALL();
    void REPAINT();

    // Whether a menu command is available now (also before the window exists).
    [[nodiscard]] bool command_enabled(int command) const;
    // What the painter is told of this window: its client size and FILENAME.
    [[nodiscard]] PaintParams paint_params() const;

private:
    // Runs a save as the menu's Save would; answers whether the plan was written.
    bool save();
    // Runs Save As; answers whether the plan was written.
    bool save_as();
    // After File Open: when the plan holds items that began before the
    // current year and are still in effect, asks whether to bring them
    // forward to it (Yes brings them forward and marks the plan changed).
    void offer_bring_forward();
    // The name of the plan to open: from the File Open dialog, or the one
    // named on the command line; false when the dialog was cancelled.
    bool choose_plan_to_open();
    void set_command(int command, bool enable);
    // Shows the message of a plan file that was refused or not saved.
    void show_file_message(const PlanFileResult& result);
    void set_filename(const char* name);
    // FILENAME up to its terminator.
    [[nodiscard]] std::string filename_text() const;
    // The printer object: made at set-up, released with the window.
    void make_printer();
    void release_printer();

    std::optional<MenuTemplate> m_menu_template; // the menu until the window exists
    std::string m_named_plan;                    // a plan named on the command line, until File Open takes it
};

using PQORVWINDOW = QORVWINDOW*;
