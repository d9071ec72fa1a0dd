// StubDriver.cpp - a printer driver module for the printing tests (STUB.DRV):
// its jobs answer the spooler results a test sets, ask the abort check once
// per page, and count what was asked of them. It has no "DeviceMode".
#include "platform/gdi/RecordingDC.h"
#include "platform/print/Print.h"
#include "platform/print/PrinterDriverJob.h"

#include <string>
#include <vector>

namespace {
struct StubState {
    int start_result = 1;
    int page_result = 1;
    int end_result = 1;
    int starts = 0;
    int pages = 0;
    int ends = 0;
    int aborts = 0;
    int checks = 0;
    std::vector<std::string> texts; // texts of the last page
};
StubState g_state;

class StubJob : public PrinterDriverJob {
public:
    DeviceCaps caps() const override {
        DeviceCaps caps;
        caps.horzres = 2400;
        caps.vertres = 3200;
        caps.logpixelsx = 300;
        caps.logpixelsy = 300;
        return caps;
    }
    int start_doc(std::string_view) override {
        ++g_state.starts;
        return g_state.start_result;
    }
    int spool_page(const RecordingDC& page, const SpoolAbortCheck& go_on) override {
        ++g_state.pages;
        g_state.texts = page.texts();
        ++g_state.checks;
        if (go_on && !go_on()) {
            return SP_APPABORT;
        }
        return g_state.page_result;
    }
    int end_doc() override {
        ++g_state.ends;
        return g_state.end_result;
    }
    void abort_doc() override { ++g_state.aborts; }
};
} // namespace

extern "C" {

PrinterDriverJob* OpenJob(const char* device, const char* /*port*/) {
    if (device == nullptr || std::string(device) == "Missing") {
        return nullptr;
    }
    return new StubJob;
}

void StubSetResults(int start, int page, int end) {
    g_state = StubState{};
    g_state.start_result = start;
    g_state.page_result = page;
    g_state.end_result = end;
}

void StubCounts(int* starts, int* pages, int* ends, int* aborts) {
    *starts = g_state.starts;
    *pages = g_state.pages;
    *ends = g_state.ends;
    *aborts = g_state.aborts;
}

const std::vector<std::string>* StubLastTexts() {
    return &g_state.texts;
}

} // extern "C"
