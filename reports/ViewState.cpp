// ViewState.cpp - the program-wide view state.
#include "reports/ViewState.h"

#include <cstring>

ViewState VIEW;

void RESETVIEWSTATE() {
    VIEW = ViewState{};
}

void SETFONTNAME(const char* face) {
    std::memset(VIEW.FONTNAME, 0, sizeof VIEW.FONTNAME);
    if (face != nullptr) {
        std::strncpy(VIEW.FONTNAME, face, FONTNAME_SIZE - 1);
    }
}
