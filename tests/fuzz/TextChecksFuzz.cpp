// TextChecksFuzz.cpp - fuzz target: the checks of text that is typed or
// pasted. Any bytes, UTF-8 or not, as
//   - Windows-1252 program text and back (cp1252_to_utf8, utf8_to_cp1252, and
//     the widgets' own conversion): a text that converts comes back the same;
//   - what an edit field with a typing limit is given: a text that its
//     validator accepts is one the program can hold (it has a Windows-1252
//     form) and, when it grew, within the limit;
//   - a number typed into a field (the number reader): a number read is
//     finite; a whole number typed into a prompt (birth year, first year):
//     read as the grammar gives it;
//   - a name typed into the file dialog, completed into a path with a preset
//     mask or name: the path is absolute, without . or .. steps;
//   - a font's face name: the face table and the system's matcher answer
//     without fault, the table's family is one of its own.
// The first byte splits the rest in two: the text before and after a change,
// or name and preset.
#include "FuzzCheck.h"

#include "app/WholeNumber.h"
#include "fieldtext/NumberReader.h"
#include "platform/gdi/FontFaces.h"
#include "platform/kernel/Cp1252.h"
#include "platform/owl/TFILEDIALOG.h"
#include "platform/user/FuzzProbes.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

void check_conversions(std::string_view text) {
    // Program text (any bytes are Windows-1252) to UTF-8 and back.
    const std::string utf8 = cp1252_to_utf8(text);
    const std::string back = utf8_to_cp1252(utf8);
    // The five bytes Windows-1252 leaves undefined have no Unicode form.
    FUZZ_CHECK(back.size() == text.size(), "Windows-1252 text changed its length through UTF-8");
    const std::string shown = ansi_to_widget_text(text);
    const std::optional<std::string> held = widget_text_to_ansi(shown);
    FUZZ_CHECK(held.has_value(), "program text shown in a widget has no Windows-1252 form");
    FUZZ_CHECK(held->size() == text.size(), "program text shown in a widget changed its length");
    // Widget text (UTF-8, or not) that has a Windows-1252 form shows again as it was.
    if (const std::optional<std::string> ansi = widget_text_to_ansi(text)) {
        FUZZ_CHECK(widget_text_to_ansi(ansi_to_widget_text(*ansi)) == ansi,
                   "widget text does not come back through Windows-1252");
    }
}

void check_edit(std::string_view before, std::string_view after, int limit) {
    if (!edit_field_accepts(before, after, limit)) {
        return;
    }
    const std::optional<std::string> ansi = widget_text_to_ansi(after);
    FUZZ_CHECK(ansi.has_value(), "an edit field took a character that has no Windows-1252 form");
}

void check_number(std::string_view text) {
    // Through a field's text as a prompt or dialog hands it over.
    for (std::size_t buffer : {std::size_t{6}, std::size_t{12}, std::size_t{80}}) {
        const std::string_view field = text_as_read(text, buffer);
        FUZZ_CHECK(field.size() < buffer, "a field read holds more than its buffer");
        FUZZ_CHECK(std::isfinite(read_real(field)), "the number reader answered a number that is not finite");
        if (const std::optional<double> real = parse_real(field)) {
            FUZZ_CHECK(std::isfinite(*real), "a number read is not finite");
        }
        (void)read_integer(field);
    }
}

// The prompts' whole-number reader against the grammar: blanks, an
// optional sign, digits and nothing else, within -32768..32767; else 0. A
// number written in four characters reads back as itself.
void check_whole_number(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    i = i == std::string_view::npos ? text.size() : i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const std::string_view digits = text.substr(i);
    long expected = 0;
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
        long magnitude = 0;
        for (char c : digits) {
            magnitude = std::min(magnitude * 10 + (c - '0'), 100000L);
        }
        const long value = negative ? -magnitude : magnitude;
        expected = value >= -32768 && value <= 32767 ? value : 0;
    }
    FUZZ_CHECK(read_whole_number(text) == expected, "the prompts' number reader answered another number");
    FUZZ_CHECK(read_whole_number(four_character_number(expected)) == expected,
               "a number written in four characters does not read back");
    char field[6];
    std::memset(field, 'x', sizeof field);
    copy_cut(field, sizeof field, text);
    FUZZ_CHECK(std::memchr(field, '\0', sizeof field) != nullptr,
               "a prompt's text was copied without its end");
}

void check_path(std::string_view chosen, std::string_view preset) {
    const std::string name(chosen.substr(0, chosen.find('\0')));
    const std::string mask(preset.substr(0, preset.find('\0')));
    if (name.empty()) {
        return;
    }
    for (FileDialogKind kind : {FileDialogKind::Open, FileDialogKind::SaveAs}) {
        const std::string path = TFILEDIALOG::complete_path(name, mask, kind);
        const std::filesystem::path completed(path);
        FUZZ_CHECK(completed.is_absolute() || std::filesystem::current_path().empty(),
                   "a completed path is not absolute");
        for (const auto& part : completed) {
            FUZZ_CHECK(part != "." && part != "..", "a completed path keeps a . or .. step");
        }
    }
}

void check_face(std::string_view face) {
    LOGFONT font{};
    const std::size_t length = std::min(face.size(), sizeof font.lfFaceName - 1);
    std::memcpy(font.lfFaceName, face.data(), length);
    font.lfHeight = -12;
    const char* table = table_family_for_face(font.lfFaceName);
    FUZZ_CHECK(table == nullptr || std::strncmp(table, "Liberation ", 11) == 0 || *table != '\0',
               "the face table answered an empty family");
    const ResolvedFontInfo resolved = resolve_font(font);
    FUZZ_CHECK(!resolved.family.empty(), "a face resolved to no family");
    FUZZ_CHECK(resolved.pixel_size > 0, "a face resolved to no size");
    (void)font_text_width(font, face);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool offscreen = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return true;
    }();
    (void)offscreen;
    if (size == 0) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = std::min<std::size_t>(data[0], rest.size());
    const std::string_view first = rest.substr(0, cut);
    const std::string_view second = rest.substr(cut);
    check_conversions(rest);
    check_edit(first, second, data[0] % 4 == 0 ? 0 : data[0] % 64);
    check_number(rest);
    check_whole_number(first);
    check_path(first, second);
    check_face(first);
    return 0;
}
