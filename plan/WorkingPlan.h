// WorkingPlan.h - the working plan held in memory: the slots DATALIST[1..100]
// with their companions, counters, flags and years, the template item of
// unused slots, SETARRAY, and the program-wide instance.
#pragma once

#include "plan/QRVREC.h"

#include <array>
#include <cstdint>

// Number of slots of the working plan, numbered 1 to MAXFILESIZE.
constexpr int MAXFILESIZE = 100;

// Slot arrays hold MAXFILESIZE + 1 records so that slot numbers index them
// directly; index 0 is never used.
using SlotArray = std::array<QRVREC, MAXFILESIZE + 1>;

struct WorkingPlan {
    SlotArray DATALIST{};           // the plan's items are slots 1 to SESSIONCOUNT
    SlotArray SORTLIST{};           // ordered copy built by the sort
    QRVREC EXCHG{};                 // exchange buffer of the sort
    QRVREC CURREC{};                // record buffer of the plan-file reader and writer
    char PWNAME[NAME_FIELD_SIZE]{}; // primary wage earner's name, Windows-1252
    std::int16_t BIRTHYEAR = 0;     // 0 = not entered

    std::int16_t SESSIONCOUNT = 0; // slots in use, 0..MAXFILESIZE
    std::int16_t CURRECORD = 1;    // data-entry cursor, 1..MAXFILESIZE
    std::int16_t READCOUNT = 0;    // records read from the last plan file, header included
    bool ISDIRTY = false;          // changes not in the plan file
    bool ISNEWFILE = true;         // no file name yet

    std::int16_t CURRENTYEAR = 0; // calendar year at start-up
    std::int16_t YRS = 0;         // first year of the thirty-year span
    std::int16_t YRSMIN = 0;      // CURRENTYEAR at start-up
    std::int16_t YRSMAX = 0;      // YRSMIN + 50
};

// The one working plan of the program.
[[nodiscard]] WorkingPlan& working_plan();

// Writes the template item into a record: name " " (only the blank and its
// terminator are written), STARTYEAR = yrs, NUMYEARS 50, STARTAMT 500.0,
// PERCHG 5.0, income.
void write_template_item(QRVREC& item, std::int16_t yrs);

// SETARRAY: writes the template item, with STARTYEAR = the current YRS, into
// every slot from start to 99 in ascending order. Slot 100 is never reset; a
// start above 99 resets nothing, a start below 1 begins at slot 1.
void SETARRAY(WorkingPlan& plan, int start);

// The start-up state: the years from current_year, CURRECORD 1, SETARRAY from
// slot 1, SESSIONCOUNT 0, ISDIRTY false, ISNEWFILE true, PWNAME empty.
void start_working_plan(WorkingPlan& plan, std::int16_t current_year);

// The data-entry cursor kept within the slots: values above MAXFILESIZE become
// MAXFILESIZE, values below 1 become 1.
[[nodiscard]] std::int16_t clamp_cursor(int record);
