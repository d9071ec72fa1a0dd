// FontTest.cpp - logical fonts: cell heights, the face table before the
// system's matcher, weight and italic.
#include "platform/gdi/FontFaces.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ImageDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The canvas colour for measuring the text cell: it differs from the white background TextOut
// fills the cell with, so untouched pixels can be told from painted ones.
constexpr COLORREF GREY = RGB(128, 128, 128);
constexpr COLORREF WHITE = RGB(255, 255, 255);

// The sign of the height selects its meaning: a positive one asks for a cell height, a negative
// one for an em size. The face is cut to LF_FACESIZE - 1 characters, which leaves room for the
// terminator.
LOGFONT make_font(const char* face, int height, int weight = FW_NORMAL, bool italic = false) {
    LOGFONT font;
    font.lfHeight = static_cast<std::int16_t>(height);
    font.lfWeight = static_cast<std::int16_t>(weight);
    font.lfItalic = italic ? 1 : 0;
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

// Gives the family of the font selected into dc, not the face that was asked for. The buffer is
// longer than LF_FACESIZE so that a long family name is not cut.
std::string face_of(HDC dc) {
    char face[LF_FACESIZE + 32] = {};
    GetTextFace(dc, sizeof face, face);
    return face;
}

// The height of the opaque cell TextOut paints: rows of column x that are
// not the grey background.
int painted_cell_height(const LOGFONT& logfont) {
    ImageDC image(300, 120, GREY);
    HFONT font = CreateFontIndirect(&logfont);
    HGDIOBJ old = SelectObject(image.dc(), font);
    TextOut(image.dc(), 10, 10, "Mg", 2);
    // A font must not be deleted while it is selected into a DC, so the old one goes back first.
    // The other tests here keep the same order.
    SelectObject(image.dc(), old);
    DeleteObject(font);
    // The rectangle is one pixel wide, since its right edge is exclusive, and starts at the x
    // where the text does. A cell 22 pixels high leaves 98 grey pixels in that column, and 120 -
    // 98 gives 22.
    return 120 - image.count_pixels(GREY, RECT{10, 0, 11, 120});
}

struct CellCase {
    const char* face;
    int weight;
    int height;
};

class CellHeight : public ::testing::TestWithParam<CellCase> {};

// Measures the height in two ways, from the metrics and from the pixels painted, so metrics that
// disagree with the drawing fail as well.
TEST_P(CellHeight, IsWithinOnePixelOfTheRequest) {
    const CellCase& c = GetParam();
    LOGFONT logfont = make_font(c.face, c.height, c.weight);
    ImageDC image(10, 10);
    HFONT font = CreateFontIndirect(&logfont);
    HGDIOBJ old = SelectObject(image.dc(), font);
    TEXTMETRIC metrics;
    ASSERT_TRUE(GetTextMetrics(image.dc(), &metrics));
    SelectObject(image.dc(), old);
    DeleteObject(font);
    EXPECT_NEAR(metrics.tmHeight, c.height, 1);
    EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
    EXPECT_NEAR(painted_cell_height(logfont), c.height, 1);
}

// Builds names such as "TimesDemiBold14". Test names must be unique and hold only letters, digits
// and underscores, and every weight but FW_DEMIBOLD is called "Normal" here, so a case with a
// further weight needs its own word.
std::string cell_case_name(const ::testing::TestParamInfo<CellCase>& info) {
    return std::string(info.param.face) + (info.param.weight == FW_DEMIBOLD ? "DemiBold" : "Normal") +
           std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, CellHeight,
    ::testing::Values(CellCase{"Times", FW_DEMIBOLD, 14}, CellCase{"Times", FW_DEMIBOLD, 18},
                      CellCase{"Times", FW_DEMIBOLD, 22}, CellCase{"Times", FW_DEMIBOLD, 28},
                      CellCase{"Times", FW_DEMIBOLD, 33}, CellCase{"Times", FW_DEMIBOLD, 40},
                      CellCase{"System", FW_NORMAL, 14}, CellCase{"System", FW_NORMAL, 18},
                      CellCase{"System", FW_NORMAL, 22}, CellCase{"System", FW_NORMAL, 28},
                      CellCase{"System", FW_NORMAL, 33}, CellCase{"System", FW_NORMAL, 40}),
    cell_case_name);

struct FaceCase {
    const char* face;
    const char* family;
};

// Each case goes through a real DC, so it covers the whole way from the requested face to the font
// selected.
class FaceTable : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceTable, MapsTheFaceToOurFamily) {
    LOGFONT logfont = make_font(GetParam().face, 18);
    ImageDC image(10, 10);
    HFONT font = CreateFontIndirect(&logfont);
    HGDIOBJ old = SelectObject(image.dc(), font);
    EXPECT_EQ(face_of(image.dc()), GetParam().family);
    SelectObject(image.dc(), old);
    DeleteObject(font);
}

