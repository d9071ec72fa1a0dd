// CompoundInterestState.cpp - the program-wide values of the compound interest tool.
#include "fieldtext/CompoundInterestState.h"

CompoundInterestState compound_interest_state;

std::optional<std::string> CompoundInterestState::take_hand_over() {
    if (!USEFLAG)
        return std::nullopt;
    USEFLAG = false;
    return S109;
}

void CompoundInterestState::open_dialog() {
    DOINTEREST = true;
    USEFLAG = false;
}
