// ProfileTest.cpp - profile strings over the in-memory profile.
#include "platform/kernel/Profile.h"
#include "platform/kernel/Kernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The entry order matters: the listing tests expect the key names of [devices] in this order,
// which is not alphabetical. The Office Laser line has blanks around its equals sign to exercise
// trimming, and the blank line and the semicolon line must not turn up as keys.
constexpr const char* PRINTERS = "[windows]\n"
                                 "device=PDF File,PDF,FILE:\n"
                                 "\n"
                                 "; installed printers\n"
                                 "[devices]\n"
                                 "PDF File=PDF,FILE:\n"
                                 "Office Laser = CUPS, office-laser\n"
                                 "Lab=CUPS,lab\n";

// The profile behind GetProfileString is one shared instance, so the text is loaded afresh before
// a test and cleared after it. Without that, the keys removed by the write test would be missing
// in whichever test ran next.
class ProfileStrings : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Profile::instance().set_text(PRINTERS).ok()); }
    void TearDown() override { Profile::instance().clear(); }
};

TEST_F(ProfileStrings, ReadsAKey) {
    char buffer[80];
    int length = GetProfileString("windows", "device", "", buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), "PDF File,PDF,FILE:");
    // The result counts the characters without the terminator: 8 for the name, 1 comma, 3 for the
    // driver, 1 comma and 5 for the port make 18.
    EXPECT_EQ(length, 18);
    // Names compare without case; blanks around names and values go.
    GetProfileString("DEVICES", "office laser", "", buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), "CUPS, office-laser");
}

TEST_F(ProfileStrings, GivesTheDefaultForAMissingKeyOrSection) {
    char buffer[80];
    // The length returned is that of the default when the default is what gets copied.
    EXPECT_EQ(GetProfileString("windows", "nothing", "none", buffer, sizeof buffer), 4);
    EXPECT_EQ(std::string(buffer), "none");
    GetProfileString("nowhere", "device", "x", buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), "x");
    // A null default is accepted and reads as an empty text.
    GetProfileString("nowhere", "device", nullptr, buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer), "");
}

TEST_F(ProfileStrings, CutsAValueToTheBuffer) {
    char buffer[5];
    // Five bytes hold four characters and the terminator. The result is the number copied, 4, and
    // not the full length of 18.
    EXPECT_EQ(GetProfileString("windows", "device", "", buffer, sizeof buffer), 4);
    EXPECT_EQ(std::string(buffer), "PDF ");
}

TEST_F(ProfileStrings, ListsTheKeyNamesOfASection) {
    char buffer[80];
    // A null key asks for the names of the section's keys instead of a value.
    int length = GetProfileString("devices", nullptr, "", buffer, sizeof buffer);
    // The names take 9, 13 and 4 bytes with their terminators, 26 in all. The literal's own hidden
    // terminator is the 27th byte and stands for the zero that closes the list, which the returned
    // length leaves out.
    const char expected[] = "PDF File\0Office Laser\0Lab\0";
    ASSERT_EQ(length, static_cast<int>(sizeof expected - 1));
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(length) + 1),
              std::string(expected, sizeof expected));
    // Walking the list the classic way.
    std::vector<std::string> names;
    // Each step skips a name and its terminator; the closing zero then reads as an empty name and
    // ends the walk.
    for (const char* name = buffer; *name != '\0'; name += std::strlen(name) + 1) {
        names.emplace_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"PDF File", "Office Laser", "Lab"}));
}

TEST_F(ProfileStrings, ACutListStaysAList) {
    char buffer[12];
    int length = GetProfileString("devices", nullptr, "", buffer, sizeof buffer);
    // Two of the 12 bytes are kept for the zeros that end the last name and the list, which leaves
    // 10. The first name uses 9 of them with its terminator, so one character of the second name
    // still fits.
    EXPECT_EQ(length, 10);
    EXPECT_EQ(std::string(buffer), "PDF File");
    EXPECT_EQ(buffer[10], '\0');
    EXPECT_EQ(buffer[11], '\0');
}

