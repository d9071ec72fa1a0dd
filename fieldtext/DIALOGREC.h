// DIALOGREC.h - the transfer record of the dialogs: seven short zero-terminated
// texts through which the data-entry dialog (and the compound interest tool)
// pass field texts. One instance lives in the main window (DIALOGDATA).
#pragma once

#include <cstddef>

// Typing limits of the data-entry fields; each text array is one larger.
inline constexpr std::size_t YEARSIZE = 4;
inline constexpr std::size_t AMOUNTSIZE = 6;
inline constexpr std::size_t PERCENTSIZE = 5;
inline constexpr std::size_t YEARSINEFFSIZE = 3;
inline constexpr std::size_t RCLINESIZE = 3;
inline constexpr std::size_t ITEMSIZE = 16;

struct DIALOGREC {
    char EYLINE[YEARSIZE + 1];       // start year, at most 4 characters
    char SALINE[AMOUNTSIZE + 1];     // start amount, at most 6 characters
    char ACLINE[PERCENTSIZE + 1];    // annual change in percent, at most 5 characters
    char NYLINE[YEARSINEFFSIZE + 1]; // years in effect, at most 3 characters
    char RCLINE[RCLINESIZE + 1];     // the cursor's record number, at most 3 characters
    char MRLINE[4];                  // the last record number, at most 3 characters
    char ARLINE[4];                  // read and written by nothing
};

using PDIALOGREC = DIALOGREC*;

static_assert(sizeof(DIALOGREC) == 5 + 7 + 6 + 4 + 4 + 4 + 4, "DIALOGREC holds seven packed char arrays");
