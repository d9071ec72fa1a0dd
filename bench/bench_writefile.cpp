// bench_writefile.cpp - WRITEFILE of a 100-item plan with the safe save (new
// file beside the target, flushed, renamed over it) against writing the same
// 3,434 bytes to a new file with fsync (the old one removed first, as the
// rename does).
#include "BenchFiles.h"
#include "BenchPair.h"

#include "plan/PlanFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

BenchFolder& folder() {
    static BenchFolder f;
    return f;
}

void writefile(benchmark::State& state) {
    auto plan = hundred_item_plan();
    const std::string file = folder().path("saved.qrv");
    for (auto _ : state) {
        if (!WRITEFILE(*plan, file).ok()) {
            state.SkipWithError("WRITEFILE failed");
            break;
        }
    }
}

void write_and_fsync(benchmark::State& state) {
    // The same bytes WRITEFILE produces.
    auto plan = hundred_item_plan();
    const std::string reference = folder().path("reference.qrv");
    if (!WRITEFILE(*plan, reference).ok()) {
        state.SkipWithError("WRITEFILE failed");
        return;
    }
    std::array<char, 3434> bytes{};
    const int in = ::open(reference.c_str(), O_RDONLY);
    const ssize_t got = ::read(in, bytes.data(), bytes.size());
    ::close(in);
    if (got != static_cast<ssize_t>(bytes.size())) {
        state.SkipWithError("reference file has the wrong size");
        return;
    }
    const std::string file = folder().path("plain.qrv");
    for (auto _ : state) {
        ::unlink(file.c_str());
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        const int synced = ::fsync(fd);
        ::close(fd);
        if (n != static_cast<ssize_t>(bytes.size()) || synced != 0) {
            state.SkipWithError("write failed");
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    register_pair("writefile", writefile, write_and_fsync, 1.5);
    return run_pairs(argc, argv);
}
