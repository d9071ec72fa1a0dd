// FontFitTest.cpp - the fitted font height is the tallest of all heights
// that fit, wherever the search happens to start.
#include "reports/FontFit.h"

#include "platform/gdi/ImageDC.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

bool fits_at(HDC dc, const FontStyle& style, int height, int cell_limit, const std::vector<FitText>& texts) {
    LOGFONT f{};
    f.lfHeight = static_cast<std::int16_t>(height);
    f.lfWeight = static_cast<std::int16_t>(style.weight);
    f.lfItalic = style.italic ? 1 : 0;
    f.lfQuality = style.quality_code == 1 ? DRAFT_QUALITY : DEFAULT_QUALITY;
    std::strncpy(f.lfFaceName, style.face, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirect(&f);
    HGDIOBJ previous = SelectObject(dc, font);
    bool fit = cell_height(dc) <= cell_limit;
    for (const FitText& t : texts) {
        fit = fit && text_width(dc, t.text) <= t.width;
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    return fit;
}

// Every height from 1 to height tried in turn: the tallest that fits.
int tallest_by_trying_all(HDC dc, const FontStyle& style, int height, int cell_limit,
                          const std::vector<FitText>& texts) {
    int best = 1;
    for (int h = 1; h <= height; ++h) {
        if (fits_at(dc, style, h, cell_limit, texts)) {
            best = h;
        }
    }
    return best;
}

struct FitCase {
    const char* face;
    int weight;
    bool italic;
    int height;
    int cell_limit;
    std::vector<FitText> texts;
};

class FittedHeight : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedHeight, IsTheTallestOfAllHeightsThatFit) {
    const FitCase& c = GetParam();
    ImageDC image(64, 64);
    const FontStyle style{c.face, c.weight, c.italic, 1};
    EXPECT_EQ(fitted_font_height(image.dc(), style, c.height, c.cell_limit, c.texts),
              tallest_by_trying_all(image.dc(), style, c.height, c.cell_limit, c.texts));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FittedHeight,
    ::testing::Values(
        // The requested height fits as it is.
        FitCase{"Times New Roman", FW_DEMIBOLD, false, 20, 40, {{"Report Date:", 400}}},
        // The cell is the tightest room.
        FitCase{"Times New Roman", FW_DEMIBOLD, false, 66, 30, {{"Report Date:", 2000}}},
        FitCase{"System", FW_DEMIBOLD, false, 84, 61, {{"888888", 2000}}},
        // A width is the tightest room; then one text of two.
        FitCase{"System", FW_DEMIBOLD, false, 84, 200, {{"888888", 97}}},
        FitCase{
            "Times New Roman", FW_DEMIBOLD, true, 66, 200, {{"September 30, 2026", 300}, {"12:59 PM", 61}}},
        // Almost no room: the smallest heights; none fits at all.
        FitCase{"System", FW_NORMAL, false, 40, 3, {}},
        FitCase{"System", FW_NORMAL, false, 40, 200, {{"888888", 1}}},
        // Room for a height just under the one asked for.
        FitCase{"Courier New", FW_NORMAL, false, 30, 200, {{"Primary Wage Earner:", 250}}}));

TEST(FittedHeight, AHeightOfOneIsKept) {
    ImageDC image(64, 64);
    EXPECT_EQ(fitted_font_height(image.dc(), FontStyle{"System", FW_NORMAL, false, 1}, 1, 0, {}), 1);
}

} // namespace
