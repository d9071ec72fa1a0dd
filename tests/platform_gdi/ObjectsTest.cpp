// ObjectsTest.cpp - creating, selecting and deleting objects: the previous
// object comes back, live objects are counted, and a selected object or a
// stale handle cannot do harm.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

namespace {

// Drives the GDI-style calls through plain handles and judges them by what they return. A
// recording context supplies the handle to draw with and reports how many objects are alive and
// whether its first pen, brush and font are back. Selection governs deletion throughout: an object
// held by a context cannot be deleted, so a test puts the previous object back before it deletes
// its own. The later tests turn to contexts themselves: which handles can be deleted, what a dead
// one answers and what the state setters return.
TEST(Objects, SelectAnswersThePreviousObjectOfTheSameKind) {
    RecordingDC recording;
    HDC dc = recording.dc();
    HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
    HBRUSH green = CreateSolidBrush(RGB(0, 200, 0));
    HGDIOBJ original = SelectObject(dc, red);
    EXPECT_EQ(original, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, green), red);
    // A pen does not displace the brush.
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_PEN)), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, original), green);
    // Pen and brush are held separately, so the pen has to go back too before the context counts
    // as holding its initial objects.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    EXPECT_TRUE(recording.holds_initial_objects());
    EXPECT_TRUE(DeleteObject(red));
    EXPECT_TRUE(DeleteObject(green));
}

TEST(Objects, LiveObjectsAreCountedUntilDeleted) {
    RecordingDC recording;
    // This count is not tied to the recording, so the test compares against a baseline instead of
    // expecting an absolute number.
    int brushes = GdiObject::live_count(GdiKind::Brush);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    LOGFONT logfont;
    HFONT font = CreateFontIndirect(&logfont);
    EXPECT_EQ(recording.live_objects(), 2);
    EXPECT_EQ(GdiObject::live_count(GdiKind::Brush), brushes + 1);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_EQ(recording.live_objects(), 0);
    EXPECT_EQ(GdiObject::live_count(GdiKind::Brush), brushes);
}

TEST(Objects, ASelectedObjectIsNotDeleted) {
    RecordingDC recording;
    HDC dc = recording.dc();
    HBRUSH brush = CreateSolidBrush(RGB(0, 200, 0));
    HGDIOBJ old = SelectObject(dc, brush);
    // The refusal leaves the brush alive and selected; only after line-by-line restoring of the
    // old brush does the same call succeed.
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_FALSE(recording.holds_initial_objects());
    // Still usable: the context draws with it.
    Rectangle(dc, 0, 0, 5, 5);
    EXPECT_EQ(recording.records().back().brush_color, RGB(0, 200, 0));
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(recording.live_objects(), 0);
}

TEST(Objects, DeletingTwiceOrAStockObjectIsHarmless) {
    HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(nullptr));
    HGDIOBJ stock = GetStockObject(BLACK_BRUSH);
    // Deleting a stock object reports success but leaves it usable, as the selection below shows.
    // A second delete or a null handle reports failure instead.
    EXPECT_TRUE(DeleteObject(stock));
    RecordingDC recording;
    EXPECT_EQ(SelectObject(recording.dc(), stock), GetStockObject(WHITE_BRUSH));
}

TEST(Objects, UnknownStockIndexAndDeadObjectsAreRefused) {
    EXPECT_EQ(GetStockObject(99), nullptr);
    RecordingDC recording;
    HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    DeleteObject(brush);
    EXPECT_EQ(SelectObject(recording.dc(), brush), nullptr);
    EXPECT_EQ(SelectObject(recording.dc(), nullptr), nullptr);
}

TEST(Objects, BitmapsGoIntoMemoryContextsOnly) {
    RecordingDC recording;
    HBITMAP bitmap = CreateCompatibleBitmap(recording.dc(), 4, 4);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(SelectObject(recording.dc(), bitmap), nullptr);
    // A refused selection must not raise the count, or the bitmap could no longer be deleted.
    EXPECT_EQ(static_cast<GdiObject*>(bitmap)->selection_count(), 0);
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(Objects, ObjectsOutliveTheContextTheyWereSelectedIn) {
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 200));
    {
        RecordingDC recording;
        // The brush is left selected on purpose: the end of the scope destroys the context, which
        // has to release what it still holds.
        SelectObject(recording.dc(), brush);
    }
    EXPECT_EQ(static_cast<GdiObject*>(brush)->selection_count(), 0);
    EXPECT_TRUE(DeleteObject(brush));
}

TEST(Contexts, AStaleHandleAnswersNothing) {
    HDC stale = nullptr;
    {
        RecordingDC recording;
        stale = recording.dc();
        // Drawing works while the owner lives, so the failures below come from its destruction
        // alone.
        EXPECT_TRUE(Rectangle(stale, 0, 0, 1, 1));
    }
    EXPECT_FALSE(Rectangle(stale, 0, 0, 1, 1));
    EXPECT_FALSE(TextOut(stale, 0, 0, "x", 1));
    EXPECT_EQ(GetDeviceCaps(stale, HORZRES), 0);
    EXPECT_EQ(SelectObject(stale, GetStockObject(BLACK_BRUSH)), nullptr);
    EXPECT_FALSE(DeleteDC(stale));
}

TEST(Contexts, OnlyHandleOwnedContextsAreDeletedByDeleteDC) {
    RecordingDC recording;
    // This context belongs to the RecordingDC object, so DeleteDC refuses it; a memory context is
    // owned by its handle and can be deleted once.
    EXPECT_FALSE(DeleteDC(recording.dc()));
    HDC memory = CreateCompatibleDC(recording.dc());
    ASSERT_NE(memory, nullptr);
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_FALSE(DeleteDC(memory));
    HDC from_nothing = CreateCompatibleDC(nullptr);
    EXPECT_TRUE(DeleteDC(from_nothing));
}

TEST(Contexts, StateCallsAnswerThePreviousValue) {
    RecordingDC recording;
    HDC dc = recording.dc();
    EXPECT_EQ(SetTextColor(dc, RGB(235, 0, 0)), RGB(0, 0, 0));
    EXPECT_EQ(GetTextColor(dc), RGB(235, 0, 0));
    EXPECT_EQ(SetBkColor(dc, RGB(1, 1, 1)), RGB(255, 255, 255));
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    // An unknown mode answers 0 and changes nothing, so the mode read next is still TRANSPARENT.
    EXPECT_EQ(SetBkMode(dc, 77), 0);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    POINT before = MoveTo(dc, 3, 4);
    EXPECT_EQ(before.x, 0);
    POINT previous = MoveTo(dc, 5, 6);
    EXPECT_EQ(previous.x, 3);
    EXPECT_EQ(previous.y, 4);
    POINT org = SetViewportOrg(dc, 7, 8);
    EXPECT_EQ(org.x, 0);
    EXPECT_EQ(GetViewportOrg(dc).y, 8);
}

} // namespace
