// HelpViewerTest.cpp - the help viewer window, offscreen: requests for a
// topic, the index and help on using help; a missing, damaged or repaired help
// file; an unknown topic; Back, links and search; the requests through the
// prompt seam.
#include "platform/help/Help.h"
#include "platform/help/HelpBlock.h"
#include "platform/user/Prompter.h"
#include "platform/user/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Drives the help viewer through requests and reads back what it shows from help_viewer_state().
// The fixture writes this small help file before each test, and request() sends a command with
// that path straight to the viewer; the last tests go through WinHelp instead. The viewer is
// reached through free functions and outlives a test's fixture, so TearDown must close it. Tests
// change the page by following links, going back, searching or rewriting the file, and must fetch
// the state again afterwards, because a stored one does not follow the window.
constexpr const char* HELP = R"(@helpfile Test Help
@index 1
@topic 1 Contents
* [[150]]
* [[151]]
@topic 150 Compound Interest
What a sum grows to. See also [[151]].
@topic 151 Future Value of an Annuity
@keywords payments
Equal payments with interest.
)";

class HelpViewerTest : public ::testing::Test {
protected:
    std::filesystem::path m_dir;
    std::string m_path;

    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("qv_help_viewer_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(m_dir);
        m_path = (m_dir / "qorvane.hlp").string();
        // Each test starts with a good file in place; those about a missing or damaged file remove
        // or overwrite it first.
        write(HELP);
    }
    void TearDown() override {
        // An open window and its history would otherwise carry over into the next test, where
        // checks such as "not open" and "cannot go back" would fail.
        help_viewer_close();
        std::filesystem::remove_all(m_dir);
    }
    // The old contents are cut off first, so a shorter text leaves no tail of the longer one. The
    // stream closes at the end of the statement, before a request can read the file.
    void write(const std::string& text) { std::ofstream(m_path, std::ios::binary | std::ios::trunc) << text; }
    void request(UINT command, DWORD data = 0) {
        HelpRequest r;
        r.help_file = m_path;
        r.command = command;
        r.data = data;
        open_help_viewer(r);
    }
};

TEST_F(HelpViewerTest, EscapeClosesTheViewer) {
    request(HELP_INDEX);
    ASSERT_TRUE(help_viewer_state().open);
    help_viewer_press_escape();
    EXPECT_FALSE(help_viewer_state().open);
}

TEST_F(HelpViewerTest, AContextRequestShowsThatTopic) {
    request(HELP_CONTEXT, 150);
    HelpViewerState state = help_viewer_state();
    EXPECT_TRUE(state.open);
    EXPECT_EQ(state.topic_title, "Compound Interest");
    EXPECT_EQ(state.topic, 150u);
    EXPECT_EQ(state.window_title, "Test Help");
    EXPECT_NE(state.text.find("What a sum grows to."), std::string::npos) << state.text;
    EXPECT_EQ(state.listed_titles,
              (std::vector<std::string>{"Contents", "Compound Interest", "Future Value of an Annuity"}));
    // The message is for failures; it stays empty when the topic was found.
    EXPECT_TRUE(state.message.empty());
}

// A help file with very long lines: each block of the page holds at most
// HELP_PIECE_LENGTH characters, and the whole text is there, in order. Cases:
// a line without a blank, a line of words, a long link text, a long list
// item, a long preformatted line, text of characters outside the BMP.
TEST_F(HelpViewerTest, VeryLongLinesAreShownWholeInBoundedBlocks) {
    const std::string unbroken(100000, 'x');
    std::string words;
    // Five characters a round end the loop at exactly 100000, or 80000 once the blanks are
    // squeezed out.
    while (words.size() < 100000) {
        words += "word ";
    }
    std::string astral;
    for (int k = 0; k < 20000; ++k) {
        // The text is 80000 bytes in UTF-8 but 40000 units in UTF-16. A page cut between the two
        // units of one character would damage it, and the comparison below would show that.
        astral += "\xF0\x9F\x98\x80"; // U+1F600, two UTF-16 units
    }
    struct Case {
        const char* name;
        std::string line;  // the topic's text line
        std::string shown; // its text as the page shows it, blanks and breaks left out
    };
    // Cutting a long line into blocks may add breaks or move blanks, so both are removed before
    // comparing. What remains proves that no other character was lost, doubled or moved.
    auto squeezed = [](std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    };
    const std::vector<Case> cases = {
        {"unbroken", unbroken, unbroken},
        {"words", words, squeezed(words)},
        {"link", "see [[1|" + unbroken + "]] here", "see" + unbroken + "here"},
        {"list item", "* " + words, squeezed(words)},
        {"preformatted", "| " + unbroken, unbroken},
        {"astral", astral, astral},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path is rewritten for each case while the window stays open, so the loop
        // depends on the viewer reading the file again at each request.
        write("@helpfile Long\n@topic 1 One\n" + c.line + "\n");
        request(HELP_CONTEXT, 1);
        HelpViewerState state = help_viewer_state();
        ASSERT_EQ(state.topic, 1u) << state.message;
        // The bound has room for two characters beyond the piece length.
        EXPECT_LE(state.longest_block, HELP_PIECE_LENGTH + 2);
        const std::string text = squeezed(state.text);
        // The page begins with the topic's title, so its three letters are checked and then
        // skipped before the text is compared.
        EXPECT_EQ(text.substr(0, 3), "One");
        // EXPECT_EQ would print both strings, up to 100000 characters, on a failure; this form
        // prints their lengths.
        EXPECT_TRUE(text.substr(3) == c.shown) << "the page lost or changed text: " << text.size() - 3
                                               << " characters shown of " << c.shown.size();
    }
    // A topic's title heads its page in bounded blocks too.
    write("@helpfile Long\n@topic 1 " + unbroken + "\ntext\n");
    request(HELP_CONTEXT, 1);
    HelpViewerState state = help_viewer_state();
    ASSERT_EQ(state.topic, 1u) << state.message;
    EXPECT_LE(state.longest_block, HELP_PIECE_LENGTH + 2);
    EXPECT_TRUE(squeezed(state.text) == unbroken + "text");
}

