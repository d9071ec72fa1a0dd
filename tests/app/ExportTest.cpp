// ExportTest.cpp - qorvane --export run as a process without a display: the
// CSV holds the projection's own figures (read back exactly), the lists their
// columns; every view gives a PNG of the size asked for, an SVG and a PDF
// page; and every error is one line with a non-zero status that leaves no
// file behind, not even a partial one.
#include "commun1/COMMUN1.h"
#include "plan/PlanFile.h"
#include "plan/WorkingPlan.h"
#include "projection/Projection.h"
#include "projection/ProjectionResults.h"
#include "tests/support/SamplePlans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// How one run of the program ended. The status stays -1 unless an exit code was obtained, and -1
// equals none of the statuses the tests expect.
struct Outcome {
    int status = -1;
    std::string err;
};

// Makes one shell word of any text. Nothing is special between single quotes except the quote
// itself, so each one closes the word, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'. An empty text gives '', which is still an argument.
std::string quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// The year is read here and by every run of the program: a test begun in
// the last minute of a year waits for the next one.
void wait_for_a_settled_year() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    if (local.tm_mon == 11 && local.tm_mday == 31 && local.tm_hour == 23 && local.tm_min == 59) {
        // The sleep ends just inside the new year: at 23:59:40 it lasts 61 - 40 = 21 seconds, up
        // to 00:00:01. Months count from 0 in std::tm, so 11 above is December.
        std::this_thread::sleep_for(std::chrono::seconds(61 - local.tm_sec));
    }
}

// Gives each test two fresh folders: one is the working directory of the program and receives its
// outputs, the other holds the plan. Tests start the program through run or run_export, then look
// at the files left in the first folder.
class ExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both variables must be set by whoever starts the tests. A failed ASSERT_ in SetUp keeps
        // the test body from running.
        const char* bin = std::getenv("QV_BIN_DIR");
        const char* source = std::getenv("QV_SOURCE_DIR");
        ASSERT_NE(bin, nullptr);
        ASSERT_NE(source, nullptr);
        program = fs::path(bin) / "qorvane";
        // mkdtemp writes the name it chose over the X's, so this has to be an array of its own and
        // not a pointer to a literal.
        char pattern[] = "/tmp/qv-export-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        // The sample as if made this year, in a folder of its own: the
        // program here and the one run read the same clock.
        wait_for_a_settled_year();
        // The plan is kept out of the output folder so that files() lists just what a run left
        // there and what the test itself put there.
        char plans_pattern[] = "/tmp/qv-export-plan-XXXXXX";
        ASSERT_NE(::mkdtemp(plans_pattern), nullptr);
        plans = plans_pattern;
        plan = plans / "working_couple.qrv";
        ASSERT_TRUE(test_support::copy_plan_as_made_in(fs::path(source) / "examples" / "working_couple.qrv",
                                                       plan, COMMUN1::GETCURRENTYEAR()));
    }
    // This runs even when SetUp stopped early, so either path may still be empty.
    void TearDown() override {
        fs::remove_all(folder);
        fs::remove_all(plans);
    }

    // The program with these arguments, no display, standard error kept.
    Outcome run(const std::vector<std::string>& args) const {
        // The cd makes relative outputs such as "view.png" land in the test's folder, and "&&"
        // keeps the program from running elsewhere if it fails. env -u removes the display
        // variables for this command alone, leaving the test process as it was.
        std::string command = "cd " + quote(folder.string()) +
                              " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                              quote(program.string());
        for (const std::string& a : args) {
            command += " " + quote(a);
        }
        const fs::path err = folder / "stderr.txt";
        command += " 2>" + quote(err.string());
        Outcome result;
        const int raw = std::system(command.c_str());
        // std::system answers a wait status, from which WEXITSTATUS takes the exit code. If the
        // call failed or the shell was ended by a signal there is no code, and the result is -1.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(err);
        result.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The error text lies in the same folder as the outputs, so it must be gone before a test
        // calls files() and compares the exact list.
        fs::remove(err);
        return result;
    }
    // Puts the plan last, after the extra options. It uses the plan member as it stands at the
    // call, so a test can export another plan by assigning that member first.
    Outcome run_export(const std::string& view, const std::string& output,
                       std::vector<std::string> more = {}) const {
        std::vector<std::string> args{"--export", view, "--output", output};
        args.insert(args.end(), more.begin(), more.end());
        args.push_back(plan.string());
        return run(args);
    }
    std::string read(const fs::path& path) const {
        // Binary mode keeps the bytes as written, which the "\r\n" ends and the PNG header need. A
        // file that cannot be opened reads as an empty text, so a missing output fails in the
        // comparison that follows.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every file in the folder (the hidden ones too).
    std::vector<std::string> files() const {
        // Directory order is unspecified; callers sort the names before comparing them.
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) {
            names.push_back(e.path().filename().string());
        }
        return names;
    }

    fs::path program;
    fs::path plan;
    fs::path plans;
    fs::path folder;
};

