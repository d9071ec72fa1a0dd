// CommandLineTest.cpp - the options: what each command line asks for, and
// the one-line errors of the ones that make no sense.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

// The list holds only what follows the program's name, so parse({}) stands for a bare call and a
// test can write its arguments as a braced list.
CommandLine parse(std::vector<std::string> args) {
    return parse_command_line(args);
}

TEST(CommandLineTest, NoArgumentsIsTheWindowAsBefore) {
    const CommandLine line = parse({});
    EXPECT_EQ(line.action, Action::Window);
    EXPECT_TRUE(line.plan.empty());
}

TEST(CommandLineTest, APlanToOpen) {
    EXPECT_EQ(parse({"examples/retiree.qrv"}).plan, "examples/retiree.qrv");
    // "--" lets a plan name start with a dash; a lone "-" is a name.
    EXPECT_EQ(parse({"--", "--odd.qrv"}).plan, "--odd.qrv");
    EXPECT_EQ(parse({"-"}).plan, "-");
}

TEST(CommandLineTest, HelpAndVersionWinOverEverythingElse) {
    EXPECT_EQ(parse({"--help"}).action, Action::Help);
    EXPECT_EQ(parse({"plan.qrv", "--version"}).action, Action::Version);
    // This export has neither an output nor a plan, which without --help would be an error; Help
    // must be found before the command line is judged complete.
    EXPECT_EQ(parse({"--export", "report1", "--help"}).action, Action::Help);
    EXPECT_NE(usage_text().find("--export VIEW --output FILE"), std::string::npos);
    // With a start of 0, rfind can match at the beginning only, so a result of 0 means "begins
    // with"; text further on gives npos.
    EXPECT_EQ(version_text().rfind("qorvane ", 0), 0U);
}

TEST(CommandLineTest, AnExportWithEveryOption) {
    // Both ways of giving a value are mixed here: "--export report3" as two arguments and
    // "--output=out.csv" as one. The plan comes last, after an option that takes a value, so
    // "800x600" must not be taken for it.
    const CommandLine line =
        parse({"--export", "report3", "--output=out.csv", "--decade", "2", "--size", "800x600", "p.qrv"});
    ASSERT_EQ(line.action, Action::Export) << line.error;
    EXPECT_EQ(line.view, ExportView::Report3);
    EXPECT_EQ(line.output, "out.csv");
    EXPECT_EQ(line.decade, 2);
    EXPECT_EQ(line.width, 800);
    EXPECT_EQ(line.height, 600);
    EXPECT_EQ(line.plan, "p.qrv");
}

TEST(CommandLineTest, EveryViewByName) {
    const std::pair<const char*, ExportView> views[] = {
        {"report1", ExportView::Report1}, {"report2", ExportView::Report2},
        {"report3", ExportView::Report3}, {"report4", ExportView::Report4},
        {"incomes", ExportView::Incomes}, {"expenses", ExportView::Expenses},
        {"all", ExportView::All},
    };
    for (const auto& [name, view] : views) {
        const CommandLine line = parse({"--export=" + std::string(name), "--output", "x.png", "p.qrv"});
        EXPECT_EQ(line.action, Action::Export) << name;
        EXPECT_EQ(line.view, view) << name;
        // The name must survive the round trip, word to view and back to the same word.
        // EXPECT_STREQ compares the characters; EXPECT_EQ would compare two pointers.
        EXPECT_STREQ(export_view_name(view), name);
    }
}

TEST(CommandLineTest, ExportDefaults) {
    const CommandLine line = parse({"--export", "all", "--output", "x.png", "p.qrv"});
    EXPECT_EQ(line.decade, 1);
    EXPECT_EQ(line.width, 1280);
    EXPECT_EQ(line.height, 960);
}

TEST(CommandLineTest, UsageErrorsAreOneLineNamingTheFault) {
    const struct {
        std::vector<std::string> args;
        // A fragment the message must contain: the argument at fault, or the option that is
        // missing or has a bad value. "1a" must be refused rather than read as 1, "10x10" is
        // refused though its form is right, and "-800x600" must be reported as a bad value of
        // --size.
        const char* named;
    } cases[] = {
        {{"--bogus"}, "'--bogus'"},
        {{"-x"}, "'-x'"},
        {{"--help=yes"}, "takes no value"},
        {{"a.qrv", "b.qrv"}, "one plan at a time"},
        {{"--export", "report5", "--output", "x.pdf", "p.qrv"}, "unknown view 'report5'"},
        {{"--export", "report1", "p.qrv"}, "--output"},
        {{"--export", "report1", "--output", "x.pdf"}, "plan file"},
        {{"--export"}, "needs a value"},
        {{"--export", "report1", "--output", "x.pdf", "--decade", "4", "p.qrv"}, "--decade"},
        {{"--export", "report1", "--output", "x.pdf", "--decade", "1a", "p.qrv"}, "--decade"},
        {{"--export", "report1", "--output", "x.png", "--size", "800", "p.qrv"}, "--size"},
        {{"--export", "report1", "--output", "x.png", "--size", "10x10", "p.qrv"}, "--size"},
        {{"--export", "report1", "--output", "x.png", "--size", "-800x600", "p.qrv"}, "--size"},
        {{"--output", "x.pdf", "p.qrv"}, "belongs to --export"},
        {{"--decade", "2", "p.qrv"}, "belongs to --export"},
    };
    for (const auto& c : cases) {
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, Action::Error) << c.args.front();
        EXPECT_NE(line.error.find(c.named), std::string::npos) << line.error;
        EXPECT_EQ(line.error.rfind("qorvane: ", 0), 0U) << line.error;
        // The message itself carries no line end.
        EXPECT_EQ(line.error.find('\n'), std::string::npos) << line.error;
    }
}

} // namespace
