// bench_reports.cpp - painting each view of a full 100-item plan into an
// image at 640 x 480 and 1920 x 1080, beside painting the same recorded
// operations straight onto an image with the backend's painter; and the sort of 100 items beside
// copying them twice (the least any sort through SORTLIST costs).
#include "BenchFiles.h"
#include "BenchPair.h"

#include "plan/WorkingPlan.h"
#include "platform/gdi/DirectReplay.h"
#include "platform/gdi/ImageDC.h"
#include "platform/gdi/RecordingDC.h"
#include "projection/Projection.h"
#include "reports/Layout.h"
#include "reports/Painter.h"
#include "reports/Sorting.h"
#include "reports/ViewState.h"

#include <memory>
#include <string>

namespace {

PaintParams g_params;

void set_up(int width, int height, int view) {
    fill_shuffled_plan(working_plan());
    g_params = {{width, height}, "BENCH.QRV"};
    (void)CALCULATE(projection_results(), working_plan());
    reset_layout();
    SCALEALL(g_params.client);
    VIEW.REPORTSELECTED = static_cast<std::int16_t>(view);
    VIEW.VIDEO = true;
}

void register_view(int width, int height, int view) {
    const std::string name =
        "paint/view" + std::to_string(view) + "/" + std::to_string(width) + "x" + std::to_string(height);
    auto subject = [=](benchmark::State& state) {
        set_up(width, height, view);
        ImageDC image(width, height);
        for (auto _ : state) {
            image.fill(RGB(255, 255, 255));
            OUTPUT(image.dc(), g_params);
            benchmark::ClobberMemory();
        }
    };
    auto floor = [=](benchmark::State& state) {
        set_up(width, height, view);
        RecordingDC recording;
        recording.set_size(width, height);
        OUTPUT(recording.dc(), g_params);
        DirectReplay direct(width, height);
        for (auto _ : state) {
            direct.paint(recording.records());
            benchmark::ClobberMemory();
        }
    };
    register_pair(name, subject, floor, 1.3);
}

void register_sort() {
    auto subject = [](benchmark::State& state) {
        for (auto _ : state) {
            state.PauseTiming();
            fill_shuffled_plan(working_plan());
            state.ResumeTiming();
            SORT1();
            benchmark::DoNotOptimize(working_plan().DATALIST[1]);
        }
    };
    auto floor = [](benchmark::State& state) {
        for (auto _ : state) {
            state.PauseTiming();
            fill_shuffled_plan(working_plan());
            state.ResumeTiming();
            WorkingPlan& plan = working_plan();
            for (int k = 1; k <= plan.SESSIONCOUNT; ++k) {
                plan.SORTLIST[k] = plan.DATALIST[k];
            }
            for (int k = 1; k <= plan.SESSIONCOUNT; ++k) {
                plan.DATALIST[k] = plan.SORTLIST[k];
            }
            benchmark::DoNotOptimize(plan.DATALIST[1]);
        }
    };
    // A bubble sort of 100 items makes about 5000 comparisons and up to 2500
    // exchanges against the floor's 200 copies: the figure is what counts; the
    // target is only a loose bound.
    register_pair("sorting/100_items_by_name", subject, floor, 150);
}

} // namespace

int main(int argc, char** argv) {
    for (auto [w, h] : {std::pair{640, 480}, std::pair{1920, 1080}}) {
        for (int view = 1; view <= 7; ++view) {
            register_view(w, h, view);
        }
    }
    register_sort();
    return run_pairs(argc, argv);
}
