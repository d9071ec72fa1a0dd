// SettingsCommands.cpp - the main window's commands for the plan settings,
// the projection, the ten-year view window, the report font and scaling, the
// choice of view, the sorts, help and the About box.
#include "app/QORVWINDOW.h"

#include "app/GETHELPFILE.h"
#include "app/WholeNumber.h"
#include "dataentry/DataEntry.h"
#include "plan/WorkingPlan.h"
#include "platform/help/Help.h"
#include "platform/owl/TAPPLICATION.h"
#include "platform/owl/TINPUTDIALOG.h"
#include "projection/ProjectionResults.h"
#include "reports/Layout.h"
#include "reports/Sorting.h"
#include "reports/ViewState.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* INPUT_CAPTION = "InputDialog";
constexpr const char* DATA_ERROR = "Data Error";

// Runs the input dialog modally on buffer; answers whether it ended with OK.
bool ask(TWINDOWSOBJECT* parent, const char* prompt, char* buffer, std::size_t size) {
    // buffer goes in holding the proposed answer and is read by the callers only after OK; on
    // anything else they return before touching the plan.
    auto* dialog = new TINPUTDIALOG(parent, INPUT_CAPTION, prompt, buffer, size);
    return APPLICATION->EXECDIALOG(dialog) == IDOK;
}

// A year as a 4-character number.
void year_text(char* buffer, std::size_t size, int year) {
    copy_cut(buffer, size, four_character_number(year));
}

} // namespace

// --- plan settings and the projection ---

void QORVWINDOW::GETNAME(TMESSAGE& /*msg*/) {
    // The default text is exactly 16 characters, so 17 bytes hold it with its terminator.
    char name[17] = "1stName LastName";
    if (!ask(this, "Enter Primary Wage Earner's Name:", name, sizeof name)) {
        return;
    }
    WorkingPlan& plan = working_plan();
    copy_cut(plan.PWNAME, sizeof plan.PWNAME, name);
    REPAINT();
    plan.ISDIRTY = true;
}

// Proposes a birth year 50 years before the starting year, so a plan starting in 2026 offers 1976.
// The four digits and the terminator fill text exactly.
void QORVWINDOW::BIRTHDAY(TMESSAGE& /*msg*/) {
    WorkingPlan& plan = working_plan();
    char text[5];
    year_text(text, sizeof text, plan.YRS - 50);
    if (!ask(this, "Enter Primary Wage Earner's Birth Year:", text, sizeof text)) {
        return;
    }
    // Text that is not a number arrives as 0, which the lower bound refuses for any YRSMIN of 120
    // or more. Both bounds are exclusive: a birth year equal to the starting year is refused too.
    const int v = read_whole_number(text);
    if (plan.YRSMIN - 120 < v && v < plan.YRS) {
        plan.BIRTHYEAR = static_cast<std::int16_t>(v);
        // With no items in the plan this only greys the plan commands; the new birth year is kept
        // and the plan marked changed either way.
        CALCULATE();
        plan.ISDIRTY = true;
    } else {
        MessageBox(HWindow, " Birth Year entered out of range. Data ignored.", DATA_ERROR,
                   MB_OK | MB_ICONEXCLAMATION);
    }
}

void QORVWINDOW::CALSETUP(TMESSAGE& /*msg*/) {
    WorkingPlan& plan = working_plan();
    char text[5];
    year_text(text, sizeof text, plan.YRS);
    if (!ask(this, "Enter Starting Year of 30 Year Span", text, sizeof text)) {
        return;
    }
    const int v = read_whole_number(text);
    // YRSMIN itself is accepted, but YRSMAX - 10 is not: if YRSMAX were 2100, 2089 would be the
    // last year taken.
    if (plan.YRSMIN <= v && v < plan.YRSMAX - 10) {
        plan.YRS = static_cast<std::int16_t>(v);
        CALCULATE();
    } else {
        MessageBox(HWindow, "Starting Year entered out of range. Data ignored.", DATA_ERROR,
                   MB_OK | MB_ICONEXCLAMATION);
    }
}

void QORVWINDOW::SETCURYEAR(TMESSAGE& /*msg*/) {
    WorkingPlan& plan = working_plan();
    // Takes CURRENTYEAR without the prompt and range check that CALSETUP applies.
    plan.YRS = plan.CURRENTYEAR;
    CALCULATE();
}

void QORVWINDOW::RUN(TMESSAGE& /*msg*/) {
    CALCULATE();
}

// --- the ten-year view window ---

void QORVWINDOW::INCREASE(TMESSAGE& /*msg*/) {
    ProjectionResults& r = projection_results();
    // From 0 the window moves to 10, then 20; there 20 + 10 is not below 21, so it stays. The
    // offset, first age and first year must move together, or the headings would no longer match
    // the columns shown.
    if (r.KBEGIN + 10 < 21) {
        r.KBEGIN = static_cast<std::int16_t>(r.KBEGIN + 10);
        r.AGERPT10 = static_cast<std::int16_t>(r.AGERPT10 + 10);
        r.YRS10 = static_cast<std::int16_t>(r.YRS10 + 10);
    }
    REPAINT();
}

