// ToolDialogs.h - opening the four tool dialogs, the one way the program
// opens them: a new modeless dialog on its resource, with the main window as parent
// and the shared transfer record. The framework frees each dialog when its
// window closes; several, also of one kind, can be open at once.
#pragma once

#include "fieldtext/DIALOGREC.h"

class TDIALOG;
class TWINDOWSOBJECT;

// The main window's commands open the dialogs through these. Each answers the
// dialog made, or null when it could not be made (no application object, or
// no such dialog resource; then nothing is left behind).
TDIALOG* open_compound_interest(TWINDOWSOBJECT* parent, PDIALOGREC data); // "Dialog_3"
TDIALOG* open_future_value(TWINDOWSOBJECT* parent, PDIALOGREC data);      // "Dialog_4"
TDIALOG* open_loan(TWINDOWSOBJECT* parent, PDIALOGREC data);              // "Dialog_5"
TDIALOG* open_mortality(TWINDOWSOBJECT* parent, PDIALOGREC data);         // "Dialog_6"
