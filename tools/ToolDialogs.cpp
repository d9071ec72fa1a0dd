// ToolDialogs.cpp - making the tool dialogs modeless.
#include "tools/ToolDialogs.h"

#include "platform/owl/TAPPLICATION.h"
#include "tools/CIDIALOG.h"
#include "tools/FVDIALOG.h"
#include "tools/LODIALOG.h"
#include "tools/MODIALOG.h"

namespace {

// As TAPPLICATION::MAKEWINDOW: the dialog belongs to the framework from now on.
TDIALOG* make_modeless(TDIALOG* dialog) {
    if (APPLICATION != nullptr) {
        return static_cast<TDIALOG*>(APPLICATION->MAKEWINDOW(dialog));
    }
    dialog->set_framework_owned(true);
    if (!dialog->CREATE()) {
        if (TWINDOWSOBJECT::is_live(dialog) && !IsWindow(dialog->HWindow)) {
            delete dialog;
        }
        return nullptr;
    }
    return dialog;
}

} // namespace

TDIALOG* open_compound_interest(TWINDOWSOBJECT* parent, PDIALOGREC data) {
    return make_modeless(new CIDIALOG(parent, "Dialog_3", data));
}

TDIALOG* open_future_value(TWINDOWSOBJECT* parent, PDIALOGREC data) {
    return make_modeless(new FVDIALOG(parent, "Dialog_4", data));
}

TDIALOG* open_loan(TWINDOWSOBJECT* parent, PDIALOGREC data) {
    return make_modeless(new LODIALOG(parent, "Dialog_5", data));
}

TDIALOG* open_mortality(TWINDOWSOBJECT* parent, PDIALOGREC data) {
    return make_modeless(new MODIALOG(parent, "Dialog_6", data));
}
