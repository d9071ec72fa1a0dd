// FuzzProbes.h - the layers where typed, pasted and read text enters the
// widgets, callable without a window, for the fuzz targets (test harness).
#pragma once

#include "platform/help/HelpTopic.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A help topic's page laid out as the viewer lays it out, at a width in
// pixels: its text as shown, its blocks and its height.
struct HelpPageLayout {
    std::string text; // plain, UTF-8
    std::size_t blocks = 0;
    std::size_t longest_block = 0;
    double height = 0;
};
HelpPageLayout lay_out_help_page(const HelpTopic& topic, bool builtin, int width);

// An edit field with a typing limit (0: none) that holds before: whether its
// validator accepts the text after (what typing or pasting would make of it).
// Both UTF-8.
bool edit_field_accepts(std::string_view before, std::string_view after, int limit);

// Widget text (UTF-8) in Windows-1252 as the edit fields hand it to the
// program, or nothing when a character has no Windows-1252 form.
std::optional<std::string> widget_text_to_ansi(std::string_view utf8);
// Program text (Windows-1252) as the widgets show it, in UTF-8.
std::string ansi_to_widget_text(std::string_view ansi);

// UTF-8 text as a widget shows it (bytes that are no UTF-8 become U+FFFD),
// back in UTF-8, with every blank, line end and other space character left
// out: for comparing text whose lines a layout may break anywhere.
std::string widget_text_without_spaces(std::string_view utf8);
