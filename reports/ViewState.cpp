// ViewState.cpp - the program-wide view state.
#include "reports/ViewState.h"

#include <cstring>

ViewState VIEW;

void reset_view_state() {
    VIEW = ViewState{};
}

// The field is zeroed first, so at most 16 copied characters stay terminated; null leaves it
// empty.
void set_font_name(const char* face) {
    std::memset(VIEW.FONTNAME, 0, sizeof VIEW.FONTNAME);
    if (face != nullptr) {
        std::strncpy(VIEW.FONTNAME, face, FONTNAME_SIZE - 1);
    }
}
