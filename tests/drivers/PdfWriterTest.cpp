// PdfWriterTest.cpp - the drivers' PDF writer read back by the system's PDF
// tools: text where the page put it, as wide as the page measured it, in
// the faces it was measured in (carried along, cut to the glyphs used), with
// its Windows-1252 characters; rectangles and lines on their pixels; and
// the font file cut down to the glyphs in use and numbered anew, as a
// font reader reads it.
#include "DriverTestSupport.h"

#include "drivers/common/PageSpool.h"
#include "platform/gdi/FontFaces.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/gdi/TrueTypeFont.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <regex>

using namespace driver_test;

namespace {

LOGFONT font_of(const char* face, int height, int weight, bool italic = false) {
    LOGFONT f{};
    f.lfHeight = static_cast<std::int16_t>(height);
    f.lfWeight = static_cast<std::int16_t>(weight);
    f.lfItalic = italic ? 1 : 0;
    std::strncpy(f.lfFaceName, face, LF_FACESIZE - 1);
    return f;
}

class PdfWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!have_command("pdftotext") || !have_command("pdftoppm") || !have_command("pdffonts")) {
            GTEST_SKIP() << "poppler-utils are not installed";
        }
        m_folder = make_folder("qv-pdfwriter");
        ASSERT_FALSE(m_folder.empty());
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // The page written as a PDF file.
    std::filesystem::path write(const RecordingDC& page, const char* title = "Qorvane") {
        PageSpool spool(m_setup);
        spool.add_page(page);
        std::string pdf;
        EXPECT_TRUE(spool.render(title, pdf));
        const std::filesystem::path file = m_folder / "page.pdf";
        std::ofstream(file, std::ios::binary) << pdf;
        return file;
    }

    // Where a device pixel of the printable area lies on the sheet, in points.
    double points(int pixels) const { return (m_setup.margin_pixels() + pixels) * 72.0 / m_setup.dpi; }

    PaperSetup m_setup;
    std::filesystem::path m_folder;
};

struct Word {
    double x_min, y_min, x_max, y_max;
};

// The words of a PDF file with their boxes, by text (UTF-8).
std::map<std::string, Word> words_of(const std::filesystem::path& pdf) {
    std::string html;
    run_command("pdftotext -bbox '" + pdf.string() + "' - 2>/dev/null", html);
    std::map<std::string, Word> words;
    const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (std::sregex_iterator it(html.begin(), html.end(), word), end; it != end; ++it) {
        const std::smatch& m = *it;
        words[m[5].str()] =
            Word{std::stod(m[1].str()), std::stod(m[2].str()), std::stod(m[3].str()), std::stod(m[4].str())};
    }
    return words;
}

// A page rendered at the page's own resolution, as RGB pixels.
struct Rendered {
    int width = 0;
    int height = 0;
    std::string rgb;
    std::uint32_t at(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return (static_cast<std::uint32_t>(static_cast<unsigned char>(rgb[i])) << 16) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(rgb[i + 1])) << 8) |
               static_cast<unsigned char>(rgb[i + 2]);
    }
};

Rendered render(const std::filesystem::path& pdf, int dpi) {
    Rendered page;
    const std::filesystem::path stem = pdf.parent_path() / "shown";
    std::string ignored;
    if (!run_command("pdftoppm -r " + std::to_string(dpi) + " -aaVector no -singlefile '" + pdf.string() +
                         "' '" + stem.string() + "'",
                     ignored)) {
        return page;
    }
    const std::string ppm = read_file(stem.string() + ".ppm");
    std::istringstream in(ppm);
    std::string magic;
    int maximum = 0;
    in >> magic >> page.width >> page.height >> maximum;
    in.get();
    page.rgb = ppm.substr(static_cast<std::size_t>(in.tellg()));
    if (magic != "P6" || page.rgb.size() < static_cast<std::size_t>(page.width) * page.height * 3) {
        page.width = page.height = 0;
    }
    return page;
}

