// BenchPair.cpp - registration of subject/floor pairs and the ratio report.
#include "BenchPair.h"

#include <cstdio>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

// Each pair is registered as two benchmarks, name and name + "/floor", while its target goes into
// a list that lives as long as the process. When the benchmarks run, the reporter keeps one time
// per name; run_pairs then walks the list in registration order, looks up both times and prints
// their ratio. Registration has to come before run_pairs, or the pair is not measured.
struct Pair {
    std::string name;
    double target = 0;
};

std::vector<Pair>& pairs() {
    static std::vector<Pair> all;
    return all;
}

// Keeps the wall time of every run (the median when repetitions are asked
// for) while the console reporter prints as usual.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal, so that saved output stays plain text.
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) != 0 ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            // The bare registered name, without the "/real_time" that UseRealTime adds to the
            // printed one, so that run_pairs can find it again.
            const std::string name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // Single runs overwrite one another until a median arrives, which then stays.
            // Repetitions of 10, 12 and 30 ns leave 30 at first; the median replaces it with 12.
            if (run.run_type == Run::RT_Iteration && m_from_median.count(name) == 0) {
                m_times[name] = run.GetAdjustedRealTime();
            } else if (median) {
                m_times[name] = run.GetAdjustedRealTime();
                m_from_median[name] = true;
            }
        }
    }

    const std::map<std::string, double>& times() const { return m_times; }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, bool> m_from_median;
};

} // namespace

void register_pair(const std::string& name, BenchBody subject, BenchBody floor, double target) {
    pairs().push_back({name, target});
    benchmark::RegisterBenchmark(name.c_str(), [subject](benchmark::State& s) { subject(s); })
        ->UseRealTime()
        ->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark((name + "/floor").c_str(), [floor](benchmark::State& s) { floor(s); })
        ->UseRealTime()
        ->Unit(benchmark::kNanosecond);
}

int run_pairs(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-24s %14s %14s %8s %8s\n", "benchmark", "subject ns", "floor ns", "ratio", "target");
    bool all_met = true;
    for (const Pair& p : pairs()) {
        const auto subject = reporter.times().find(p.name);
        const auto floor = reporter.times().find(p.name + "/floor");
        if (subject == reporter.times().end() || floor == reporter.times().end() || floor->second <= 0) {
            continue; // filtered out or failed
        }
        const double ratio = subject->second / floor->second;
        // The unrounded ratio is compared: 300.1 over 100 against a target of 3.0 prints 3.00 and
        // still counts as MISSED.
        const bool met = ratio <= p.target;
        all_met = all_met && met;
        std::printf("%-24s %14.1f %14.1f %8.2f %7s%.1f %s\n", p.name.c_str(), subject->second, floor->second,
                    ratio, "<=", p.target, met ? "met" : "MISSED");
    }
    std::fflush(stdout);
    // Skipped pairs do not count, so a filter that leaves no full pair answers 0; 1 is kept for
    // unrecognised arguments.
    return all_met ? 0 : 2;
}
