// ToolDialogs.h - opening the four tool dialogs as the main window's commands
// do: a new modeless dialog on its resource, with the main window as parent
// and the shared transfer record. The framework frees each dialog when its
// window closes; several, also of one kind, can be open at once.
#pragma once

#include "fieldtext/DIALOGREC.h"

class TDIALOG;
class TWINDOWSOBJECT;

// Each answers the dialog made, or null when it could not be made (then
// nothing is left behind).
TDIALOG* open_compound_interest(TWINDOWSOBJECT* parent, PDIALOGREC data); // "Dialog_3"
TDIALOG* open_future_value(TWINDOWSOBJECT* parent, PDIALOGREC data);      // "Dialog_4"
TDIALOG* open_loan(TWINDOWSOBJECT* parent, PDIALOGREC data);              // "Dialog_5"
TDIALOG* open_mortality(TWINDOWSOBJECT* parent, PDIALOGREC data);         // "Dialog_6"