TEST_F(HelpViewerTest, TheIndexRequestShowsTheIndexTopic) {
    request(HELP_INDEX);
    HelpViewerState state = help_viewer_state();
    EXPECT_TRUE(state.open);
    EXPECT_EQ(state.topic, 1u);
    EXPECT_EQ(state.topic_title, "Contents");
    EXPECT_NE(state.text.find("Future Value of an Annuity"), std::string::npos) << state.text;
}

// The request carries no file name at all, so the page cannot come from the test's help file. Its
// topic has no number either, which tells it apart from a topic of a file.
TEST_F(HelpViewerTest, HelpOnHelpIsTheViewersOwnTopicEvenWithoutAFile) {
    HelpRequest r;
    r.command = HELP_HELPONHELP;
    open_help_viewer(r);
    HelpViewerState state = help_viewer_state();
    EXPECT_TRUE(state.open);
    EXPECT_EQ(state.topic_title, "Using Help");
    EXPECT_FALSE(state.topic.has_value());
    EXPECT_NE(state.text.find("Search"), std::string::npos) << state.text;
}

TEST_F(HelpViewerTest, AMissingFileIsReportedAndCanBeRepairedLater) {
    std::filesystem::remove(m_path);
    request(HELP_CONTEXT, 154);
    HelpViewerState state = help_viewer_state();
    // The window opens even though the file is missing, and the reason is shown on the page
    // itself.
    EXPECT_TRUE(state.open);
    EXPECT_EQ(state.topic_title, "Help is not available");
    EXPECT_NE(state.message.find(m_path), std::string::npos) << state.message;
    EXPECT_NE(state.text.find("cannot be opened"), std::string::npos) << state.text;
    EXPECT_TRUE(state.listed_titles.empty());

    // A second request while the file is still missing gives the same page.
    request(HELP_INDEX);
    EXPECT_EQ(help_viewer_state().topic_title, "Help is not available");

    write(HELP);
    // The earlier failure must not be remembered: once the file is back, the next request shows
    // its topic in the same window.
    request(HELP_CONTEXT, 151);
    EXPECT_EQ(help_viewer_state().topic_title, "Future Value of an Annuity") << "the file is read again";
}

TEST_F(HelpViewerTest, ADamagedFileIsReportedWithItsLine) {
    write("@helpfile Broken\n@topic 1 One\nsee [[7]]\n");
    request(HELP_CONTEXT, 1);
    HelpViewerState state = help_viewer_state();
    EXPECT_EQ(state.topic_title, "Help is not available");
    EXPECT_NE(state.message.find("damaged"), std::string::npos) << state.message;
    EXPECT_NE(state.message.find("line 3"), std::string::npos) << state.message;
}

TEST_F(HelpViewerTest, AnUnknownTopicIsReportedAndTheContentsStayReachable) {
    request(HELP_CONTEXT, 999);
    HelpViewerState state = help_viewer_state();
    EXPECT_EQ(state.topic_title, "Topic not found");
    EXPECT_NE(state.message.find("999"), std::string::npos) << state.message;
    // The file itself is good, so its topics stay listed, unlike with a missing file, where the
    // list is empty.
    EXPECT_EQ(state.listed_titles.size(), 3u);
    EXPECT_TRUE(help_viewer_follow(1));
    EXPECT_EQ(help_viewer_state().topic_title, "Contents");
}