// Undoes the CSV quoting in one pass, with quoted telling whether commas and line ends are plain
// text. A row is stored only at its "\r\n", so a last row without one is dropped and shows up as a
// wrong row count.
std::vector<std::vector<std::string>> parse_csv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // The doubled quote must be tested before the closing one: in "a""b" the second quote
            // is followed by a third, so the pair adds one quote to the cell and the index skips
            // over it, giving a"b.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(cell);
            cell.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row.push_back(cell);
            cell.clear();
            rows.push_back(row);
            row.clear();
            ++i;
        } else {
            // A lone "\r" or "\n" outside quotes ends up here and stays in the cell, so a wrong
            // line end is not silently accepted.
            cell += c;
        }
    }
    return rows;
}

// The plan read and projected in this process, as the program does it.
void project(const fs::path& plan) {
    WorkingPlan& p = working_plan();
    // The plan is reset first, then filled from the file, then projected. Working plan and results
    // are reached through functions that give references, so the tests read them after this
    // returns.
    start_working_plan(p, COMMUN1::GETCURRENTYEAR());
    ASSERT_TRUE(READFILE(p, plan.string()).ok());
    ASSERT_TRUE(CALCULATE(projection_results(), p));
}

TEST_F(ExportTest, CsvOfEveryReportIsTheProjectionInFullPrecision) {
    project(plan);
    const WorkingPlan& p = working_plan();
    const ProjectionResults& r = projection_results();
    // The four reports must all give the same table, the whole projection and not the part each
    // one draws. They share one output name, so every run after the first also replaces a file.
    for (const char* view : {"report1", "report2", "report3", "report4"}) {
        const Outcome result = run_export(view, "projection.csv");
        ASSERT_EQ(result.status, 0) << view << ": " << result.err;
        EXPECT_EQ(result.err, "");
        const auto rows = parse_csv(read(folder / "projection.csv"));
        // The smallest table is a header and the three total rows; this is checked before rows[0]
        // is used.
        ASSERT_GE(rows.size(), 4U) << view;
        // One cell for the label and one for each of the thirty years, hence the j + 1 in the
        // column numbers below.
        ASSERT_EQ(rows[0].size(), 31U);
        EXPECT_EQ(rows[0][0], "Item");
        for (int j = 0; j < SPAN_YEARS; ++j) {
            EXPECT_EQ(rows[0][static_cast<std::size_t>(j + 1)], std::to_string(p.YRS + j));
        }
        std::size_t row = 1;
        // Items are counted from 1, and row moves along with k because row 0 is the header. The
        // test thus expects one row for each slot up to SESSIONCOUNT, in slot order.
        for (int k = 1; k <= p.SESSIONCOUNT; ++k, ++row) {
            ASSERT_LT(row, rows.size());
            EXPECT_EQ(rows[row][0], std::string(name_text(p.DATALIST[k].ITEMNAME)));
            for (int j = 0; j < SPAN_YEARS; ++j) {
                // Read back, each figure is the very double of the projection.
                EXPECT_EQ(std::strtod(rows[row][static_cast<std::size_t>(j + 1)].c_str(), nullptr),
                          r.B[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)])
                    << view << " " << rows[row][0] << " year " << j;
            }
        }
        const std::array<std::pair<const char*, const YearRow*>, 3> totals = {
            {{"Total Income", &r.INSUM}, {"Total Expenses", &r.EXSUM}, {"Net Monthly Amt", &r.DIFF}}};
        // After the item loop row is SESSIONCOUNT + 1, the first total. With 5 items it is 6, and
        // the table must have exactly 6 + 3 = 9 rows.
        ASSERT_EQ(rows.size(), row + totals.size());
        for (const auto& [label, values] : totals) {
            EXPECT_EQ(rows[row][0], label);
            for (int j = 0; j < SPAN_YEARS; ++j) {
                EXPECT_EQ(std::strtod(rows[row][static_cast<std::size_t>(j + 1)].c_str(), nullptr),
                          (*values)[static_cast<std::size_t>(j)]);
            }
            ++row;
        }
    }
}

