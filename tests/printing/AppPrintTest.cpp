// AppPrintTest.cpp - File, Print of the program's main window on the PDF
// driver: Report 1, Report 3 and the all-items list of a sample plan come
// out as PDF pages whose text shows the title, the heading lines, the years
// and the amounts; the screen layout is the same afterwards.
#include "PrintingFixture.h"

#include "app/QORVWINDOW.h"
#include "plan/QRVREC.h"
#include "plan/Real6.h"
#include "plan/WorkingPlan.h"
#include "platform/owl/TAPPLICATION.h"
#include "projection/ProjectionResults.h"
#include "reports/Layout.h"
#include "reports/ViewState.h"
#include "tests/support/MainWindowSetup.h"

#include <cstring>
#include <vector>

using namespace printing_test;
namespace ut = user_testing;

namespace {
constexpr int PLAN_YEAR = 2030;

struct Item {
    const char* name;
    bool income;
    double amount;
    int start_year;
    int years;
    double percent;
};

class AppPrintTest : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        test_support::start_program_state(PLAN_YEAR);
        m_app = std::make_unique<TAPPLICATION>("Qorvane");
        window = new QORVWINDOW(nullptr, MAIN_WINDOW_TITLE);
        ASSERT_TRUE(test_support::show_main_window(*m_app, window));
        ASSERT_NE(window->PI, nullptr);
    }
    void TearDown() override {
        test_support::close_main_window(window);
        m_app.reset();
        SetTestClock(nullptr);
        PrintingTest::TearDown();
    }

    void load_sample_plan() {
        const Item items[] = {
            {"Salary", true, 5200, 2030, 10, 3},      {"Pension", true, 1600, 2040, 40, 0},
            {"Mortgage", false, 1850, 2030, 12, 0},   {"Living costs", false, 2900, 2030, 50, 3},
            {"Health care", false, 650, 2040, 40, 6},
        };
        WorkingPlan& plan = working_plan();
        int slot = 0;
        for (const Item& item : items) {
            QRVREC& record = plan.DATALIST[++slot];
            set_name_text(record.ITEMNAME, item.name);
            record.IN_EXCODE = item.income ? 1 : 0;
            record.STARTAMT = Real6::from_double(item.amount);
            record.PERCHG = Real6::from_double(item.percent);
            record.STARTYEAR = static_cast<std::int16_t>(item.start_year);
            record.NUMYEARS = static_cast<std::int16_t>(item.years);
        }
        plan.SESSIONCOUNT = static_cast<std::int16_t>(slot);
        set_name_text(plan.PWNAME, "Pat Example");
        plan.BIRTHYEAR = 1966;
        std::strcpy(window->FILENAME, "SAMPLE.QRV");
        window->CALCULATE();
        ut::process_events();
    }

    // Shows a view, prints it, and answers the text of the page printed.
    std::string print_view(int command, const std::string& file) {
        EXPECT_TRUE(ut::choose_menu_command(window->HWindow, command));
        ut::process_events();
        Layout before = LAYOUT;
        EXPECT_TRUE(ut::choose_menu_command(window->HWindow, CM_PRINT)) << "Print is greyed";
        ut::process_events();
        // The screen layout is back as it was.
        EXPECT_EQ(std::memcmp(&before, &LAYOUT, sizeof(Layout)), 0);
        EXPECT_TRUE(VIEW.VIDEO);
        EXPECT_TRUE(std::filesystem::exists(m_folder / file)) << file;
        return pdf_text(m_folder / file);
    }

    static void expect_all(const std::string& text, std::initializer_list<const char*> parts) {
        for (const char* part : parts) {
            EXPECT_NE(text.find(part), std::string::npos) << "\"" << part << "\" not in:\n" << text;
        }
    }

    QORVWINDOW* window = nullptr;
    std::unique_ptr<TAPPLICATION> m_app;
};

// Runs act once a job is under way (from inside the dispatching of its
// abort dialog or procedure), retrying a bounded number of times until then.
void while_spooling(std::function<void()> act, int attempts = 500) {
    ut::post_task([act, attempts] {
        if (ABORTWINDOW != nullptr) {
            act();
        } else if (attempts > 0) {
            while_spooling(act, attempts - 1);
        }
    });
}
} // namespace

