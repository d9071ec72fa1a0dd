// HelpFileTest.cpp - the help file parser: topics by number, the index, links,
// the block kinds, search, and the refusal of malformed files with their line.
#include "platform/help/HelpFile.h"
#include "platform/help/HelpOnHelp.h"
#include "tests/support/FifoGuard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Parses help text from string literals and from files written to a temporary folder, then checks
// the topics, blocks and links that come out, or the error given instead. Several tests share
// SAMPLE through sample(), which parses it afresh at each call. The malformed texts run through
// one parameterised test that compares the line and a piece of the message. The load tests put
// something on disk first and go through HelpFile::load, which also judges the path and the bytes.
// Lines of SAMPLE count from its comment line, so a line added near the top shifts the expected
// numbers.
constexpr const char* SAMPLE = R"(# A sample help file.
@helpfile Sample Help
@index 7

@topic 150 Compound Interest
@keywords savings, growth
The total grows by the rate
every year.

A second paragraph with a link to [[7]] and one to [[151|the annuity tool]].
== How to read it
* first item
  continues here
* second item
| Year   Total
|   1    1050.00
Text after the figures.

@topic 151 Future Value of an Annuity
Payments made at the end of each period.

@topic 7 Contents
* [[150]]
* [[151]]
)";

HelpFile sample() {
    Result<HelpFile> parsed = HelpFile::parse(SAMPLE);
    // The ASSERT macros return without a value, so they cannot stand in a function that returns a
    // HelpFile; EXPECT_TRUE still reports the parser's message.
    EXPECT_TRUE(parsed.ok()) << parsed.message();
    return std::move(parsed).value();
}

TEST(HelpFileParse, FindsTopicsByNumberWithTheirTitles) {
    HelpFile file = sample();
    EXPECT_EQ(file.title(), "Sample Help");
    ASSERT_EQ(file.topics().size(), 3u);
    // ASSERT stops the test here on a null result, before the next line reads through the pointer.
    ASSERT_NE(file.find(150), nullptr);
    EXPECT_EQ(file.find(150)->title, "Compound Interest");
    EXPECT_EQ(file.find(151)->title, "Future Value of an Annuity");
    EXPECT_EQ(file.find(7)->title, "Contents");
    // The keyword line "savings, growth" is split at the comma, and the blank after it does not
    // become part of the second word.
    EXPECT_EQ(file.find(150)->keywords, (std::vector<std::string>{"savings", "growth"}));
}

TEST(HelpFileParse, AMissingTopicIsNotFound) {
    HelpFile file = sample();
    EXPECT_EQ(file.find(152), nullptr);
    // Zero is looked up like other numbers and gives null; it does not stand for the index.
    EXPECT_EQ(file.find(0), nullptr);
}

TEST(HelpFileParse, TheIndexIsTheTopicNamedByAtIndex) {
    EXPECT_EQ(sample().index().number, 7u);
    // Topic 5 comes before topic 2 here, so the expected 5 shows that the fallback is the first
    // topic in the file and not the lowest number.
    Result<HelpFile> no_index = HelpFile::parse("@helpfile T\n@topic 5 Five\ntext\n@topic 2 Two\ntext\n");
    ASSERT_TRUE(no_index.ok()) << no_index.message();
    EXPECT_EQ(no_index.value().index().number, 5u) << "without @index the first topic is the index";
}

TEST(HelpFileParse, BlocksKeepTheirKindsAndJoinTheirLines) {
    HelpFile file = sample();
    const HelpTopic& topic = *file.find(150);
    // The eight blocks are two paragraphs, a heading, two list items, two preformatted lines and
    // the closing paragraph. Blank lines end a paragraph but make no block of their own.
    ASSERT_EQ(topic.blocks.size(), 8u);
    EXPECT_EQ(topic.blocks[0].kind, HelpBlockKind::Paragraph);
    EXPECT_EQ(topic.blocks[0].plain_text(), "The total grows by the rate every year.");
    EXPECT_EQ(topic.blocks[2].kind, HelpBlockKind::Heading);
    EXPECT_EQ(topic.blocks[2].plain_text(), "How to read it");
    EXPECT_EQ(topic.blocks[3].kind, HelpBlockKind::ListItem);
    // The indented line below the item joins it with a single blank, so its own indentation is
    // lost.
    EXPECT_EQ(topic.blocks[3].plain_text(), "first item continues here");
    EXPECT_EQ(topic.blocks[4].plain_text(), "second item");
    EXPECT_EQ(topic.blocks[5].kind, HelpBlockKind::Preformatted);
    EXPECT_EQ(topic.blocks[5].plain_text(), "Year   Total");
    // The bar and one blank after it are the marker. The source line has three blanks after the
    // bar, so two remain; joining or trimming these lines would break the columns of the table.
    EXPECT_EQ(topic.blocks[6].plain_text(), "  1    1050.00") << "preformatted lines keep their blanks";
    // Text straight after a preformatted line starts a paragraph without a blank line between
    // them.
    EXPECT_EQ(topic.blocks[7].kind, HelpBlockKind::Paragraph);
    // A block carries the line it starts on: comment 1, @helpfile 2, @index 3, blank 4, @topic 5,
    // @keywords 6, text 7.
    EXPECT_EQ(topic.blocks[0].line, 7);
}

