// RecordingTest.cpp - the recording context: what it records, its device
// capabilities, and a replay that equals drawing directly.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ImageDC.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Runs drawing calls against a recording context and checks both the list of records and what
// comes out when they are played onto an image. Each record carries the state in force at its
// call, so it can be read and replayed after the fonts, brushes and bitmaps are deleted. One
// shared scene is drawn twice, directly on an image and through a recording, and the two images
// must match pixel for pixel. The remaining tests cover device capabilities, font metrics and
// saving an image. Fonts come from a helper that sets height, weight and face and leaves the other
// fields as constructed.
LOGFONT make_font(const char* face, int height, int weight = FW_NORMAL) {
    LOGFONT font;
    font.lfHeight = static_cast<std::int16_t>(height);
    font.lfWeight = static_cast<std::int16_t>(weight);
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

TEST(Recording, RecordsEachOperationWithTheStateInForce) {
    RecordingDC recording;
    HDC dc = recording.dc();
    LOGFONT logfont = make_font("Times", 22, FW_DEMIBOLD);
    logfont.lfItalic = 1;
    HFONT font = CreateFontIndirect(&logfont);
    HGDIOBJ old_font = SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 235, 0));
    TextOut(dc, 12, 34, "Incomes", 7);
    HBRUSH brush = CreateSolidBrush(RGB(200, 0, 0));
    HGDIOBJ old_brush = SelectObject(dc, brush);
    Rectangle(dc, 30, 40, 10, 20);
    SelectObject(dc, old_brush);
    DeleteObject(brush);
    // Set after the text and the box, so it must show up in the line's record and cannot affect
    // the earlier two.
    SetViewportOrg(dc, 0, -100);
    MoveTo(dc, 1, 2);
    LineTo(dc, 3, 4);
    SelectObject(dc, old_font);
    DeleteObject(font);

    // Only the three drawing calls leave records; selecting objects, setting colours or the origin
    // and moving the position do not. The font and brush are deleted by now, so the values below
    // cannot be looked up through their handles.
    ASSERT_EQ(recording.size(), 3u);
    const GdiRecord& text = recording[0];
    EXPECT_EQ(text.kind, GdiOp::TextOut);
    EXPECT_EQ(text.x, 12);
    EXPECT_EQ(text.y, 34);
    EXPECT_EQ(text.text, "Incomes");
    EXPECT_EQ(text.text_color, RGB(0, 235, 0));
    EXPECT_EQ(text.face(), "Times");
    EXPECT_EQ(text.font.lfHeight, 22);
    EXPECT_EQ(text.font.lfWeight, FW_DEMIBOLD);
    EXPECT_EQ(text.font.lfItalic, 1);
    EXPECT_EQ(text.bk_mode, OPAQUE);
    // State that does not matter to the operation is recorded as well: the text carries the white
    // brush the context started with.
    EXPECT_EQ(text.brush_color, RGB(255, 255, 255));

    const GdiRecord& box = recording[1];
    EXPECT_EQ(box.kind, GdiOp::Rectangle);
    EXPECT_EQ(box.x, 10); // corners normalised
    EXPECT_EQ(box.y, 20);
    EXPECT_EQ(box.x2, 30);
    EXPECT_EQ(box.y2, 40);
    EXPECT_EQ(box.brush_color, RGB(200, 0, 0));
    EXPECT_FALSE(box.brush_null);
    EXPECT_EQ(box.pen_color, RGB(0, 0, 0));
    EXPECT_EQ(box.pen_width, 1);

    const GdiRecord& line = recording[2];
    EXPECT_EQ(line.kind, GdiOp::LineTo);
    // LineTo is given only its end, so the start in the record comes from the position MoveTo
    // left.
    EXPECT_EQ(line.x, 1);
    EXPECT_EQ(line.y, 2);
    EXPECT_EQ(line.x2, 3);
    EXPECT_EQ(line.y2, 4);
    // The origin is kept beside the coordinates and not added to them: y stays 2 here and is not
    // turned into -98.
    EXPECT_EQ(line.viewport.y, -100);

    EXPECT_EQ(recording.count(GdiOp::TextOut), 1);
    EXPECT_EQ(recording.texts(), std::vector<std::string>{"Incomes"});
    ASSERT_NE(recording.find_text("Incomes"), nullptr);
    EXPECT_EQ(recording.find_text("Expenses"), nullptr);
    EXPECT_EQ(recording.of_kind(GdiOp::Rectangle).size(), 1u);
    EXPECT_EQ(recording.live_objects(), 0);
    EXPECT_TRUE(recording.holds_initial_objects());
}