TEST_F(PdfWriterTest, TextStandsWhereThePagePutItAsWideAsThePageMeasuredIt) {
    RecordingDC page(m_setup.caps());
    HDC dc = page.dc();
    const LOGFONT serif = font_of("Times", -50, FW_DEMIBOLD);
    HFONT heading = CreateFontIndirect(&serif);
    HGDIOBJ held = SelectObject(dc, heading);
    text(dc, 300, 200,
         "Caf\xE9 \x80"
         "5 (x)\\y");
    const LOGFONT sans = font_of("System", 60, FW_BOLD); // a cell height, not an em
    HFONT body = CreateFontIndirect(&sans);
    SelectObject(dc, body);
    text(dc, 1200, 900, "Total");
    SIZE extent{};
    ASSERT_NE(GetTextExtentPoint(dc, "Total", 5, &extent), 0);
    SelectObject(dc, held);
    DeleteObject(heading);
    DeleteObject(body);

    const std::filesystem::path pdf = write(page);
    const std::map<std::string, Word> words = words_of(pdf);
    for (const char* expected : {"Caf\xC3\xA9",
                                 "\xE2\x82\xAC"
                                 "5",
                                 "(x)\\y", "Total"}) {
        EXPECT_TRUE(words.count(expected)) << expected << " is not in the page's text";
    }
    ASSERT_TRUE(words.count("Caf\xC3\xA9") && words.count("Total"));
    // A point is about four of the page's pixels: each edge within one.
    const double pixel = 72.0 / m_setup.dpi;
    EXPECT_NEAR(words.at("Caf\xC3\xA9").x_min, points(300), pixel);
    EXPECT_NEAR(words.at("Total").x_min, points(1200), pixel);
    EXPECT_NEAR(words.at("Total").x_max, points(1200 + extent.cx), pixel);

    std::string fonts;
    ASSERT_TRUE(run_command("pdffonts '" + pdf.string() + "'", fonts));
    const std::regex carried(R"re([A-Z]{6}\+LiberationSerif-Bold +TrueType +WinAnsi +yes +yes)re");
    const std::regex carried_sans(R"re([A-Z]{6}\+LiberationSans-Bold +TrueType +WinAnsi +yes +yes)re");
    EXPECT_TRUE(std::regex_search(fonts, carried)) << fonts;
    EXPECT_TRUE(std::regex_search(fonts, carried_sans)) << fonts;
}

