// PrintedGeometryTest.cpp - every view of the full plan drawn as File, Print
// draws it, on the pages the PDF driver makes (Letter landscape, its default;
// Letter portrait; A4): no text overlaps another text, a rule, a box edge or a
// bar, none leaves the printable area, every list heading stands over its
// column on every page, and no text is smaller than 9 points; and the tables
// of Reports 3 and 4 go on over further pages with every row once.
#include "ViewGeometry.h"

#include "drivers/common/PaperSetup.h"
#include "platform/gdi/FontFaces.h"
#include "reports/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

namespace {

struct PaperCase {
    const char* paper;
    const char* orientation;
    int plan; // 0: the full plan, 1: the full plan growing, 2: the sample household, 3: it at ten times
};

class PrintedGeometryTest : public ReportFixture, public ::testing::WithParamInterface<PaperCase> {
protected:
    void load_plan(int plan) {
        if (plan == 2 || plan == 3) {
            // 3: the sample household at ten times its amounts, whose net
            // incomes take five digits side by side in Report 2.
            std::vector<SampleItem> items = sample_items();
            for (SampleItem& item : items) {
                item.amount *= plan == 3 ? 10 : 1;
            }
            load(items);
        } else {
            load(full_plan(plan == 1));
        }
        set_name_text(working_plan().PWNAME, "WWWWWWWWWWWWWWWW");
        working_plan().BIRTHYEAR = 1926;
        calculate();
    }

    void check_pages(const PaperCase& c);

    // The view and the ten years of Reports 2 to 4 the page shows.
    static void show(int view, int decade) {
        ProjectionResults& r = projection_results();
        r.KBEGIN = static_cast<std::int16_t>(10 * decade);
        r.YRS10 = static_cast<std::int16_t>(working_plan().YRS + r.KBEGIN);
        r.AGERPT10 = static_cast<std::int16_t>(r.AGERPT + r.KBEGIN);
        VIEW.REPORTSELECTED = static_cast<std::int16_t>(view);
    }

    // The longest name the file dialogs hand over: 79 characters.
    PaintParams long_name_params() const {
        std::string path = "/home/whitfield/Documents/Retirement plans/Household 2026 - revised in May.QRV";
        path.insert(1, std::string(79 - path.size(), 'x'));
        return {{m_client_width, m_client_height}, path};
    }
};

int listed_rows(int view) {
    int rows = 0;
    for (int k = 1; k <= working_plan().SESSIONCOUNT; ++k) {
        const bool income = working_plan().DATALIST[static_cast<std::size_t>(k)].IN_EXCODE != 0;
        rows += view == 7 || (view == 5) == income ? 1 : 0;
    }
    return rows;
}

// The headings of a list's page over the columns of the rows on that page.
void expect_headings_over_columns(const ViewBoxes& v, int view, int page, int rows_here, int pitch, int dpi) {
    const Box* year_heading = find_box(v, "Start Year");
    ASSERT_NE(year_heading, nullptr) << "view " << view << " page " << page;
    int first_row = 1 << 30;
    for (const Box& t : v.texts) {
        if (t.top > year_heading->bottom && t.top < first_row) {
            first_row = t.top;
        }
    }
    const std::vector<Box> columns = list_columns(v, first_row, rows_here, pitch);
    ASSERT_EQ(columns.size(), 6u) << "view " << view << " page " << page;
    const std::string item_heading = view == 5   ? "Income Item"
                                     : view == 6 ? "Expense Item"
                                                 : "Income/Exp. Item";
    const std::string headings[6] = {"Record",      item_heading, "Start Year",
                                     "Start Amt $", "% Change",   "Years in Effect"};
    // A millimetre at least between two headings on paper.
    const int gap = static_cast<int>(std::ceil(dpi / 25.4));
    for (std::size_t k = 0; k < 6; ++k) {
        const Box* heading = find_box(v, headings[k]);
        ASSERT_NE(heading, nullptr) << headings[k];
        if (k > 0) {
            const Box* before = find_box(v, headings[k - 1]);
            EXPECT_GE(heading->left - before->right, gap)
                << "view " << view << " page " << page << ": " << describe(*before) << " and "
                << describe(*heading) << " stand too close";
        }
        EXPECT_TRUE(heading->overlaps_horizontally(columns[k]))
            << "view " << view << " page " << page << ": heading " << describe(*heading)
            << " is not over its column " << describe(columns[k]);
    }
}

// Texts side by side on one line that stand closer than gap: the pixels
// that part them on the screen are no blank on paper.
std::vector<std::string> texts_too_close(const ViewBoxes& v, int gap) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < v.texts.size(); ++i) {
        for (std::size_t j = 0; j < v.texts.size(); ++j) {
            const Box& a = v.texts[i];
            const Box& b = v.texts[j];
            const bool same_line = a.top < b.bottom && b.top < a.bottom;
            if (i != j && same_line && b.left >= a.right && b.left - a.right < gap) {
                found.push_back(describe(a) + " and " + describe(b) + " stand " +
                                std::to_string(b.left - a.right) + " pixels apart");
            }
        }
    }
    return found;
}

