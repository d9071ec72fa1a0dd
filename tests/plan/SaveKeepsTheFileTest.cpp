// SaveKeepsTheFileTest.cpp - what a save keeps of the file it replaces: the
// permission bits, the owner and group where the process may change them, a
// symbolic link and its target; what a new file gets; and a read-only file,
// which is not replaced.
#include "PlanFileFixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// stat follows symbolic links, so the name of a link gives the mode of its target. Masking with
// 07777 drops the file type: 0100640 for a regular file becomes 0640. If stat fails, the
// expectation is recorded but the run goes on, and the zeroed struct gives 0.
mode_t mode_of(const std::string& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
}

// Sets the umask for the life of the object.
class ScopedUmask {
public:
    // umask returns the mask it replaces, so a single call both sets the new one and saves the
    // old. The mask belongs to the whole process, which is why the destructor has to put it back.
    explicit ScopedUmask(mode_t mask) : m_old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_old); }
    // A copy would restore the old mask a second time, at the end of its own life.
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_old;
};

class SaveKeepsTheFile : public PlanFileTest {
protected:
    void SetUp() override {
        PlanFileTest::SetUp();
        m_plan = plan_with({make_item("Salary", 2026, 10, 4200.0, 3.0, true)});
        set_name_text(m_plan->PWNAME, "Ada");
        // Set so that the tests of failing saves can see that the flag survives them.
        m_plan->ISDIRTY = true;
    }
    // Its item name and header differ from those of m_plan, so comparing bytes tells the old file
    // from a new save.
    Bytes old_plan() const {
        return file_of({make_item("Old", 2026, 1, 1.0, 1.0, true), header_record("O", 1950)});
    }
    std::unique_ptr<WorkingPlan> m_plan;
};

TEST_F(SaveKeepsTheFile, TheReplacedFilesPermissionBitsStay) {
    // Under this mask a file created with 0660 would end up as 0640, so the 0660 round passes only
    // if the bits are taken from the replaced file.
    const ScopedUmask mask(022);
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0644}, mode_t{0660}, mode_t{0604}}) {
        SCOPED_TRACE(mode);
        write_bytes(path("plan.qrv"), old_plan());
        // chmod ignores the umask, so the file has exactly this mode whatever write_bytes created
        // it with.
        ASSERT_EQ(::chmod(path("plan.qrv").c_str(), mode), 0);
        m_plan->ISDIRTY = true;
        ASSERT_TRUE(WRITEFILE(*m_plan, path("plan.qrv")).ok());
        EXPECT_EQ(mode_of(path("plan.qrv")), mode);
        // One item and the header record, 34 bytes each.
        EXPECT_EQ(read_bytes(path("plan.qrv")).size(), 2u * 34u);
    }
}

TEST_F(SaveKeepsTheFile, ANewFileIsReadableByItsOwnerOnly) {
    // The expected mode is 0600 without the bits of the mask: 0600 & ~0277 is 0400, while the
    // first four masks take nothing from the owner's read and write. Mask 000 shows that group and
    // others get nothing even when the umask would allow it.
    const struct {
        mode_t mask;
        mode_t mode;
    } cases[] = {{022, 0600}, {002, 0600}, {000, 0600}, {077, 0600}, {0277, 0400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        const ScopedUmask mask(c.mask);
        // Without this the second round would replace the file of the first and keep its mode
        // instead of making a new one. Removing a name that does not exist is no error.
        std::filesystem::remove(path("new.qrv"));
        ASSERT_TRUE(WRITEFILE(*m_plan, path("new.qrv")).ok());
        EXPECT_EQ(mode_of(path("new.qrv")), c.mode);
    }
}

TEST_F(SaveKeepsTheFile, OwnerAndGroupStayWhereTheProcessMayKeepThem) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser may give a file to another owner";
    }
    write_bytes(path("theirs.qrv"), old_plan());
    // The kernel takes numeric ids as they are, so no account or group with these numbers has to
    // exist.
    ASSERT_EQ(::chown(path("theirs.qrv").c_str(), 4321, 8765), 0);
    ASSERT_EQ(::chmod(path("theirs.qrv").c_str(), 0640), 0);
    ASSERT_TRUE(WRITEFILE(*m_plan, path("theirs.qrv")).ok());
    struct stat info {};
    ASSERT_EQ(::stat(path("theirs.qrv").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 8765u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SaveKeepsTheFile, ASaveThroughALinkWritesItsTargetAndKeepsTheLink) {
    std::filesystem::create_directories(m_dir / "real");
    write_bytes(path("real/target.qrv"), old_plan());
    ASSERT_EQ(::chmod(path("real/target.qrv").c_str(), 0640), 0);
    // A relative target is resolved from the folder that holds the link, so this leads to
    // m_dir/real/target.qrv whatever the working directory is.
    std::filesystem::create_symlink("real/target.qrv", m_dir / "link.qrv");
    // A link to the link, absolute this time.
    std::filesystem::create_symlink(m_dir / "link.qrv", m_dir / "second.qrv");

    // The save has to follow both links, second.qrv to link.qrv to real/target.qrv. Renaming a new
    // file onto the given name would turn the link into a regular file.
    ASSERT_TRUE(WRITEFILE(*m_plan, path("second.qrv")).ok());
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir / "link.qrv"));
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir / "second.qrv"));
    EXPECT_EQ(std::filesystem::read_symlink(m_dir / "link.qrv"), "real/target.qrv");
    EXPECT_EQ(read_bytes(path("real/target.qrv")).size(), 2u * 34u);
    EXPECT_EQ(mode_of(path("real/target.qrv")), 0640u);
    auto back = plan_with({});
    ASSERT_TRUE(READFILE(*back, path("link.qrv")).ok());
    // The first item is in slot 1 of DATALIST, not slot 0.
    EXPECT_EQ(name_text(back->DATALIST[1].ITEMNAME), "Salary");
    // Nothing else was left in either folder.
    EXPECT_EQ(folder_names(), (std::vector<std::string>{"link.qrv", "real", "second.qrv"}));
    // Only the target itself: a temporary file left beside it would make this 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir / "real"),
                            std::filesystem::directory_iterator{}),
              1);
}

