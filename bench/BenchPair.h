// BenchPair.h - benchmarks measured beside their floor: each subject is
// registered with a floor (the least the same work can cost), both run in the
// same process, and a table of subject, floor and their ratio is printed at
// the end against the ratio we aim for.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

using BenchBody = std::function<void(benchmark::State&)>;

// Registers name (the subject) and name + "/floor", timed by wall clock in
// nanoseconds. target is the ratio subject / floor we aim for.
void register_pair(const std::string& name, BenchBody subject, BenchBody floor, double target);

// Runs the registered benchmarks (the usual --benchmark_ flags apply) and
// prints the ratio table. Answers the exit code for main.
int run_pairs(int argc, char** argv);
