// BindingTest.cpp - the program's binding to the support library, checked on
// a copy of a small program that uses COMMUN1, started in a folder of its own
// with the real library, with stand-ins for it, and without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 when the process could not be started, a value that no real exit code takes, as
    // those run from 0 to 255.
    int exit_code = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty text and no error.
std::string read_all(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A fresh folder holding a copy of the probe program and the platform
// library, nested so that no neighbouring folder can hold a libvelk.so.
class ProbeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a modifiable string;
        // afterwards it holds the name of the new folder.
        std::string pattern = (fs::temp_directory_path() / "velk-binding-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        m_folder = m_root / "program";
        fs::create_directories(m_folder);
        fs::copy_file(PROBE_PATH, m_folder / "probe");
        // The platform library is linked under its own file name. libvelk.so is not placed here,
        // because its presence is what the tests vary.
        fs::create_symlink(PLATFORM_LIBRARY_PATH, m_folder / fs::path(PLATFORM_LIBRARY_PATH).filename());
    }
    void TearDown() override {
        // With an error_code remove_all does not throw on a file system error, so a folder that
        // cannot be removed does not fail the test.
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    // copy_file throws if the target exists, so a test can add one library per folder.
    void add_library(const char* path) { fs::copy_file(path, m_folder / "libvelk.so"); }

    Outcome run_probe() {
        Outcome outcome;
        // The captured output goes beside the program folder, which keeps that folder down to the
        // program and its libraries.
        const fs::path out = m_root / "stdout.txt";
        const fs::path err = m_root / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptors 1 and 2 are opened in the child. Files are used and not pipes, so the child
        // cannot block on a full pipe while the parent sits in waitpid.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Needs a name of its own, since argv points into its characters until posix_spawn has
        // returned.
        const std::string program = (m_folder / "probe").string();
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        pid_t child = 0;
        const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0);
        if (spawned != 0) {
            return outcome;
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        // A child ended by a signal counts as 128 plus the signal number, as shells report it:
        // signal 11 gives 139, so a crash never looks like exit code 0.
        outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        outcome.out = read_all(out);
        outcome.err = read_all(err);
        return outcome;
    }

    fs::path m_root;
    fs::path m_folder;
};

// Counts newline characters, so an unfinished last line does not count: "a\nb" gives 1. The
// refusal tests thereby also require that the message ends its line.
int line_count(const std::string& text) {
    int lines = 0;
    for (char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines;
}

TEST_F(ProbeFolder, StartsWithTheLibraryAndBindsBeforeItsOwnCode) {
    add_library(VELK_LIBRARY_PATH);
    const Outcome outcome = run_probe();
    EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "bound-before-own-code 1\nyear 1995\n");
    EXPECT_EQ(outcome.err, "");
}

TEST_F(ProbeFolder, WithoutTheLibraryRefusesToStartWithOneLine) {
    const Outcome outcome = run_probe();
    EXPECT_NE(outcome.exit_code, 0);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(line_count(outcome.err), 1) << outcome.err;
    EXPECT_NE(outcome.err.find("probe: cannot start: the support library libvelk.so is missing"),
              std::string::npos)
        << outcome.err;
}

TEST_F(ProbeFolder, BindsByOrdinalNotByNameAndCallsWepAtExit) {
    add_library(FAKE_COMPLETE_PATH);
    const Outcome outcome = run_probe();
    EXPECT_EQ(outcome.exit_code, 0) << outcome.err;
    // The stand-in's GETCURRENTYEAR by name answers 1111, its ordinal 17 answers 4242.
    EXPECT_EQ(outcome.out, "bound-before-own-code 1\nyear 4242\nWEP called\n");
}

TEST_F(ProbeFolder, AnOrdinalMissingRefusesToStart) {
    add_library(FAKE_MISSING_13_PATH);
    const Outcome outcome = run_probe();
    EXPECT_NE(outcome.exit_code, 0);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(line_count(outcome.err), 1) << outcome.err;
    EXPECT_NE(outcome.err.find("does not export ordinal 13 (HISTOGRAM)"), std::string::npos) << outcome.err;
}

TEST_F(ProbeFolder, AFailedInitialisationRefusesToStart) {
    add_library(FAKE_INIT_FAILS_PATH);
    const Outcome outcome = run_probe();
    EXPECT_NE(outcome.exit_code, 0);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(line_count(outcome.err), 1) << outcome.err;
    EXPECT_NE(outcome.err.find("failed to initialise"), std::string::npos) << outcome.err;
}

TEST_F(ProbeFolder, AFileThatIsNoLibraryRefusesToStart) {
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before the probe starts.
    std::ofstream(m_folder / "libvelk.so") << "not a library\n";
    const Outcome outcome = run_probe();
    EXPECT_NE(outcome.exit_code, 0);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(line_count(outcome.err), 1) << outcome.err;
    EXPECT_NE(outcome.err.find("cannot be loaded"), std::string::npos) << outcome.err;
}

} // namespace
