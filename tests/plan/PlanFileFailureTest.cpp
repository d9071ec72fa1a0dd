// PlanFileFailureTest.cpp - plan files that cannot be read or saved: each is
// reported with a message naming the file and the reason, and leaves the
// working plan and the file on disk as they were.
#include "PlanFileFixture.h"

#include "plan/PosixFileLayer.h"
#include "tests/support/FifoGuard.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A file layer whose one chosen operation fails with a chosen errno.
class FailingFileLayer : public PosixFileLayer {
public:
    // None lets every call through to the real layer; each other value makes one kind of call
    // fail.
    enum class Step { None, OpenForWriting, Write, Sync, Rename };

    // The error is an errno value; the failing call stores it and returns -1, as the system calls
    // do.
    FailingFileLayer(Step step, int error) : m_step(step), m_error(error) {}

    int open_file(const char* path, int flags, mode_t mode) override {
        // Only an open that may create a file is refused. Opens without O_CREAT still reach the
        // real layer, so reading works as usual.
        if (m_step == Step::OpenForWriting && (flags & O_CREAT) != 0) {
            errno = m_error;
            return -1;
        }
        return PosixFileLayer::open_file(path, flags, mode);
    }
    // With Step::Write the first bytes really reach the disk before the failure, so the save has a
    // partly written file to clean up. With whole writes, the first call stores 34 bytes and the
    // second one fails.
    ssize_t write_file(int fd, const void* data, std::size_t size) override {
        if (m_step == Step::Write) {
            // The disk fills up after the first record.
            if (m_written >= 34) {
                errno = m_error;
                return -1;
            }
            const ssize_t n = PosixFileLayer::write_file(fd, data, std::min<std::size_t>(size, 34));
            // A real write that fails returns -1; without the max it would turn into a huge
            // unsigned number and spoil the count.
            m_written += static_cast<std::size_t>(std::max<ssize_t>(n, 0));
            return n;
        }
        return PosixFileLayer::write_file(fd, data, size);
    }
    int sync_file(int fd) override {
        if (m_step == Step::Sync) {
            errno = m_error;
            return -1;
        }
        return PosixFileLayer::sync_file(fd);
    }
    // The real rename is not called, so both names stay as they are and the save must remove its
    // new file itself.
    int rename_file(const char* from, const char* to) override {
        if (m_step == Step::Rename) {
            errno = m_error;
            return -1;
        }
        return PosixFileLayer::rename_file(from, to);
    }

private:
    Step m_step;
    int m_error;
    // Counts over the life of the object and is not reset: a second save through the same layer
    // would fail at its first write. Tests that use Step::Write make a new layer for each save.
    std::size_t m_written = 0;
};

// A layer that writes at most five bytes per call: saving must still be whole.
class TrickleFileLayer : public PosixFileLayer {
public:
    // A write may return less than it was asked for, and the caller must go on from there. At five
    // bytes a call, one 34-byte record needs at least seven calls.
    ssize_t write_file(int fd, const void* data, std::size_t size) override {
        return PosixFileLayer::write_file(fd, data, std::min<std::size_t>(size, 5));
    }
};

// Gives each test a plan with two items and a copy of it. The two expect_ helpers compare the
// plan, the file and the folder after a failed read or save with what was there before.
class PlanFileFailureTest : public PlanFileTest {
protected:
    void SetUp() override {
        // Must come first: it makes the scratch folder that path() and the helpers use.
        PlanFileTest::SetUp();
        m_plan = plan_with({make_item("Salary", 2026, 10, 4200.0, 3.0, true),
                            make_item("Rent", 2026, 30, 1500.0, 2.5, false)});
        set_name_text(m_plan->PWNAME, "Ada");
        m_plan->BIRTHYEAR = 1970;
        // Two items and a header make 3 records. The fields get values of their own so that a
        // refused read that resets one of them shows up.
        m_plan->READCOUNT = 3;
        m_plan->ISDIRTY = true;
        m_plan->ISNEWFILE = false;
        // Taken after the last field is set; a field changed below this line would make
        // expect_same_plan report a difference that no read caused.
        m_before = std::make_unique<WorkingPlan>(*m_plan);
    }

