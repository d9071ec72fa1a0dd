// TFILEDIALOG.cpp - the file dialogs' path handling.
#include "platform/owl/TFILEDIALOG.h"

#include "platform/user/Prompter.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
const char* caption_of(FileDialogKind kind) {
    return kind == FileDialogKind::Open ? "File Open" : "File Save As";
}

// Works byte by byte on its own copy; complete_path uses it to try an extension in lower and in
// upper case.
std::string case_variant(std::string s, bool upper) {
    for (char& c : s) {
        c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                    : std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}
} // namespace

// The base gets an empty template because EXECUTE is overridden and asks the Prompter instead of
// making a window from it. path is kept as a pointer, read for the preset and written on success,
// so it must stay valid until EXECUTE returns.
TFILEDIALOG::TFILEDIALOG(TWINDOWSOBJECT* parent, FileDialogKind kind, char* path, std::size_t path_size)
    : TDIALOG(parent, DialogTemplate{}), Kind(kind), FilePath(path), PathSize(path_size) {}

// Only SD_FILESAVE gives a save dialog; a null or other name opens.
TFILEDIALOG::TFILEDIALOG(TWINDOWSOBJECT* parent, const char* resource_name, char* path, std::size_t path_size)
    : TFILEDIALOG(parent,
                  resource_name != nullptr && std::strcmp(resource_name, SD_FILESAVE) == 0
                      ? FileDialogKind::SaveAs
                      : FileDialogKind::Open,
                  path, path_size) {}

std::string TFILEDIALOG::complete_path(const std::string& chosen, const std::string& preset,
                                       FileDialogKind kind) {
    fs::path path(chosen);
    fs::path preset_path(preset);
    // A relative name is taken in the preset's folder, else the current one.
    if (path.is_relative()) {
        fs::path folder = preset_path.parent_path();
        std::error_code ec;
        // The error_code forms do not throw; on failure base is empty and the path stays relative.
        fs::path base = folder.empty() ? fs::current_path(ec) : fs::absolute(folder, ec);
        path = base / path;
    }
    path = path.lexically_normal();
    // A name typed without an extension takes the mask's (or the preset name's).
    std::string preset_ext = preset_path.extension().string();
    // A mask such as "*.*" has the extension ".*", which is no real one and is not added. A path
    // ending in a slash has no file name to extend.
    if (!path.has_extension() && !preset_ext.empty() && preset_ext != "." &&
        preset_ext.find('*') == std::string::npos && !path.filename().empty()) {
        fs::path with = path;
        with += preset_ext;
        if (kind == FileDialogKind::Open) {
            // The mask's case need not be the file's: an existing file whose
            // extension differs only in case is the one meant.
            std::error_code ec;
            if (!fs::exists(with, ec)) {
                // For "*.TXT" and a file notes.txt, "notes.TXT" is tried first, then "notes.txt",
                // which is taken. Mixed case such as ".Txt" is not tried, and when nothing matches
                // the mask's own spelling stays.
                for (bool upper : {false, true}) {
                    fs::path variant = path;
                    variant += case_variant(preset_ext, upper);
                    if (fs::exists(variant, ec)) {
                        with = variant;
                        break;
                    }
                }
            }
        }
        path = with;
    }
    return path.string();
}

int TFILEDIALOG::EXECUTE() {
    IsModal = true;
    HWND owner = Parent != nullptr ? Parent->HWindow : nullptr;
    std::string preset;
    if (FilePath != nullptr && PathSize > 0) {
        // strnlen stops at PathSize, so a buffer without a closing zero is not read past its end.
        preset.assign(FilePath, strnlen(FilePath, PathSize));
    }
    while (true) {
        FileRequest request;
        request.owner = owner;
        request.kind = Kind;
        request.caption = caption_of(Kind);
        request.preset = preset;
        auto chosen = Prompter::current().choose_file(request);
        // Cancelling leaves FilePath as the caller filled it.
        if (!chosen || chosen->empty()) {
            return IDCANCEL;
        }
        std::string path = complete_path(*chosen, preset, Kind);
        // There is nowhere to put the path, so the choice counts as cancelled. The test also keeps
        // PathSize - 1 below from wrapping.
        if (FilePath == nullptr || PathSize == 0) {
            return IDCANCEL;
        }
        // One place is for the closing zero: a PathSize of 80 takes paths of up to 79 characters.
        if (path.size() > PathSize - 1) {
            std::string text = "The path\n" + path + "\nhas " + std::to_string(path.size()) +
                               " characters; at most " + std::to_string(PathSize - 1) +
                               " fit. Please choose a shorter path.";
            MessageBox(owner, text.c_str(), caption_of(Kind), MB_OK | MB_ICONEXCLAMATION);
            // Asks again with the same preset; the path that was too long is dropped, never cut.
            continue;
        }
        // The added 1 copies the closing zero too.
        std::memcpy(FilePath, path.c_str(), path.size() + 1);
        return IDOK;
    }
}