TEST_P(PrintedGeometryTest, NothingCollidesNothingLeavesThePageAndNoTextIsBelowNinePoints) {
    check_pages(GetParam());
}

// A drawn label of a table row and the name it stands for: the name itself,
// or its start and an ellipsis where the name is too wide for its room.
bool shows_name(std::string drawn, std::string name) {
    const auto trim = [](std::string& t) { t.erase(t.find_last_not_of(' ') + 1); };
    trim(drawn);
    trim(name);
    if (drawn == name) {
        return true;
    }
    const std::string ellipsis = "\x85";
    return drawn.size() > ellipsis.size() && drawn.ends_with(ellipsis) &&
           name.starts_with(drawn.substr(0, drawn.size() - ellipsis.size()));
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Reports 3 and 4 of every plan on paper: each item row on one page only, in
// the order of the plan; each page with the report's title, the heading lines,
// the age and year rows and the table's caption; the totals, the net and the
// foot lines once, after the last row, on the last page; each row whole, with
// its ten amounts, inside the printable area.
TEST_P(PrintedGeometryTest, TableReportsOfAFullPlanGoOnOnFurtherPages) {
    const PaperCase& c = GetParam();
    PaperSetup setup;
    setup.paper = c.paper;
    setup.orientation = c.orientation;
    const DeviceCaps caps = setup.caps();
    load_plan(c.plan);
    if (c.plan < 2) {
        // The full plan repeats five names: a number in front of each makes
        // every row's name its own, as wide as before.
        for (int k = 1; k <= working_plan().SESSIONCOUNT; ++k) {
            char(&field)[NAME_FIELD_SIZE] = working_plan().DATALIST[static_cast<std::size_t>(k)].ITEMNAME;
            char number[4];
            std::snprintf(number, sizeof number, "%02d", k % 100);
            set_name_text(field, std::string(number) + std::string(name_text(field).substr(2)));
        }
    }
    scale_client(1024, 768);
    for (int view = 3; view <= 4; ++view) {
        const bool incomes = view == 3;
        std::vector<std::string> names;
        for (int k = 1; k <= working_plan().SESSIONCOUNT; ++k) {
            const QRVREC& item = working_plan().DATALIST[static_cast<std::size_t>(k)];
            if ((item.IN_EXCODE != 0) == incomes && !is_deleted_exact(item)) {
                names.emplace_back(name_text(item.ITEMNAME));
            }
        }
        const std::vector<std::string> foot = {
            incomes ? "Total Income:" : "Total Expenses:", incomes ? "Total Expenses:" : "Total Incomes:",
            "Net Monthly Amt:", "Note: Incomes & Expenses expressed in Dollars/Month.", "Filename:"};
        const std::string title =
            incomes ? "Ten Year Retirement Analysis - Report 3" : "Ten Year Retirement Analysis - Report 4";
        for (int decade = 0; decade < 3; ++decade) {
            show(view, decade);
            RecordingDC probe(caps);
            const int pages = printed_page_count(probe.dc(), long_name_params());
            // Where the rows' captions stand on the page.
            scale_for_printed_page(PrintedPage{caps.horzres, caps.vertres, caps.logpixelsy},
                                   {m_client_width, m_client_height});
            const int label_x = LAYOUT.RSX[12];
            restore_screen_layout();
            // Fifty rows are more than any page holds.
            if (c.plan < 2) {
                EXPECT_GT(pages, 1) << "view " << view;
            }
            std::vector<std::string> printed;
            for (int page = 0; page < pages; ++page) {
                const std::string where = "view " + std::to_string(view) + " decade " +
                                          std::to_string(decade) + " page " + std::to_string(page) + " of " +
                                          std::to_string(pages);
                RecordingDC dc(caps);
                ASSERT_TRUE(draw_printed_page(dc.dc(), long_name_params(), page)) << where;
                std::vector<GdiRecord> texts = select_records(dc, [](const GdiRecord& r) {
                    return r.kind == GdiOp::TextOut && r.text.find_first_not_of(' ') != std::string::npos;
                });
                const auto count_of = [&](const std::string& text) {
                    return std::count_if(texts.begin(), texts.end(),
                                         [&](const GdiRecord& r) { return trimmed(r.text) == text; });
                };
                for (const std::string& heading :
                     {title, std::string("Report Date:"), std::string("Primary Wage Earner:"),
                      std::string("Age  ==>"), std::string("Year ==>")}) {
                    EXPECT_EQ(count_of(heading), 1) << where << ": \"" << heading << "\"";
                }
                // The age and year rows: their caption and the ten years.
                const ProjectionResults& r = projection_results();
                for (const auto& [caption, first] : {std::pair<std::string, int>{"Age  ==>", r.AGERPT10},
                                                     std::pair<std::string, int>{"Year ==>", r.YRS10}}) {
                    const auto at = std::find_if(texts.begin(), texts.end(), [&](const GdiRecord& t) {
                        return trimmed(t.text) == caption;
                    });
                    ASSERT_NE(at, texts.end()) << where;
                    std::vector<std::pair<int, std::string>> row;
                    for (const GdiRecord& t : texts) {
                        if (t.y == at->y && t.x > at->x) {
                            row.emplace_back(t.x, trimmed(t.text));
                        }
                    }
                    std::sort(row.begin(), row.end());
                    ASSERT_EQ(row.size(), 10u) << where << ": " << caption;
                    for (int col = 0; col < 10; ++col) {
                        EXPECT_EQ(row[static_cast<std::size_t>(col)].second, std::to_string(first + col))
                            << where << ": " << caption;
                    }
                }
                // The captions in the order drawn; each row's ten amounts
                // are drawn after its caption, on its line.
                std::vector<std::string> captions;
                std::vector<const GdiRecord*> caption_at;
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    if (texts[i].x != label_x) {
                        continue;
                    }
                    captions.push_back(trimmed(texts[i].text));
                    caption_at.push_back(&texts[i]);
                }
                ASSERT_FALSE(captions.empty()) << where;
                EXPECT_EQ(captions.front(), incomes ? "Incomes:" : "Expenses:") << where;
                const bool last = page == pages - 1;
                const std::size_t foot_size = last ? foot.size() : 0;
                ASSERT_GE(captions.size(), 1 + foot_size) << where;
                const std::vector<std::string> foot_here(
                    captions.end() - static_cast<std::ptrdiff_t>(foot_size), captions.end());
                EXPECT_EQ(foot_here, last ? foot : std::vector<std::string>{}) << where;
                const std::size_t rows_here = captions.size() - 1 - foot_size;
                if (!names.empty() && last) {
                    // The totals never stand alone on a page.
                    EXPECT_GE(rows_here, 1u) << where;
                }
                for (std::size_t m = 1; m <= rows_here; ++m) {
                    printed.push_back(captions[m]);
                    const GdiRecord* caption = caption_at[m];
                    const std::size_t i = static_cast<std::size_t>(caption - texts.data());
                    ASSERT_LE(i + 10, texts.size() - 1) << where;
                    for (std::size_t a = i + 1; a <= i + 10; ++a) {
                        EXPECT_GT(texts[a].x, label_x) << where << ": row " << captions[m];
                        EXPECT_EQ(texts[a].y, texts[i + 1].y) << where << ": row " << captions[m];
                    }
                    if (m > 1) {
                        EXPECT_GT(caption->y, caption_at[m - 1]->y) << where;
                    }
                }
                if (last && rows_here > 0) {
                    EXPECT_GT(caption_at[rows_here + 1]->y, caption_at[rows_here]->y)
                        << where << ": the totals stand above the last row";
                }
                // No row cut at the page's foot or drawn beyond it.
                for (const GdiRecord& t : texts) {
                    Box ink;
                    Box cell;
                    ASSERT_TRUE(text_boxes(t, measure_of(dc), ink, cell));
                    EXPECT_TRUE(ink.left >= 0 && ink.top >= 0 && ink.right <= caps.horzres &&
                                ink.bottom <= caps.vertres)
                        << where << ": " << describe(ink) << " leaves the printable area " << caps.horzres
                        << " x " << caps.vertres;
                }
            }
            // Every row once, in the order of the plan.
            ASSERT_EQ(printed.size(), names.size()) << "view " << view << " decade " << decade;
            for (std::size_t m = 0; m < names.size(); ++m) {
                EXPECT_TRUE(shows_name(printed[m], names[m]))
                    << "view " << view << " decade " << decade << ": row " << m + 1 << " shows \""
                    << printed[m] << "\", not \"" << names[m] << "\"";
            }
            EXPECT_EQ(std::set<std::string>(printed.begin(), printed.end()).size(), printed.size())
                << "a row printed twice";
        }
    }
}