TEST_F(ExportTest, CsvOfTheListsHoldsTheirColumns) {
    project(plan);
    const WorkingPlan& p = working_plan();
    int incomes = 0;
    for (int k = 1; k <= p.SESSIONCOUNT; ++k) {
        // Any IN_EXCODE other than 0 counts as an income; 0 is an expense.
        incomes += p.DATALIST[k].IN_EXCODE != 0 ? 1 : 0;
    }
    const struct {
        const char* view;
        int rows;
    } lists[] = {{"incomes", incomes}, {"expenses", p.SESSIONCOUNT - incomes}, {"all", p.SESSIONCOUNT}};
    for (const auto& list : lists) {
        ASSERT_EQ(run_export(list.view, "list.csv").status, 0) << list.view;
        const auto rows = parse_csv(read(folder / "list.csv"));
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(list.rows) + 1) << list.view;
        EXPECT_EQ(rows[0][0], "Record");
        EXPECT_EQ(rows[0][2], "Start Year");
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // The Record cell is the item's slot in DATALIST, so each row is checked against the
            // item it names, whatever order the rows come in.
            const int k = std::stoi(rows[i][0]);
            const QRVREC& item = p.DATALIST[k];
            EXPECT_EQ(rows[i][1], std::string(name_text(item.ITEMNAME)));
            EXPECT_EQ(std::stoi(rows[i][2]), item.STARTYEAR);
            EXPECT_EQ(std::strtod(rows[i][3].c_str(), nullptr), item.STARTAMT.to_double());
            EXPECT_EQ(std::strtod(rows[i][4].c_str(), nullptr), item.PERCHG.to_double());
            EXPECT_EQ(std::stoi(rows[i][5]), item.NUMYEARS);
            // The list of all items has a seventh column that marks expenses with "*". The other
            // two lists are checked for holding items of their own kind only, which together with
            // the row count shows that none is out of place.
            if (std::string(list.view) == "all") {
                EXPECT_EQ(rows[i][6], item.IN_EXCODE != 0 ? "" : "*");
            } else {
                EXPECT_EQ(item.IN_EXCODE != 0, std::string(list.view) == "incomes");
            }
        }
    }
}

// The width and height of a PNG file, from its header.
std::pair<int, int> png_size(const std::string& png) {
    // A PNG begins with an 8-byte signature, then the IHDR chunk: 4 bytes of length, 4 of type,
    // the width at byte 16 and the height at 20. That takes 24 bytes; anything shorter or with
    // another signature gives 0 by 0, which no test asks for.
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
        return {0, 0};
    }
    // Reads four bytes, highest first. The casts to unsigned char matter where char is signed: 900
    // is stored as 00 00 03 84, and 0x84 would otherwise turn negative instead of giving 3 * 256 +
    // 132.
    const auto be = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    return {static_cast<int>(be(16)), static_cast<int>(be(20))};
}