// The pages seen are 150, 151 and then the report that 42 was not found. That report takes a place
// of its own in the history although the call returns false, so the first step back lands on 151
// and the second on 150. With nothing left, a further step returns false and leaves the page as it
// is.
TEST_F(HelpViewerTest, BackReturnsThroughTheTopicsSeen) {
    request(HELP_CONTEXT, 150);
    EXPECT_FALSE(help_viewer_state().can_go_back);
    EXPECT_TRUE(help_viewer_follow(151));
    EXPECT_FALSE(help_viewer_follow(42)) << "no such topic";
    EXPECT_EQ(help_viewer_state().topic_title, "Topic not found");
    EXPECT_TRUE(help_viewer_back());
    EXPECT_EQ(help_viewer_state().topic_title, "Future Value of an Annuity");
    EXPECT_TRUE(help_viewer_back());
    EXPECT_EQ(help_viewer_state().topic_title, "Compound Interest");
    EXPECT_FALSE(help_viewer_back()) << "nothing before the first topic";
    EXPECT_EQ(help_viewer_state().topic_title, "Compound Interest");
}

TEST_F(HelpViewerTest, SearchNarrowsTheTopicList) {
    request(HELP_INDEX);
    help_viewer_search("payments");
    // "payments" stands in topic 151 alone, both as a keyword and in its text.
    EXPECT_EQ(help_viewer_state().listed_titles, (std::vector<std::string>{"Future Value of an Annuity"}));
    help_viewer_search("nothing like this");
    // A search without a match shows one line saying so, which means the list's size is 1 here and
    // not 0.
    EXPECT_EQ(help_viewer_state().listed_titles, (std::vector<std::string>{"(no topic found)"}));
    help_viewer_search("");
    // An empty search lifts the filter and lists all three topics again.
    EXPECT_EQ(help_viewer_state().listed_titles.size(), 3u);
    EXPECT_EQ(help_viewer_state().topic_title, "Contents") << "searching does not change the page";
}

TEST_F(HelpViewerTest, QuitClosesTheViewer) {
    request(HELP_CONTEXT, 150);
    ASSERT_TRUE(help_viewer_state().open);
    // Closing goes through the same entry as the other requests; the file name sent along has no
    // effect on it.
    request(HELP_QUIT);
    EXPECT_FALSE(help_viewer_state().open);
    request(HELP_INDEX);
    EXPECT_TRUE(help_viewer_state().open) << "a later request opens it again";
}

TEST_F(HelpViewerTest, WinHelpGoesThroughAScriptedPrompterWhenOneIsInstalled) {
    ScriptedPrompter prompter;
    // The answer must be in place before WinHelp is called, because the prompter gives it during
    // the call.
    prompter.answer_help();
    {
        // The prompter is installed for this block only. It is declared outside, so its record can
        // still be read after the scope has ended.
        ScopedPrompter scope(prompter);
        // Topic 153 is not in the test's help file, yet the call succeeds: the request is
        // recorded, not looked up.
        EXPECT_TRUE(WinHelp(nullptr, m_path.c_str(), HELP_CONTEXT, 153));
    }
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.last().kind, PromptKind::Help);
    EXPECT_EQ(prompter.last().help_command, HELP_CONTEXT);
    EXPECT_EQ(prompter.last().help_data, 153u);
    EXPECT_EQ(prompter.last().help_file, m_path);
    EXPECT_FALSE(help_viewer_state().open) << "a scripted request opens no window";
}

TEST_F(HelpViewerTest, WinHelpOpensTheViewerOtherwise) {
    EXPECT_TRUE(WinHelp(nullptr, m_path.c_str(), HELP_CONTEXT, 151));
    EXPECT_EQ(help_viewer_state().topic_title, "Future Value of an Annuity");
    EXPECT_TRUE(WinHelp(nullptr, m_path.c_str(), HELP_INDEX, 0));
    EXPECT_EQ(help_viewer_state().topic_title, "Contents");
    // Help on using help needs no file, so a null name is accepted for this command.
    EXPECT_TRUE(WinHelp(nullptr, nullptr, HELP_HELPONHELP, 0));
    EXPECT_EQ(help_viewer_state().topic_title, "Using Help");
}

// A topic request without a file name and a command that is not served both return false and open
// no window. A missing file is different: there the viewer opens and explains.
TEST_F(HelpViewerTest, WinHelpRefusesRequestsItCannotServe) {
    EXPECT_FALSE(WinHelp(nullptr, nullptr, HELP_CONTEXT, 150));
    EXPECT_FALSE(WinHelp(nullptr, m_path.c_str(), 0x7777, 0));
    EXPECT_FALSE(help_viewer_state().open);
}

} // namespace