// The lookup ignores case and trailing blanks. The tests are named by index because a padded face
// would put blanks into a test name.
INSTANTIATE_TEST_SUITE_P(Faces, FaceTable,
                         ::testing::Values(FaceCase{"Times", "Liberation Serif"},
                                           FaceCase{"TIMES", "Liberation Serif"},
                                           FaceCase{"System", "Liberation Sans"},
                                           FaceCase{"Helv", "Liberation Sans"},
                                           FaceCase{"Times          ", "Liberation Serif"}),
                         [](const auto& case_info) { return std::to_string(case_info.index); });

TEST(FaceTableOverMatcher, TimesIsLiberationSerifWhateverTheSystemWouldPick) {
    // Another serif font taking "Times" in the system's matcher, as
    // Ghostscript's Nimbus Roman does through fontconfig.
    add_system_font_substitution("Times", "DejaVu Serif");
    // Makes sure the substitution has taken hold; otherwise the checks below would pass without
    // showing that the table comes before the matcher.
    ASSERT_EQ(system_family_for_face("Times"), "DejaVu Serif");
    LOGFONT logfont = make_font("Times", 23, FW_DEMIBOLD);
    EXPECT_EQ(resolve_font(logfont).family, "Liberation Serif");
    ImageDC image(10, 10);
    HFONT font = CreateFontIndirect(&logfont);
    HGDIOBJ old = SelectObject(image.dc(), font);
    EXPECT_EQ(face_of(image.dc()), "Liberation Serif");
    SelectObject(image.dc(), old);
    DeleteObject(font);
}

TEST(FaceTableOverMatcher, OtherFacesGoToTheSystemMatcher) {
    LOGFONT logfont = make_font("DejaVu Serif", 18);
    EXPECT_EQ(resolve_font(logfont).family, "DejaVu Serif");
    // A null pointer means the table has no entry, which leaves the face to the system matcher.
    EXPECT_EQ(table_family_for_face("DejaVu Serif"), nullptr);
}

// Dark pixels of a text drawn in a font: more for heavier fonts.
int ink(const LOGFONT& logfont, const char* text) {
    ImageDC image(400, 60);
    HFONT font = CreateFontIndirect(&logfont);
    HGDIOBJ old = SelectObject(image.dc(), font);
    TextOut(image.dc(), 5, 5, text, static_cast<int>(std::strlen(text)));
    SelectObject(image.dc(), old);
    DeleteObject(font);
    // Counts every pixel that is not exactly white, so the faint pixels of a smoothed edge weigh
    // as much as black ones. The result is good for comparing fonts, not as an exact area.
    return image.count_other_pixels(WHITE, RECT{0, 0, 400, 60});
}

TEST(FontWeight, DemiBoldIsHeavierThanNormal) {
    const char* text = "Retirement Analysis";
    // Text, face and height are the same on both sides, so only the weight can change the count.
    EXPECT_GT(ink(make_font("Times", 22, FW_DEMIBOLD), text), ink(make_font("Times", 22, FW_NORMAL), text));
}

TEST(FontStyle, ItalicChangesThePicture) {
    // Both canvases have the same size and get the same text at the same place, so a difference
    // between them comes from the italic flag.
    ImageDC upright(300, 50);
    ImageDC slanted(300, 50);
    LOGFONT a = make_font("Times", 22);
    LOGFONT b = make_font("Times", 22, FW_NORMAL, true);
    HFONT fa = CreateFontIndirect(&a);
    HFONT fb = CreateFontIndirect(&b);
    HGDIOBJ oa = SelectObject(upright.dc(), fa);
    HGDIOBJ ob = SelectObject(slanted.dc(), fb);
    TextOut(upright.dc(), 5, 5, "Italic", 6);
    TextOut(slanted.dc(), 5, 5, "Italic", 6);
    SelectObject(upright.dc(), oa);
    SelectObject(slanted.dc(), ob);
    DeleteObject(fa);
    DeleteObject(fb);
    EXPECT_FALSE(upright.compare(slanted).equal());
}

