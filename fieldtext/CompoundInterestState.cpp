// CompoundInterestState.cpp - the program-wide values of the compound interest tool.
#include "fieldtext/CompoundInterestState.h"

#include <algorithm>

// Every change of the pending hand-over passes through set_hand_over, which updates the three
// hand-over fields together and then calls the watchers. The dialog pointers serve only as
// identities to compare and are never dereferenced.
CompoundInterestState compound_interest_state;

void CompoundInterestState::set_hand_over(bool pending, const void* dialog, std::string amount) {
    const bool change = pending != USEFLAG || dialog != hand_over_dialog || amount != hand_over_amount;
    USEFLAG = pending;
    hand_over_dialog = pending ? dialog : nullptr;
    hand_over_amount = pending ? std::move(amount) : std::string();
    // Setting the same values again tells nobody. The fields are already updated here, so a
    // watcher that reads them sees the new state.
    if (!change) {
        return;
    }
    // A watcher may stop watching while it is told.
    const auto watchers = m_watchers;
    for (const auto& [watcher, changed] : watchers) {
        changed();
    }
}

void CompoundInterestState::open_dialog() {
    set_hand_over(false, nullptr, {});
}

void CompoundInterestState::ask_hand_over(const void* dialog, const std::string& amount) {
    set_hand_over(true, dialog, amount);
}

void CompoundInterestState::withdraw_hand_over(const void* dialog) {
    if (USEFLAG && hand_over_dialog == dialog) {
        set_hand_over(false, nullptr, {});
    }
}

void CompoundInterestState::dialog_calculated(const void* dialog, const std::string& amount) {
    if (USEFLAG && hand_over_dialog == dialog) {
        set_hand_over(true, dialog, amount);
    }
}

void CompoundInterestState::dialog_closed(const void* dialog) {
    if (!USEFLAG || hand_over_dialog != dialog) {
        return;
    }
    if (hand_over_amount.empty()) {
        set_hand_over(false, nullptr, {});
    } else {
        // With the dialog pointer nulled, a later dialog at the same address cannot withdraw or
        // change this amount.
        set_hand_over(true, nullptr, hand_over_amount);
    }
}

std::optional<std::string> CompoundInterestState::take_hand_over() {
    if (!USEFLAG || hand_over_amount.empty()) {
        return std::nullopt;
    }
    // Copied first, because set_hand_over clears the field.
    std::string amount = hand_over_amount;
    set_hand_over(false, nullptr, {});
    return amount;
}

void CompoundInterestState::watch(const void* watcher, std::function<void()> changed) {
    // Watching again replaces the earlier callback, so a watcher is told once per change.
    unwatch(watcher);
    m_watchers.emplace_back(watcher, std::move(changed));
}

void CompoundInterestState::unwatch(const void* watcher) {
    std::erase_if(m_watchers, [watcher](const auto& entry) { return entry.first == watcher; });
}
