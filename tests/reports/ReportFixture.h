// ReportFixture.h - a sample plan, its projection and a client area of a
// chosen size for the painter tests; and helpers that find recorded
// operations.
#pragma once

#include "plan/DeleteMarker.h"
#include "plan/WorkingPlan.h"
#include "platform/gdi/RecordingDC.h"
#include "projection/Projection.h"
#include "reports/Layout.h"
#include "reports/Painter.h"
#include "reports/ViewState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Builds the shared state that a chart test draws from and searches what was drawn. SetUp clears
// the global layout, view, projection results and working plan; a test then loads items,
// calculates the projection and scales the layout to a client size, in that order, since the
// projection reads the plan. The painter gets the same size through params(). The free functions
// afterwards look through the operations a RecordingDC has collected, by content or by exact
// position.
struct SampleItem {
    const char* name;
    bool income;
    double amount;
    int start_year;
    int years;
    double percent;
};

// A household plan from 2026: salaries until retirement in 2036, then
// pensions and savings; living costs, a mortgage, health care, travel.
inline const std::vector<SampleItem>& sample_items() {
    // The entry named "**Delete Set**" stands for a deleted item. Its 9999 is the largest amount
    // here, so counting it would shift the totals visibly: before any percentage change, 2026 has
    // 5200 in and 1850 + 2900 = 4750 out, a net of 450.
    static const std::vector<SampleItem> items = {
        {"Salary", true, 5200, 2026, 10, 3},          {"Mortgage", false, 1850, 2026, 12, 0},
        {"Living costs", false, 2900, 2026, 50, 3},   {"Social Security", true, 2400, 2036, 40, 2},
        {"Pension", true, 1600, 2036, 40, 0},         {"IRA withdrawals", true, 900, 2040, 20, 0},
        {"Health care", false, 650, 2036, 40, 6},     {"Travel", false, 700, 2036, 12, 0},
        {"**Delete Set**", false, 9999, 2026, 30, 0}, {"Part-time work", true, 1200, 2036, 5, 0},
    };
    return items;
}

class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        reset_layout();
        reset_view_state();
        // Tests write into these global results directly, for example KBEGIN = 20, so they start
        // afresh each time.
        projection_results() = ProjectionResults{};
        WorkingPlan& plan = working_plan();
        start_working_plan(plan, 2026);
        set_name_text(plan.PWNAME, "Pat Example");
        // 2026 - 1966 = 60, the first age label the chart tests expect.
        plan.BIRTHYEAR = 1966;
    }
    void TearDown() override {
        reset_layout();
        reset_view_state();
    }

    static void load(const std::vector<SampleItem>& items) {
        WorkingPlan& plan = working_plan();
        int slot = 0;
        for (const SampleItem& item : items) {
            // Slots count from 1, so the first item goes to DATALIST[1]. Slots past the last item
            // keep what they held; SESSIONCOUNT sets the limit.
            QRVREC& rec = plan.DATALIST[++slot];
            set_name_text(rec.ITEMNAME, item.name);
            rec.IN_EXCODE = item.income ? 1 : 0;
            rec.STARTAMT = Real6::from_double(item.amount);
            rec.PERCHG = Real6::from_double(item.percent);
            rec.STARTYEAR = static_cast<std::int16_t>(item.start_year);
            rec.NUMYEARS = static_cast<std::int16_t>(item.years);
        }
        plan.SESSIONCOUNT = static_cast<std::int16_t>(items.size());
    }

    static void calculate() { (void)CALCULATE(projection_results(), working_plan()); }

    // The client area and the file name the painter is told of.
    PaintParams params() const { return {{m_client_width, m_client_height}, "SAMPLE.QRV"}; }

    void load_sample_and_scale(int width = 640, int height = 480) {
        load(sample_items());
        calculate();
        scale_client(width, height);
    }

    // Stores the size as well as scaling to it, so that params() and the layout agree.
    void scale_client(int width, int height) {
        m_client_width = width;
        m_client_height = height;
        SCALEALL({width, height});
    }

    int m_client_width = 640;
    int m_client_height = 480;
};

// Records matching a predicate.
template <typename Pred> std::vector<GdiRecord> select_records(const RecordingDC& dc, Pred pred) {
    // Copies in drawing order, so index j of a series is its j-th point.
    std::vector<GdiRecord> out;
    for (const GdiRecord& r : dc.records()) {
        if (pred(r)) {
            out.push_back(r);
        }
    }
    return out;
}

// The whole text must match, padding included: "+" does not find the legend "+ - Incomes".
inline std::vector<GdiRecord> texts_equal(const RecordingDC& dc, const std::string& text) {
    return select_records(dc, [&](const GdiRecord& r) { return r.kind == GdiOp::TextOut && r.text == text; });
}

// Returns the first match, or null. The pointer refers to the recording, so use it only while dc
// lives.
inline const GdiRecord* find_rect(const RecordingDC& dc, int l, int t, int r, int b) {
    for (const GdiRecord& rec : dc.records()) {
        if (rec.kind == GdiOp::Rectangle && rec.x == l && rec.y == t && rec.x2 == r && rec.y2 == b) {
            return &rec;
        }
    }
    return nullptr;
}

// Compares the origin only; callers check the text themselves.
inline const GdiRecord* find_text_at(const RecordingDC& dc, int x, int y) {
    for (const GdiRecord& rec : dc.records()) {
        if (rec.kind == GdiOp::TextOut && rec.x == x && rec.y == y) {
            return &rec;
        }
    }
    return nullptr;
}

constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF RED = RGB(235, 0, 0);
constexpr COLORREF GREEN = RGB(0, 235, 0);
constexpr COLORREF BLUE = RGB(0, 0, 235);
constexpr COLORREF PALE_YELLOW = RGB(255, 255, 217);
