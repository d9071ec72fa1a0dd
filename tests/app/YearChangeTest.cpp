// YearChangeTest.cpp - a plan made in 2026 opened in a later year: File Open
// asks whether to bring forward the items that began before the current
// year and are still in effect; Yes makes them begin this year with the
// amounts they have grown to and the years they have left, No leaves the
// plan as read. On the test clock, in 2027 and in 2030.
#include "tests/support/AppFixture.h"

#include "platform/gdi/RecordingDC.h"
#include "projection/Projection.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

constexpr int MADE_IN = 2026;

class YearChange : public AppTest, public ::testing::WithParamInterface<int> {
protected:
    int clock_year() const override { return GetParam(); }
    int passed() const { return GetParam() - MADE_IN; }

    // The plan as made in 2026 (slots 1 to 5).
    std::string write_2026_plan() {
        return write_plan("made2026.qrv", {
                                              {"Salary", MADE_IN, 10, 3000.0, 3.0, true},
                                              {"Rent", MADE_IN, 30, 1200.0, 2.0, false},
                                              {"Car", MADE_IN, 1, 400.0, 0.0, false},
                                              {"Trip", 2028, 2, 500.0, 0.0, false},
                                              {"Fading", MADE_IN, 5, 1000.0, -200.0, false},
                                          });
    }

    // Opens the file and answers the question, if one is asked.
    void open(const std::string& file, std::optional<int> answer) {
        prompter.answer_file(file);
        if (answer) {
            prompter.answer_message_box(*answer);
        }
        ASSERT_TRUE(choose(CM_OPEN));
    }

    const PromptRecord* question() const {
        for (const PromptRecord& r : prompter.shown()) {
            if (r.kind == PromptKind::MessageBox) {
                return &r;
            }
        }
        return nullptr;
    }

