// ToolDialogs.cpp - opening the tool dialogs, modeless.
#include "tools/ToolDialogs.h"

#include "platform/owl/TAPPLICATION.h"
#include "tools/CIDIALOG.h"
#include "tools/FVDIALOG.h"
#include "tools/LODIALOG.h"
#include "tools/MODIALOG.h"

namespace {

// The dialog made by make, handed to the framework, which frees it when its
// window closes; nothing is made without an application object.
template <typename Make> TDIALOG* make_modeless(Make make) {
    if (APPLICATION == nullptr) {
        return nullptr;
    }
    return static_cast<TDIALOG*>(APPLICATION->MAKEWINDOW(make()));
}

} // namespace

TDIALOG* open_compound_interest(TWINDOWSOBJECT* parent, PDIALOGREC data) {
    return make_modeless([&] { return new CIDIALOG(parent, "Dialog_3", data); });
}

TDIALOG* open_future_value(TWINDOWSOBJECT* parent, PDIALOGREC data) {
    return make_modeless([&] { return new FVDIALOG(parent, "Dialog_4", data); });
}

TDIALOG* open_loan(TWINDOWSOBJECT* parent, PDIALOGREC data) {
    return make_modeless([&] { return new LODIALOG(parent, "Dialog_5", data); });
}

TDIALOG* open_mortality(TWINDOWSOBJECT* parent, PDIALOGREC data) {
    return make_modeless([&] { return new MODIALOG(parent, "Dialog_6", data); });
}