void QORVWINDOW::DECREASE(TMESSAGE& /*msg*/) {
    ProjectionResults& r = projection_results();
    // At offset 0 the step would give -10, so nothing moves and the view is only repainted.
    if (r.KBEGIN - 10 >= 0) {
        r.KBEGIN = static_cast<std::int16_t>(r.KBEGIN - 10);
        r.AGERPT10 = static_cast<std::int16_t>(r.AGERPT10 - 10);
        r.YRS10 = static_cast<std::int16_t>(r.YRS10 - 10);
    }
    REPAINT();
}

namespace {
// Computes age and year from the plan's base values instead of stepping them, so the result does
// not depend on the decade shown before. With YRS 2026 and begin 20, YRS10 becomes 2046.
void show_decade(int begin) {
    ProjectionResults& r = projection_results();
    r.KBEGIN = static_cast<std::int16_t>(begin);
    r.AGERPT10 = static_cast<std::int16_t>(r.AGERPT + begin);
    r.YRS10 = static_cast<std::int16_t>(working_plan().YRS + begin);
}
} // namespace

void QORVWINDOW::FIRST10(TMESSAGE& /*msg*/) {
    show_decade(0);
    REPAINT();
}

void QORVWINDOW::SECOND10(TMESSAGE& /*msg*/) {
    show_decade(10);
    REPAINT();
}

void QORVWINDOW::THIRD10(TMESSAGE& /*msg*/) {
    show_decade(20);
    REPAINT();
}

// --- font and scaling: the change shows at the next paint ---

void QORVWINDOW::AUTOON(TMESSAGE& /*msg*/) {
    // Turning scaling on also replaces the current font; AUTOOFF leaves the font alone.
    LAYOUT.AUTOSCALE = true;
    set_font_name("Times");
}

void QORVWINDOW::AUTOOFF(TMESSAGE& /*msg*/) {
    LAYOUT.AUTOSCALE = false;
}

void QORVWINDOW::GETFONT(TMESSAGE& /*msg*/) {
    char face[16];
    // strnlen bounds the read to the field even if FONTNAME has no terminator; face keeps at most
    // 15 characters.
    copy_cut(face, sizeof face,
             std::string_view(VIEW.FONTNAME, strnlen(VIEW.FONTNAME, sizeof VIEW.FONTNAME)));
    if (!ask(this, "Enter Font Name:", face, sizeof face)) {
        return;
    }
    set_font_name(face);
    REPAINT();
}

void QORVWINDOW::RESETFONT(TMESSAGE& /*msg*/) {
    set_font_name("System");
}

// --- the view shown ---

namespace {
void select_view(QORVWINDOW& window, View view) {
    // Stored as the plain number of the View; COPYVIEW casts it back, so the two must stay in
    // step.
    VIEW.REPORTSELECTED = static_cast<std::int16_t>(view);
    window.REPAINT();
}
} // namespace

void QORVWINDOW::REPORT1(TMESSAGE& /*msg*/) {
    select_view(*this, View::Report1);
}
void QORVWINDOW::REPORT2(TMESSAGE& /*msg*/) {
    select_view(*this, View::Report2);
}
void QORVWINDOW::REPORT3(TMESSAGE& /*msg*/) {
    select_view(*this, View::Report3);
}
void QORVWINDOW::REPORT4(TMESSAGE& /*msg*/) {
    select_view(*this, View::Report4);
}
// The leading :: is needed in these handlers because the member of the same name hides the free
// function.
void QORVWINDOW::LISTI(TMESSAGE& /*msg*/) {
    ::LISTI();
    REPAINT();
}
void QORVWINDOW::LISTE(TMESSAGE& /*msg*/) {
    ::LISTE();
    REPAINT();
}
void QORVWINDOW::LISTA(TMESSAGE& /*msg*/) {
    ::LISTA();
    REPAINT();
}

// --- sorts: the plan is rebuilt and projected again ---

void QORVWINDOW::SORT(TMESSAGE& /*msg*/) {
    ::SORT();
    // Sorting can put a different item in the cursor's slot, so data entry is refreshed after the
    // sort. CALCULATE comes last and repaints from the new order. The other sorts keep this
    // sequence.
    show_cursor_slot_in_data_entry();
    CALCULATE();
}
void QORVWINDOW::SORT1(TMESSAGE& /*msg*/) {
    ::SORT1();
    show_cursor_slot_in_data_entry();
    CALCULATE();
}
void QORVWINDOW::SORT2(TMESSAGE& /*msg*/) {
    ::SORT2();
    show_cursor_slot_in_data_entry();
    CALCULATE();
}
void QORVWINDOW::SORT3(TMESSAGE& /*msg*/) {
    ::SORT3();
    show_cursor_slot_in_data_entry();
    CALCULATE();
}

// --- help and About ---

void QORVWINDOW::CMCONTENTS(TMESSAGE& /*msg*/) {
    WinHelp(HWindow, HELPFILENAME, HELP_INDEX, 0);
}

void QORVWINDOW::CMUSING(TMESSAGE& /*msg*/) {
    WinHelp(HWindow, HELPFILENAME, HELP_HELPONHELP, 0);
}

void QORVWINDOW::CMABOUT(TMESSAGE& /*msg*/) {
    APPLICATION->EXECDIALOG(new TDIALOG(this, "Dialog_2"));
}
