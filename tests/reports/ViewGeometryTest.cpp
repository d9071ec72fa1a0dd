// ViewGeometryTest.cpp - every view of a full plan (100 items, the longest
// names, the largest amounts data entry takes) drawn at window sizes from
// tiny to 4K: no text overlaps another text, a rule, a box edge or a bar, none
// leaves the area the window shows or scrolls to, and every list heading
// stands over its column. The pictures go to <build>/report-png/ as PNG files
// at pixel ratios 1 and 2.
#include "ViewGeometry.h"
#include "ReportFixture.h"

#include "platform/gdi/ImageDC.h"
#include "reports/Painter.h"

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

// The scroller's reach below the top of the view (400 units of 15 pixels).
constexpr int SCROLL_REACH = 400 * 15;

std::filesystem::path output_folder() {
    const char* bin = std::getenv("QV_BIN_DIR");
    std::filesystem::path folder =
        bin != nullptr ? std::filesystem::path(bin).parent_path() : std::filesystem::current_path();
    folder /= "report-png";
    std::filesystem::create_directories(folder);
    return folder;
}

enum class Plan { Full, Growing, Sample };

const char* plan_name(Plan p) {
    return p == Plan::Full ? "full" : p == Plan::Growing ? "growing" : "sample";
}

struct GeometryCase {
    int width;
    int height;
    Plan plan;
};

class ViewGeometryTest : public ReportFixture, public ::testing::WithParamInterface<GeometryCase> {
protected:
    void load_plan(Plan p) {
        if (p == Plan::Sample) {
            load(sample_items());
        } else {
            load(full_plan(p == Plan::Growing));
        }
        set_name_text(working_plan().PWNAME, "WWWWWWWWWWWWWWWW");
        working_plan().BIRTHYEAR = 1926;
        calculate();
    }

    // The longest name the file dialogs hand over: 79 characters.
    PaintParams long_name_params() const {
        std::string path = "/home/whitfield/Documents/Retirement plans/Household 2026 - revised in May.QRV";
        path.insert(1, std::string(79 - path.size(), 'x'));
        return {{m_client_width, m_client_height}, path};
    }

    // The area a view may use: the client area, and below it what the
    // scroller reaches for the views that grow with the plan; a client area
    // smaller than the reference size scrolls over a layout of that size.
    static Box area(int view, int width, int height) {
        const int w = std::max(width, 640);
        const int h = std::max(height, 480);
        return Box{0, 0, w, view <= 2 ? h : h + SCROLL_REACH, "the view's area"};
    }
};

TEST_P(ViewGeometryTest, NothingCollidesAndHeadingsStandOverTheirColumns) {
    const GeometryCase c = GetParam();
    load_plan(c.plan);
    scale_client(c.width, c.height);
    for (int view = 1; view <= 7; ++view) {
        const int decades = view >= 2 && view <= 4 ? 3 : 1;
        for (int decade = 0; decade < decades; ++decade) {
            ProjectionResults& r = projection_results();
            r.KBEGIN = static_cast<std::int16_t>(10 * decade);
            r.YRS10 = static_cast<std::int16_t>(working_plan().YRS + r.KBEGIN);
            r.AGERPT10 = static_cast<std::int16_t>(r.AGERPT + r.KBEGIN);
            VIEW.REPORTSELECTED = static_cast<std::int16_t>(view);
            RecordingDC dc;
            dc.set_size(c.width, c.height);
            (void)PAINT(dc.dc(), long_name_params());
            const ViewBoxes v = view_boxes(dc, view == 1);
            ASSERT_FALSE(v.texts.empty());
            const std::vector<std::string> found = collisions(v, area(view, c.width, c.height));
            for (std::size_t i = 0; i < std::min<std::size_t>(found.size(), 12); ++i) {
                ADD_FAILURE() << "view " << view << " decade " << decade << ": " << found[i];
            }
            if (found.size() > 12) {
                ADD_FAILURE() << "view " << view << ": and " << found.size() - 12 << " more";
            }

            if (view >= 5) {
                // The rows: the texts drawn at the y of the first record number.
                const Box* year_heading = find_box(v, "Start Year");
                ASSERT_NE(year_heading, nullptr) << "view " << view;
                int first_row = 1 << 30;
                int second_row = 1 << 30;
                for (const Box& t : v.texts) {
                    if (t.top > year_heading->bottom && t.top < first_row) {
                        first_row = t.top;
                    }
                }
                for (const Box& t : v.texts) {
                    if (t.top > first_row && t.top < second_row) {
                        second_row = t.top;
                    }
                }
                int rows = 0;
                for (int k = 1; k <= working_plan().SESSIONCOUNT; ++k) {
                    const bool income = working_plan().DATALIST[static_cast<std::size_t>(k)].IN_EXCODE != 0;
                    rows += view == 7 || (view == 5) == income ? 1 : 0;
                }
                const std::vector<Box> columns = list_columns(v, first_row, rows, LAYOUT.LYSP);
                ASSERT_EQ(columns.size(), 6u) << "view " << view;
                const std::string item_heading = view == 5   ? "Income Item"
                                                 : view == 6 ? "Expense Item"
                                                             : "Income/Exp. Item";
                const std::string headings[6] = {"Record",      item_heading, "Start Year",
                                                 "Start Amt $", "% Change",   "Years in Effect"};
                for (int k = 0; k < 6; ++k) {
                    const Box* heading = find_box(v, headings[k]);
                    ASSERT_NE(heading, nullptr) << headings[k];
                    EXPECT_TRUE(heading->overlaps_horizontally(columns[static_cast<std::size_t>(k)]))
                        << "view " << view << ": heading " << describe(*heading) << " is not over its column "
                        << describe(columns[static_cast<std::size_t>(k)]);
                }
            }

            if (decade == 0 || view == 2) {
                for (int ratio : {1, 2}) {
                    if (ratio == 2 && c.plan != Plan::Growing) {
                        continue;
                    }
                    ImageDC image(c.width, c.height, RGB(255, 255, 255), ratio);
                    (void)PAINT(image.dc(), long_name_params());
                    const std::string name = std::string(plan_name(c.plan)) + "_view" + std::to_string(view) +
                                             (decades > 1 ? "_decade" + std::to_string(decade + 1) : "") +
                                             "_" + std::to_string(c.width) + "x" + std::to_string(c.height) +
                                             (ratio == 2 ? "@2x" : "") + ".png";
                    EXPECT_TRUE(image.save_png((output_folder() / name).string()).ok()) << name;
                }
            }
        }
    }
}

std::vector<GeometryCase> geometry_cases() {
    std::vector<GeometryCase> cases;
    const std::pair<int, int> sizes[] = {{640, 480},   {800, 600},   {1024, 768}, {1366, 768}, {1920, 1080},
                                         {2560, 1440}, {3840, 2160}, {900, 1600}, {320, 240}};
    for (Plan p : {Plan::Full, Plan::Growing, Plan::Sample}) {
        for (auto [w, h] : sizes) {
            cases.push_back({w, h, p});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ViewGeometryTest, ::testing::ValuesIn(geometry_cases()),
                         [](const ::testing::TestParamInfo<GeometryCase>& case_info) {
                             return std::string(plan_name(case_info.param.plan)) + "_" +
                                    std::to_string(case_info.param.width) + "x" +
                                    std::to_string(case_info.param.height);
                         });

} // namespace
