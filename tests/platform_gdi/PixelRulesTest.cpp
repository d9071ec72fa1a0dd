// PixelRulesTest.cpp - the classic drawing rules, checked pixel by pixel on
// an image: text cells, rectangles, lines, the viewport origin, BitBlt.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ImageDC.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Draws on in-memory images and counts pixels by colour to pin down exactly which ones each call
// touches. One counter finds pixels of a given colour in a rectangle, the other finds those of a
// different colour, and together they show that an area is filled and its surroundings are
// untouched. Rectangles leave out their right and bottom edges, so expected counts are plain width
// times height. An image starts white unless a colour is given; grey is used where painted white
// must stand out from the background.
constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF GREY = RGB(128, 128, 128);

LOGFONT make_font(const char* face, int height, int weight = FW_NORMAL) {
    LOGFONT font;
    font.lfHeight = static_cast<std::int16_t>(height);
    font.lfWeight = static_cast<std::int16_t>(weight);
    // The copy stops one short of the array, so the last byte stays as the construction of LOGFONT
    // left it; shorter names are padded with zeros.
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

TEST(TextOutCell, TopLeftAtXYWithWhiteBehindOnGrey) {
    ImageDC image(200, 80, GREY);
    HDC dc = image.dc();
    LOGFONT logfont = make_font("System", 20);
    HFONT font = CreateFontIndirect(&logfont);
    HGDIOBJ old = SelectObject(dc, font);
    ASSERT_TRUE(TextOut(dc, 30, 20, "Hig", 3));
    SIZE cell;
    // The extent depends on the selected font, so it is measured before the old font goes back.
    // All later checks build on this cell.
    ASSERT_TRUE(GetTextExtentPoint(dc, "Hig", 3, &cell));
    SelectObject(dc, old);
    DeleteObject(font);

    ASSERT_GT(cell.cx, 0);
    // A positive lfHeight asks for the height of the whole cell, not of the letters alone; one
    // pixel of rounding is allowed.
    EXPECT_NEAR(cell.cy, 20, 1);
    RECT inside{30, 20, 30 + cell.cx, 20 + cell.cy};
    // The whole cell is painted: no grey left inside it.
    EXPECT_EQ(image.count_pixels(GREY, inside), 0);
    // Its top-left pixel is background (internal leading), and the glyphs are there.
    EXPECT_EQ(image.pixel(30, 20), WHITE);
    EXPECT_GT(image.count_other_pixels(WHITE, inside), 10);
    // Nothing outside it: the row above, the column left, the row below and the column right stay grey.
    EXPECT_EQ(image.count_other_pixels(GREY, RECT{0, 0, 200, 20}), 0);
    EXPECT_EQ(image.count_other_pixels(GREY, RECT{0, 0, 30, 80}), 0);
    EXPECT_EQ(image.count_other_pixels(GREY, RECT{0, 20 + cell.cy, 200, 80}), 0);
    // This strip starts two columns past the measured width: with a width of 25 the cell covers x
    // 30 to 54 and the check begins at 57.
    EXPECT_EQ(image.count_other_pixels(GREY, RECT{30 + cell.cx + 2, 0, 200, 80}), 0);
}

TEST(TextOutCell, TransparentModeLeavesTheBackground) {
    ImageDC image(120, 40, GREY);
    HDC dc = image.dc();
    SetBkMode(dc, TRANSPARENT);
    ASSERT_TRUE(TextOut(dc, 5, 5, "Hig", 3));
    // On a grey image any white pixel would have to come from a painted text background, so none
    // may appear.
    EXPECT_EQ(image.count_pixels(WHITE, RECT{0, 0, 120, 40}), 0);
    EXPECT_GT(image.count_other_pixels(GREY, RECT{0, 0, 120, 40}), 10);
}

TEST(TextOutCell, UsesTheTextColour) {
    ImageDC image(120, 40);
    HDC dc = image.dc();
    SetTextColor(dc, RGB(235, 0, 0));
    ASSERT_TRUE(TextOut(dc, 5, 5, "HHH", 3));
    // Pure text colour appears (stem pixels), black does not.
    EXPECT_GT(image.count_pixels(RGB(235, 0, 0), RECT{0, 0, 120, 40}), 5);
    // The edges of the letters may blend red with the white behind them, but no such blend gives
    // black.
    EXPECT_EQ(image.count_pixels(BLACK, RECT{0, 0, 120, 40}), 0);
}

TEST(RectangleRule, OneUnitHighIsOneRowOfTenPixels) {
    ImageDC image(40, 40);
    HDC dc = image.dc();
    // Right and bottom are exclusive, so this covers x 10 to 19 on row 10 alone. The outline uses
    // up the whole height and no interior is left to fill.
    ASSERT_TRUE(Rectangle(dc, 10, 10, 20, 11));
    EXPECT_EQ(image.count_other_pixels(WHITE, RECT{0, 0, 40, 40}), 10);
    EXPECT_EQ(image.count_pixels(BLACK, RECT{10, 10, 20, 11}), 10);
}

TEST(RectangleRule, OutlineWithPenFillWithBrush) {
    ImageDC image(40, 40);
    HDC dc = image.dc();
    constexpr COLORREF FILL = RGB(0, 200, 0);
    HBRUSH brush = CreateSolidBrush(FILL);
    HGDIOBJ old = SelectObject(dc, brush);
    ASSERT_TRUE(Rectangle(dc, 5, 5, 15, 12)); // covers x 5..14, y 5..11
    SelectObject(dc, old);
    DeleteObject(brush);

    // The total of 70 is 30 outline pixels (two rows of 10 plus two columns of 5 between them) and
    // 40 interior ones.
    EXPECT_EQ(image.count_other_pixels(WHITE, RECT{0, 0, 40, 40}), 10 * 7);
    // Outline: rows 5 and 11, columns 5 and 14.
    EXPECT_EQ(image.count_pixels(BLACK, RECT{5, 5, 15, 6}), 10);
    EXPECT_EQ(image.count_pixels(BLACK, RECT{5, 11, 15, 12}), 10);
    EXPECT_EQ(image.count_pixels(BLACK, RECT{5, 5, 6, 12}), 7);
    EXPECT_EQ(image.count_pixels(BLACK, RECT{14, 5, 15, 12}), 7);
    // Interior: 8 x 5 in the brush colour.
    EXPECT_EQ(image.count_pixels(FILL, RECT{6, 6, 14, 11}), 8 * 5);
}

TEST(RectangleRule, NullBrushDrawsOutlineOnlyAndCornersMayComeSwapped) {
    ImageDC image(40, 40, GREY);
    HDC dc = image.dc();
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    ASSERT_TRUE(Rectangle(dc, 20, 20, 10, 10));
    // Once the corners are put in order the box covers 10 to 19 both ways. Its outline is 2 x 10 +
    // 2 x 8 = 36 pixels, and the 8 x 8 inside keeps the grey.
    EXPECT_EQ(image.count_pixels(BLACK, RECT{0, 0, 40, 40}), 36);
    EXPECT_EQ(image.count_pixels(GREY, RECT{11, 11, 19, 19}), 64);
}

// One line to draw and its expected length in pixels. With the end point left out, a
// one-pixel-wide line paints as many pixels as its longer axis spans: from (2, 2) to (6, 30) the
// spans are 4 and 28, so 28.
struct LineCase {
    const char* name;
    POINT from;
    POINT to;
    int painted; // pixels painted in all
};

class LineRule : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineRule, EndPointIsNotPainted) {
    const LineCase& c = GetParam();
    ImageDC image(40, 40);
    HDC dc = image.dc();
    MoveTo(dc, c.from.x, c.from.y);
    ASSERT_TRUE(LineTo(dc, c.to.x, c.to.y));
    EXPECT_EQ(image.pixel(c.from.x, c.from.y), BLACK);
    EXPECT_EQ(image.pixel(c.to.x, c.to.y), WHITE);
    EXPECT_EQ(image.count_other_pixels(WHITE, RECT{0, 0, 40, 40}), c.painted);
    // The position moves to the end point although that pixel stays unpainted, so a following
    // LineTo starts there and closes the gap.
    POINT now = GetCurrentPosition(dc);
    EXPECT_EQ(now.x, c.to.x);
    EXPECT_EQ(now.y, c.to.y);
}

