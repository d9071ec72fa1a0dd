// RenderTest.cpp - renders every view of the sample plan onto images at two
// window sizes and saves them as PNG files in the build folder
// (<build>/report-png/) for a look by eye.
#include "ReportFixture.h"

#include "platform/gdi/ImageDC.h"
#include "reports/Painter.h"

#include <cstdlib>
#include <filesystem>

namespace {

// Takes the parent of QV_BIN_DIR, so a value of /build/bin gives /build/report-png; with a
// trailing slash parent_path() would strip only the slash and the folder would land inside bin.
// Without the variable the current directory is used. An existing folder is no error, but a
// failure to create one throws.
std::filesystem::path output_folder() {
    const char* bin = std::getenv("QV_BIN_DIR");
    std::filesystem::path folder =
        bin != nullptr ? std::filesystem::path(bin).parent_path() : std::filesystem::current_path();
    folder /= "report-png";
    std::filesystem::create_directories(folder);
    return folder;
}

struct RenderCase {
    int width;
    int height;
    int view;
};

class RenderTest : public ReportFixture, public ::testing::WithParamInterface<RenderCase> {};

TEST_P(RenderTest, DrawsTheViewOntoAnImage) {
    const RenderCase c = GetParam();
    load_sample_and_scale(c.width, c.height);
    // PAINT is not handed the view; it is chosen through the shared VIEW, so this must be set
    // before the call.
    VIEW.REPORTSELECTED = static_cast<std::int16_t>(c.view);
    ImageDC image(c.width, c.height);
    // Counted once the image exists, so whatever it holds is in both counts and a difference comes
    // from PAINT alone.
    const int objects_before = GdiObject::live_count();
    EXPECT_TRUE(PAINT(image.dc(), params()));
    EXPECT_EQ(GdiObject::live_count(), objects_before);

    const RECT whole{0, 0, c.width, c.height};
    EXPECT_GT(image.count_other_pixels(RGB(255, 255, 255), whole), 1000);
    // The threshold grows with the window: at 640 x 480 more than 30720 pixels must be pale
    // yellow.
    if (c.view <= 2) {
        // The chart box is shaded pale yellow.
        EXPECT_GT(image.count_pixels(PALE_YELLOW, whole), c.width * c.height / 10);
    }
    if (c.view <= 4) {
        // The title is red.
        EXPECT_GT(image.count_pixels(RGB(235, 0, 0), whole), 50);
    }

    // View and size are both in the name, as in view3_800x600.png, so no case overwrites another's
    // picture.
    const auto path = output_folder() / ("view" + std::to_string(c.view) + "_" + std::to_string(c.width) +
                                         "x" + std::to_string(c.height) + ".png");
    const Status saved = image.save_png(path.string());
    EXPECT_TRUE(saved.ok()) << path;
    EXPECT_TRUE(std::filesystem::exists(path));
}

std::vector<RenderCase> render_cases() {
    std::vector<RenderCase> cases;
    // Three sizes by seven views make 21 cases.
    for (auto [w, h] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1920, 1080}}) {
        for (int view = 1; view <= 7; ++view) {
            cases.push_back({w, h, view});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Views, RenderTest, ::testing::ValuesIn(render_cases()),
                         [](const ::testing::TestParamInfo<RenderCase>& case_info) {
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // hence the plain x between the sizes.
                             return "view" + std::to_string(case_info.param.view) + "_" +
                                    std::to_string(case_info.param.width) + "x" +
                                    std::to_string(case_info.param.height);
                         });

} // namespace
