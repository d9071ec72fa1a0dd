// PdfSetupDialog.h - the PDF driver's set-up dialog: the folder the files go
// to and the paper size.
#pragma once

#include "platform/user/User.h"

#include <string>

struct PdfSetup {
    std::string folder;
    std::string paper;
    std::string orientation;
};

// Shows the dialog modally, starting from setup; answers true and the
// chosen values when the user confirms.
bool run_pdf_setup_dialog(HWND owner, const std::string& device, PdfSetup& setup);
