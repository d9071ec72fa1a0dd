// DataEntry.h - how the program opens a data-entry dialog and tells the
// data-entry module where its help file is.
#pragma once

#include "dataentry/DataEntryState.h"
#include "fieldtext/DIALOGREC.h"

class DATADIALOG;
class TWINDOWSOBJECT;

// Opens a modeless data-entry dialog on "Dialog_1" with parent and the
// shared transfer record; the framework frees it when it closes. Answers the
// dialog, or null when it could not be made (no application object, or no
// such dialog resource).
DATADIALOG* open_data_entry(TWINDOWSOBJECT* parent, PDIALOGREC data);

// Every open data-entry dialog shows the cursor's slot anew. The program
// calls it when the slots were replaced or rearranged (File New, File Open,
// the sorts), so that no dialog goes on showing, and on Add writing, a slot
// as it stood before.
void show_cursor_slot_in_data_entry();