// The name of each case becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineRule,
    ::testing::Values(LineCase{"Rightwards", {5, 5}, {15, 5}, 10}, LineCase{"Leftwards", {15, 5}, {5, 5}, 10},
                      LineCase{"Downwards", {5, 5}, {5, 25}, 20}, LineCase{"Upwards", {5, 25}, {5, 5}, 20},
                      LineCase{"Diagonal", {0, 0}, {10, 10}, 10}, LineCase{"Steep", {2, 2}, {6, 30}, 28},
                      LineCase{"Shallow", {30, 3}, {2, 9}, 28}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(LineRuleExtra, DiagonalPaintsTheDiagonalBeforeTheEnd) {
    ImageDC image(20, 20);
    HDC dc = image.dc();
    MoveTo(dc, 0, 0);
    ASSERT_TRUE(LineTo(dc, 10, 10));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(image.pixel(i, i), BLACK) << i;
    }
}

TEST(LineRuleExtra, ZeroLengthLinePaintsNothing) {
    ImageDC image(20, 20);
    HDC dc = image.dc();
    MoveTo(dc, 5, 5);
    // Start and end are the same pixel, and the end is left out, so nothing is painted; the call
    // still succeeds.
    ASSERT_TRUE(LineTo(dc, 5, 5));
    EXPECT_EQ(image.count_other_pixels(WHITE, RECT{0, 0, 20, 20}), 0);
}

TEST(LineRuleExtra, PenColourAndWidth) {
    ImageDC image(40, 40);
    HDC dc = image.dc();
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 235));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveTo(dc, 10, 20);
    LineTo(dc, 20, 20);
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(pen));
    // Each pixel of the line is a 3 x 3 square centred on it: x 9..20, y 19..21.
    EXPECT_EQ(image.count_pixels(RGB(0, 0, 235), RECT{0, 0, 40, 40}), 12 * 3);
    // The area holds exactly 36 pixels, so finding all 36 here means it is solid and that none of
    // the pen colour lies elsewhere.
    EXPECT_EQ(image.count_pixels(RGB(0, 0, 235), RECT{9, 19, 21, 22}), 36);
}