// A job draws its pages on one device context: each page starts in the
// colours its first did, whatever the page before ended with (the title's
// red), so the headings of a further page are as black as the first's.
TEST_F(PrintedGeometryTest, EveryPageOfAJobStartsInTheColoursOfTheFirst) {
    load_plan(0);
    scale_client(1024, 768);
    PaperSetup setup;
    const DeviceCaps caps = setup.caps();
    for (int view : {3, 4, 5, 7}) {
        SCOPED_TRACE(view);
        show(view, 0);
        RecordingDC dc(caps);
        ASSERT_GT(printed_page_count(dc.dc(), long_name_params()), 1);
        ASSERT_TRUE(draw_printed_page(dc.dc(), long_name_params(), 0));
        const std::vector<GdiRecord> first = dc.records();
        dc.clear();
        ASSERT_TRUE(draw_printed_page(dc.dc(), long_name_params(), 1));
        std::size_t compared = 0;
        for (const GdiRecord& later : dc.records()) {
            const auto same = std::find_if(first.begin(), first.end(), [&](const GdiRecord& r) {
                return r.kind == GdiOp::TextOut && later.kind == GdiOp::TextOut && r.text == later.text &&
                       r.y == later.y;
            });
            if (same != first.end()) {
                EXPECT_EQ(later.text_color, same->text_color) << "\"" << later.text << "\"";
                ++compared;
            }
        }
        // The headings at least: the date, the titles and captions of the columns.
        EXPECT_GE(compared, 5u);
    }
}