TEST_F(ProfileStrings, AnEmptySectionListIsOneTerminator) {
    // The filler makes sure that the zero found afterwards was written by the call.
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(GetProfileString("nowhere", nullptr, "", buffer, sizeof buffer), 0);
    EXPECT_EQ(buffer[0], '\0');
}

TEST_F(ProfileStrings, ListsTheSections) {
    char buffer[80];
    int length = GetProfileString(nullptr, nullptr, "", buffer, sizeof buffer);
    // With a null section as well, the section names are listed. The explicit 16 keeps the zeros
    // inside the literal, where a plain conversion would stop after the first name.
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(length)), std::string("windows\0devices\0", 16));
}

TEST_F(ProfileStrings, WritesChangeTheProfileInMemory) {
    // A null value removes the key; a null key, further down, removes the section's contents.
    EXPECT_EQ(WriteProfileString("devices", "Lab", nullptr), 1);
    EXPECT_EQ(Profile::instance().keys("devices"), (std::vector<std::string>{"PDF File", "Office Laser"}));
    WriteProfileString("windows", "device", "Lab,CUPS,lab");
    EXPECT_EQ(Profile::instance().value("windows", "device").value_or(""), "Lab,CUPS,lab");
    WriteProfileString("windows", nullptr, nullptr);
    EXPECT_FALSE(Profile::instance().value("windows", "device").has_value());
}

TEST_F(ProfileStrings, ABufferOfNothingIsLeftAlone) {
    // A null buffer gives 0 even when a size is claimed for it, and a size of 0 leaves a real
    // buffer untouched.
    EXPECT_EQ(GetProfileString("windows", "device", "", nullptr, 10), 0);
    char one[1] = {'x'};
    EXPECT_EQ(GetProfileString("devices", nullptr, "", one, 0), 0);
    EXPECT_EQ(one[0], 'x');
}

// The name becomes part of the generated test name, so it must hold just letters, digits or
// underscores and be unique in the list.
struct BadProfile {
    const char* name;
    const char* text;
    int line;
};

class MalformedProfile : public ::testing::TestWithParam<BadProfile> {};

TEST_P(MalformedProfile, IsRefusedWithItsLineAndChangesNothing) {
    // A good text goes in first, so that a refused load can be shown to leave it in place and not
    // half replaced.
    ASSERT_TRUE(Profile::instance().set_text("[a]\nk=v\n").ok());
    Status status = Profile::instance().set_text(GetParam().text);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().line, GetParam().line);
    EXPECT_NE(status.message().find("line " + std::to_string(GetParam().line)), std::string::npos);
    EXPECT_EQ(Profile::instance().value("a", "k").value_or(""), "v");
    Profile::instance().clear();
}

// Lines count from 1 and blank lines count too: in OpenHeader the broken header follows a section
// line and an empty one, hence 3.
INSTANTIATE_TEST_SUITE_P(Profiles, MalformedProfile,
                         ::testing::Values(BadProfile{"KeyOutsideASection", "key=value\n", 1},
                                           BadProfile{"NoEquals", "[s]\nok=1\njust words\n", 3},
                                           BadProfile{"OpenHeader", "[s]\n\n[broken\n", 3},
                                           BadProfile{"EmptyHeader", "[ ]\n", 1},
                                           BadProfile{"EmptyKey", "[s]\n=value\n", 2}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// A profile of its own is used here, so the shared one needs no clearing. The repeated key is
// dropped on loading, since it is missing from text() as well, and CR LF line ends come back as
// LF.
TEST(ProfileText, RoundTripsAndKeepsTheFirstOfARepeatedKey) {
    Profile profile;
    ASSERT_TRUE(profile.set_text("[s]\r\nk=1\r\nk=2\r\nother=x\r\n").ok());
    EXPECT_EQ(profile.value("s", "k").value_or(""), "1");
    EXPECT_EQ(profile.text(), "[s]\nk=1\nother=x\n");
}

} // namespace