    static std::string bytes_of(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // 'amount' grown once a year for 'years' years at 'percent', as the projection does.
    static double grown(double amount, double percent, int years) {
        double v = amount;
        for (int y = 0; y < years; ++y) {
            v = grow_one_year(v, percent / 100.0);
        }
        return v;
    }
};

TEST_P(YearChange, TheQuestionNamesTheItemsAndTheYear) {
    open(write_2026_plan(), IDNO);
    const PromptRecord* box = question();
    ASSERT_NE(box, nullptr);
    const std::string year = std::to_string(GetParam());
    EXPECT_EQ(box->caption, "Plan from an earlier year");
    EXPECT_EQ(box->buttons(), MB_YESNO);
    EXPECT_EQ(box->icon(), MB_ICONQUESTION);
    EXPECT_EQ(box->owner, window->HWindow);
    // Salary, Rent and Fading are still in effect; Car has ended, Trip has
    // not begun (2027) or has ended (2030).
    EXPECT_NE(box->text.find("This plan has 3 items that began before " + year + " and are still in effect."),
              std::string::npos)
        << box->text;
    EXPECT_NE(box->text.find("Bring them forward to " + year + "?"), std::string::npos) << box->text;
}

TEST_P(YearChange, YesBringsTheItemsForwardWithTheirGrownAmounts) {
    const std::string file = write_2026_plan();
    const std::string before = bytes_of(file);
    open(file, IDYES);
    const WorkingPlan& plan = working_plan();
    const int now = GetParam();
    ASSERT_EQ(plan.SESSIONCOUNT, 5);

    const QRVREC& salary = plan.DATALIST[1];
    EXPECT_EQ(salary.STARTYEAR, now);
    EXPECT_EQ(salary.NUMYEARS, 10 - passed());
    EXPECT_NEAR(salary.STARTAMT.to_double(), grown(3000.0, 3.0, passed()), 1e-6);
    const QRVREC& rent = plan.DATALIST[2];
    EXPECT_EQ(rent.STARTYEAR, now);
    EXPECT_EQ(rent.NUMYEARS, 30 - passed());
    EXPECT_NEAR(rent.STARTAMT.to_double(), grown(1200.0, 2.0, passed()), 1e-6);
    EXPECT_EQ(rent.PERCHG.to_double(), 2.0);
    const QRVREC& fading = plan.DATALIST[5];
    EXPECT_EQ(fading.STARTYEAR, now);
    EXPECT_EQ(fading.NUMYEARS, 5 - passed());
    EXPECT_EQ(fading.STARTAMT.to_double(), 0.0) << "an amount never falls below 0";
    // Left as they were: an item whose years have passed, and one that
    // begins later (2027) or whose years have passed too (2030).
    EXPECT_EQ(plan.DATALIST[3].STARTYEAR, MADE_IN);
    EXPECT_EQ(plan.DATALIST[3].STARTAMT.to_double(), 400.0);
    EXPECT_EQ(plan.DATALIST[4].STARTYEAR, 2028);
    EXPECT_EQ(plan.DATALIST[4].NUMYEARS, 2);

    // The plan is changed, not saved: the file is as it was.
    EXPECT_TRUE(plan.ISDIRTY);
    EXPECT_FALSE(plan.ISNEWFILE);
    EXPECT_EQ(bytes_of(file), before);

    // Projected: this year's income is the grown salary.
    EXPECT_NEAR(projection_results().INSUM[0], grown(3000.0, 3.0, passed()), 1e-6);
    EXPECT_NEAR(projection_results().EXSUM[0], grown(1200.0, 2.0, passed()) + (now == 2028 ? 500.0 : 0.0),
                1e-6);

    // List All shows them starting this year, with the grown amounts.
    ASSERT_TRUE(choose(CM_LISTALL));
    RecordingDC dc;
    PAINTSTRUCT paint;
    paint.hdc = dc.dc();
    window->PAINT(dc.dc(), paint);
    const auto texts = dc.texts();
    const auto salary_row = std::find(texts.begin(), texts.end(), "Salary");
    ASSERT_NE(salary_row, texts.end());
    ASSERT_GE(texts.end() - salary_row, 3);
    EXPECT_EQ(*(salary_row + 1), " " + std::to_string(now));
    char amount[16];
    std::snprintf(amount, sizeof amount, "%6ld", std::lround(grown(3000.0, 3.0, passed())));
    EXPECT_EQ(*(salary_row + 2), amount);
}

TEST_P(YearChange, NoLeavesThePlanExactlyAsRead) {
    const std::string file = write_2026_plan();
    open(file, IDNO);
    const WorkingPlan& plan = working_plan();
    EXPECT_FALSE(plan.ISDIRTY);
    EXPECT_EQ(plan.SESSIONCOUNT, 5);
    EXPECT_EQ(plan.DATALIST[1].STARTYEAR, MADE_IN);
    EXPECT_EQ(plan.DATALIST[1].STARTAMT.to_double(), 3000.0);
    EXPECT_EQ(plan.DATALIST[1].NUMYEARS, 10);
    // Saved again, the file is byte for byte the one read.
    const std::string before = bytes_of(file);
    prompter.answer_file(path("again.qrv"));
    ASSERT_TRUE(choose(CM_SAVEAS));
    EXPECT_EQ(bytes_of(path("again.qrv")), before);
    // Items that began before this year contribute nothing, as before.
    EXPECT_EQ(projection_results().INSUM[0], 0.0);
}

TEST_P(YearChange, APlanWhoseItemsBeginThisYearOrLaterAsksNothing) {
    open(write_plan("current.qrv", {{"Salary", GetParam(), 10, 3000.0, 3.0, true},
                                    {"Old car", MADE_IN, 1, 400.0, 0.0, false}}),
         std::nullopt);
    EXPECT_EQ(question(), nullptr);
    EXPECT_FALSE(working_plan().ISDIRTY);
}

INSTANTIATE_TEST_SUITE_P(OpenedIn, YearChange, ::testing::Values(2027, 2030),
                         [](const ::testing::TestParamInfo<int>& year) {
                             return std::to_string(year.param);
                         });

} // namespace