TEST(Recording, DeviceCapsDefaultTo640By480AndCanBeSet) {
    RecordingDC recording;
    EXPECT_EQ(GetDeviceCaps(recording.dc(), HORZRES), 640);
    EXPECT_EQ(GetDeviceCaps(recording.dc(), VERTRES), 480);
    EXPECT_EQ(GetDeviceCaps(recording.dc(), LOGPIXELSY), 96);
    // The size can change after construction, and the same handle reports the new value.
    recording.set_size(2400, 3300);
    EXPECT_EQ(GetDeviceCaps(recording.dc(), HORZRES), 2400);
    DeviceCaps printer;
    printer.horzres = 4800;
    printer.vertres = 6600;
    printer.logpixelsx = printer.logpixelsy = 600;
    printer.rastercaps = RC_BITBLT | RC_BANDING;
    // Capabilities given at construction replace the defaults, so a recording can stand for a
    // printer page.
    RecordingDC paper(printer);
    EXPECT_EQ(GetDeviceCaps(paper.dc(), LOGPIXELSX), 600);
    EXPECT_EQ(GetDeviceCaps(paper.dc(), RASTERCAPS), RC_BITBLT | RC_BANDING);
}

TEST(Recording, MetricsAreTheRealFonts) {
    RecordingDC recording;
    ImageDC image(10, 10);
    LOGFONT logfont = make_font("Times", 28, FW_DEMIBOLD);
    HFONT font = CreateFontIndirect(&logfont);
    HGDIOBJ a = SelectObject(recording.dc(), font);
    // The one font is now held by two contexts, so both must put their previous font back before
    // it can be deleted.
    HGDIOBJ b = SelectObject(image.dc(), font);
    TEXTMETRIC recorded;
    TEXTMETRIC painted;
    GetTextMetrics(recording.dc(), &recorded);
    GetTextMetrics(image.dc(), &painted);
    EXPECT_EQ(recorded.tmHeight, painted.tmHeight);
    EXPECT_EQ(recorded.tmAveCharWidth, painted.tmAveCharWidth);
    SelectObject(recording.dc(), a);
    SelectObject(image.dc(), b);
    DeleteObject(font);
}