void PrintedGeometryTest::check_pages(const PaperCase& c) {
    PaperSetup setup;
    setup.paper = c.paper;
    setup.orientation = c.orientation;
    const DeviceCaps caps = setup.caps();
    const Box printable{0, 0, caps.horzres, caps.vertres, "the printable area"};
    load_plan(c.plan);
    scale_client(1024, 768);
    double smallest_points = 1e9;
    std::string smallest_text;
    for (int view = 1; view <= 7; ++view) {
        const int decades = view >= 2 && view <= 4 ? 3 : 1;
        for (int decade = 0; decade < decades; ++decade) {
            show(view, decade);
            RecordingDC probe(caps);
            const int pages = printed_page_count(probe.dc(), long_name_params());
            // The rows a page of a list holds, as the page is laid out.
            scale_for_printed_page(PrintedPage{caps.horzres, caps.vertres, caps.logpixelsy},
                                   {m_client_width, m_client_height});
            const int per_page = LAYOUT.list_page_rows;
            const int pitch = LAYOUT.LYSP;
            restore_screen_layout();
            for (int page = 0; page < pages; ++page) {
                RecordingDC dc(caps);
                ASSERT_TRUE(draw_printed_page(dc.dc(), long_name_params(), page));
                const std::string where = "view " + std::to_string(view) + " decade " +
                                          std::to_string(decade) + " page " + std::to_string(page);
                const ViewBoxes v = view_boxes(dc, view == 1);
                ASSERT_FALSE(v.texts.empty()) << where;
                std::vector<std::string> found = collisions(v, printable);
                // A third of a millimetre at least between two texts of a line.
                for (std::string& close :
                     texts_too_close(v, static_cast<int>(std::ceil(caps.logpixelsx / 76.2)))) {
                    found.push_back(std::move(close));
                }
                for (std::size_t i = 0; i < std::min<std::size_t>(found.size(), 12); ++i) {
                    ADD_FAILURE() << where << ": " << found[i];
                }
                if (found.size() > 12) {
                    ADD_FAILURE() << where << ": and " << found.size() - 12 << " more";
                }
                for (const GdiRecord& rec : dc.records()) {
                    if (rec.kind != GdiOp::TextOut || rec.text.find_first_not_of(' ') == std::string::npos) {
                        continue;
                    }
                    // The font's size in points: its em in device pixels at
                    // the page's pixels per inch.
                    const double points = measure_of(dc).font(rec).pixel_size * 72.0 / caps.logpixelsy;
                    if (points < smallest_points) {
                        smallest_points = points;
                        smallest_text = rec.text;
                    }
                    EXPECT_GE(points, 9.0)
                        << where << ": \"" << rec.text << "\" is drawn at " << points << " points";
                }
                if (view >= 5 && listed_rows(view) > page * per_page) {
                    const int rows_here = std::min(per_page, listed_rows(view) - page * per_page);
                    expect_headings_over_columns(v, view, page, rows_here, pitch, caps.logpixelsx);
                }
            }
        }
    }
    RecordProperty("smallest_points", std::to_string(smallest_points));
    std::printf("smallest text on %s %s: %.2f points (\"%s\")\n", c.paper, c.orientation, smallest_points,
                smallest_text.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Papers, PrintedGeometryTest,
    ::testing::Values(PaperCase{"Letter", "Landscape", 0}, PaperCase{"Letter", "Landscape", 1},
                      PaperCase{"Letter", "Landscape", 2}, PaperCase{"Letter", "Portrait", 0},
                      PaperCase{"Letter", "Portrait", 1}, PaperCase{"Letter", "Portrait", 2},
                      PaperCase{"A4", "Landscape", 0}, PaperCase{"A4", "Landscape", 2},
                      PaperCase{"A4", "Portrait", 1}, PaperCase{"Legal", "Landscape", 1},
                      PaperCase{"Letter", "Landscape", 3}, PaperCase{"Letter", "Portrait", 3}),
    [](const ::testing::TestParamInfo<PaperCase>& case_info) {
        return std::string(case_info.param.paper) + "_" + case_info.param.orientation +
               (case_info.param.plan == 0   ? "_full"
                : case_info.param.plan == 1 ? "_growing"
                : case_info.param.plan == 2 ? "_sample"
                                            : "_sample_tenfold");
    });

} // namespace
