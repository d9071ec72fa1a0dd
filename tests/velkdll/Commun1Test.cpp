// Commun1Test.cpp - the program's side of the boundary, in process: the
// imports bound at start-up reach the library's routines, the library draws
// and sends messages through the same platform instance as the program, and
// the text GETCOMBO hands over is released with FREECOMBOTEXT.
#include "commun1/COMMUN1.h"
#include "tests/velkdll/Canvas.h"
#include "tests/velkdll/TestDialog.h"

#include "platform/kernel/Kernel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Calls the support library through the COMMUN1 imports inside the test process and checks that
// both sides work on the same platform state. The test supplies a canvas, a clock or a dialog,
// calls the imports, and reads their effect back from that same object or from the returned value.
// The imports are bound before the test bodies run, so no test binds them itself. A text from
// GETCOMBO passes to the caller, who gives it back through FREECOMBOTEXT.
TEST(Commun1, EveryImportIsBoundAtStart) {
    EXPECT_NE(COMMUN1::SETRADIOS, nullptr);
    EXPECT_NE(COMMUN1::SETTEXT, nullptr);
    EXPECT_NE(COMMUN1::GETTEXT, nullptr);
    EXPECT_NE(COMMUN1::SETCOMBO, nullptr);
    EXPECT_NE(COMMUN1::GETCOMBO, nullptr);
    EXPECT_NE(COMMUN1::SETCOLOR, nullptr);
    EXPECT_NE(COMMUN1::DISPLAYREALINT, nullptr);
    EXPECT_NE(COMMUN1::DISPLAYREAL, nullptr);
    EXPECT_NE(COMMUN1::DISPLAYINT, nullptr);
    EXPECT_NE(COMMUN1::DRAWPLOT, nullptr);
    EXPECT_NE(COMMUN1::HISTOGRAM, nullptr);
    EXPECT_NE(COMMUN1::DISPLAYDATE, nullptr);
    EXPECT_NE(COMMUN1::GETCURRENTYEAR, nullptr);
    EXPECT_NE(COMMUN1::DISPLAYTIME, nullptr);
}

TEST(Commun1, DrawsThroughTheProgramsPlatform) {
    Canvas canvas;
    const GdiObject* brush_before = canvas.current_brush();
    COMMUN1::SETCOLOR(canvas.dc(), 4);
    COMMUN1::HISTOGRAM(canvas.dc(), 44, 100, 300, 50, 1234.5);
    COMMUN1::DISPLAYINT(canvas.dc(), 1995, 5, 6);
    // Compares the brush object itself and not its colour. Together with the count of 0 live
    // objects it shows that the earlier brush is selected again and that nothing created while
    // drawing is left.
    EXPECT_EQ(canvas.current_brush(), brush_before);
    EXPECT_EQ(canvas.live_objects(), 0);
    ASSERT_EQ(canvas.rectangles().size(), 1U);
    EXPECT_EQ(canvas.rectangles()[0].fill, RGB(0, 200, 0));
    const auto texts = canvas.texts();
    ASSERT_EQ(texts.size(), 2U);
    // HISTOGRAM shows 1234.5 rounded up to 1235 and padded to six characters; DISPLAYINT pads 1995
    // to five.
    EXPECT_EQ(texts[0].text, "  1235");
    EXPECT_EQ(texts[0].color, RGB(0, 0, 235));
    EXPECT_EQ(texts[1].text, " 1995");
}

TEST(Commun1, ReadsTheProgramsClock) {
    SYSTEMTIME clock;
    clock.wYear = 1994;
    clock.wMonth = 12;
    clock.wDay = 31;
    SetTestClock(&clock);
    EXPECT_EQ(COMMUN1::GETCURRENTYEAR(), 1994);
    // Takes the test clock away again, so that later tests do not read 1994.
    SetTestClock(nullptr);
}

TEST(Commun1, ComboTextChangesOwnerAcrossTheBoundary) {
    TestDialog dialog;
    COMMUN1::SETCOMBO(dialog.hwnd(), TestDialog::SORTED_COMBO, "Salary");
    COMMUN1::SETCOMBO(dialog.hwnd(), TestDialog::SORTED_COMBO, "Pension");
    // The list is sorted, so Pension has index 0 and Salary, though added first, has index 1.
    dialog.pick(TestDialog::SORTED_COMBO, 1);
    char* text = nullptr;
    std::uint16_t length = 0;
    COMMUN1::GETCOMBO(dialog.hwnd(), TestDialog::SORTED_COMBO, &text, &length);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), "Salary");
    EXPECT_EQ(length, 6);
    COMMUN1::FREECOMBOTEXT(text);
    // GETCOMBO gives a null text when nothing is chosen, so a caller may pass its answer on
    // without checking it.
    COMMUN1::FREECOMBOTEXT(nullptr);
}

TEST(Commun1, TextsAndRadiosThroughTheImports) {
    TestDialog dialog;
    COMMUN1::SETTEXT(dialog.hwnd(), TestDialog::EDIT, "Car loan", 10);
    // Ten characters, the typing limit given above, plus the ending zero.
    char buffer[11] = {};
    COMMUN1::GETTEXT(dialog.hwnd(), TestDialog::EDIT, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Car loan");
    // Bit k of the set stands for control first + k, so 0b10 leaves the first box alone and checks
    // the second.
    COMMUN1::SETRADIOS(dialog.hwnd(), 0b10, TestDialog::FIRST_CHECK, TestDialog::FIRST_CHECK + 1);
    EXPECT_EQ(SendDlgItemMessage(dialog.hwnd(), TestDialog::FIRST_CHECK, BM_GETCHECK, 0, 0), 0);
    EXPECT_NE(SendDlgItemMessage(dialog.hwnd(), TestDialog::FIRST_CHECK + 1, BM_GETCHECK, 0, 0), 0);
}

} // namespace
