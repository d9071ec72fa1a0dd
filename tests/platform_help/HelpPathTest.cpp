// HelpPathTest.cpp - the help file's path: the name in the program's own folder.
#include "platform/help/HelpPath.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Checks that the help file's path is the program's path with the part after the last slash
// replaced by the given name. A program without a folder yields the bare name, and so does an
// empty path.
TEST(HelpFileTest, NameGoesInTheProgramsOwnFolder) {
    const std::pair<const char*, const char*> table[] = {
        {"/opt/qorvane/bin/qorvane", "/opt/qorvane/bin/qorvane.hlp"},
        {"/qorvane", "/qorvane.hlp"},
        {"qorvane", "qorvane.hlp"},
        {"", "qorvane.hlp"},
    };
    for (const auto& [program, expected] : table) {
        EXPECT_EQ(help_file_path(program, "qorvane.hlp"), expected) << program;
    }
}

TEST(HelpFileTest, LongFoldersAreKeptWhole) {
    // A folder of 201 characters shows that the path is not cut to a short fixed length.
    const std::string folder = "/" + std::string(200, 'd');
    EXPECT_EQ(help_file_path(folder + "/qorvane", "qorvane.hlp"), folder + "/qorvane.hlp");
}

} // namespace
