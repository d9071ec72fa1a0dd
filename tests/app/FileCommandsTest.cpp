// FileCommandsTest.cpp - File New, Open, Save, Save As and Exit through the
// close check, with every answer to "Do you want to save?", cancelled
// dialogs, a failed save and a file that cannot be read.
#include "tests/support/AppFixture.h"

#include "platform/gdi/RecordingDC.h"

#include <sys/stat.h>

namespace {

// The std::filesystem::file_size overload without an error code throws when the file is missing,
// so an unwritten file fails the test instead of comparing as size 0. Expected sizes are counted
// in 34-byte records, one for each item kept and one for the header: two items give 3 * 34 = 102.
std::uintmax_t size_of(const std::string& file) {
    return std::filesystem::file_size(file);
}

// Answers are queued in prompter before choose() runs a command, in the order in which the prompts
// will come up. A test therefore spells out the whole dialogue first and checks the records in
// prompter.shown() afterwards.
class FileCommandsTest : public AppTest {
protected:
    // Expects the save question and answers it.
    void answer_save_question(int answer) { prompter.answer_message_box(answer); }

    // Searches all the records and not just the last one, because a Save As dialog, an error box
    // or the name and birth year prompts may follow the question. Records pile up until
    // clear_shown(), so a question from an earlier command in the same test counts too.
    void expect_save_question_shown() {
        bool found = false;
        for (const PromptRecord& r : prompter.shown()) {
            if (r.kind == PromptKind::MessageBox && r.text == "Do you want to save?") {
                found = true;
                EXPECT_EQ(r.caption, "Data change detected");
                EXPECT_EQ(r.buttons(), MB_YESNOCANCEL);
                EXPECT_EQ(r.icon(), MB_ICONQUESTION);
                EXPECT_EQ(r.owner, window->HWindow);
            }
        }
        EXPECT_TRUE(found) << "the close check asked nothing";
    }