TEST(ViewportOrigin, ShiftsEveryOperation) {
    ImageDC shifted(60, 60);
    ImageDC direct(60, 60);
    // The origin is added to each coordinate: the box corner at (20, 20) lands on (10, 15) and the
    // text at (15, 10) on (5, 5). The second image draws at those shifted places with no origin
    // set.
    SetViewportOrg(shifted.dc(), -10, -5);
    Rectangle(shifted.dc(), 20, 20, 30, 30);
    MoveTo(shifted.dc(), 20, 40);
    LineTo(shifted.dc(), 40, 40);
    TextOut(shifted.dc(), 15, 10, "A", 1);
    Rectangle(direct.dc(), 10, 15, 20, 25);
    MoveTo(direct.dc(), 10, 35);
    LineTo(direct.dc(), 30, 35);
    TextOut(direct.dc(), 5, 5, "A", 1);
    EXPECT_TRUE(shifted.compare(direct).equal());
    POINT org = GetViewportOrg(shifted.dc());
    EXPECT_EQ(org.x, -10);
    EXPECT_EQ(org.y, -5);
}

TEST(BitBltRule, CopiesTheSelectedBitmap) {
    ImageDC image(60, 60, GREY);
    HDC memory = CreateCompatibleDC(image.dc());
    ASSERT_NE(memory, nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(image.dc(), 12, 8);
    HGDIOBJ old_bitmap = SelectObject(memory, bitmap);
    // A new memory context starts without a bitmap, so there is no previous one to answer.
    EXPECT_EQ(old_bitmap, nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(200, 0, 0));
    HGDIOBJ old_brush = SelectObject(memory, brush);
    // On the 12 x 8 bitmap this covers x 2 to 9 and y 2 to 5, which is 8 x 4 pixels: 20 of outline
    // and 12 of fill. The bitmap starts white, so 96 - 32 = 64 pixels stay white.
    Rectangle(memory, 2, 2, 10, 6);
    SelectObject(memory, old_brush);
    DeleteObject(brush);

    int width = 0;
    int height = 0;
    ASSERT_TRUE(GetBitmapSize(bitmap, &width, &height));
    EXPECT_EQ(width, 12);
    EXPECT_EQ(height, 8);
    ASSERT_TRUE(BitBlt(image.dc(), 20, 30, width, height, memory, 0, 0, SRCCOPY));
    // The copy puts bitmap pixel (0, 0) at (20, 30), so the box appears from (22, 32) and its fill
    // from (23, 33).
    EXPECT_EQ(image.count_pixels(WHITE, RECT{20, 30, 32, 38}), 12 * 8 - 8 * 4);
    EXPECT_EQ(image.count_pixels(BLACK, RECT{22, 32, 30, 36}), 2 * 8 + 2 * 2);
    EXPECT_EQ(image.count_pixels(RGB(200, 0, 0), RECT{23, 33, 29, 35}), 6 * 2);
    EXPECT_EQ(image.count_other_pixels(GREY, RECT{0, 0, 60, 30}), 0);
    EXPECT_EQ(image.count_other_pixels(GREY, RECT{32, 0, 60, 60}), 0);

    // The bitmap cannot go while the memory context holds it.
    EXPECT_FALSE(DeleteObject(bitmap));
    // Deleting the context releases the bitmap it still holds, which is why the same DeleteObject
    // call succeeds afterwards.
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(BitBltRule, RefusesWithoutABitmapOrWithAnotherRasterOperation) {
    ImageDC image(20, 20);
    HDC memory = CreateCompatibleDC(image.dc());
    EXPECT_FALSE(BitBlt(image.dc(), 0, 0, 5, 5, memory, 0, 0, SRCCOPY));
    HBITMAP bitmap = CreateCompatibleBitmap(memory, 5, 5);
    SelectObject(memory, bitmap);
    // A bitmap is selected by now, so only the raster operation can be the cause of the refusal.
    EXPECT_FALSE(BitBlt(image.dc(), 0, 0, 5, 5, memory, 0, 0, 0x00EE0086));
    DeleteDC(memory);
    DeleteObject(bitmap);
}

TEST(DeviceCapsOfAnImage, AreItsSize) {
    ImageDC image(321, 123);
    EXPECT_EQ(GetDeviceCaps(image.dc(), HORZRES), 321);
    EXPECT_EQ(GetDeviceCaps(image.dc(), VERTRES), 123);
    EXPECT_EQ(GetDeviceCaps(image.dc(), LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(image.dc(), LOGPIXELSY), 96);
    // The value is a set of flags, so a single bit is tested instead of the whole number.
    EXPECT_TRUE(GetDeviceCaps(image.dc(), RASTERCAPS) & RC_BITBLT);
}

} // namespace