TEST_F(AppPrintTest, ReportOneReportThreeAndTheAllItemsListArePrintedToPdf) {
    if (!have_pdftotext()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    load_sample_plan();
    std::string report1 = print_view(CM_REPORT1, "Qorvane.pdf");
    expect_all(report1, {"Thirty Year Retirement Analysis - Report 1", "Report Date:", "Primary Wage Earner:",
                         "Pat Example", "Filename:", "SAMPLE.QRV", "2030", "2059"});
    std::string report3 = print_view(CM_REPORT3, "Qorvane-2.pdf");
    expect_all(report3, {"Ten Year Retirement Analysis - Report 3", "Report Date:", "Primary Wage Earner:",
                         "Pat Example", "Salary", "5200", "5356", "2030", "2039"});
    std::string list = print_view(CM_LISTALL, "Qorvane-3.pdf");
    expect_all(list, {"Salary", "Pension", "Mortgage", "Living costs", "Health care", "5200", "1850",
                      "Number of Income/Expense Items =", "SAMPLE.QRV"});
    EXPECT_TRUE(m_script.shown().empty());
    if (const char* keep = std::getenv("QV_KEEP_PRINTS")) {
        for (const char* name : {"Qorvane.pdf", "Qorvane-2.pdf", "Qorvane-3.pdf"}) {
            std::filesystem::copy_file(m_folder / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

// The words of a PDF file with their boxes (pdftotext -bbox): the smallest
// box height in points, and whether every box lies within the sheet's
// printable part (a border of margin points).
struct PageWords {
    double smallest_height = 1e9;
    bool inside = true;
    int words = 0;
    std::string outside;
};

PageWords page_words(const std::filesystem::path& pdf, double margin) {
    PageWords result;
    std::string html;
    if (!run_command("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null", html)) {
        return result;
    }
    double width = 0;
    double height = 0;
    std::size_t at = html.find("<page width=\"");
    if (at != std::string::npos) {
        width = std::atof(html.c_str() + at + 13);
        height = std::atof(html.c_str() + html.find("height=\"", at) + 8);
    }
    for (at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
        auto number = [&](const char* name) {
            std::size_t p = html.find(name, at);
            return std::atof(html.c_str() + p + std::strlen(name));
        };
        const double x_min = number("xMin=\"");
        const double y_min = number("yMin=\"");
        const double x_max = number("xMax=\"");
        const double y_max = number("yMax=\"");
        ++result.words;
        result.smallest_height = std::min(result.smallest_height, y_max - y_min);
        if (x_min < margin - 0.5 || y_min < margin - 0.5 || x_max > width - margin + 0.5 ||
            y_max > height - margin + 0.5) {
            result.inside = false;
            result.outside += html.substr(at, html.find('\n', at) - at) + "\n";
        }
    }
    return result;
}

TEST_F(AppPrintTest, EveryViewFillsTheLandscapePageInsideItsBorderWithNoTextBelowNinePoints) {
    if (!have_pdftotext()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    load_sample_plan();
    const int views[] = {CM_REPORT1,     CM_REPORT2,      CM_REPORT3, CM_REPORT4,
                         CM_LISTINCOMES, CM_LISTEXPENSES, CM_LISTALL};
    int n = 0;
    for (int view : views) {
        SCOPED_TRACE(view);
        const std::string file = n == 0 ? "Qorvane.pdf" : "Qorvane-" + std::to_string(n + 1) + ".pdf";
        ++n;
        std::string text = print_view(view, file);
        EXPECT_FALSE(text.empty());
        // Each job says where its file went, and asks nothing.
        ASSERT_EQ(m_script.notices().size(), static_cast<std::size_t>(n));
        EXPECT_EQ(m_script.notices().back().text, std::string(TEXT_PRINTED_TO) + (m_folder / file).string());
        EXPECT_EQ(m_script.notices().back().owner, window->HWindow);
        // Half an inch of border: 36 points.
        PageWords words = page_words(m_folder / file, 36);
        EXPECT_GT(words.words, 20);
        EXPECT_TRUE(words.inside) << words.outside;
        // A word's box is its face's ascent and descent: about 1.1 times the
        // font's size for these faces. 9 points make boxes of 9.9 or more.
        EXPECT_GE(words.smallest_height, 9.9) << file;
        std::printf("%s: %d words, the smallest %.2f points high\n", file.c_str(), words.words,
                    words.smallest_height);
        if (const char* keep = std::getenv("QV_KEEP_PRINTS")) {
            std::filesystem::copy_file(m_folder / file, std::filesystem::path(keep) / file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    EXPECT_TRUE(m_script.shown().empty());
}

TEST_F(AppPrintTest, ALongListOrTableGoesOnOverFurtherPagesWithNothingCut) {
    if (!have_pdftotext()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    load_sample_plan();
    // 60 items, 40 incomes and 20 expenses: more than one landscape page
    // holds (26 rows of a list, 21 of a table).
    WorkingPlan& plan = working_plan();
    for (int slot = 1; slot <= 60; ++slot) {
        QRVREC& record = plan.DATALIST[slot];
        char name[32];
        std::snprintf(name, sizeof name, "Item %02d", slot);
        set_name_text(record.ITEMNAME, name);
        record.IN_EXCODE = slot % 3 == 0 ? 0 : 1;
        record.STARTAMT = Real6::from_double(100 + slot);
        record.PERCHG = Real6::from_double(1);
        record.STARTYEAR = 2030;
        record.NUMYEARS = 10;
    }
    plan.SESSIONCOUNT = 60;
    window->CALCULATE();
    ut::process_events();
    struct LongView {
        int command;
        const char* file;
        const char* heading;   // on every page
        const char* foot;      // on the last page only
        int shown;             // the items shown: -1 all, 1 the incomes, 0 the expenses
        std::vector<int> rows; // on each page
    };
    const LongView views[] = {
        {CM_LISTALL, "Qorvane.pdf", "Start Year", "Number of Income/Expense Items", -1, {26, 26, 8}},
        // 40 rows: 21 a page, 14 above the totals; the totals keep a row.
        {CM_REPORT3, "Qorvane-2.pdf", "Year ==>", "Total Income:", 1, {21, 18, 1}},
        {CM_REPORT4, "Qorvane-3.pdf", "Year ==>", "Total Expenses:", 0, {19, 1}},
    };
    for (const LongView& v : views) {
        SCOPED_TRACE(v.file);
        print_view(v.command, v.file);
        EXPECT_TRUE(m_script.shown().empty()) << m_script.last().text;
        const std::filesystem::path pdf = m_folder / v.file;
        const int pages = static_cast<int>(v.rows.size());
        std::string info;
        ASSERT_TRUE(run_command("pdfinfo '" + pdf.string() + "'", info));
        EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;
        // The page each item shown stands on, by its row.
        std::vector<int> page_of(61, 0);
        for (int slot = 1, row = 0; slot <= 60; ++slot) {
            const bool income = slot % 3 != 0;
            if (v.shown >= 0 && income != (v.shown == 1)) {
                continue;
            }
            int page = 1;
            int end = v.rows[0];
            while (row >= end && page < pages) {
                end += v.rows[static_cast<std::size_t>(page)];
                ++page;
            }
            page_of[static_cast<std::size_t>(slot)] = page;
            ++row;
        }
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            std::string text;
            ASSERT_TRUE(run_command("pdftotext -layout -f " + std::to_string(page) + " -l " +
                                        std::to_string(page) + " '" + pdf.string() + "' -",
                                    text));
            // Each page has the heading; the footer comes once, at the end.
            EXPECT_NE(text.find(v.heading), std::string::npos) << text;
            EXPECT_EQ(text.find(v.foot) != std::string::npos, page == pages) << text;
            for (int slot = 1; slot <= 60; ++slot) {
                char name[32];
                std::snprintf(name, sizeof name, "Item %02d", slot);
                EXPECT_EQ(text.find(name) != std::string::npos,
                          page_of[static_cast<std::size_t>(slot)] == page)
                    << name;
            }
        }
        PageWords words = page_words(pdf, 36);
        EXPECT_TRUE(words.inside) << words.outside;
        if (const char* keep = std::getenv("QV_KEEP_PRINTS")) {
            std::filesystem::copy_file(pdf, std::filesystem::path(keep) / (std::string("long-") + v.file),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

TEST_F(AppPrintTest, WithNothingShownPrintingSaysSoAndPrintsNothing) {
    // Nothing calculated, no view; then a projection but still no view; then
    // a report chosen with no projection: no page is made, the user is told.
    struct Case {
        const char* name;
        bool calculate;
        int view;
    };
    for (const Case c : {Case{"no projection, no view", false, 0}, Case{"a projection, no view", true, 0},
                         Case{"a report without a projection", false, 3}}) {
        SCOPED_TRACE(c.name);
        projection_results() = ProjectionResults{};
        if (c.calculate) {
            load_sample_plan();
        }
        VIEW.REPORTSELECTED = static_cast<std::int16_t>(c.view);
        m_script.clear_shown();
        m_script.answer_message_box(IDOK);
        TMESSAGE msg;
        window->PRINT(msg);
        ut::process_events();
        ASSERT_EQ(m_script.shown().size(), 1u);
        EXPECT_EQ(m_script.last().text, TEXT_NOTHING_TO_PRINT);
        EXPECT_EQ(m_script.last().owner, window->HWindow);
        EXPECT_TRUE(files_in(m_folder).empty());
        EXPECT_FALSE(window->PI->busy());
    }
    // A list prints without a projection.
    projection_results() = ProjectionResults{};
    load_sample_plan();
    projection_results().CALCULATIONDONE = 0;
    VIEW.REPORTSELECTED = 7;
    m_script.clear_shown();
    TMESSAGE msg;
    window->PRINT(msg);
    ut::process_events();
    EXPECT_TRUE(m_script.shown().empty()) << m_script.last().text;
    EXPECT_EQ(files_in(m_folder), (std::vector<std::string>{"Qorvane.pdf"}));
}

TEST_F(AppPrintTest, MenuCommandsChosenWhileAPageIsSpooledDoNotReenterTheJob) {
    load_sample_plan();
    ASSERT_TRUE(ut::choose_menu_command(window->HWindow, CM_REPORT3));
    ut::process_events();
    bool chosen = false;
    while_spooling([&] {
        // The main window stays responsive: its menu works meanwhile.
        chosen = ut::choose_menu_command(window->HWindow, CM_PRINT) &&
                 ut::choose_menu_command(window->HWindow, CM_SELPRINT) &&
                 ut::choose_menu_command(window->HWindow, CM_CONFIGPRINT);
    });
    ASSERT_TRUE(ut::choose_menu_command(window->HWindow, CM_PRINT));
    ut::process_events();
    EXPECT_TRUE(chosen);
    EXPECT_EQ(m_script.beeps(), 3);
    EXPECT_TRUE(m_script.shown().empty());
    EXPECT_EQ(files_in(m_folder), (std::vector<std::string>{"Qorvane.pdf"}));
    EXPECT_FALSE(window->PI->busy());
}

TEST_F(AppPrintTest, TheMainWindowDoesNotCloseWhileAPageIsSpooled) {
    load_sample_plan();
    ASSERT_TRUE(ut::choose_menu_command(window->HWindow, CM_REPORT1));
    ut::process_events();
    bool asked = false;
    bool could_close = true;
    while_spooling([&] {
        asked = true;
        // File Exit and the window's own close both ask the close check.
        could_close = window->CANCLOSE();
    });
    ASSERT_TRUE(ut::choose_menu_command(window->HWindow, CM_PRINT));
    ut::process_events();
    ASSERT_TRUE(asked);
    EXPECT_FALSE(could_close);
    EXPECT_EQ(m_script.beeps(), 1);
    // Once the job is over the window may close again.
    EXPECT_FALSE(window->PI->busy());
    working_plan().ISDIRTY = false;
    EXPECT_TRUE(window->CANCLOSE());
    EXPECT_EQ(files_in(m_folder), (std::vector<std::string>{"Qorvane.pdf"}));
}