TEST(HelpFileParse, LinksShowTheTargetsTitleOrTheirOwnText) {
    HelpFile file = sample();
    const HelpBlock& block = file.find(150)->blocks[1];
    // Two links cut the line into five spans: text, link 7, text, link 151 and the final full
    // stop.
    ASSERT_EQ(block.spans.size(), 5u);
    EXPECT_EQ(block.spans[1].link, 7u);
    // Topic 7 stands last in the sample, after this link to it, so the title can be filled in only
    // once the later topics are known.
    EXPECT_EQ(block.spans[1].text, "Contents");
    EXPECT_EQ(block.spans[3].link, 151u);
    EXPECT_EQ(block.spans[3].text, "the annuity tool");
    EXPECT_FALSE(block.spans[0].link.has_value());
    EXPECT_EQ(block.plain_text(), "A second paragraph with a link to Contents and one to the annuity tool.");
    EXPECT_EQ(file.index().blocks[0].plain_text(), "Compound Interest");
}

TEST(HelpFileParse, AcceptsWindowsLineEndsAndAByteOrderMark) {
    Result<HelpFile> parsed =
        HelpFile::parse("\xEF\xBB\xBF@helpfile T\r\n@topic 1 One\r\nline one\r\nline two\r\n");
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    EXPECT_EQ(parsed.value().title(), "T");
    EXPECT_EQ(parsed.value().find(1)->blocks.at(0).plain_text(), "line one line two");
}

// One text to be refused. The name becomes part of the test's name, so it holds just letters,
// digits and underscores and must be unique. The line counts from 1, and 0 marks an error that
// belongs to the file as a whole, such as an empty text or one without topics. The last field is a
// piece of the message, which leaves the rest of the wording free to change.
struct MalformedCase {
    const char* name;
    const char* text;
    int line;
    const char* says;
};

class HelpFileMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(HelpFileMalformed, IsRefusedWithItsLine) {
    const MalformedCase& c = GetParam();
    Result<HelpFile> parsed = HelpFile::parse(c.text);
    // The error may be read only after this check, since a successful parse has none to compare.
    ASSERT_FALSE(parsed.ok()) << c.name;
    EXPECT_EQ(parsed.error().line, c.line) << parsed.message();
    EXPECT_NE(parsed.message().find(c.says), std::string::npos) << parsed.message();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpFileMalformed,
    ::testing::Values(
        MalformedCase{"empty", "", 0, "empty"}, MalformedCase{"only_comments", "# nothing\n\n", 0, "empty"},
        MalformedCase{"no_header", "@topic 1 One\ntext\n", 1, "must begin with @helpfile"},
        MalformedCase{"header_without_title", "@helpfile\n", 1, "needs the title"},
        MalformedCase{"header_twice", "@helpfile A\n@helpfile B\n", 2, "twice"},
        MalformedCase{"no_topic", "@helpfile A\n", 0, "no topic"},
        MalformedCase{"text_before_topic", "@helpfile A\nloose text\n@topic 1 One\n", 2,
                      "before the first @topic"},
        MalformedCase{"unknown_directive", "@helpfile A\n@topic 1 One\n@picture x\n", 3,
                      "unknown directive @picture"},
        MalformedCase{"topic_without_number", "@helpfile A\n@topic Compound\n", 2, "topic number"},
        MalformedCase{"topic_number_too_large", "@helpfile A\n@topic 4294967296 Big\n", 2, "topic number"},
        MalformedCase{"negative_topic_number", "@helpfile A\n@topic -1 Minus\n", 2, "topic number"},
        MalformedCase{"topic_without_title", "@helpfile A\n@topic 3\n", 2, "no title"},
        MalformedCase{"duplicate_topic", "@helpfile A\n@topic 3 One\nx\n@topic 3 Two\n", 4,
                      "first at line 2"},
        MalformedCase{"unclosed_link", "@helpfile A\n@topic 1 One\nsee [[1 for more\n", 3, "not closed"},
        MalformedCase{"link_without_number", "@helpfile A\n@topic 1 One\nsee [[here]]\n", 3, "topic number"},
        MalformedCase{"link_to_missing_topic", "@helpfile A\n@topic 1 One\nx\n\nsee [[9]]\n", 5, "topic 9"},
        MalformedCase{"index_to_missing_topic", "@helpfile A\n@index 4\n@topic 1 One\n", 2, "topic 4"},
        MalformedCase{"index_twice", "@helpfile A\n@index 1\n@index 1\n@topic 1 One\n", 3, "twice"},
        MalformedCase{"keywords_outside_topic", "@helpfile A\n@keywords a\n@topic 1 One\n", 2,
                      "outside a topic"}),
    [](const ::testing::TestParamInfo<MalformedCase>& param_info) {
        return std::string(param_info.param.name);
    });

