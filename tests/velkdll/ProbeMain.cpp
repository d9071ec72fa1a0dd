// ProbeMain.cpp - a small program that uses COMMUN1 as the real program
// does, to check the binding from outside: it prints whether the imports
// were bound before its own static initialisation, and the year the library
// gives for a fixed test clock.
#include "commun1/COMMUN1.h"

#include "platform/kernel/Kernel.h"

#include <cstdio>

namespace {

// Dynamic initialisation of the program's own code: the imports must be
// bound already.
const bool BOUND_BEFORE_OWN_CODE = COMMUN1::GETCURRENTYEAR != nullptr && COMMUN1::HISTOGRAM != nullptr;

} // namespace

int main() {
    SYSTEMTIME clock;
    clock.wYear = 1995;
    clock.wMonth = 5;
    clock.wDay = 1;
    SetTestClock(&clock);
    std::printf("bound-before-own-code %d\n", BOUND_BEFORE_OWN_CODE ? 1 : 0);
    std::printf("year %d\n", static_cast<int>(COMMUN1::GETCURRENTYEAR()));
    std::fflush(stdout);
    return 0;
}