    // Opens a plan file through the menu.
    void open(const std::string& file) {
        // The answer has to be queued before the command, since the dialog runs inside choose().
        // This is meant for a plan without unsaved changes: otherwise the save question would come
        // first and need its own answer. A failed ASSERT_TRUE returns from this helper only, and
        // the calling test goes on.
        prompter.answer_file(file);
        ASSERT_TRUE(choose(CM_OPEN));
    }
};

TEST_F(FileCommandsTest, OpenReadsThePlanProjectsItAndRemembersTheFile) {
    const std::string file = write_sample_plan();
    open(file);
    const WorkingPlan& plan = working_plan();
    // The fixture's fresh plan has no changes, so no save question comes first and the file dialog
    // is the first record.
    EXPECT_EQ(prompter.shown().front().caption, "File Open");
    EXPECT_EQ(prompter.shown().front().preset, "*.QRV");
    EXPECT_EQ(plan.SESSIONCOUNT, 2);
    EXPECT_EQ(slot_name(1), "Salary");
    EXPECT_STREQ(plan.PWNAME, "Pat Doe");
    EXPECT_EQ(plan.BIRTHYEAR, 1970);
    EXPECT_FALSE(plan.ISNEWFILE);
    EXPECT_FALSE(plan.ISDIRTY);
    EXPECT_EQ(filename(), file);
    // Open runs the projection itself; nothing in this test calls for one.
    EXPECT_EQ(projection_results().CALCULATIONDONE, 1);
    EXPECT_DOUBLE_EQ(projection_results().INSUM[0], 3000.0);
    EXPECT_TRUE(LAYOUT.SCALINGDONE) << "Open scales the layout";
}

TEST_F(FileCommandsTest, OpenOfAHeaderOnlyFileLeavesProjectionAndCommandsAlone) {
    // A plan whose only item is deleted is saved as the header record alone.
    const std::string file = write_plan("empty.qrv", {{"**Delete Set**", TEST_YEAR, 5, 10.0, 0.0, true}});
    // One record of 34 bytes proves that the writer dropped the deleted item; had it been kept,
    // the file would hold 68.
    ASSERT_EQ(size_of(file), 34U);
    open(file);
    EXPECT_EQ(working_plan().SESSIONCOUNT, 0);
    // The sample plan above ends with 1 here, so the 0 shows that Open skips the projection when
    // no slot is in use.
    EXPECT_EQ(projection_results().CALCULATIONDONE, 0);
    EXPECT_FALSE(working_plan().ISNEWFILE);
}

TEST_F(FileCommandsTest, CancelledOpenRestoresTheFileNameAndKeepsThePlan) {
    open(write_sample_plan());
    const std::string before = filename();
    // std::nullopt plays a dialog closed with Cancel, as opposed to one that returns a name.
    prompter.answer_file(std::nullopt);
    ASSERT_TRUE(choose(CM_OPEN));
    EXPECT_EQ(filename(), before);
    EXPECT_EQ(working_plan().SESSIONCOUNT, 2);
    EXPECT_FALSE(working_plan().ISNEWFILE);
}

TEST_F(FileCommandsTest, UnreadableFileLeavesPlanFileNameAndMenuAsTheyWere) {
    open(write_sample_plan());
    // Keeps the close check silent, so that the two queued answers reach the file dialog and the
    // reader's message box and are not used up by a save question.
    working_plan().ISDIRTY = false;
    const std::string before = filename();
    // A snapshot taken while the sample plan is open. The refused Open must give back exactly this
    // set of enabled commands, not the empty set of a new plan.
    const std::vector<int> menu_before = enabled_plan_commands();

    const std::string broken = path("broken.qrv");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Open reads it.
    std::ofstream(broken) << "not a plan file";
    prompter.answer_file(broken);
    prompter.answer_message_box(IDOK); // the reader's refusal
    ASSERT_TRUE(choose(CM_OPEN));

    EXPECT_EQ(prompter.last().caption, FILE_ERROR_CAPTION);
    EXPECT_EQ(prompter.last().buttons(), MB_OK);
    EXPECT_EQ(prompter.last().icon(), MB_ICONEXCLAMATION);
    EXPECT_NE(prompter.last().text.find("broken.qrv"), std::string::npos) << prompter.last().text;
    // The count and the first name together show that the refused file left the two items already
    // in memory in place.
    EXPECT_EQ(working_plan().SESSIONCOUNT, 2);
    EXPECT_EQ(slot_name(1), "Salary");
    EXPECT_EQ(filename(), before);
    EXPECT_FALSE(working_plan().ISNEWFILE);
    EXPECT_EQ(enabled_plan_commands(), menu_before);
}

TEST_F(FileCommandsTest, MissingFileIsRefusedAndTheNewPlanStaysNew) {
    prompter.answer_file(path("nothing-here.qrv"));
    prompter.answer_message_box(IDOK);
    ASSERT_TRUE(choose(CM_OPEN));
    EXPECT_EQ(prompter.last().caption, FILE_ERROR_CAPTION);
    EXPECT_TRUE(working_plan().ISNEWFILE);
    // A plan without a file has a single blank as its name, not an empty string.
    EXPECT_EQ(filename(), " ");
    EXPECT_EQ(enabled_plan_commands(), std::vector<int>{});
}

TEST_F(FileCommandsTest, SaveOfAnOpenedPlanWritesItsFileWithoutAsking) {
    const std::string file = write_sample_plan();
    open(file);
    // Slots count from 1 and the sample plan fills 1 and 2, so this fills the next one. Writing to
    // DATALIST updates nothing else, which is why the count and the dirty flag are set by hand
    // below.
    set_name_text(working_plan().DATALIST[3].ITEMNAME, "Gifts");
    working_plan().SESSIONCOUNT = 3;
    working_plan().ISDIRTY = true;
    ASSERT_TRUE(choose(CM_SAVE));
    // Three items and the header make 4 * 34 = 136 bytes. The new size also proves that the save
    // went to the opened file, for which no file dialog answer was queued.
    EXPECT_EQ(size_of(file), 4U * 34U);
    EXPECT_FALSE(working_plan().ISDIRTY);
}

TEST_F(FileCommandsTest, SaveOfANewPlanAsksForANameAndAppendsTheExtension) {
    make_dirty_plan();
    // The name is given without an extension; the checks below expect "mine.qrv" both as the
    // plan's name and on disk.
    prompter.answer_file(path("mine"));
    ASSERT_TRUE(choose(CM_SAVE));
    EXPECT_EQ(prompter.last().caption, "File Save As");
    EXPECT_EQ(prompter.last().preset, "*.qrv");
    EXPECT_EQ(filename(), path("mine.qrv"));
    // make_dirty_plan() leaves one item, so the file holds that item and the header, 68 bytes.
    EXPECT_EQ(size_of(path("mine.qrv")), 2U * 34U);
    EXPECT_FALSE(working_plan().ISNEWFILE);
    EXPECT_FALSE(working_plan().ISDIRTY);
}

TEST_F(FileCommandsTest, CancelledSaveAsOfANewPlanKeepsTheMaskAndALaterSaveAsksAgain) {
    make_dirty_plan();
    prompter.answer_file(std::nullopt);
    ASSERT_TRUE(choose(CM_SAVEAS));
    // After a cancelled Save As the name is the dialog's mask and not the blank a new plan starts
    // with. It is no real file name, so Save must not write to it.
    EXPECT_EQ(filename(), "*.qrv");
    EXPECT_TRUE(working_plan().ISNEWFILE);
    EXPECT_TRUE(working_plan().ISDIRTY);
    // The second cancel is for the dialog that CM_SAVE has to show. ISNEWFILE is still true at
    // this point, and the last check confirms that a file dialog came up.
    prompter.answer_file(std::nullopt);
    ASSERT_TRUE(choose(CM_SAVE));
    EXPECT_EQ(prompter.last().kind, PromptKind::File);
}

TEST_F(FileCommandsTest, SaveAsOfAnOpenedPlanStartsFromItsName) {
    const std::string file = write_sample_plan();
    open(file);
    prompter.answer_file(path("copy.qrv"));
    ASSERT_TRUE(choose(CM_SAVEAS));
    // An opened plan offers its own full name as the preset, where a new plan offers the mask
    // "*.qrv".
    EXPECT_EQ(prompter.last().preset, file);
    EXPECT_EQ(filename(), path("copy.qrv"));
    // Both files hold the same two items and a header, so equal sizes mean the copy is complete.
    EXPECT_EQ(size_of(path("copy.qrv")), size_of(file));
}

TEST_F(FileCommandsTest, FailedSaveAsReportsItAndKeepsNameAndChanges) {
    make_dirty_plan();
    // The folder does not exist, so the file cannot be created and the write fails after the
    // dialog has accepted the name. The second answer is for the error box that follows.
    prompter.answer_file(path("no-such-folder/plan.qrv"));
    prompter.answer_message_box(IDOK);
    ASSERT_TRUE(choose(CM_SAVEAS));
    EXPECT_EQ(prompter.last().caption, FILE_ERROR_CAPTION);
    EXPECT_EQ(prompter.last().buttons(), MB_OK);
    EXPECT_EQ(prompter.last().icon(), MB_ICONEXCLAMATION);
    EXPECT_EQ(enabled_plan_commands(), all_plan_commands()) << "a failed save greys nothing";
    EXPECT_TRUE(working_plan().ISDIRTY);
    EXPECT_TRUE(working_plan().ISNEWFILE) << "nothing was written under the chosen name";
    // A failed write puts back the name from before the dialog, here the blank. This differs from
    // a cancelled Save As of a new plan, which leaves the mask.
    EXPECT_EQ(filename(), " ");
}

TEST_F(FileCommandsTest, FailedSaveAsToANewNameSaysNoFileWasMade) {
    make_dirty_plan();
    prompter.answer_file(path("no-such-folder/plan.qrv"));
    prompter.answer_message_box(IDOK);
    ASSERT_TRUE(choose(CM_SAVEAS));
    const std::string text = prompter.last().text;
    // The message must quote the full path, quotation marks included, and not just the file's own
    // name.
    EXPECT_NE(text.find("\"" + path("no-such-folder/plan.qrv") + "\""), std::string::npos) << text;
    EXPECT_NE(text.find("No file was made; the plan in memory is still unsaved."), std::string::npos) << text;
    // There was no earlier file under this name, so the message may not speak of one that was left
    // as it was.
    EXPECT_EQ(text.find("left as it was"), std::string::npos) << text;
}

// --- what a save keeps of the file it replaces ---

mode_t mode_of(const std::string& file) {
    // stat follows symbolic links, so for a link this reports the mode of its target. The empty
    // braces zero the structure: if stat fails, the failure is recorded and the function returns 0
    // rather than an undefined value.
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    // The mask removes the file type and keeps the permission, set-id and sticky bits: a regular
    // file with st_mode 0100600 gives 0600, which the tests can compare directly.
    return info.st_mode & 07777;
}

TEST_F(FileCommandsTest, SaveKeepsAPrivatePlanPrivate) {
    const std::string file = write_sample_plan();
    // The mode is narrowed before Open, so the save meets an existing private file. A save that
    // put a new file with ordinary permissions in its place would show up as a wider mode below.
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    open(file);
    working_plan().ISDIRTY = true;
    ASSERT_TRUE(choose(CM_SAVE));
    EXPECT_FALSE(working_plan().ISDIRTY);
    EXPECT_EQ(mode_of(file), 0600u);
}

TEST_F(FileCommandsTest, SaveAsOfANewPlanMakesAFileOnlyItsOwnerMayRead) {
    // Under a mask of 022 a file created with the usual 0666 ends up as 0644. Fixing the mask
    // makes the test independent of the user's own one: under 077 any new file would be 0600 and
    // the check would prove nothing. The mask belongs to the whole process, hence the restore
    // after the command.
    const mode_t old_mask = ::umask(022);
    make_dirty_plan();
    prompter.answer_file(path("private.qrv"));
    ASSERT_TRUE(choose(CM_SAVEAS));
    ::umask(old_mask);
    EXPECT_EQ(mode_of(path("private.qrv")), 0600u);
}

TEST_F(FileCommandsTest, SaveThroughALinkWritesItsTargetAndKeepsTheLink) {
    std::filesystem::create_directories(path("real"));
    const std::string target = write_plan("real/target.qrv", {{"Old", TEST_YEAR, 5, 10.0, 0.0, true}});
    // A relative link target is resolved from the folder that holds the link, so "real/target.qrv"
    // leads to the file just written. read_symlink returns this text unchanged, which lets the
    // later check compare it literally.
    std::filesystem::create_symlink("real/target.qrv", path("link.qrv"));
    open(path("link.qrv"));
    ASSERT_EQ(slot_name(1), "Old");
    set_name_text(working_plan().DATALIST[1].ITEMNAME, "Renamed");
    working_plan().ISDIRTY = true;
    ASSERT_TRUE(choose(CM_SAVE));
    EXPECT_FALSE(working_plan().ISDIRTY);
    // A save that renamed a finished temporary file over the chosen path would turn the link into
    // a regular file, and the target would keep the old item.
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.qrv")));
    EXPECT_EQ(std::filesystem::read_symlink(path("link.qrv")), "real/target.qrv");
    // Opening the target by its own name reads the item back from disk. The plan was saved just
    // before, so no save question comes up.
    open(target);
    EXPECT_EQ(slot_name(1), "Renamed");
}

TEST_F(FileCommandsTest, SaveOverAReadOnlyPlanIsRefusedAndThePlanStaysUnsaved) {
    const std::string file = write_sample_plan("plan.qrv");
    // With 0444 nobody has write permission, the owner included; the save has to refuse the file
    // and must not swap in a new one.
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // a function declaration. The stream is opened in binary mode so that the bytes compare
    // exactly.
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    open(file);
    set_name_text(working_plan().DATALIST[1].ITEMNAME, "Changed");
    working_plan().ISDIRTY = true;
    prompter.answer_message_box(IDOK);
    ASSERT_TRUE(choose(CM_SAVE));

    const PromptRecord& box = prompter.last();
    EXPECT_EQ(box.kind, PromptKind::MessageBox);
    EXPECT_EQ(box.caption, FILE_ERROR_CAPTION);
    EXPECT_EQ(box.icon(), MB_ICONEXCLAMATION);
    EXPECT_NE(box.text.find("the file \"" + file + "\" is read-only"), std::string::npos) << box.text;
    // After the refusal the change lives in memory only, so the plan has to stay dirty for the
    // close check to ask about it later.
    EXPECT_TRUE(working_plan().ISDIRTY);
    EXPECT_EQ(slot_name(1), "Changed");
    EXPECT_EQ(filename(), file);
    std::ifstream again(file, std::ios::binary);
    // The content and, below, the mode are both compared, because a file that was replaced could
    // match in one and differ in the other.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), before);
    EXPECT_EQ(mode_of(file), 0444u);
}

// --- the close check before New ---

TEST_F(FileCommandsTest, NewOnAPlanWithoutChangesAsksNothingAndPromptsForNameAndBirthYear) {
    open(write_sample_plan());
    // Drops the record of the File Open dialog, so that the count of 2 below covers the prompts of
    // New alone.
    prompter.clear_shown();
    prompter.answer_input(std::string("Ann Lee"));
    prompter.answer_input(std::string("1975"));
    ASSERT_TRUE(choose(CM_NEW));
    ASSERT_EQ(prompter.shown().size(), 2U);
    EXPECT_EQ(prompter.shown()[0].text, "Enter Primary Wage Earner's Name:");
    EXPECT_EQ(prompter.shown()[1].text, "Enter Primary Wage Earner's Birth Year:");
    const WorkingPlan& plan = working_plan();
    EXPECT_EQ(plan.SESSIONCOUNT, 0);
    // Slots start at 1, so the first record of an empty plan is 1 even though the count is 0.
    EXPECT_EQ(plan.CURRECORD, 1);
    EXPECT_TRUE(plan.ISNEWFILE);
    EXPECT_TRUE(plan.ISDIRTY) << "the name and birth year were entered";
    EXPECT_STREQ(plan.PWNAME, "Ann Lee");
    EXPECT_EQ(plan.BIRTHYEAR, 1975);
    EXPECT_EQ(filename(), " ");
    // A slot without an item reads as a single blank, just like the file name of a new plan.
    EXPECT_EQ(slot_name(1), " ");
    EXPECT_EQ(enabled_plan_commands(), std::vector<int>{});
}

// One row for each way the close check can end. save_as holds a marker and not a path:
// TheAnswerDecides turns "<good>" into a name that can be written and any other text into a name
// inside a missing folder. It matters only when answer is IDYES.
struct CloseAnswerCase {
    const char* name;
    int answer;
    std::optional<std::string> save_as; // the Save As dialog's answer, when it comes
    bool replaced;                      // the plan was replaced by the new one
    bool saved;                         // the old plan reached a file
};

// Adds the rows of CloseAnswerCase to the fixture, so the parameterized test keeps the same
// prompter and helpers as the plain ones.
class NewAfterChangesTest : public FileCommandsTest, public ::testing::WithParamInterface<CloseAnswerCase> {};

// Queues just the answers that the row's path will use, then checks the outcome. For
// YesWriteFailed these are Yes, the bad name and OK on the error box; the plan must then still
// hold its one item, "Pension", and still be dirty.
TEST_P(NewAfterChangesTest, TheAnswerDecides) {
    const CloseAnswerCase& c = GetParam();
    make_dirty_plan();
    prompter.answer_message_box(c.answer);
    std::string target;
    if (c.answer == IDYES) {
        if (c.save_as) {
            target = *c.save_as == "<good>" ? path("saved.qrv") : path("missing/saved.qrv");
            prompter.answer_file(target);
            if (*c.save_as != "<good>") {
                prompter.answer_message_box(IDOK); // the write failed
            }
        } else {
            // Yes on a new plan leads to Save As; without a marker that dialog is cancelled, which
            // must also stop New.
            prompter.answer_file(std::nullopt);
        }
    }
    // The name and birth year prompts appear only once the old plan has been given up. Both are
    // cancelled, so the new plan stays free of changes, and ISDIRTY can be expected to be the
    // opposite of replaced.
    if (c.replaced) {
        prompter.answer_input(std::nullopt);
        prompter.answer_input(std::nullopt);
    }
    ASSERT_TRUE(choose(CM_NEW));
    expect_save_question_shown();
    EXPECT_EQ(working_plan().SESSIONCOUNT, c.replaced ? 0 : 1);
    EXPECT_EQ(slot_name(1), c.replaced ? " " : "Pension");
    EXPECT_EQ(working_plan().ISDIRTY, !c.replaced);
    // Checked in each row: "saved.qrv" may exist only after the good save. The failing row aims at
    // a different path, so it must leave nothing here either.
    EXPECT_EQ(std::filesystem::exists(path("saved.qrv")), c.saved);
}

// The lambda makes each row's name part of the test's name. GoogleTest accepts only letters,
// digits and underscores there, so the names are written without spaces.
INSTANTIATE_TEST_SUITE_P(
    Answers, NewAfterChangesTest,
    ::testing::Values(CloseAnswerCase{"No", IDNO, std::nullopt, true, false},
                      CloseAnswerCase{"Cancel", IDCANCEL, std::nullopt, false, false},
                      CloseAnswerCase{"YesSaved", IDYES, std::string("<good>"), true, true},
                      CloseAnswerCase{"YesSaveAsCancelled", IDYES, std::nullopt, false, false},
                      CloseAnswerCase{"YesWriteFailed", IDYES, std::string("<bad>"), false, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(FileCommandsTest, YesOnAnOpenedPlanSavesToItsFileWithoutADialog) {
    const std::string file = write_sample_plan();
    open(file);
    set_name_text(working_plan().DATALIST[2].ITEMNAME, "Food");
    working_plan().ISDIRTY = true;
    // Just the question and the two prompts of New are answered. The plan already has a file, so
    // Yes must save without a file dialog.
    prompter.answer_message_box(IDYES);
    prompter.answer_input(std::nullopt);
    prompter.answer_input(std::nullopt);
    ASSERT_TRUE(choose(CM_NEW));
    // New has emptied the plan in memory, so "Food" can come back only from the file.
    prompter.answer_file(file);
    ASSERT_TRUE(choose(CM_OPEN));
    EXPECT_EQ(slot_name(2), "Food") << "the change reached the file before the plan was replaced";
}

TEST_F(FileCommandsTest, OpenAfterYesSavedANewPlanKeepsTheSavedNameWhenItsDialogIsCancelled) {
    // The question saves the new plan under a name; the plan then belongs to
    // that file, so a cancelled or refused Open must give it back that name,
    // not the blank it had before: a later Save goes to the file just written.
    make_dirty_plan();
    const std::string saved = path("kept.qrv");
    // Three answers for one command: Yes to the question, the name for Save As, and Cancel for the
    // Open dialog that follows the successful save.
    prompter.answer_message_box(IDYES);
    prompter.answer_file(saved);
    prompter.answer_file(std::nullopt);
    ASSERT_TRUE(choose(CM_OPEN));
    EXPECT_FALSE(working_plan().ISNEWFILE);
    EXPECT_EQ(filename(), saved);

    const std::string broken = path("broken.qrv");
    std::ofstream(broken) << "not a plan file";
    // Makes sure that the next Open goes straight to its dialog, so the two answers below are used
    // as intended.
    working_plan().ISDIRTY = false;
    prompter.answer_file(broken);
    prompter.answer_message_box(IDOK); // the reader's refusal
    ASSERT_TRUE(choose(CM_OPEN));
    EXPECT_EQ(filename(), saved);

    set_name_text(working_plan().DATALIST[2].ITEMNAME, "Gifts");
    working_plan().SESSIONCOUNT = 2;
    working_plan().ISDIRTY = true;
    ASSERT_TRUE(choose(CM_SAVE));
    // Pension, Gifts and the header make 102 bytes. The size is read under the name from the
    // question, which proves that Save went there.
    EXPECT_EQ(size_of(saved), 3U * 34U);
    EXPECT_FALSE(working_plan().ISDIRTY);
}

TEST_F(FileCommandsTest, NoQuestionWhenThePlanHasNoSlotsInUseEvenIfChanged) {
    // The fresh plan has no slot in use. The flag alone must not raise the question, which needs
    // both a change and at least one item.
    working_plan().ISDIRTY = true;
    prompter.answer_input(std::nullopt);
    prompter.answer_input(std::nullopt);
    ASSERT_TRUE(choose(CM_NEW));
    for (const PromptRecord& r : prompter.shown()) {
        // The name and birth year prompts are of another kind and are expected; only a message box
        // would mean that the question was asked.
        EXPECT_NE(r.kind, PromptKind::MessageBox);
    }
}

TEST_F(FileCommandsTest, CancelAtTheQuestionBeforeOpenShowsNoDialog) {
    make_dirty_plan();
    prompter.answer_message_box(IDCANCEL);
    ASSERT_TRUE(choose(CM_OPEN));
    // The single record is the question itself; a file dialog would have added a second.
    EXPECT_EQ(prompter.shown().size(), 1U);
    EXPECT_EQ(filename(), " ");
    EXPECT_EQ(slot_name(1), "Pension");
}

// --- Exit and the window's own close ---

TEST_F(FileCommandsTest, ExitWithoutChangesClosesTheWindow) {
    ASSERT_TRUE(choose(CM_EXIT));
    EXPECT_FALSE(IsWindow(window->HWindow));
}

TEST_F(FileCommandsTest, ExitAnsweredCancelKeepsTheWindow) {
    make_dirty_plan();
    prompter.answer_message_box(IDCANCEL);
    // choose() returns true here although the window stays, so its result does not tell whether
    // the window closed; IsWindow does.
    ASSERT_TRUE(choose(CM_EXIT));
    EXPECT_TRUE(IsWindow(window->HWindow));
}

TEST_F(FileCommandsTest, ExitAnsweredYesWithSaveAsCancelledKeepsTheWindowAndThePlan) {
    make_dirty_plan();
    prompter.answer_message_box(IDYES);
    // Cancelling Save As after Yes counts as cancelling Exit. If it closed the window anyway, the
    // unsaved plan would be lost.
    prompter.answer_file(std::nullopt);
    ASSERT_TRUE(choose(CM_EXIT));
    EXPECT_TRUE(IsWindow(window->HWindow));
    EXPECT_TRUE(working_plan().ISDIRTY);
}

TEST_F(FileCommandsTest, ExitAnsweredYesSavesThenCloses) {
    make_dirty_plan();
    prompter.answer_message_box(IDYES);
    prompter.answer_file(path("last.qrv"));
    ASSERT_TRUE(choose(CM_EXIT));
    EXPECT_FALSE(IsWindow(window->HWindow));
    // The file can still be checked after the window is gone: one item and the header, written
    // before the close.
    EXPECT_EQ(size_of(path("last.qrv")), 2U * 34U);
}

TEST_F(FileCommandsTest, ExitAnsweredNoClosesWithoutSaving) {
    make_dirty_plan();
    prompter.answer_message_box(IDNO);
    ASSERT_TRUE(choose(CM_EXIT));
    EXPECT_FALSE(IsWindow(window->HWindow));
}

TEST_F(FileCommandsTest, ClosingTheWindowGoesThroughTheSameCheck) {
    make_dirty_plan();
    prompter.answer_message_box(IDCANCEL);
    // Calls the window's close handler directly, without the menu. Cancel leaves the plan dirty,
    // so the second request below asks again and takes the No.
    window->window_close_requested(window->HWindow);
    EXPECT_TRUE(IsWindow(window->HWindow));
    expect_save_question_shown();
    prompter.answer_message_box(IDNO);
    window->window_close_requested(window->HWindow);
    EXPECT_FALSE(IsWindow(window->HWindow));
}

TEST_F(FileCommandsTest, SessionEndAsksTheCloseCheck) {
    make_dirty_plan();
    prompter.answer_message_box(IDCANCEL);
    // Returning false tells the caller that the session should not end, the counterpart of a
    // window that stays open after Cancel.
    EXPECT_FALSE(window->window_session_ending());
}

} // namespace

namespace {

TEST_F(FileCommandsTest, OpenAfterAFullPlanKeepsNothingOfItAndReadsTheRecordAfterTheHeader) {
    // The first plan's item 100 is "Old".
    std::vector<PlanItem> full;
    // These 99 items and "Old" fill slots 1 to 100. Their last field is false, which keeps them
    // out of INSUM[0]; "Old" and later "Last one" have it true and are counted there.
    for (int i = 1; i <= 99; ++i) {
        full.push_back({"Item " + std::to_string(i), TEST_YEAR, 5, 10.0, 0.0, false});
    }
    full.push_back({"Old", TEST_YEAR, 5, 777.0, 0.0, true});
    open(write_plan("full.qrv", full));
    ASSERT_EQ(working_plan().SESSIONCOUNT, 100);
    ASSERT_EQ(slot_name(100), "Old");

    // The second file: 99 items, a header, one more item (not written by
    // this program, which puts the header last).
    std::vector<PlanItem> first_part;
    for (int i = 1; i <= 99; ++i) {
        first_part.push_back({"New " + std::to_string(i), TEST_YEAR, 5, 1.0, 0.0, false});
    }
    // The name and birth year go into this file's header. They must survive in the mixed file, as
    // the check for "Kim New" shows.
    const std::string head = write_plan("head.qrv", first_part, "Kim New", 1980);
    const std::string tail = write_plan("tail.qrv", {{"Last one", TEST_YEAR, 5, 250.0, 0.0, true}});
    std::vector<char> bytes;
    for (const std::string& part : {head, tail}) {
        std::ifstream in(part, std::ios::binary);
        bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The tail is one item followed by its header, so cutting the last 34 bytes leaves just the
    // item. The total falls from 102 records to 101: 99 items, the header and one more item.
    bytes.resize(bytes.size() - 34); // the tail's own header goes
    const std::string mixed = path("mixed.qrv");
    std::ofstream(mixed, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_EQ(std::filesystem::file_size(mixed), 101u * 34u);

    open(mixed);
    const WorkingPlan& plan = working_plan();
    EXPECT_EQ(filename(), mixed);
    EXPECT_EQ(plan.SESSIONCOUNT, 100);
    EXPECT_EQ(slot_name(99), "New 99");
    // This item stands after the header in the file, yet belongs in slot 100, where the first plan
    // had "Old". A reader that stopped at the header would end with 99 items.
    EXPECT_EQ(slot_name(100), "Last one");
    EXPECT_STREQ(plan.PWNAME, "Kim New");
    // The projection counts the new plan only: 250 of income, no 777.
    EXPECT_DOUBLE_EQ(projection_results().INSUM[0], 250.0);
    for (const PromptRecord& r : prompter.shown()) {
        // The records are not cleared between the two opens, so this covers both: no save question
        // and no refusal of the unusual order.
        EXPECT_NE(r.kind, PromptKind::MessageBox) << r.text;
    }
}

} // namespace

namespace {

// --- file names as they are drawn ---

// The text drawn right after "Filename: " when the main window paints.
std::string drawn_filename(QORVWINDOW& window) {
    // The painting goes into a recording device context, so the text can be read back without a
    // screen.
    RecordingDC dc;
    PAINTSTRUCT paint;
    paint.hdc = dc.dc();
    window.PAINT(dc.dc(), paint);
    const auto texts = dc.texts();
    // Stopping one short of the end keeps texts[i + 1] inside the list. Writing the bound as i + 1
    // also copes with an empty list, where size() - 1 would wrap around to a huge number.
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        if (texts[i] == "Filename: ") {
            return texts[i + 1];
        }
    }
    // An ASSERT macro cannot be used in a function that returns a value, so the failure is
    // recorded here and an empty string goes back to the caller.
    ADD_FAILURE() << "no file name drawn";
    return {};
}

TEST_F(FileCommandsTest, FileNamesAreDrawnInTheDrawingLayersEncoding) {
    // Each pair gives the bytes on disk and the bytes drawn. The three bytes of the euro sign
    // become the one byte 0x80. The third name has two characters of three bytes each that
    // Windows-1252 lacks, and each character, not each byte, becomes one question mark.
    const struct {
        const char* name;  // UTF-8, as the system gives it
        const char* shown; // Windows-1252, as drawn
    } cases[] = {
        {"pl\xC3\xA4n.qrv", "pl\xE4n.qrv"},
        {"caf\xC3\xA9-\xE2\x82\xAC.qrv", "caf\xE9-\x80.qrv"},
        {"\xE8\xAE\xA1\xE5\x88\x92.qrv", "??.qrv"},
        {"plain.qrv", "plain.qrv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const std::string file = write_sample_plan(c.name);
        open(file);
        // The stored name keeps the bytes of the file system, which opening and saving need; only
        // what is drawn is converted.
        ASSERT_EQ(filename(), file);
        // path("") gives the test folder in a form to which a file name can be appended directly,
        // so the expected text is the full path with only the last part converted.
        const std::string folder = path("");
        for (const int view : {CM_REPORT1, CM_REPORT3, CM_LISTALL}) {
            ASSERT_TRUE(choose(view));
            EXPECT_EQ(drawn_filename(*window), folder + c.shown) << view;
        }
    }
}

TEST_F(FileCommandsTest, MessagesNameTheFileInTheDrawingLayersEncoding) {
    const std::string file = path("pl\xC3\xA4n.qrv");
    // Five bytes are less than one 34-byte record, so the reader must refuse the file and name it
    // in its message.
    std::ofstream(file, std::ios::binary) << "short";
    prompter.answer_file(file);
    prompter.answer_message_box(IDOK);
    ASSERT_TRUE(choose(CM_OPEN));
    const std::string text = prompter.last().text;
    EXPECT_NE(text.find("\"" + path("pl\xE4n.qrv") + "\""), std::string::npos) << text;
    // Looks for the two UTF-8 bytes of the letter, to catch a message that holds the raw name as
    // well as the converted one.
    EXPECT_EQ(text.find("\xC3\xA4"), std::string::npos) << text;
}

} // namespace