TEST_F(PdfWriterTest, RectanglesLinesAndBuiltUpGlyphsFallOnTheirPixels) {
    RecordingDC page(m_setup.caps());
    HDC dc = page.dc();
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HPEN none = CreatePen(PS_NULL, 0, 0);
    HGDIOBJ old_brush = SelectObject(dc, red);
    HGDIOBJ old_pen = SelectObject(dc, none);
    Rectangle(dc, 100, 100, 400, 200);
    HPEN blue = CreatePen(PS_SOLID, 4, RGB(0, 0, 255));
    SelectObject(dc, blue);
    MoveTo(dc, 100, 400);
    LineTo(dc, 700, 400);
    const LOGFONT big = font_of("Helv", -200, FW_NORMAL);
    HFONT font = CreateFontIndirect(&big);
    HGDIOBJ old_font = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    text(dc, 1000, 100, "\xE9"); // e and its accent, one glyph made of two
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_font);
    DeleteObject(red);
    DeleteObject(none);
    DeleteObject(blue);
    DeleteObject(font);

    const Rendered shown = render(write(page), m_setup.dpi);
    ASSERT_GT(shown.width, 0);
    const int m = m_setup.margin_pixels();
    EXPECT_EQ(shown.at(m + 250, m + 150), 0xFF0000u);
    EXPECT_EQ(shown.at(m + 100, m + 100), 0xFF0000u);
    EXPECT_EQ(shown.at(m + 398, m + 198), 0xFF0000u);
    EXPECT_EQ(shown.at(m + 402, m + 150), 0xFFFFFFu);
    EXPECT_EQ(shown.at(m + 250, m + 202), 0xFFFFFFu);
    // A pen of 4 covers the rows from 2 above its line to 1 below it.
    EXPECT_EQ(shown.at(m + 400, m + 398), 0x0000FFu);
    EXPECT_EQ(shown.at(m + 400, m + 401), 0x0000FFu);
    EXPECT_EQ(shown.at(m + 400, m + 395), 0xFFFFFFu);
    EXPECT_EQ(shown.at(m + 400, m + 404), 0xFFFFFFu);
    // Along the line: from 2 before its start to 1 past its last pixel (699).
    EXPECT_EQ(shown.at(m + 98, m + 400), 0x0000FFu);
    EXPECT_EQ(shown.at(m + 700, m + 400), 0x0000FFu);
    EXPECT_EQ(shown.at(m + 97, m + 400), 0xFFFFFFu);
    EXPECT_EQ(shown.at(m + 701, m + 400), 0xFFFFFFu);
    // The accent stands above the letter: ink in the upper and the lower part of the cell.
    const ResolvedFontInfo info = resolve_printed_font(big)->info;
    int ink_above = 0;
    int ink_below = 0;
    const int x_height_top = m + 100 + info.metrics.tmAscent - info.pixel_size / 2;
    for (int y = m + 100; y < m + 100 + info.metrics.tmAscent; ++y) {
        for (int x = m + 1000; x < m + 1000 + info.pixel_size; ++x) {
            if (shown.at(x, y) != 0xFFFFFFu) {
                ++(y < x_height_top - 10 ? ink_above : ink_below);
            }
        }
    }
    EXPECT_GT(ink_above, 200) << "no accent";
    EXPECT_GT(ink_below, 2000) << "no letter";
}

