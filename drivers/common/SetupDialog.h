// SetupDialog.h - what the drivers' set-up dialogs share: they open over
// the window that asked for them, wide enough to show their whole title.
#pragma once

#include "platform/user/User.h"

class QDialog;
class QWidget;

// The window of owner as a parent for a driver's dialog (null when none).
QWidget* setup_dialog_parent(HWND owner);
// Makes the dialog at least as wide as its title needs.
void fit_setup_dialog_title(QDialog& dialog);
