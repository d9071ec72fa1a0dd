// ResourceScriptFuzz.cpp - fuzz target: the resource-script parser on any
// text. A parse either fails with the number of a line of the script, or
// gives templates that keep the script's rules (unique names found by their
// lookups, sizes and typing limits not negative, faces only on buttons and
// at most three, a positive font size, file names not empty). The
// Windows-1252 conversion of the parser's texts is checked on the same bytes:
// any bytes survive the way to UTF-8 and back.
#include "FuzzCheck.h"

#include "platform/kernel/Cp1252.h"
#include "platform/resources/ResourceScript.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Tests only the shape of the text: each lead byte gives the length of its sequence, and the bytes
// after it must be continuation bytes. For the three bytes 0xE2 0x82 0xAC, 0xE2 >> 4 is 0xE, so
// the length is 3 and the other two must match 10xxxxxx. Empty text passes.
bool valid_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80           ? 1
                             : (c >> 5) == 0x6  ? 2
                             : (c >> 4) == 0xE  ? 3
                             : (c >> 3) == 0x1E ? 4
                                                : 0;
        // A length of 0 marks a byte that cannot start a sequence; going on with it would leave i
        // where it is and loop forever. The second test keeps the loop below from reading past the
        // end of a sequence that is cut short.
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// Uses the same bytes twice: first as Windows-1252, where the round trip must be exact, then as if
// they were UTF-8, where only the length of the answer can be checked.
void check_cp1252(std::string_view bytes) {
    const std::string utf8 = cp1252_to_utf8(bytes);
    FUZZ_CHECK(valid_utf8(utf8), "cp1252_to_utf8 gave text that is not UTF-8");
    FUZZ_CHECK(utf8_to_cp1252(utf8) == bytes, "Windows-1252 bytes did not survive the way to UTF-8 and back");
    // Any text, well-formed or not, becomes one byte per character or '?'.
    const std::string back = utf8_to_cp1252(bytes);
    FUZZ_CHECK(back.size() <= bytes.size(), "utf8_to_cp1252 gave more bytes than it was given");
}

void check_items(const std::vector<MenuItemTemplate>& items, int depth) {
    // Stands before the loop, so nesting without end is reported here instead of running on until
    // the stack is used up.
    FUZZ_CHECK(depth < 10000, "menu nesting out of bounds");
    for (const MenuItemTemplate& item : items) {
        FUZZ_CHECK(item.line >= 1, "a menu item without its line");
        if (item.kind != MenuItemKind::Popup) {
            FUZZ_CHECK(item.items.empty(), "a menu item that is no pop-up holds items");
        }
        if (item.kind != MenuItemKind::Command) {
            FUZZ_CHECK(!item.checked, "a check mark on an item that is no command");
        }
        // For an item that is no pop-up the list was just found empty, so this call ends after its
        // depth check.
        check_items(item.items, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_cp1252(text);

    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    Result<ResourceScript> parsed = ResourceScript::parse(text, "fuzz.rc");
    if (!parsed) {
        const Error& error = parsed.error();
        FUZZ_CHECK(error.line >= 1 && error.line <= lines, "a parse error without a line of the script");
        const std::string prefix = "fuzz.rc:" + std::to_string(error.line) + ": ";
        // The size must be greater than the prefix, not equal to it, so a message that holds the
        // place and no reason fails too.
        FUZZ_CHECK(error.message.size() > prefix.size() &&
                       error.message.compare(0, prefix.size(), prefix) == 0,
                   "a parse error whose message does not start with its place");
        return 0;
    }
    const ResourceScript& script = parsed.value();
    for (const DialogTemplate& dialog : script.dialogs()) {
        Result<const DialogTemplate*> found = script.dialog(dialog.name);
        // Compares addresses, not contents. Of two dialogs with one name the lookup can answer
        // only one, so the other would fail here; that is how unique names are checked.
        FUZZ_CHECK(found && found.value() == &dialog, "a dialog is not found by its name");
        FUZZ_CHECK(dialog.line >= 1 && dialog.line <= lines, "a dialog without its line");
        FUZZ_CHECK(dialog.font_points > 0, "a dialog font size that is not positive");
        for (const ControlTemplate& control : dialog.controls) {
            FUZZ_CHECK(control.width >= 0 && control.height >= 0, "a control of negative size");
            FUZZ_CHECK(control.limit >= 0, "a negative typing limit");
            FUZZ_CHECK(control.limit == 0 || control.kind == ControlKind::Edit ||
                           control.kind == ControlKind::ComboBox,
                       "a typing limit on a control that takes no typing");
            FUZZ_CHECK(control.faces.size() <= 3, "a button with more than three faces");
            FUZZ_CHECK(control.faces.empty() || control.kind == ControlKind::Button,
                       "faces on a control that is no BUTTON");
            FUZZ_CHECK(control.line > dialog.line && control.line <= lines, "a control outside its dialog");
            // Asks only that some control is found, not this very one, so controls that share an
            // identifier pass.
            FUZZ_CHECK(dialog.control(control.id) != nullptr, "a control is not found by its identifier");
        }
    }
    for (const MenuTemplate& menu : script.menus()) {
        Result<const MenuTemplate*> found = script.menu(menu.name);
        FUZZ_CHECK(found && found.value() == &menu, "a menu is not found by its name");
        check_items(menu.items, 0);
    }
    for (const FileResource& file : script.files()) {
        FUZZ_CHECK(!file.file.empty(), "a bitmap or icon without a file name");
        // The kind picks the lookup: whatever is not a Bitmap is looked for among the icons.
        Result<const FileResource*> found =
            file.kind == FileResourceKind::Bitmap ? script.bitmap(file.name) : script.icon(file.name);
        FUZZ_CHECK(found && found.value() == &file, "a bitmap or icon is not found by its name");
    }
    return 0;
}
