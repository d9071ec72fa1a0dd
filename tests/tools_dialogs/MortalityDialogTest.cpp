// MortalityDialogTest.cpp - the mortality dialog driven as a user: the
// worked examples and the three checks.
#include "ToolDialogTesting.h"

#include "tools/ToolControls.h"
#include "tools/ToolDialogs.h"

namespace {

// Opens the mortality dialog anew for each test and drives it by filling in ages and pressing
// Calculate. The base SetUp runs first, so unexpected prompts are already reported as test
// failures when the dialog opens. probability_of carries two ages into the edit fields and brings
// back the text of the result field. A test that provokes a message box queues its OK answer
// before it calculates, and the base TearDown closes the dialog.
class MortalityDialog : public ToolDialogTest {
protected:
    void SetUp() override {
        ToolDialogTest::SetUp();
        TDIALOG* dialog = open_mortality(nullptr, &record);
        // A fatal failure in SetUp makes gtest skip the test body, so no test works with a null
        // window.
        ASSERT_NE(dialog, nullptr);
        d = dialog->HWindow;
    }
    std::string probability_of(const char* x, const char* y) {
        ut::replace_text(d, ID_ALIVE1, x);
        ut::replace_text(d, ID_ALIVE2, y);
        ut::click_button(d, ID_MOCALCULATE);
        return control_text(d, ID_PROBABILITY);
    }
    HWND d = nullptr;
};

} // namespace

TEST_F(MortalityDialog, InitialInputsGiveTheWorkedExample) {
    ASSERT_TRUE(ut::click_button(d, ID_MOCALCULATE));
    EXPECT_EQ(control_text(d, ID_PROBABILITY), " 31.52");
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_EQ(prompter.beeps(), 0);
}

TEST_F(MortalityDialog, TypedAgesGiveTheirProbabilities) {
    EXPECT_EQ(probability_of("0", "99"), "  0.06");
    EXPECT_EQ(probability_of("0", "1"), " 99.29");
    EXPECT_EQ(probability_of("40", "40"), "100.00");
    EXPECT_EQ(probability_of("", "65"), " 68.01"); // an empty field is age 0
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(MortalityDialog, EachFailedCheckGivesItsBoxThenOneHundred) {
    struct Row {
        const char* x;
        const char* y;
        const char* caption;
        const char* text;
    };
    const Row rows[] = {
        {"100", "80", "Age X Error", "Range: 0 - 99"},
        {"55", "-1", "Age Y Error", "Range: 0 - 99"},
        {"80", "55", "Age Error", "Age Y must be > Age X"},
    };
    for (const Row& row : rows) {
        // The rows share one dialog and one prompter, so earlier boxes are dropped to leave just
        // this row's box to compare.
        prompter.clear_shown();
        expect_boxes(1);
        // A result is written even after a failed check: 100.00, the same as for two equal ages
        // such as 40 and 40.
        EXPECT_EQ(probability_of(row.x, row.y), "100.00") << row.caption;
        EXPECT_EQ(box_captions(prompter), std::vector<std::string>{row.caption});
        EXPECT_EQ(prompter.last().text, row.text);
        expect_plain_boxes_owned_by(d);
    }
}

TEST_F(MortalityDialog, TwoBadAgesGiveOnlyTheFirstBox) {
    // After the first failure both ages are 0, so the later checks pass.
    expect_boxes(1);
    EXPECT_EQ(probability_of("100", "-5"), "100.00");
    EXPECT_EQ(box_captions(prompter), std::vector<std::string>{"Age X Error"});
}
