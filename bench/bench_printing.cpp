// bench_printing.cpp - printing Report 1 and Report 3 of a full 100-item
// plan to the PDF driver as a whole job (device context, STARTDOC, the page,
// NEWFRAME with the spool written, ENDDOC with the file published), beside
// Qt's PDF writer drawing the same recorded page straight into memory.
#include "BenchFiles.h"
#include "BenchPair.h"

#include "drivers/common/PaperSetup.h"
#include "drivers/common/QtPdfReference.h"
#include "plan/WorkingPlan.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/kernel/Kernel.h"
#include "platform/print/Print.h"
#include "platform/print/PrinterSettings.h"
#include "projection/Projection.h"
#include "reports/Layout.h"
#include "reports/Painter.h"
#include "reports/ViewState.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path g_folder;
const PaintParams PARAMS{{1024, 700}, "BENCH.QRV"};

void set_up(int view) {
    fill_shuffled_plan(working_plan());
    (void)CALCULATE(projection_results(), working_plan());
    reset_layout();
    SCALEALL(PARAMS.client);
    VIEW.REPORTSELECTED = static_cast<std::int16_t>(view);
}

void register_view(int view) {
    const std::string name = "print/pdf_driver_job/report" + std::to_string(view);
    auto subject = [view](benchmark::State& state) {
        set_up(view);
        for (auto _ : state) {
            HDC dc = CreateDC("PDF", "PDF File", "FILE:", nullptr);
            if (dc == nullptr || Escape(dc, STARTDOC, 7, "Qorvane", nullptr) <= 0) {
                state.SkipWithError("the PDF driver does not start");
                break;
            }
            draw_printed_page(dc, PARAMS); // the page as File, Print draws it
            Escape(dc, NEWFRAME, 0, nullptr, nullptr);
            Escape(dc, ENDDOC, 0, nullptr, nullptr);
            DeleteDC(dc);
            state.PauseTiming();
            std::filesystem::remove(g_folder / "Qorvane.pdf");
            state.ResumeTiming();
        }
    };
    auto floor = [view](benchmark::State& state) {
        set_up(view);
        RecordingDC page(PaperSetup{}.caps());
        draw_printed_page(page.dc(), PARAMS);
        std::string pdf;
        for (auto _ : state) {
            if (!qt_pdf_of_pages({&page}, PaperSetup{}, "Qorvane", pdf)) {
                state.SkipWithError("the PDF writer failed");
                break;
            }
            benchmark::DoNotOptimize(pdf.data());
        }
    };
    register_pair(name, subject, floor, 1.5);
}

} // namespace

int main(int argc, char** argv) {
    char pattern[] = "/tmp/qv-bench-print-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        return 1;
    }
    g_folder = pattern;
    const char* bin = std::getenv("QV_BIN_DIR");
    // The drivers are built beside the program, in the build's bin folder.
    const std::string drivers =
        bin != nullptr ? std::string(bin) + "/drivers" : std::string(GetProgramFolder()) + "/../bin/drivers";
    SetPrinterDriverFolder(drivers);
    PrinterSettings::instance().set_value("PDF", "PDF File", "folder", g_folder.string());
    register_view(1);
    register_view(3);
    int result = run_pairs(argc, argv);
    std::filesystem::remove_all(g_folder);
    return result;
}