    // A read that must be refused: plan unchanged, one message naming file and reason.
    void expect_refused(const std::string& file, const std::string& reason) {
        const PlanFileResult result = READFILE(*m_plan, file);
        EXPECT_EQ(result.status, PlanFileStatus::Refused);
        expect_same_plan(*m_plan, *m_before);
        // The message must quote the path as it was passed in, so for a link it is the link's
        // name, not its target's.
        EXPECT_NE(result.message.find("\"" + file + "\""), std::string::npos) << result.message;
        EXPECT_NE(result.message.find(reason), std::string::npos) << result.message;
        EXPECT_EQ(result.caption, FILE_ERROR_CAPTION);
    }

    // A save that must fail: old file whole, ISDIRTY still set, no temporary left.
    void expect_save_failed(const std::string& file, FileLayer& files, const std::string& reason) {
        const bool existed = std::filesystem::exists(file);
        const Bytes old = existed ? read_bytes(file) : Bytes{};
        // Listed before the save and compared afterwards, so any extra name is a leftover
        // temporary file. The listing does not go into subfolders.
        const auto names = std::filesystem::exists(m_dir) ? folder_names() : std::vector<std::string>{};
        const PlanFileResult result = WRITEFILE(*m_plan, file, files);
        EXPECT_EQ(result.status, PlanFileStatus::Failed);
        // Means something only because SetUp set ISDIRTY; a save that succeeds clears it.
        EXPECT_TRUE(m_plan->ISDIRTY);
        EXPECT_NE(result.message.find("\"" + file + "\""), std::string::npos) << result.message;
        EXPECT_NE(result.message.find(reason), std::string::npos) << result.message;
        EXPECT_EQ(result.caption, FILE_ERROR_CAPTION);
        if (existed) {
            EXPECT_EQ(read_bytes(file), old);
        } else {
            EXPECT_FALSE(std::filesystem::exists(file));
        }
        if (std::filesystem::exists(m_dir)) {
            EXPECT_EQ(folder_names(), names);
        }
    }

    std::unique_ptr<WorkingPlan> m_plan;
    std::unique_ptr<WorkingPlan> m_before;
};

TEST_F(PlanFileFailureTest, MissingFileIsRefused) {
    expect_refused(path("nowhere.qrv"), "No such file or directory");
}

TEST_F(PlanFileFailureTest, EmptyFileIsRefused) {
    write_bytes(path("empty.qrv"), {});
    expect_refused(path("empty.qrv"), "empty");
}

// Two records are 68 bytes, and the byte added makes 69. A file of 33 bytes is one short of a
// single record, and one of 1 byte also checks the singular in the message.
TEST_F(PlanFileFailureTest, FileThatIsNotAWholeNumberOfRecordsIsRefused) {
    Bytes data = file_of({make_item("A", 2026, 1, 1.0, 1.0, true), header_record("B", 1990)});
    data.push_back(0);
    write_bytes(path("ragged.qrv"), data);
    expect_refused(path("ragged.qrv"), "69 bytes, is not a whole number of 34-byte plan records");
    data.resize(33);
    write_bytes(path("short.qrv"), data);
    expect_refused(path("short.qrv"), "33 bytes");
    // One byte is "1 byte".
    write_bytes(path("one.qrv"), {0x41});
    expect_refused(path("one.qrv"), "its size, 1 byte, is not a whole number of 34-byte plan records");
}

TEST_F(PlanFileFailureTest, FolderIsRefused) {
    std::filesystem::create_directory(path("folder.qrv"));
    expect_refused(path("folder.qrv"), "not a regular file");
}

// A file that is not a regular one is refused at once: a FIFO with no writer,
// a link to one, a device. Should the reader wait in open(), the guard opens
// the FIFO's writing end after a while so that the test ends, and fails.
TEST_F(PlanFileFailureTest, FifoAndDevicesAreRefusedWithoutWaiting) {
    const std::string fifo = path("pipe.qrv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    std::filesystem::create_symlink(fifo, path("link-to-pipe.qrv"));
    // /dev/null would read as empty and /dev/zero would never end, so both must be refused for
    // what they are and not for what reading them gives.
    const std::vector<std::string> files = {fifo, path("link-to-pipe.qrv"), "/dev/null", "/dev/zero"};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // A new guard for each file, since each read is judged by its own finish(). It watches the
        // FIFO even while a device is being read.
        test_support::FifoGuard guard(fifo);
        expect_refused(file, "it is not a regular file");
        EXPECT_FALSE(guard.finish()) << "the reader waited in open() for a writer";
    }
}

