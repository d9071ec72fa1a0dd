// Mortality.h - the mortality tool's life table MTAB and its calculation: the
// probability in percent that someone alive at age X is alive at age Y.
#pragma once

#include "tools/ToolOutcome.h"

#include <array>
#include <string>

// People alive at each age 0 to 99 out of 10,000,000 alive at age 0.
inline constexpr std::array<double, 100> MTAB = {
    10000000, 9929200, 9911725, 9896659, 9882210, 9868375, 9855053, 9842241, 9829840, 9817749, //  0- 9
    9805870,  9794005, 9781958, 9769633, 9756737, 9743175, 9728950, 9713967, 9698230, 9681840, // 10-19
    9664994,  9647694, 9630039, 9612127, 9593960, 9575636, 9557155, 9538423, 9519442, 9500118, // 20-29
    9480358,  9460165, 9439447, 9418208, 9396358, 9373807, 9350279, 9325594, 9299482, 9271491, // 30-39
    9241359,  9208737, 9173375, 9135122, 9093740, 9048999, 9000587, 8948114, 8891204, 8829410, // 40-49
    8762306,  8689404, 8610244, 8524486, 8431654, 8331317, 8223010, 8106161, 7980191, 7844528, // 50-59
    7698698,  7542106, 7374370, 7195099, 7003925, 6800531, 6584614, 6355865, 6114088, 5859253, // 60-69
    5592012,  5313586, 5025855, 4731089, 4431800, 4129906, 3826895, 3523881, 3221884, 2922055, // 70-79
    2626372,  2337524, 2058541, 1792639, 1542781, 1311348, 1100037, 909929,  741474,  594477,  // 80-89
    468174,   361365,  272552,  200072,  142191,  97165,   63037,   37787,   19331,   6415,    // 90-99
};

// The field texts as they stand in the dialog.
struct MortalityInput {
    std::string age_x = "55"; // field 101
    std::string age_y = "80"; // field 102
};

// The texts SETUPWINDOW puts into the fields, with their typing limits, in order.
[[nodiscard]] ToolOutcome mortality_setup();

// One press of Calculate: at most one box, then the write of field 103.
[[nodiscard]] ToolOutcome calculate_mortality(const MortalityInput& input);
