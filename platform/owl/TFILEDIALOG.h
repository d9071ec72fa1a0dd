// TFILEDIALOG.h - the file-open and file-save dialogs ("File Open",
// "File Save As"). The path buffer comes preset with a mask ("*.qrv") or a
// name, and on OK holds the chosen file as a full path: its case as chosen,
// the mask's extension appended to a name typed without one. Names of files
// that do not exist yet are accepted, and Save As does not ask before it
// overwrites. A path longer than the buffer holds is refused with a message
// and the dialog is shown again; it is never cut.
#pragma once

#include "platform/owl/TDIALOG.h"
#include "platform/user/PromptRequests.h"

#include <cstddef>
#include <optional>
#include <string>

// The classic resource names of the two dialogs.
constexpr const char* SD_FILEOPEN = "SD_FILEOPEN";
constexpr const char* SD_FILESAVE = "SD_FILESAVE";

class TFILEDIALOG : public TDIALOG {
public:
    TFILEDIALOG(TWINDOWSOBJECT* parent, FileDialogKind kind, char* path, std::size_t path_size = 80);
    // resource_name: SD_FILEOPEN or SD_FILESAVE.
    TFILEDIALOG(TWINDOWSOBJECT* parent, const char* resource_name, char* path, std::size_t path_size = 80);

    int EXECUTE() override;
    bool CREATE() override { return false; }

    FileDialogKind Kind;
    char* FilePath;
    std::size_t PathSize;

    // The full path for what the user chose, given the preset mask or name.
    static std::string complete_path(const std::string& chosen, const std::string& preset,
                                     FileDialogKind kind);
};
