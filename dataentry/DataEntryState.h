// DataEntryState.h - the program-wide values of the data-entry dialogs: the
// flag a passed check leaves for the close check,
// the radio set of set-up, and the help file the Help button opens. They are
// shared by every data-entry dialog and outlive each of them.
#pragma once

#include "commun1/COMMUN1.h"

#include <string>

struct DataEntryState {
    bool VALIDATECHK = false; // set by a passed check, consumed by CANCLOSE
    CBSET RADIOS1 = 0;        // the radio set given to SETRADIOS at set-up
    std::string help_file;    // path of the help file; empty until the program sets it
};

// The one instance of the program.
[[nodiscard]] DataEntryState& data_entry_state();

// The help file the Help button asks for. The program sets it once its path
// is known (HELPFILENAME); until then "qorvane.hlp" is asked for.
void set_data_entry_help_file(const char* path);
[[nodiscard]] const char* data_entry_help_file();
