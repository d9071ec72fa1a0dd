// bench_readfile.cpp - READFILE of a 100-item plan file (3,434 bytes) against
// opening the same file, reading its 3,434 bytes with one read and closing it.
#include "BenchFiles.h"
#include "BenchPair.h"

#include "plan/PlanFile.h"

#include <array>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Times READFILE against a bare open, read and close of the same plan file. Both sides have
// prepared_file write it before their timed loop, into one folder object that is built on first
// use and shared by the two. An error in either loop marks that run as failed and ends it, so
// run_pairs gets no time from it.
BenchFolder& folder() {
    static BenchFolder f;
    return f;
}

std::string prepared_file() {
    const std::string file = folder().path("hundred.qrv");
    auto plan = hundred_item_plan();
    if (!WRITEFILE(*plan, file).ok()) {
        return {};
    }
    return file;
}

void readfile(benchmark::State& state) {
    const std::string file = prepared_file();
    auto plan = std::make_unique<WorkingPlan>();
    start_working_plan(*plan, 2026);
    for (auto _ : state) {
        if (!READFILE(*plan, file).ok()) {
            state.SkipWithError("READFILE failed");
            break;
        }
        benchmark::DoNotOptimize(plan->SESSIONCOUNT);
        benchmark::ClobberMemory();
    }
}

void one_read(benchmark::State& state) {
    const std::string file = prepared_file();
    std::array<char, 3434> buffer{};
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        ::close(fd);
        // A failed open needs no check of its own: read on descriptor -1 answers -1, which differs
        // from 3,434 too.
        if (n != static_cast<ssize_t>(buffer.size())) {
            state.SkipWithError("short read");
            break;
        }
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

int main(int argc, char** argv) {
    register_pair("readfile", readfile, one_read, 3.0);
    return run_pairs(argc, argv);
}