TEST(HelpFileSearch, FindsTopicsHoldingEveryWordTitlesFirst) {
    HelpFile file = sample();
    // "annuity" is in the title of 151 and in the link texts of 150 and 7.
    EXPECT_EQ(file.search("ANNUITY"), (std::vector<std::uint32_t>{151, 150, 7}));
    // "growth" stands in the @keywords line of topic 150 and nowhere in its visible text.
    EXPECT_EQ(file.search("growth"), (std::vector<std::uint32_t>{150}))
        << "search words count like the title";
    // The words need not stand side by side; both occur in the one sentence of topic 151.
    EXPECT_EQ(file.search("payments period"), (std::vector<std::uint32_t>{151}));
    // Topic 151 has "payments" and topic 150 has "savings", but no topic has all three words, so
    // partial matches do not count.
    EXPECT_TRUE(file.search("payments savings zebra").empty());
    // A search of blanks holds no word and finds nothing, rather than matching every topic.
    EXPECT_TRUE(file.search("   ").empty());
}

class HelpFileLoad : public ::testing::Test {
protected:
    std::filesystem::path m_dir;
    void SetUp() override {
        // The test's name in the folder name keeps the tests of this fixture out of each other's
        // files.
        m_dir = std::filesystem::temp_directory_path() /
                ("qv_help_load_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string write(const std::string& name, const std::string& text) {
        std::string path = (m_dir / name).string();
        // Binary mode writes the bytes as given. The temporary stream is closed at the end of this
        // statement, so the text is on disk before the path is handed to the loader.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(HelpFileLoad, ReadsAGoodFile) {
    Result<HelpFile> loaded = HelpFile::load(write("good.hlp", SAMPLE));
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    EXPECT_EQ(loaded.value().find(151)->title, "Future Value of an Annuity");
}

TEST_F(HelpFileLoad, AMissingFileIsNamedInTheMessage) {
    std::string path = (m_dir / "absent.hlp").string();
    Result<HelpFile> loaded = HelpFile::load(path);
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.message().find(path), std::string::npos) << loaded.message();
    EXPECT_NE(loaded.message().find("cannot be opened"), std::string::npos) << loaded.message();
}

TEST_F(HelpFileLoad, AFolderOrABinaryFileIsRefused) {
    Result<HelpFile> folder = HelpFile::load(m_dir.string());
    EXPECT_FALSE(folder.ok());
    // The length 15 is needed because a plain literal would end at the zero byte: 12 bytes for the
    // header line with its line end, then three control bytes. The header is valid, so the refusal
    // comes from those bytes.
    Result<HelpFile> binary = HelpFile::load(write("bin.hlp", std::string("@helpfile A\n\0\x01\x02", 15)));
    ASSERT_FALSE(binary.ok());
    EXPECT_NE(binary.message().find("not a text file"), std::string::npos) << binary.message();
}

// A FIFO named like the help file (or a link to one, or a device) is refused
// at once. Should the loader wait in open(), the guard opens the FIFO's
// writing end after a while so that the test ends, and fails.
TEST_F(HelpFileLoad, AFifoOrADeviceIsRefusedWithoutWaiting) {
    const std::string fifo = (m_dir / "qorvane.hlp").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    std::filesystem::create_symlink(fifo, m_dir / "link.hlp");
    // The link shows that what it points to is judged. /dev/zero would give bytes without end if
    // it were read, and /dev/null would look like an empty file.
    for (const std::string& path : {fifo, (m_dir / "link.hlp").string(), std::string("/dev/null"),
                                    std::string("/dev/zero"), m_dir.string()}) {
        SCOPED_TRACE(path);
        // A fresh guard is set up before each load, since a loader stuck in open() could not be
        // released from this thread.
        test_support::FifoGuard guard(fifo);
        Result<HelpFile> loaded = HelpFile::load(path);
        EXPECT_FALSE(guard.finish()) << "the loader waited in open() for a writer";
        ASSERT_FALSE(loaded.ok());
        // The whole message is compared: the same reason for all five paths, with the path as it
        // was asked for and not the target of the link.
        EXPECT_EQ(loaded.message(), "The help file " + path + " cannot be opened: it is not a regular file.");
    }
}

TEST_F(HelpFileLoad, ADamagedFileSaysWhereAndWhy) {
    Result<HelpFile> loaded = HelpFile::load(write("bad.hlp", "@helpfile A\n@topic 1 One\nsee [[2]]\n"));
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.message().find("damaged"), std::string::npos) << loaded.message();
    EXPECT_NE(loaded.message().find("line 3"), std::string::npos) << loaded.message();
    // The line is kept as a number in the error too, not just in the wording of the message.
    EXPECT_EQ(loaded.error().line, 3);
}

TEST(HelpOnHelp, IsAParsedTopicOfItsOwn) {
    const HelpFile& file = help_on_help();
    EXPECT_EQ(file.index().title, "Using Help");
    // The page must tell the reader about Back, so the check is for that word and not for the full
    // text.
    EXPECT_NE(file.index().plain_text().find("Back"), std::string::npos);
}

} // namespace