TEST_F(PlanFileFailureTest, FileWithMoreThanAHundredItemsIsRefused) {
    std::vector<QRVREC> records(101, make_item("Item", 2026, 5, 10.0, 1.0, true));
    // With the header the file has 102 records, one more than the 101 of a full plan.
    records.push_back(header_record("Big", 1970));
    write_bytes(path("big.qrv"), file_of(records));
    expect_refused(path("big.qrv"), "more than 100 items");
}

TEST_F(PlanFileFailureTest, AHundredAndOneItemsWithoutAHeaderAreRefused) {
    // The count would take the last record for the header and drop it
    // silently: the file is refused instead, the plan kept.
    std::vector<QRVREC> records;
    // 101 records are as many as a full plan of 100 items and its header has, so the size of the
    // file cannot tell the two apart; the reader has to look for the sentinel.
    for (int i = 1; i <= 101; ++i) {
        records.push_back(
            make_item((std::string("R").append(std::to_string(i))).c_str(), 2026, 5, 1.0 * i, 0.0, true));
    }
    write_bytes(path("noheader.qrv"), file_of(records));
    expect_refused(path("noheader.qrv"), "it holds 101 items, more than the 100 a plan can have");
}

TEST_F(PlanFileFailureTest, UnreadableFileIsRefused) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root: file permissions do not stop reading";
    }
    write_bytes(path("locked.qrv"), file_of({header_record("X", 1990)}));
    // TearDown can still delete this file, because removing a name needs rights on the folder and
    // not on the file.
    std::filesystem::permissions(path("locked.qrv"), std::filesystem::perms::none);
    expect_refused(path("locked.qrv"), "Permission denied");
}

TEST_F(PlanFileFailureTest, SaveIntoAFolderThatIsGoneFails) {
    // The folder "gone" is never made, so the helper takes its branch for a file that did not
    // exist and also checks that the save did not create it.
    const std::string file = (m_dir / "gone" / "plan.qrv").string();
    expect_save_failed(file, system_file_layer(), "No such file or directory");
}