TEST_F(PdfWriterTest, ABitmapCopiedOntoThePageAndATitleOfTheCodePageComeThrough) {
    RecordingDC page(m_setup.caps());
    HDC memory = CreateCompatibleDC(page.dc());
    ASSERT_NE(memory, nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(page.dc(), 60, 40);
    HGDIOBJ old_bitmap = SelectObject(memory, bitmap);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    HPEN none = CreatePen(PS_NULL, 0, 0);
    HGDIOBJ old_brush = SelectObject(memory, white);
    HGDIOBJ old_pen = SelectObject(memory, none);
    Rectangle(memory, 0, 0, 60, 40);
    SelectObject(memory, green);
    Rectangle(memory, 20, 10, 60, 40); // the lower right part green
    // Only the part from (10, 0), 50 x 40, lands at (500, 300).
    ASSERT_TRUE(BitBlt(page.dc(), 500, 300, 50, 40, memory, 10, 0, SRCCOPY));
    SelectObject(memory, old_brush);
    SelectObject(memory, old_pen);
    SelectObject(memory, old_bitmap);
    DeleteObject(white);
    DeleteObject(green);
    DeleteObject(none);
    DeleteObject(bitmap);
    DeleteDC(memory);

    const std::filesystem::path pdf = write(page, "Caf\xE9 \x80 plan");
    const Rendered shown = render(pdf, m_setup.dpi);
    ASSERT_GT(shown.width, 0);
    const int m = m_setup.margin_pixels();
    EXPECT_EQ(shown.at(m + 505, m + 305), 0xFFFFFFu); // source (15, 5): white
    EXPECT_EQ(shown.at(m + 512, m + 312), 0x00A000u); // source (22, 12): green
    EXPECT_EQ(shown.at(m + 548, m + 338), 0x00A000u); // the copy's last pixel
    EXPECT_EQ(shown.at(m + 505, m + 312), 0xFFFFFFu); // source (15, 12): white
    EXPECT_NE(shown.at(m + 551, m + 330), 0x00A000u); // beyond the copy

    std::string info;
    ASSERT_TRUE(run_command("pdfinfo '" + pdf.string() + "'", info));
    EXPECT_NE(info.find("Title:           Caf\xC3\xA9 \xE2\x82\xAC plan"), std::string::npos) << info;
}

// The tables of a font file, read from its table directory.
std::map<std::string, std::string> tables_of(const std::string& file) {
    auto u16 = [&](std::size_t at) {
        return (static_cast<unsigned char>(file[at]) << 8) | static_cast<unsigned char>(file[at + 1]);
    };
    auto u32 = [&](std::size_t at) { return (static_cast<std::uint32_t>(u16(at)) << 16) | u16(at + 2); };
    std::map<std::string, std::string> tables;
    const int count = u16(4);
    for (int i = 0; i < count; ++i) {
        const std::size_t record = 12 + 16 * static_cast<std::size_t>(i);
        tables[file.substr(record, 4)] = file.substr(u32(record + 8), u32(record + 12));
    }
    return tables;
}

TEST(TrueTypeSubset, KeepsTheWidthsAndOnlyTheGlyphsInUse) {
    const LOGFONT sans = font_of("Helv", -100, FW_NORMAL);
    const std::optional<TrueTypeFont> font =
        TrueTypeFont::read([&](std::string_view tag) { return font_file_table(sans, tag); });
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->postscript_name(), "LiberationSans");
    EXPECT_EQ(font->width('A'), 667); // the widths of the classic sans face
    EXPECT_EQ(font->width(' '), 278);
    std::array<bool, 256> used{};
    used['A'] = used[0xE9] = true;
    const std::string file = font->subset(used);
    const std::map<std::string, std::string> tables = tables_of(file);
    for (const char* tag : {"cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp"}) {
        EXPECT_TRUE(tables.count(tag)) << tag;
    }
    EXPECT_LT(tables.at("glyf").size(), font_file_table(sans, "glyf").size() / 20);

    const std::optional<TrueTypeFont> again = TrueTypeFont::read([&](std::string_view tag) -> std::string {
        auto found = tables.find(std::string(tag));
        return found != tables.end() ? found->second : std::string();
    });
    ASSERT_TRUE(again.has_value());
    for (int code = 32; code < 256; ++code) {
        const auto c = static_cast<unsigned char>(code);
        EXPECT_EQ(again->width(c), used[c] ? font->width(c) : 0) << code;
        EXPECT_EQ(again->has_glyph(c), used[c]) << code;
    }
    // The missing-character glyph, A, e with its accent and what it is built of.
    const auto u16 = [](const std::string& table, std::size_t at) {
        return (static_cast<unsigned char>(table[at]) << 8) | static_cast<unsigned char>(table[at + 1]);
    };
    const int kept = u16(tables.at("maxp"), 4);
    EXPECT_GE(kept, 3);
    EXPECT_LE(kept, 6);
    EXPECT_EQ(tables.at("hmtx").size(), 4u * static_cast<unsigned>(kept));
    // The whole file adds up as a font file's check sums must.
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at + 4 <= file.size(); at += 4) {
        sum += (static_cast<std::uint32_t>(static_cast<unsigned char>(file[at])) << 24) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 1])) << 16) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 2])) << 8) |
               static_cast<unsigned char>(file[at + 3]);
    }
    EXPECT_EQ(sum, 0xB1B0AFBAu);
}

TEST(TrueTypeSubset, TablesThatAreNoFontGiveNothing) {
    EXPECT_FALSE(TrueTypeFont::read([](std::string_view) { return std::string(); }).has_value());
    EXPECT_FALSE(TrueTypeFont::read([](std::string_view tag) {
                     return std::string(tag == "head" ? 54 : 8, '\xFF');
                 }).has_value());
}

} // namespace
