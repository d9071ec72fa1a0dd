// Mortality.cpp - the mortality tool's calculation.
#include "tools/Mortality.h"

#include "fieldtext/NumberFormat.h"
#include "fieldtext/NumberReader.h"
#include "tools/ToolControls.h"

#include <cstdint>

// Divides two MTAB entries to get a survival percentage, after range checks that make both ages
// valid indexes into the table. Boxes and the field write are queued in a ToolOutcome for the
// dialog to replay, so no window is needed here.
ToolOutcome mortality_setup() {
    ToolOutcome setup;
    setup.write(ID_ALIVE1, "55", 3);
    setup.write(ID_ALIVE2, "80", 3);
    return setup;
}

ToolOutcome calculate_mortality(const MortalityInput& input) {
    ToolOutcome steps;

    std::int16_t x = read_integer(text_as_read(input.age_x, BUFFER_COUNT));
    std::int16_t y = read_integer(text_as_read(input.age_y, BUFFER_COUNT));

    // Every failed check sets both ages to 0; the later checks then pass.
    if (x < 0 || x > 99) {
        steps.show("Range: 0 - 99", "Age X Error");
        x = 0;
        y = 0;
    }
    if (y < 0 || y > 99) {
        steps.show("Range: 0 - 99", "Age Y Error");
        x = 0;
        y = 0;
    }
    if (x > y) {
        steps.show("Age Y must be > Age X", "Age Error");
        x = 0;
        y = 0;
    }

    // Equal ages keep this 100, as does a refused pair. Ages 55 and 80 give 2,626,372 / 8,331,317
    // * 100, about 31.52.
    double probability = 100.0;
    if (x != y)
        probability = MTAB[static_cast<std::size_t>(y)] / MTAB[static_cast<std::size_t>(x)] * 100.0;
    steps.write(ID_PROBABILITY, format_cents(probability, 6), 6);
    return steps;
}
