// TCOMBOXFERREC.h - the transfer layout of a combo box: the texts offered in
// its list and the text of its edit part (going in: shown and its first
// matching entry selected; coming out: the chosen or typed text).
#pragma once

#include "platform/owl/TSTRCOLLECTION.h"

// The text has room for 255 characters: every printer name the system gives
// (a CUPS queue name has at most 127) fits whole.
constexpr int COMBO_SELECTION_SIZE = 256;

struct TCOMBOXFERREC {
    PSTRCOLLECTION STRINGS = nullptr;
    char SELECTION[COMBO_SELECTION_SIZE] = {};
};
