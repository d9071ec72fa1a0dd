// DataEntryState.cpp - the program-wide values of the data-entry dialogs.
#include "dataentry/DataEntryState.h"

// Keeps the shared values in a function-local static built at the first call; setter and getter
// both reach it here, and a null path is stored as empty.
DataEntryState& data_entry_state() {
    static DataEntryState state;
    return state;
}

void set_data_entry_help_file(const char* path) {
    data_entry_state().help_file = path == nullptr ? "" : path;
}

// The pointer may dangle once the help file is set again, so use it at once.
const char* data_entry_help_file() {
    const std::string& file = data_entry_state().help_file;
    return file.empty() ? "qorvane.hlp" : file.c_str();
}
