// QorvaneHelpTest.cpp - the program's own help file: it reads without error,
// answers the index and the five context numbers of the dialogs, and the
// build puts a copy of it next to the program.
#include "platform/help/HelpFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// Loads the program's real help file from the source path fixed at build time and checks it
// against what the dialogs rely on. Each test loads the file anew and stops at the parser's
// message if it is damaged, since nothing after that could be compared. One parameterised test
// asks for the topics by number, another walks the links of the index, and the last compares the
// built copy with the source byte by byte.
Result<HelpFile> load_source() {
    return HelpFile::load(QV_HELP_SOURCE);
}

TEST(QorvaneHelp, ReadsWithoutError) {
    Result<HelpFile> file = load_source();
    ASSERT_TRUE(file.ok()) << file.message();
    EXPECT_EQ(file.value().title(), "Qorvane Help");
}

// One dialog's context number with the topic it must lead to; the name serves as the end of the
// test's name.
struct ContextCase {
    const char* name;
    std::uint32_t number;
    const char* title;
    const char* mentions; // a word the topic must explain
};

class QorvaneHelpContext : public ::testing::TestWithParam<ContextCase> {};

TEST_P(QorvaneHelpContext, HasTheDialogsTopic) {
    Result<HelpFile> file = load_source();
    ASSERT_TRUE(file.ok()) << file.message();
    const ContextCase& c = GetParam();
    const HelpTopic* topic = file.value().find(c.number);
    // A missing number must end the test here, as the checks below read through the pointer.
    ASSERT_NE(topic, nullptr) << c.name;
    EXPECT_EQ(topic->title, c.title);
    EXPECT_NE(topic->plain_text().find(c.mentions), std::string::npos) << c.name;
    EXPECT_GE(topic->blocks.size(), 5u) << "a real explanation, not a placeholder";
}

// These numbers must match the topics in the help file. Changing one here or there makes the
// lookup fail, or finds a topic with the wrong title.
INSTANTIATE_TEST_SUITE_P(
    Contexts, QorvaneHelpContext,
    ::testing::Values(ContextCase{"HC_CIHELP", 150, "Compound Interest", "Monthly $ Amount"},
                      ContextCase{"HC_FVHELP", 151, "Future Value of an Annuity", "Value of Annuity"},
                      ContextCase{"HC_LOHELP", 152, "Loan", "Total Interest Paid"},
                      ContextCase{"HC_MOHELP", 153, "Mortality", "Probability"},
                      ContextCase{"HC_DEHELP", 154, "Data Entry", "Delete Record"}),
    [](const ::testing::TestParamInfo<ContextCase>& param_info) {
        return std::string(param_info.param.name);
    });

TEST(QorvaneHelp, TheIndexLeadsToEveryDialogTopic) {
    Result<HelpFile> file = load_source();
    ASSERT_TRUE(file.ok()) << file.message();
    const HelpTopic& index = file.value().index();
    // A set, because the index may link to a topic more than once and only its presence matters.
    std::set<std::uint32_t> linked;
    for (const HelpBlock& block : index.blocks) {
        for (const HelpBlock::Span& span : block.spans) {
            // Plain text spans carry no link, so the number may be read only after this check.
            if (span.link) {
                linked.insert(*span.link);
            }
        }
    }
    for (std::uint32_t number : {150u, 151u, 152u, 153u, 154u}) {
        EXPECT_TRUE(linked.count(number)) << "the index has no link to topic " << number;
    }
}

TEST(QorvaneHelp, TheBuildCopiesItNextToTheProgram) {
    // The program's folder comes from the environment when the test runs, while the source path is
    // compiled in. Without the variable the test fails rather than being skipped.
    const char* bin = std::getenv("QV_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    std::filesystem::path copy = std::filesystem::path(bin) / "qorvane.hlp";
    // The copy's existence is checked first, because reading a missing file below gives an empty
    // text and would be reported as a difference.
    ASSERT_TRUE(std::filesystem::exists(copy)) << copy;
    // Binary mode keeps the line ends as they are, so a copy with converted line ends counts as
    // different.
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    EXPECT_TRUE(read(copy) == read(QV_HELP_SOURCE)) << copy << " differs from the source; build qorvane_help";
}

} // namespace
