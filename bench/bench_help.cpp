// bench_help.cpp - a help topic of one line of 400,000 characters (no blank
// in it, and one of words), built into the viewer's page and laid out at the
// viewer's width, against the same text in ordinary paragraphs of 500
// characters. A line costs what the same text costs in paragraphs: the page
// holds it in bounded pieces.
#include "BenchPair.h"

#include "platform/help/HelpFile.h"
#include "platform/user/FuzzProbes.h"

#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t LINE_LENGTH = 400000;

HelpTopic topic_of(const std::string& text) {
    Result<HelpFile> file = HelpFile::parse("@helpfile Bench\n@topic 1 One\n" + text + "\n");
    return file.ok() ? file.value().topics().front() : HelpTopic{};
}

std::string unbroken_line() {
    return std::string(LINE_LENGTH, 'x');
}

std::string line_of_words() {
    std::string line;
    while (line.size() < LINE_LENGTH) {
        line += "word ";
    }
    return line;
}

// The same characters, a blank line after every 500.
std::string in_paragraphs(const std::string& line) {
    std::string text;
    for (std::size_t at = 0; at < line.size(); at += 500) {
        text += line.substr(at, 500) + "\n\n";
    }
    return text;
}

BenchBody lay_out(std::string text) {
    return [text = std::move(text)](benchmark::State& state) {
        const HelpTopic topic = topic_of(text);
        for (auto _ : state) {
            HelpPageLayout page = lay_out_help_page(topic, false, 540);
            benchmark::DoNotOptimize(page.height);
        }
    };
}

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    register_pair("help_page/unbroken_line", lay_out(unbroken_line()),
                  lay_out(in_paragraphs(unbroken_line())), 2.0);
    register_pair("help_page/line_of_words", lay_out(line_of_words()),
                  lay_out(in_paragraphs(line_of_words())), 2.0);
    return run_pairs(argc, argv);
}