TEST_F(PlanFileFailureTest, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    write_bytes(path("old.qrv"),
                file_of({make_item("Old", 2026, 1, 1.0, 1.0, true), header_record("O", 1950)}));
    if (::geteuid() == 0) {
        // Permissions do not stop root: the refusal comes from the file layer.
        FailingFileLayer refusing(FailingFileLayer::Step::OpenForWriting, EACCES);
        // One layer serves all three saves, because a refused open keeps no count. Each save
        // checks another part of the same message.
        expect_save_failed(path("old.qrv"), refusing, "Permission denied");
        expect_save_failed(path("old.qrv"), refusing,
                           "its folder \"" + m_dir.string() +
                               "\" does not allow a new file to be made in it");
        expect_save_failed(path("old.qrv"), refusing, "The file itself could be written to, but it was left");
        return;
    }
    // Read and execute stay, so the helper can still list the folder and read the old file; only
    // making a new name in it is refused. TearDown gives the write permission back.
    std::filesystem::permissions(m_dir,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    expect_save_failed(path("old.qrv"), system_file_layer(), "Permission denied");
    expect_save_failed(path("old.qrv"), system_file_layer(),
                       "its folder \"" + m_dir.string() + "\" does not allow a new file to be made in it");
}

// One row of the table below. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores; the reason is a piece of text the message must contain.
struct InjectedFailure {
    const char* name;
    FailingFileLayer::Step step;
    int error;
    const char* reason;
};

class SaveFailureAtEachStep : public PlanFileFailureTest,
                              public testing::WithParamInterface<InjectedFailure> {};

TEST_P(SaveFailureAtEachStep, LeavesTheOldFileWholeAndThePlanUnsaved) {
    write_bytes(path("old.qrv"),
                file_of({make_item("Old", 2026, 1, 1.0, 1.0, true), header_record("O", 1950)}));
    FailingFileLayer failing(GetParam().step, GetParam().error);
    expect_save_failed(path("old.qrv"), failing, GetParam().reason);
}

// The write row expects the system's text for its errno, while the flush and rename rows expect
// words that tell which step failed.
INSTANTIATE_TEST_SUITE_P(
    Steps, SaveFailureAtEachStep,
    testing::Values(InjectedFailure{"disk_full", FailingFileLayer::Step::Write, ENOSPC,
                                    "No space left on device"},
                    InjectedFailure{"flush_fails", FailingFileLayer::Step::Sync, EIO, "flushing to disk"},
                    InjectedFailure{"rename_fails", FailingFileLayer::Step::Rename, EXDEV, "replacing"}),
    [](const testing::TestParamInfo<InjectedFailure>& row) { return std::string(row.param.name); });

// Makes its own checks instead of calling expect_save_failed, which lists only the scratch folder:
// here a leftover file would lie in "real", beside the target.
TEST_F(PlanFileFailureTest, AFailedSaveThroughALinkLeavesTheTargetAndTheLinkAsTheyWere) {
    std::filesystem::create_directories(m_dir / "real");
    write_bytes(path("real/target.qrv"),
                file_of({make_item("Old", 2026, 1, 1.0, 1.0, true), header_record("O", 1950)}));
    const Bytes old = read_bytes(path("real/target.qrv"));
    // The target is relative, so the system resolves it from the folder that holds the link, not
    // from the directory the test runs in.
    std::filesystem::create_symlink("real/target.qrv", m_dir / "link.qrv");
    for (const auto step :
         {FailingFileLayer::Step::Write, FailingFileLayer::Step::Sync, FailingFileLayer::Step::Rename}) {
        // A new layer for each step. All three saves work on the same old file, which is possible
        // only if each failure leaves it whole.
        FailingFileLayer failing(step, EIO);
        const PlanFileResult result = WRITEFILE(*m_plan, path("link.qrv"), failing);
        EXPECT_EQ(result.status, PlanFileStatus::Failed);
        EXPECT_NE(result.message.find("The file on disk was left as it was"), std::string::npos)
            << result.message;
        EXPECT_EQ(read_bytes(path("real/target.qrv")), old);
        // Looks at the link itself; a save that renamed its new file over the link would leave a
        // regular file here.
        EXPECT_TRUE(std::filesystem::is_symlink(m_dir / "link.qrv"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir / "real"),
                                std::filesystem::directory_iterator{}),
                  1)
            << "a temporary file was left beside the target";
        EXPECT_TRUE(m_plan->ISDIRTY);
    }
}

TEST_F(PlanFileFailureTest, DiskFullOnANewFileLeavesNoFile) {
    // There is no old file to keep here: the 34 bytes that were written must not stay behind under
    // the new name or any other.
    FailingFileLayer full(FailingFileLayer::Step::Write, ENOSPC);
    expect_save_failed(path("fresh.qrv"), full, "No space left on device");
}

TEST_F(PlanFileFailureTest, SaveCompletesThroughShortWritesAndReplacesTheOldFile) {
    write_bytes(path("old.qrv"), file_of({header_record("O", 1950)}));
    TrickleFileLayer trickle;
    ASSERT_TRUE(WRITEFILE(*m_plan, path("old.qrv"), trickle).ok());
    EXPECT_FALSE(m_plan->ISDIRTY);
    // Two items and the header, 102 bytes, where the old file had 34.
    EXPECT_EQ(read_bytes(path("old.qrv")).size(), 3u * 34u);
    EXPECT_EQ(folder_names(), std::vector<std::string>{"old.qrv"});
    auto back = plan_with({});
    ASSERT_TRUE(READFILE(*back, path("old.qrv")).ok());
    EXPECT_EQ(record_bytes(back->DATALIST[2]), record_bytes(m_plan->DATALIST[2]));
}

} // namespace
