// TestDialogTemplate.h - a small dialog of the tests' own with one control
// of every kind the layer offers, and the identifiers of its controls.
#pragma once

#include "platform/resources/DialogTemplate.h"

namespace test_dialog {
constexpr int ID_NAME_LABEL = 100;
constexpr int ID_NAME = 101;       // edit
constexpr int ID_READONLY = 102;   // read-only edit
constexpr int ID_FRUIT = 103;      // drop-down combo box, sorted
constexpr int ID_PICK = 104;       // simple combo box, unsorted
constexpr int ID_RADIO_A = 105;    // auto radio button, first of a group
constexpr int ID_RADIO_B = 106;    // same group
constexpr int ID_RADIO_C = 107;    // same group
constexpr int ID_RADIO_X = 108;    // second group
constexpr int ID_RADIO_Y = 109;    // second group
constexpr int ID_CHECK = 110;      // auto check box
constexpr int ID_APPLY = 111;      // custom push button
constexpr int ID_FACE = 112;       // custom push button with a bitmap face
constexpr int ID_RIGHT_TEXT = 113; // right-aligned static
constexpr int ID_CENTRE_TEXT = 114;
constexpr int ID_FRAME = 115; // shaded group box
constexpr int ID_LINE = 116;  // shaded line

DialogTemplate make();
} // namespace test_dialog
