// bench_calculate.cpp - CALCULATE on a full plan of 100 items, each in effect
// all thirty years, against a bare loop of the same 3,000 multiply-adds.
#include "BenchPair.h"

#include "projection/Projection.h"

#include <memory>

namespace {

// Measures CALCULATE over a plan filled to MAXFILESIZE items against a loop that does only the
// growth arithmetic on plain doubles. Plan, results and arrays are built before the timed loops,
// so their setup stays out of the figures. main registers the two as one pair and returns the exit
// code of run_pairs.
std::unique_ptr<WorkingPlan> full_plan() {
    auto plan = std::make_unique<WorkingPlan>();
    start_working_plan(*plan, 2026);
    for (int i = 1; i <= MAXFILESIZE; ++i) {
        QRVREC& r = plan->DATALIST[static_cast<std::size_t>(i)];
        set_name_text(r.ITEMNAME, "Item");
        r.STARTYEAR = 2026;
        // Forty years from 2026 outlast the thirty projected, so no item ends early.
        r.NUMYEARS = 40;
        r.STARTAMT = Real6::from_double(100.0 + i);
        r.PERCHG = Real6::from_double(0.5 + 0.01 * i);
        r.IN_EXCODE = static_cast<std::uint8_t>(i % 2);
    }
    plan->SESSIONCOUNT = MAXFILESIZE;
    return plan;
}

void calculate(benchmark::State& state) {
    const auto plan = full_plan();
    auto results = std::make_unique<ProjectionResults>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CALCULATE(*results, *plan));
        benchmark::DoNotOptimize(results->IND30);
        benchmark::ClobberMemory();
    }
}

// The growth recurrence alone: 100 rows of 30 years, v = v * g + v, on
// amounts already decoded.
void bare_loop(benchmark::State& state) {
    std::array<double, MAXFILESIZE> amount{};
    std::array<double, MAXFILESIZE> growth{};
    for (int i = 0; i < MAXFILESIZE; ++i) {
        amount[static_cast<std::size_t>(i)] = 100.0 + i;
        growth[static_cast<std::size_t>(i)] = (0.5 + 0.01 * i) / 100.0;
    }
    auto rows = std::make_unique<std::array<std::array<double, 30>, MAXFILESIZE>>();
    for (auto _ : state) {
        // Lets the pointer escape: with ClobberMemory below, the compiler must assume amount may
        // have changed and cannot compute the rows once for all iterations.
        benchmark::DoNotOptimize(amount.data());
        for (std::size_t i = 0; i < MAXFILESIZE; ++i) {
            auto& row = (*rows)[i];
            const double g = growth[i];
            double v = amount[i];
            for (std::size_t j = 0; j < 30; ++j) {
                // Stored before growing, so the first year holds the start amount: 100 at 0.5 per
                // cent gives 100, 100.5, 101.0025.
                row[j] = v;
                v = v * g + v;
            }
        }
        benchmark::DoNotOptimize(rows->data());
        benchmark::ClobberMemory();
    }
}

} // namespace

int main(int argc, char** argv) {
    register_pair("calculate", calculate, bare_loop, 3.0);
    return run_pairs(argc, argv);
}
