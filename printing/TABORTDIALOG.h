// TABORTDIALOG.h - the "Printing in Progress" dialog: modeless while a page
// is spooled; any command to it (its "Escape" button, the Escape key, the
// window manager's close) beeps and asks the job to stop. It stays open
// until the job ends.
#pragma once

#include "platform/owl/TDIALOG.h"

class TABORTDIALOG : public TDIALOG {
public:
    TABORTDIALOG(TWINDOWSOBJECT* parent, const char* resource_name);

    void SETUPWINDOW() override;
    void WMCOMMAND(TMESSAGE& msg) override;
    // Closing from the window manager asks to stop, like "Escape".
    void CLOSEWINDOW() override;
    // The dialog (and so its owner) cannot close while a job runs.
    bool CANCLOSE() override;

private:
    void request_stop();
};

using PABORTDIALOG = TABORTDIALOG*;