TEST_F(ExportTest, EveryViewAsPngSvgAndPdf) {
    std::vector<std::string> pictures;
    for (const char* view : {"report1", "report2", "report3", "report4", "incomes", "expenses", "all"}) {
        // The size differs from the default of 1280 by 960, so an ignored --size would be noticed.
        const Outcome png = run_export(view, "view.png", {"--size", "900x700"});
        ASSERT_EQ(png.status, 0) << view << ": " << png.err;
        EXPECT_EQ(png.err, "") << view;
        const std::string image = read(folder / "view.png");
        EXPECT_EQ(png_size(image), std::make_pair(900, 700)) << view;
        pictures.push_back(image);

        ASSERT_EQ(run_export(view, "view.svg", {"--size", "900x700"}).status, 0) << view;
        const std::string svg = read(folder / "view.svg");
        EXPECT_NE(svg.find("<svg"), std::string::npos) << view;
        EXPECT_NE(svg.find("viewBox=\"0 0 900 700\""), std::string::npos) << view;
        EXPECT_NE(svg.find("working_couple.qrv"), std::string::npos)
            << view << ": the file name is not drawn";

        ASSERT_EQ(run_export(view, "view.pdf").status, 0) << view;
        const std::string pdf = read(folder / "view.pdf");
        EXPECT_EQ(pdf.rfind("%PDF-", 0), 0U) << view;
        EXPECT_NE(pdf.find("%%EOF"), std::string::npos) << view;
        // Only the outputs are left: nothing of the spool, no hidden file.
        auto left = files();
        // From the second view on, the three files are replaced ones, so the list stays the same
        // for every view.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"view.pdf", "view.png", "view.svg"})) << view;
    }
    // Each view is a drawing of its own.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Starting at i + 1 compares each pair once: 21 pairs for the seven views.
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            EXPECT_NE(pictures[i], pictures[j]) << i << " and " << j;
        }
    }
}

TEST_F(ExportTest, TheDecadeMovesTheTablesTenYears) {
    // The shell's "command -v" fails when the tool is not on the path; the test is then skipped,
    // not failed.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    project(plan);
    const int first = working_plan().YRS;
    for (int decade : {1, 2, 3}) {
        ASSERT_EQ(run_export("report3", "r3.pdf", {"--decade", std::to_string(decade)}).status, 0);
        ASSERT_EQ(std::system(("pdftotext -layout " + quote((folder / "r3.pdf").string()) + " " +
                               quote((folder / "r3.txt").string()))
                                  .c_str()),
                  0);
        const std::string text = read(folder / "r3.txt");
        // With a first year of 2030, decade 2 must run from 2040 to 2049.
        const int shown = first + 10 * (decade - 1);
        EXPECT_NE(text.find(std::to_string(shown) + " "), std::string::npos) << decade;
        EXPECT_NE(text.find(std::to_string(shown + 9)), std::string::npos) << decade;
        // The year after the last column must be absent, which shows that the table stops at ten.
        // Decade 3 ends the thirty years, so it has no following year to look for.
        if (decade < 3) {
            EXPECT_EQ(text.find(std::to_string(shown + 10) + " "), std::string::npos) << decade;
        }
        EXPECT_NE(text.find("Ten Year Retirement Analysis - Report 3"), std::string::npos);
    }
}

// A list or a table report longer than a page goes on over further pages,
// as File, Print prints it, so the last item is on paper too, once.
TEST_F(ExportTest, APdfOfALongListOrTableHoldsEveryPage) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    WorkingPlan& p = working_plan();
    start_working_plan(p, COMMUN1::GETCURRENTYEAR());
    set_name_text(p.PWNAME, "Long List");
    p.BIRTHYEAR = 1970;
    for (int slot = 1; slot <= 60; ++slot) {
        QRVREC& r = p.DATALIST[slot];
        set_name_text(r.ITEMNAME, ("Item " + std::to_string(slot)).c_str());
        // Odd slots become incomes and even ones expenses, 30 of each.
        r.IN_EXCODE = slot % 2;
        r.STARTYEAR = static_cast<std::int16_t>(p.CURRENTYEAR);
        r.NUMYEARS = 10;
        r.STARTAMT = Real6::from_double(100 + slot);
        r.PERCHG = Real6::from_double(0);
    }
    p.SESSIONCOUNT = 60;
    // From here run_export passes this plan instead of the sample. It lies in the plan folder, so
    // TearDown removes it too.
    plan = plans / "long_list.qrv";
    ASSERT_TRUE(WRITEFILE(p, plan.string()).ok());
    // The items each view shows: all, the incomes (odd slots), the expenses.
    for (const auto& [view, shown] :
         {std::pair<std::string, int>{"all", -1}, {"report3", 1}, {"report4", 0}}) {
        SCOPED_TRACE(view);
        ASSERT_EQ(run_export(view, view + ".pdf").status, 0);
        ASSERT_EQ(std::system(("pdftotext -layout " + quote((folder / (view + ".pdf")).string()) + " " +
                               quote((folder / (view + ".txt")).string()))
                                  .c_str()),
                  0);
        const std::string text = read(folder / (view + ".txt"));
        for (int slot = 1; slot <= 60; ++slot) {
            // The space at the end keeps "Item 1" from being found in "Item 10" to "Item 19".
            const std::string name = "Item " + std::to_string(slot) + " ";
            std::size_t times = 0;
            for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
                ++times;
            }
            // The condition is the whole of (shown < 0 || slot % 2 == shown). An item must appear
            // exactly once when it belongs to the view, so one repeated on the next page fails as
            // well as one lost between pages.
            EXPECT_EQ(times, shown < 0 || slot % 2 == shown ? 1u : 0u) << name;
        }
        // pdftotext ends each page with a form feed. With a single page the first and the last are
        // the same one, and with none both searches give npos, so different positions mean at
        // least two pages.
        EXPECT_NE(text.find('\f'), text.rfind('\f')) << "one page only";
    }
}

