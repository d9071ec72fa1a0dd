// FutureValue.h - the future value tool's calculation: what a series of equal
// payments at the end of each period is worth at the end of the series.
#pragma once

#include "tools/ToolOutcome.h"

#include <string>

// The field texts as they stand in the dialog.
struct FutureValueInput {
    std::string payment = "100";          // field 101
    std::string years = "10";             // field 102
    std::string payments_per_year = "12"; // field 103
    std::string annual_rate = "5.0";      // field 104, percent
};

// The texts SETUPWINDOW puts into the fields, with their typing limits, in order.
[[nodiscard]] ToolOutcome future_value_setup();

// One press of Calculate: boxes, then the write of field 105.
[[nodiscard]] ToolOutcome calculate_future_value(const FutureValueInput& input);
