// CompoundInterestState.h - the program-wide values of the compound interest
// tool: its payout method, the last monthly amount and the hand-over of that
// amount to the next Add of a data-entry dialog. They outlive every compound
// interest dialog.
#pragma once

#include <optional>
#include <string>

struct CompoundInterestState {
    bool DOINTEREST = true; // payout method: true = Interest, false = Annuity
    bool USEFLAG = false;   // "Use Monthly $ Amount" answered Yes
    double CISUM = 0.0;     // last monthly amount computed
    std::string S109;       // CISUM as shown in field 109; empty until the first calculation

    // What opening a compound interest dialog does: Interest is the method
    // again, and a pending hand-over is cancelled.
    void open_dialog();

    // Consumes a pending hand-over: when USEFLAG is set, clears it and returns
    // the amount text to put into the data-entry amount field.
    [[nodiscard]] std::optional<std::string> take_hand_over();
};

// The one instance of the program.
extern CompoundInterestState compound_interest_state;
