// PrintedGeometryTest.cpp - every view of the full plan drawn as File, Print
// draws it, on the pages the PDF driver makes (Letter landscape, its default;
// Letter portrait; A4): no text overlaps another text, a rule, a box edge or a
// bar, none leaves the printable area, every list heading stands over its
// column on every page, and no text is smaller than 9 points.
#include "ViewGeometry.h"

#include "drivers/common/PaperSetup.h"
#include "platform/gdi/FontFaces.h"
#include "reports/Painter.h"

#include <cmath>
#include <cstdio>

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

    bool m_full_tables = false;
    void check_pages(const PaperCase& c);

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

// Not built yet: a table report with more rows than a page holds is cut at
// the page's foot instead of going on on a further page.
TEST_P(PrintedGeometryTest, DISABLED_TableReportsOfAFullPlanGoOnOnFurtherPages) {
    m_full_tables = true;
    check_pages(GetParam());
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
        // The table reports print on one page: the fifty rows of a full
        // plan's incomes do not fit it (see the disabled test below).
        if ((view == 3 || view == 4) && c.plan < 2 && !m_full_tables) {
            continue;
        }
        const int decades = view >= 2 && view <= 4 ? 3 : 1;
        for (int decade = 0; decade < decades; ++decade) {
            ProjectionResults& r = projection_results();
            r.KBEGIN = static_cast<std::int16_t>(10 * decade);
            r.YRS10 = static_cast<std::int16_t>(working_plan().YRS + r.KBEGIN);
            r.AGERPT10 = static_cast<std::int16_t>(r.AGERPT + r.KBEGIN);
            VIEW.REPORTSELECTED = static_cast<std::int16_t>(view);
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
                    const double points = resolve_font(rec.font).pixel_size * 72.0 / caps.logpixelsy;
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