TEST_F(ExportTest, ErrorsAreOneLineAndLeaveNoFile) {
    // Each unnamed stream is closed at the end of its statement, so the files are complete on disk
    // before the program starts.
    std::ofstream(folder / "broken.qrv", std::ios::binary) << std::string(50, 'x');
    std::ofstream(folder / "empty.qrv", std::ios::binary);
    // A plain file used below as if it were a folder, to make opening the output fail.
    std::ofstream(folder / "a-file", std::ios::binary) << "not a folder";
    const fs::path kept = folder / "kept.pdf";
    std::ofstream(kept, std::ios::binary) << "the previous file";
    const struct {
        std::vector<std::string> args;
        // A command line that makes no sense, including an output with an unknown ending, gives 2;
        // a plan that cannot be read or an output that cannot be written gives 1.
        int status;
        const char* says;
    } cases[] = {
        {{"--export", "report1", "--output", "kept.pdf", "missing.qrv"}, 1, "missing.qrv"},
        {{"--export", "report1", "--output", "kept.pdf", "broken.qrv"}, 1, "whole number"},
        {{"--export", "report1", "--output", "kept.pdf", "empty.qrv"}, 1, "empty"},
        {{"--export", "report1", "--output", "kept.pdf", "."}, 1, "not a regular file"},
        {{"--export", "report9", "--output", "kept.pdf", plan.string()}, 2, "unknown view"},
        {{"--export", "report1", "--output", "kept.txt", plan.string()}, 2, ".pdf, .png, .svg or .csv"},
        {{"--export", "report1", "--output", "a-file/x.pdf", plan.string()}, 1, "a-file/x.pdf"},
        {{"--export", "report1", "--output", "a-file/x.png", plan.string()}, 1, "a-file/x.png"},
        {{"--export", "report1", "--output", "no-folder/x.csv", plan.string()}, 1, "no-folder/x.csv"},
        {{"--bogus"}, 2, "unknown option '--bogus'"},
    };
    for (const auto& c : cases) {
        const Outcome result = run(c.args);
        EXPECT_EQ(result.status, c.status) << c.says << ": " << result.err;
        EXPECT_EQ(result.err.rfind("qorvane: ", 0), 0U) << result.err;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        // This must come before the next check: for an empty text find gives npos and size() - 1
        // wraps round to the same value, so the comparison would pass.
        ASSERT_FALSE(result.err.empty());
        // The first line end is also the last character, which means one line, properly ended.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "more than one line: " << result.err;
        // Most cases name kept.pdf as their output, so a failed export must leave an earlier file
        // with its old content.
        EXPECT_EQ(read(kept), "the previous file") << c.says;
        auto left = files();
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"a-file", "broken.qrv", "empty.qrv", "kept.pdf"}))
            << c.says;
    }
}

TEST_F(ExportTest, AnExistingOutputIsReplacedWhole) {
    const fs::path out = folder / "out.csv";
    // The old content is long and of a letter the test does not expect in the CSV, so an export
    // that wrote over the beginning without dropping the rest would leave some of it to be found.
    std::ofstream(out, std::ios::binary) << std::string(100000, 'z');
    ASSERT_EQ(run_export("report1", "out.csv").status, 0);
    const std::string csv = read(out);
    EXPECT_EQ(csv.rfind("Item,", 0), 0U);
    EXPECT_EQ(csv.find('z'), std::string::npos);
}

} // namespace
