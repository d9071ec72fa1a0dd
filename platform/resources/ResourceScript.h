// ResourceScript.h - our resource script: dialogs, menus, bitmaps and icons
// in an .rc-style text, parsed into templates looked up by name.
//
// The script, one statement per line; "//" starts a comment; keywords are
// upper case; names are identifiers or quoted texts; texts are in double
// quotes, "" standing for one quote, written in UTF-8 and kept as
// Windows-1252 bytes, exactly (leading and trailing blanks included).
//
//   Dialog_1 DIALOG 5, 12, 282, 192          // name DIALOG x, y, width, height
//   STYLE POPUP | CAPTION | SYSMENU | VISIBLE   // also CHILD MODALFRAME BORDER MINIMIZEBOX MAXIMIZEBOX
//   CLASS "bordlg"
//   CAPTION "Data Entry"
//   FONT 8, "Helv"                            // points, face (default 8, "Helv")
//   BEGIN
//       KIND id, "text", x, y, width, height [, attribute]...
//   END
//
// Control kinds: EDIT, COMBOBOX, PUSHBUTTON, BUTTON (custom-control button),
// RADIOBUTTON (automatic), CHECKBOX (automatic), LTEXT, RTEXT, CTEXT,
// GROUPBOX (shaded group box), HLINE, VLINE (shaded lines).
// Attributes: flags joined by '|', or "LIMIT n" (typing limit), or
// FACE "bitmap" (a face of a BUTTON; up to three: normal, pressed, focused).
// Flags: GROUP TABSTOP DISABLED HIDDEN for all; EDIT: READONLY OEMCONVERT
// AUTOHSCROLL RIGHT CENTER; COMBOBOX: SIMPLE DROPDOWN DROPDOWNLIST SORT
// OEMCONVERT VSCROLL AUTOHSCROLL; PUSHBUTTON, BUTTON: DEFAULT; GROUPBOX,
// HLINE, VLINE: RAISED.
//
//   Menu_1 MENU
//   BEGIN
//       POPUP "&File"
//       BEGIN
//           MENUITEM "&New...", 101            // [, GRAYED | CHECKED]
//           MENUITEM SEPARATOR
//           POPUP "&Sort Options"             // pop-ups nest
//           BEGIN ... END
//       END
//   END
//
//   Bitmap_1 BITMAP "title.bmp"               // file relative to the script
//   Icon_1 ICON "qorvane.ico"
//
// A malformed line fails the whole parse with its line number.
#pragma once

#include "platform/kernel/Result.h"
#include "platform/resources/DialogTemplate.h"
#include "platform/resources/FileResource.h"
#include "platform/resources/MenuTemplate.h"

#include <string>
#include <string_view>
#include <vector>

class ResourceScript {
public:
    // Parses a script; source_name prefixes error messages ("name:line: ...").
    [[nodiscard]] static Result<ResourceScript> parse(std::string_view text,
                                                      std::string_view source_name = "resources.rc");

    const std::vector<DialogTemplate>& dialogs() const { return m_dialogs; }
    const std::vector<MenuTemplate>& menus() const { return m_menus; }
    const std::vector<FileResource>& files() const { return m_files; }

    // Lookups by name (case is not significant). A missing name is an error
    // that says which resource was asked for.
    [[nodiscard]] Result<const DialogTemplate*> dialog(std::string_view name) const;
    [[nodiscard]] Result<const MenuTemplate*> menu(std::string_view name) const;
    [[nodiscard]] Result<const FileResource*> bitmap(std::string_view name) const;
    [[nodiscard]] Result<const FileResource*> icon(std::string_view name) const;

private:
    friend class ResourceScriptParser;
    std::vector<DialogTemplate> m_dialogs;
    std::vector<MenuTemplate> m_menus;
    std::vector<FileResource> m_files;
};
