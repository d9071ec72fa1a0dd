// DIALOGREC.h - the transfer record shared by the data-entry dialog and the
// four tool dialogs: seven short zero-terminated texts, one instance in the
// main window (DIALOGDATA). The data-entry module owns the record; until its
// header is in the tree the main window declares the same record here.
#pragma once

#if __has_include("dataentry/DIALOGREC.h")
#include "dataentry/DIALOGREC.h"
#else

struct DIALOGREC {
    char EYLINE[5]; // start year, at most 4 characters
    char SALINE[7]; // start amount, at most 6 characters
    char ACLINE[6]; // annual change in percent, at most 5 characters
    char NYLINE[4]; // years in effect, at most 3 characters
    char RCLINE[4]; // the cursor's record number, at most 3 characters
    char MRLINE[4]; // the last record number, at most 3 characters
    char ARLINE[4]; // read and written by nothing
};

using PDIALOGREC = DIALOGREC*;

#endif