// A drawing in the manner of a report: fonts, colours, brushes made and
// released around each bar, lines, a scrolled origin and a picture.
void draw_scene(HDC dc) {
    // The origin is not put back at the end, nor is the last text colour, so a context leaves this
    // function with both changed.
    SetViewportOrg(dc, -4, -6);
    LOGFONT title = make_font("Times", 28, FW_DEMIBOLD);
    HFONT font = CreateFontIndirect(&title);
    HGDIOBJ old_font = SelectObject(dc, font);
    SetTextColor(dc, RGB(235, 0, 0));
    TextOut(dc, 40, 10, "Retirement Analysis", 19);
    SelectObject(dc, old_font);
    DeleteObject(font);

    SetTextColor(dc, RGB(0, 0, 0));
    TextOut(dc, 20, 60, "  1995", 6);
    const int heights[] = {30, -20, 45, 0, 12};
    for (int i = 0; i < 5; ++i) {
        // Each bar makes its own brush and restores the old one before deleting it, as a selected
        // brush could not be deleted. A height of zero takes the red branch.
        HBRUSH brush = CreateSolidBrush(heights[i] > 0 ? RGB(0, 200, 0) : RGB(200, 0, 0));
        HGDIOBJ old = SelectObject(dc, brush);
        int x = 30 + i * 40;
        if (heights[i] > 0) {
            // Bars stand on or hang from y = 150: height 30 at index 0 spans y 120 to 150 from x
            // 30, and -20 at index 1 spans 150 to 170 from x 70.
            Rectangle(dc, x, 150 - heights[i], x + 30, 150);
        } else {
            Rectangle(dc, x, 150, x + 30, 150 + std::abs(heights[i]));
        }
        SelectObject(dc, old);
        DeleteObject(brush);
    }
    MoveTo(dc, 20, 150);
    LineTo(dc, 240, 150);
    SetTextColor(dc, RGB(0, 235, 0));
    MoveTo(dc, 30, 120);
    LineTo(dc, 70, 90);
    // Continues from (70, 90), where the previous LineTo ended, so the two segments join.
    LineTo(dc, 110, 130);
    TextOut(dc, 67, 82, "+", 1);

    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 24, 16);
    HGDIOBJ old_bitmap = SelectObject(memory, bitmap);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 235));
    HGDIOBJ old_brush = SelectObject(memory, blue);
    Rectangle(memory, 0, 0, 24, 16);
    SelectObject(memory, old_brush);
    DeleteObject(blue);
    BitBlt(dc, 200, 20, 24, 16, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old_bitmap);
    // The context goes before the bitmap, because a bitmap still held by a context cannot be
    // deleted.
    DeleteDC(memory);
    DeleteObject(bitmap);
}

TEST(Replay, EqualsTheSameDrawingMadeDirectly) {
    ImageDC direct(300, 200);
    draw_scene(direct.dc());

    RecordingDC recording;
    draw_scene(recording.dc());
    EXPECT_EQ(recording.live_objects(), 0);
    EXPECT_EQ(recording.count(GdiOp::BitBlt), 1);

    ImageDC replayed(300, 200);
    // The scene has already deleted its bitmap and other objects, so the replay has to work from
    // what the records hold.
    recording.replay(replayed.dc());

    ImageDiff diff = direct.compare(replayed);
    EXPECT_TRUE(diff.equal()) << diff.differing_pixels << " pixels differ, first at (" << diff.first_x << ", "
                              << diff.first_y << ")";
    // The drawing is not empty, and the replay left no objects behind.
    EXPECT_GT(direct.count_other_pixels(RGB(255, 255, 255), RECT{0, 0, 300, 200}), 500);
    EXPECT_EQ(recording.live_objects(), 0);
    // The scene moved the origin and ended with green text, so these starting values show that
    // replay restores the state of its target.
    EXPECT_EQ(GetViewportOrg(replayed.dc()).x, 0);
    EXPECT_EQ(GetTextColor(replayed.dc()), RGB(0, 0, 0));

    // The image is written only when the variable is set; otherwise the test leaves no file.
    if (const char* out = std::getenv("QV_ARTEFACT_DIR")) {
        EXPECT_TRUE(direct.save_png(std::string(out) + "/replay_direct.png").ok());
    }
}

TEST(Replay, ADifferentDrawingIsNoticed) {
    ImageDC direct(300, 200);
    draw_scene(direct.dc());
    RecordingDC recording;
    draw_scene(recording.dc());
    // One extra letter is enough to make the images differ, which shows that the comparison can
    // fail.
    TextOut(recording.dc(), 150, 100, "x", 1);
    ImageDC replayed(300, 200);
    recording.replay(replayed.dc());
    EXPECT_FALSE(direct.compare(replayed).equal());
}

TEST(ImageFiles, SaveAsPng) {
    ImageDC image(20, 10);
    Rectangle(image.dc(), 2, 2, 8, 8);
    std::string path = ::testing::TempDir() + "/qv_image_dc.png";
    EXPECT_TRUE(image.save_png(path).ok());
    // The folder is expected not to exist, so the failure has to come back in the result.
    EXPECT_FALSE(image.save_png("/nonexistent-folder/x.png").ok());
}

} // namespace
