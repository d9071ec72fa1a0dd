// CompoundInterestState.h - the program-wide values of the compound interest
// tool: the last monthly amount computed and the hand-over of a monthly
// amount to the next Add of a data-entry dialog. They outlive every compound
// interest dialog; each dialog keeps its own payout method.
//
// A hand-over belongs to the dialog whose "Yes" asked for it and carries the
// monthly amount that dialog shows (none before it has calculated). Every
// change of it is told to the dialogs that watch it, so that a dialog shows
// "Yes" exactly while its hand-over is pending.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct CompoundInterestState {
    bool USEFLAG = false; // a hand-over is pending
    double CISUM = 0.0;   // last monthly amount computed
    std::string S109;     // CISUM as shown in field 109; empty until the first calculation

    // The pending hand-over: the dialog that asked for it (null once that
    // dialog has closed) and the amount text it carries (empty while that
    // dialog has no amount to show).
    const void* hand_over_dialog = nullptr;
    std::string hand_over_amount;

    // What opening a compound interest dialog does: a pending hand-over is cancelled.
    void open_dialog();
    // "Yes" in a dialog that shows amount (empty before its first calculation).
    void ask_hand_over(const void* dialog, const std::string& amount);
    // "No" in a dialog: withdraws the hand-over it asked for.
    void withdraw_hand_over(const void* dialog);
    // A dialog calculated: a hand-over it asked for carries the new amount.
    void dialog_calculated(const void* dialog, const std::string& amount);
    // A dialog closed: a hand-over it asked for stays pending with its
    // amount, or ends when it carries none.
    void dialog_closed(const void* dialog);

    // Consumes a pending hand-over that carries an amount: clears it and
    // returns the amount text for the data-entry amount field. A hand-over
    // without an amount gives nothing and stays pending.
    [[nodiscard]] std::optional<std::string> take_hand_over();

    // A watcher is told after every change of the hand-over, until it stops.
    void watch(const void* watcher, std::function<void()> changed);
    void unwatch(const void* watcher);

private:
    void set_hand_over(bool pending, const void* dialog, std::string amount);

    std::vector<std::pair<const void*, std::function<void()>>> m_watchers;
};

// The one instance of the program.
extern CompoundInterestState compound_interest_state;