TEST_F(SaveKeepsTheFile, ALinkToAFileNotYetMadeMakesItsTarget) {
    std::filesystem::create_directories(m_dir / "real");
    // The link dangles at first, as create_symlink does not look at its target. The save must
    // create the file the link names, not put a file in the link's place.
    std::filesystem::create_symlink("real/later.qrv", m_dir / "link.qrv");
    ASSERT_TRUE(WRITEFILE(*m_plan, path("link.qrv")).ok());
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir / "link.qrv"));
    EXPECT_EQ(read_bytes(path("real/later.qrv")).size(), 2u * 34u);
}

TEST_F(SaveKeepsTheFile, ALinkThatLeadsToItselfIsAFailureThatKeepsEverything) {
    std::filesystem::create_symlink("loop.qrv", m_dir / "loop.qrv");
    const PlanFileResult result = WRITEFILE(*m_plan, path("loop.qrv"));
    EXPECT_EQ(result.status, PlanFileStatus::Failed);
    EXPECT_NE(result.message.find("\"" + path("loop.qrv") + "\""), std::string::npos) << result.message;
    // is_symlink looks at the link itself without following it, so it works on a loop too.
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir / "loop.qrv"));
    EXPECT_TRUE(m_plan->ISDIRTY);
}

TEST_F(SaveKeepsTheFile, AReadOnlyFileIsNotReplaced) {
    // Replacing a file by a rename needs write permission on its folder, not on the file, so the
    // refusal depends on looking at the file's own mode.
    for (const mode_t mode : {mode_t{0444}, mode_t{0400}, mode_t{0}}) {
        SCOPED_TRACE(mode);
        write_bytes(path("plan.qrv"), old_plan());
        ASSERT_EQ(::chmod(path("plan.qrv").c_str(), mode), 0);
        const PlanFileResult result = WRITEFILE(*m_plan, path("plan.qrv"));
        EXPECT_EQ(result.status, PlanFileStatus::Failed);
        EXPECT_EQ(result.caption, FILE_ERROR_CAPTION);
        EXPECT_NE(result.message.find("the file \"" + path("plan.qrv") + "\" is read-only"),
                  std::string::npos)
            << result.message;
        EXPECT_TRUE(m_plan->ISDIRTY);
        EXPECT_EQ(read_bytes(path("plan.qrv")), old_plan());
        EXPECT_EQ(mode_of(path("plan.qrv")), mode);
        // A refused save leaves no temporary file behind either.
        EXPECT_EQ(folder_names(), std::vector<std::string>{"plan.qrv"});
        // Makes the file writable again, so that write_bytes can overwrite it in the next round.
        ASSERT_EQ(::chmod(path("plan.qrv").c_str(), 0600), 0);
    }
}

TEST_F(SaveKeepsTheFile, AFailedSaveToANewNameSaysNoFileWasMade) {
    // The folder "gone" is never made, so the file cannot be created.
    const PlanFileResult result = WRITEFILE(*m_plan, path("gone/new.qrv"));
    EXPECT_EQ(result.status, PlanFileStatus::Failed);
    EXPECT_NE(result.message.find("No file was made"), std::string::npos) << result.message;
    // That wording fits only a file that was there before the save.
    EXPECT_EQ(result.message.find("left as it was"), std::string::npos) << result.message;
}

} // namespace
