// AddOutcome.h - what the checks of one Add come to: the messages in the
// order they are shown, whether every check passed, the working texts after
// the conversions (the age form of the year, the Y, W and Q forms of the
// amount), the AGE the age form sets, and the confirmation box.
#pragma once

#include "dataentry/DataEntryMessage.h"
#include "plan/QRVREC.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AddOutcome {
    std::vector<DataEntryMessage> messages; // warnings and refusals, in order
    bool ok = false;                        // every check passed

    std::string name;   // at most 16 characters
    std::string year;   // as converted from the age form
    std::string amount; // as converted from a yearly, weekly or quarterly figure
    std::string change;
    std::string years;

    std::optional<std::int16_t> age; // AGE, when the age form set it

    // The stored values that fields left as shown keep, in place of their texts.
    std::optional<std::int16_t> kept_year, kept_years;
    std::optional<Real6> kept_amount, kept_change;

    DataEntryMessage confirmation; // the Yes/No box, meaningful when ok
};
