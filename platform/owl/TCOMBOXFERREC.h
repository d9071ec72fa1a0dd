// TCOMBOXFERREC.h - the transfer layout of a combo box: the texts offered in
// its list and the text of its edit part (going in: shown and its first
// matching entry selected; coming out: the chosen or typed text).
#pragma once

#include "platform/owl/TSTRCOLLECTION.h"

struct TCOMBOXFERREC {
    PSTRCOLLECTION STRINGS = nullptr;
    char SELECTION[81] = {};
};