// Resolving a record again must not change its size or metrics, whether or not the answer comes
// from a cache.
TEST(FontCache, TheSameRecordGivesTheSameFont) {
    LOGFONT logfont = make_font("Times", 33, FW_DEMIBOLD);
    ResolvedFontInfo first = resolve_font(logfont);
    ResolvedFontInfo second = resolve_font(logfont);
    EXPECT_EQ(first.pixel_size, second.pixel_size);
    EXPECT_EQ(first.metrics.tmHeight, second.metrics.tmHeight);
}

// With a negative height no size is searched for: -11 gives a pixel size of 11. The cell holds
// ascent and descent together, so it is at least as high as that.
TEST(FontHeight, NegativeHeightIsTheEmSize) {
    ResolvedFontInfo info = resolve_font(make_font("Helv", -11));
    EXPECT_EQ(info.pixel_size, 11);
    EXPECT_GE(info.metrics.tmHeight, 11);
}

TEST(FontWidth, AWidthNarrowsTheFont) {
    LOGFONT narrow = make_font("Times", 22);
    // lfWidth asks for an average character width in pixels. Five is narrow for a font 22 high,
    // and eight wide letters add up the difference.
    narrow.lfWidth = 5;
    LOGFONT natural = make_font("Times", 22);
    EXPECT_LT(font_text_width(narrow, "WWWWWWWW"), font_text_width(natural, "WWWWWWWW"));
}

TEST(StockFont, IsTheSystemFace) {
    ImageDC image(10, 10);
    // Nothing has been selected into this DC, so it reports the font that a new DC starts with.
    EXPECT_EQ(face_of(image.dc()), "Liberation Sans");
    TEXTMETRIC metrics;
    ASSERT_TRUE(GetTextMetrics(image.dc(), &metrics));
    EXPECT_NEAR(metrics.tmHeight, 16, 1);
}

// The pixel size of a cell height is the one whose cell comes nearest it, of
// equally near ones the smallest, among the sizes from a third of it to twice
// it and two more: checked against every size of that range, the cell of a
// size being what a font of that em size (a negative height) measures.
TEST(FontTest, CellHeightGivesTheNearestSizeOfTheWholeRange) {
    for (const char* face : {"Times", "System", "Helv", "Courier"}) {
        for (int weight : {FW_NORMAL, FW_DEMIBOLD, FW_BOLD}) {
            for (bool italic : {false, true}) {
                for (int wanted = 1; wanted <= 48; ++wanted) {
                    int best = 0;
                    // Larger than any real difference, so the first size tried always becomes the
                    // first best.
                    int best_difference = 1 << 30;
                    // For a cell of 22 the sizes run from 7 to 46. For a cell of 1 the third is 0,
                    // which max raises to 1, since a height of 0 would not ask for a size at all.
                    for (int size = std::max(1, wanted / 3); size <= wanted * 2 + 2; ++size) {
                        // The minus sign asks for exactly this em size, so the reference is
                        // measured without the cell height search that is being tested.
                        const ResolvedFontInfo at = resolve_font(make_font(face, -size, weight, italic));
                        const int difference = std::abs(at.metrics.tmHeight - wanted);
                        // Strictly less, so of equally near sizes the first and smallest stays: if
                        // two sizes give cells of 19 and 21 for a wanted 20, the one with 19 is
                        // kept.
                        if (difference < best_difference) {
                            best_difference = difference;
                            best = size;
                        }
                    }
                    // The positive height goes through the search itself, which must arrive at the
                    // same size as the loop above.
                    EXPECT_EQ(resolve_font(make_font(face, wanted, weight, italic)).pixel_size, best)
                        << face << " weight " << weight << " italic " << italic << " cell " << wanted;
                }
            }
        }
    }
}

} // namespace
