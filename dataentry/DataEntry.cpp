// DataEntry.cpp - opening a data-entry dialog.
#include "dataentry/DataEntry.h"

#include "dataentry/DATADIALOG.h"
#include "platform/owl/TAPPLICATION.h"

// Refuses before anything is allocated when there is no application object; otherwise the answer
// is whatever MAKEWINDOW gives for the new dialog.
DATADIALOG* open_data_entry(TWINDOWSOBJECT* parent, PDIALOGREC data) {
    if (APPLICATION == nullptr) {
        return nullptr;
    }
    auto* dialog = new DATADIALOG(parent, "Dialog_1", data);
    return static_cast<DATADIALOG*>(APPLICATION->MAKEWINDOW(dialog));
}
