// OwlPromptsTest.cpp - the input dialog and the file dialogs through the
// prompt seam: what they ask, typing limits, the path they hand back.
#include "platform/owl/TAPPLICATION.h"
#include "platform/owl/TFILEDIALOG.h"
#include "platform/owl/TINPUTDIALOG.h"
#include "platform/user/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
// Runs the dialogs against queued answers in place of real ones, with a folder on disk for the
// tests that need paths.
class OwlPrompts : public ::testing::Test {
protected:
    void SetUp() override {
        // Problems the script reports become test failures, which would otherwise pass unnoticed.
        script.set_failure_handler([](const std::string& what) { ADD_FAILURE() << what; });
        // The process number in the name keeps test programs running side by side out of each
        // other's folder.
        folder = fs::temp_directory_path() / ("qv_owl_prompts_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    TAPPLICATION app{"Test"};
    ScriptedPrompter script;
    // Declared after script because it refers to it: members are destroyed in reverse order, so
    // the prompter is uninstalled before the script goes.
    ScopedPrompter installed{script};
    fs::path folder;
};
} // namespace

TEST_F(OwlPrompts, InputDialogAsksWithCaptionPromptPresetAndLimit) {
    char buffer[3] = " ";
    // Answers are queued before the dialog runs, since EXECUTE returns with the result already
    // decided.
    script.answer_input(std::string("42"));
    TINPUTDIALOG dialog(nullptr, "InputDialog", "Enter Record Number:", buffer, sizeof buffer);
    EXPECT_EQ(dialog.EXECUTE(), IDOK);
    EXPECT_STREQ(buffer, "42");
    const PromptRecord& r = script.last();
    EXPECT_EQ(r.kind, PromptKind::Input);
    EXPECT_EQ(r.caption, "InputDialog");
    EXPECT_EQ(r.text, "Enter Record Number:");
    EXPECT_EQ(r.preset, " ");
    // The limit is the buffer size less the terminator: 3 - 1 = 2.
    EXPECT_EQ(r.limit, 2);
}

TEST_F(OwlPrompts, InputDialogTypingStopsAtTheLimitAndCancelLeavesTheBuffer) {
    char buffer[5] = "1960";
    // Two answers are queued and used in order, one for each dialog. The first is cut to the 4
    // characters that fit in 5 bytes; the empty optional stands for Cancel.
    script.answer_input(std::string("123456"));
    script.answer_input(std::nullopt);
    EXPECT_EQ(app.EXECDIALOG(new TINPUTDIALOG(nullptr, "InputDialog", "Year:", buffer, sizeof buffer)), IDOK);
    EXPECT_STREQ(buffer, "1234");
    EXPECT_EQ(app.EXECDIALOG(new TINPUTDIALOG(nullptr, "InputDialog", "Year:", buffer, sizeof buffer)),
              IDCANCEL);
    EXPECT_STREQ(buffer, "1234");
}

TEST_F(OwlPrompts, FileDialogsHaveTheirCaptionsAndAppendTheMasksExtension) {
    // The buffer works both ways: it carries the mask in and the chosen path out.
    char path[80] = "*.qrv";
    std::string typed = (folder / "Plan").string();
    script.answer_file(typed);
    TFILEDIALOG save(nullptr, SD_FILESAVE, path, sizeof path);
    EXPECT_EQ(save.EXECUTE(), IDOK);
    EXPECT_EQ(script.last().caption, "File Save As");
    EXPECT_EQ(script.last().preset, "*.qrv");
    EXPECT_EQ(script.last().file_kind, FileDialogKind::SaveAs);
    // The case of the path is kept; the name does not exist yet and is accepted.
    EXPECT_EQ(std::string(path), typed + ".qrv");

    char open_path[80] = "*.QRV";
    script.answer_file((folder / "Other").string());
    TFILEDIALOG open(nullptr, FileDialogKind::Open, open_path, sizeof open_path);
    EXPECT_EQ(open.EXECUTE(), IDOK);
    EXPECT_EQ(script.last().caption, "File Open");
    // The extension is taken from the mask with its case, so "*.QRV" turns Other into Other.QRV.
    // No such file exists, and Open accepts the name all the same.
    EXPECT_EQ(std::string(open_path), (folder / "Other.QRV").string());
}

TEST_F(OwlPrompts, OpenFindsTheExistingFileWhoseExtensionDiffersInCaseOnly) {
    // An empty file is enough, as its name is all that matters. It must exist before the dialog
    // runs, because the result takes its extension's case from the disk and not from the mask.
    std::FILE* f = std::fopen((folder / "saved.qrv").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    char path[80] = "*.QRV";
    script.answer_file((folder / "saved").string());
    TFILEDIALOG open(nullptr, FileDialogKind::Open, path, sizeof path);
    EXPECT_EQ(open.EXECUTE(), IDOK);
    EXPECT_EQ(std::string(path), (folder / "saved.qrv").string());
}

TEST_F(OwlPrompts, NameWithExtensionOrRelativeNameIsCompletedToAFullPath) {
    // A name with an extension of its own keeps it, whatever the mask says.
    EXPECT_EQ(TFILEDIALOG::complete_path("/tmp/My Plan.QRV", "*.qrv", FileDialogKind::SaveAs),
              "/tmp/My Plan.QRV");
    // Here the preset is a full path, so it supplies both parts that are missing: the folder
    // /tmp/sub and the extension .qrv.
    EXPECT_EQ(TFILEDIALOG::complete_path("x", "/tmp/sub/old.qrv", FileDialogKind::SaveAs), "/tmp/sub/x.qrv");
    std::string relative = TFILEDIALOG::complete_path("Mixed.Case", "*.qrv", FileDialogKind::Open);
    EXPECT_TRUE(fs::path(relative).is_absolute());
    EXPECT_EQ(fs::path(relative).filename().string(), "Mixed.Case");
}

TEST_F(OwlPrompts, PathLongerThanTheBufferIsRefusedWithAMessageAndAskedAgain) {
    char path[80] = "*.qrv";
    // The name has 5 + 90 = 95 characters before any extension is added, while the buffer has room
    // for 79 and the terminator.
    std::string long_name = "/tmp/" + std::string(90, 'a');
    script.answer_file(long_name);
    // The answers must follow the order of the prompts: the path that is too long, the message
    // about it, then the second attempt.
    script.answer_message_box(IDOK);
    script.answer_file(std::string("/tmp/short"));
    TFILEDIALOG save(nullptr, FileDialogKind::SaveAs, path, sizeof path);
    EXPECT_EQ(save.EXECUTE(), IDOK);
    EXPECT_STREQ(path, "/tmp/short.qrv");
    // Three prompts were shown, file dialog, message and file dialog, so the message is at index
    // 1.
    ASSERT_EQ(script.shown().size(), 3u);
    const PromptRecord& message = script.shown()[1];
    EXPECT_EQ(message.kind, PromptKind::MessageBox);
    EXPECT_EQ(message.caption, "File Save As");
    EXPECT_EQ(message.icon(), MB_ICONEXCLAMATION);
    EXPECT_NE(message.text.find("at most 79"), std::string::npos);
}

TEST_F(OwlPrompts, CancelledFileDialogLeavesThePathAlone) {
    char path[80] = "*.QRV";
    // An empty optional stands for Cancel, and the mask stays in the buffer unchanged.
    script.answer_file(std::nullopt);
    TFILEDIALOG open(nullptr, FileDialogKind::Open, path, sizeof path);
    EXPECT_EQ(open.EXECUTE(), IDCANCEL);
    EXPECT_STREQ(path, "*.QRV");
}
