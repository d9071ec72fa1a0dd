// PlanFileFuzz.cpp - fuzz target: READFILE on any bytes, served from memory.
// It must never crash, never write outside slots 1 to 100, keep SESSIONCOUNT
// in 0..100 and CURRECORD in 1..100, put the items in consecutive slots and
// each header into PWNAME and BIRTHYEAR, reset every other slot, and leave the plan
// exactly as it was when it refuses the file.
#include "FuzzCheck.h"

#include "plan/PlanFile.h"
#include "plan/WorkingPlan.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <vector>

namespace {

// Runs READFILE once per input against an in-memory file layer, then judges the result against a
// second, simpler decoding of the same bytes made here. The plan is first filled with known
// contents and copied, and the copy is the yardstick for everything the reader must leave alone.
// After the call the file layer's counters are checked for either outcome. A refusal then ends
// with a comparison of the whole plan, while a success goes on to the counts, the untouched areas,
// the slots and the header fields.
constexpr std::size_t RECORD_SIZE = sizeof(QRVREC);
// Never reaches the operating system; it only has to match between open_file and the checks in the
// other calls.
constexpr int PLAN_FD = 7;
const std::string PLAN_PATH = "fuzz.qrv";

// A file layer whose only file is the fuzz input. Reads come in uneven
// pieces, so that the reader's handling of short reads is exercised too.
class MemoryFileLayer : public FileLayer {
public:
    MemoryFileLayer(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    int open_file(const char* path, int flags, mode_t) override {
        // O_RDONLY is a value of the access-mode bits, not a flag of its own, hence the mask.
        // Opening any other path counts as a write too, even for reading, so the writes() check
        // reports it.
        if (PLAN_PATH != path || (flags & O_ACCMODE) != O_RDONLY) {
            ++m_writes;
            errno = EROFS;
            return -1;
        }
        ++m_open;
        // There is one position for the whole layer, so each open starts again at the first byte.
        m_position = 0;
        return PLAN_FD;
    }
    int stat_file(int fd, struct stat* info) override {
        FUZZ_CHECK(fd == PLAN_FD && m_open > 0, "stat of a file that is not open");
        *info = {};
        info->st_mode = S_IFREG | 0644;
        info->st_size = static_cast<off_t>(m_size);
        return 0;
    }
    // Returns the least of the bytes asked for, the current piece and what is left; 0 means end of
    // file. Example: with 68 bytes of input and 68 asked for, the first call gives 33; asking for
    // the other 35 meets the 4096 piece and gives all 35. The cycle starts afresh with each layer,
    // so an input always replays the same way.
    ssize_t read_file(int fd, void* buffer, std::size_t size) override {
        FUZZ_CHECK(fd == PLAN_FD && m_open > 0, "read of a file that is not open");
        static constexpr std::size_t PIECES[] = {33, 4096, 1, 35, 34};
        const std::size_t piece = PIECES[m_reads++ % std::size(PIECES)];
        const std::size_t n = std::min({size, piece, m_size - m_position});
        // An empty input may come with a null pointer, which memcpy must not be given even for
        // zero bytes.
        if (n > 0) {
            std::memcpy(buffer, m_data + m_position, n);
        }
        m_position += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write_file(int, const void*, std::size_t) override { return refuse_write(); }
    int sync_file(int) override { return refuse_write(); }
    int close_file(int fd) override {
        FUZZ_CHECK(fd == PLAN_FD && m_open > 0, "close of a file that is not open");
        --m_open;
        return 0;
    }
    int rename_file(const char*, const char*) override { return refuse_write(); }
    int remove_file(const char*) override { return refuse_write(); }
    int stat_link(const char* path, struct stat* info) override { return stat_path(path, info); }
    // By path nothing exists, not even the plan file; its size and type can be had only through
    // the open descriptor. Such queries are not counted as writes.
    int stat_path(const char*, struct stat*) override {
        errno = ENOENT;
        return -1;
    }
    ssize_t read_link(const char*, char*, std::size_t) override {
        errno = EINVAL;
        return -1;
    }
    int access_path(const char*, int) override {
        errno = EROFS;
        return -1;
    }
    int chmod_file(int, mode_t) override { return refuse_write(); }
    int chown_file(int, uid_t, gid_t) override { return refuse_write(); }

    int open_count() const { return m_open; }
    int writes() const { return m_writes; }

private:
    // The count stays even if the caller ignores the error, so an attempted write is still found
    // after READFILE returns.
    int refuse_write() {
        ++m_writes;
        errno = EROFS;
        return -1;
    }

    // Borrowed from the fuzzer: the input must outlive the layer.
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
    std::size_t m_reads = 0;
    // Opens less closes; it must be back at 0 when READFILE returns, on refusal as well.
    int m_open = 0;
    int m_writes = 0;
};

bool same_bytes(const void* a, const void* b, std::size_t size) {
    return std::memcmp(a, b, size) == 0;
}

// A plan that has been in use: every slot, the sort's buffers and the plan
// facts hold recognisable contents that READFILE must replace or keep.
void fill_prior_plan(WorkingPlan& plan) {
    plan.CURRENTYEAR = 2026;
    plan.YRS = 2031;
    plan.YRSMIN = 2026;
    plan.YRSMAX = 2076;
    for (std::size_t k = 0; k < plan.DATALIST.size(); ++k) {
        // Neighbouring slots get different bytes, so an item or a reset landing one slot off shows
        // up. The pattern repeats every 16 slots: slots 1 and 17 both hold 0xA1.
        std::memset(&plan.DATALIST[k], static_cast<int>(0xA0 + k % 16), RECORD_SIZE);
        std::memset(&plan.SORTLIST[k], 0x5C, RECORD_SIZE);
    }
    std::memset(&plan.EXCHG, 0x6D, RECORD_SIZE);
    std::memset(&plan.CURREC, 0x7E, RECORD_SIZE);
    set_name_text(plan.PWNAME, "Before");
    plan.BIRTHYEAR = 1961;
    plan.SESSIONCOUNT = 42;
    // Deliberately not SESSIONCOUNT + 1, which would be 43, so these values do not already satisfy
    // the rule checked after a good read.
    plan.CURRECORD = 17;
    plan.READCOUNT = 43;
    plan.ISDIRTY = true;
    plan.ISNEWFILE = false;
}

// Records and PWNAME are compared byte for byte, including what follows a name's terminator. A
// field added to WorkingPlan must be added here and in fill_prior_plan, or a refusal that changes
// it goes unnoticed.
bool plans_equal(const WorkingPlan& a, const WorkingPlan& b) {
    return same_bytes(a.DATALIST.data(), b.DATALIST.data(), sizeof(a.DATALIST)) &&
           same_bytes(a.SORTLIST.data(), b.SORTLIST.data(), sizeof(a.SORTLIST)) &&
           same_bytes(&a.EXCHG, &b.EXCHG, RECORD_SIZE) && same_bytes(&a.CURREC, &b.CURREC, RECORD_SIZE) &&
           same_bytes(a.PWNAME, b.PWNAME, sizeof(a.PWNAME)) && a.BIRTHYEAR == b.BIRTHYEAR &&
           a.SESSIONCOUNT == b.SESSIONCOUNT && a.CURRECORD == b.CURRECORD && a.READCOUNT == b.READCOUNT &&
           a.ISDIRTY == b.ISDIRTY && a.ISNEWFILE == b.ISNEWFILE && a.CURRENTYEAR == b.CURRENTYEAR &&
           a.YRS == b.YRS && a.YRSMIN == b.YRSMIN && a.YRSMAX == b.YRSMAX;
}

// Slot contents after SETARRAY: the template item, the name bytes after its
// terminator as they were before.
bool is_reset_slot(const QRVREC& slot, const QRVREC& before, std::int16_t yrs) {
    QRVREC expected = before;
    write_template_item(expected, yrs);
    return same_bytes(&slot, &expected, RECORD_SIZE);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both plans persist from one input to the next, so fill_prior_plan must run before each
    // READFILE, and the copy must be taken between the two.
    static WorkingPlan plan;
    static WorkingPlan before;
    fill_prior_plan(plan);
    before = plan;

    MemoryFileLayer files(data, size);
    const PlanFileResult result = READFILE(plan, PLAN_PATH, files);

    FUZZ_CHECK(files.open_count() == 0, "the plan file was left open");
    FUZZ_CHECK(files.writes() == 0, "the reader tried to write, create, rename or remove a file");

    const std::size_t records = size / RECORD_SIZE;
    std::vector<QRVREC> items;
    bool has_header = false;
    QRVREC header{};
    if (size % RECORD_SIZE == 0) {
        for (std::size_t k = 1; k <= records; ++k) {
            QRVREC record;
            // Copied out because the input carries no alignment guarantee for a QRVREC.
            std::memcpy(&record, data + (k - 1) * RECORD_SIZE, RECORD_SIZE);
            if (is_header_sentinel(record.PERCHG)) {
                // A later header replaces an earlier one, and headers take no slot.
                header = record;
                has_header = true;
            } else {
                items.push_back(record);
            }
        }
    }
    // With a limit of 100, 101 records are readable only if at least one is a header; 100 items
    // and two headers make 102 records and must be refused. Together with the check after the
    // refusal branch, this demands that READFILE accept exactly the readable files.
    const bool readable = size > 0 && size % RECORD_SIZE == 0 && records <= MAXFILESIZE + 1 &&
                          items.size() <= static_cast<std::size_t>(MAXFILESIZE);
    if (!result.ok()) {
        FUZZ_CHECK(!readable, "a well-formed plan file was refused");
        FUZZ_CHECK(result.status == PlanFileStatus::Refused, "a refusal that is not reported as one");
        FUZZ_CHECK(result.caption == FILE_ERROR_CAPTION, "a refusal without its message's caption");
        FUZZ_CHECK(!result.message.empty(), "a refusal with no text");
        FUZZ_CHECK(plans_equal(plan, before), "a refused file changed the plan");
        return 0;
    }

    FUZZ_CHECK(readable, "a file that is empty, cut short, oversized or of too many items was read");
    FUZZ_CHECK(result.message.empty() && result.caption.empty(), "a good file was read with a message");
    FUZZ_CHECK(plan.SESSIONCOUNT >= 0 && plan.SESSIONCOUNT <= MAXFILESIZE, "SESSIONCOUNT outside 0..100");
    FUZZ_CHECK(plan.CURRECORD >= 1 && plan.CURRECORD <= MAXFILESIZE, "CURRECORD outside 1..100");
    // Headers count here but not in SESSIONCOUNT: one header and three items give READCOUNT 4,
    // SESSIONCOUNT 3 and CURRECORD 4.
    FUZZ_CHECK(plan.READCOUNT == static_cast<std::int16_t>(records), "READCOUNT is not the records read");
    FUZZ_CHECK(plan.SESSIONCOUNT == static_cast<std::int16_t>(items.size()),
               "SESSIONCOUNT is not the number of items read");
    // A full plan has no free slot, so 100 items give 100, not 101.
    FUZZ_CHECK(plan.CURRECORD == std::min<int>(plan.SESSIONCOUNT + 1, MAXFILESIZE),
               "CURRECORD is not the first free slot");
    FUZZ_CHECK(!plan.ISDIRTY, "a plan just read is marked changed");

    // Nothing outside slots 1 to 100 changed.
    FUZZ_CHECK(same_bytes(&plan.DATALIST[0], &before.DATALIST[0], RECORD_SIZE), "slot 0 was written");
    FUZZ_CHECK(same_bytes(plan.SORTLIST.data(), before.SORTLIST.data(), sizeof(plan.SORTLIST)),
               "a write past slot 100 reached SORTLIST");
    FUZZ_CHECK(same_bytes(&plan.EXCHG, &before.EXCHG, RECORD_SIZE), "EXCHG was written");
    FUZZ_CHECK(plan.YRS == before.YRS && plan.YRSMIN == before.YRSMIN && plan.YRSMAX == before.YRSMAX &&
                   plan.CURRENTYEAR == before.CURRENTYEAR,
               "the reader changed the years");

    // Every item in consecutive slots in the order of the file; every other
    // slot, slot 100 included, the template item: nothing of the previous plan.
    for (std::size_t k = 1; k <= static_cast<std::size_t>(MAXFILESIZE); ++k) {
        const QRVREC& slot = plan.DATALIST[k];
        if (k <= items.size()) {
            FUZZ_CHECK(same_bytes(&slot, &items[k - 1], RECORD_SIZE), "an item is not in its slot");
        } else {
            FUZZ_CHECK(is_reset_slot(slot, before.DATALIST[k], before.YRS),
                       "a slot without an item does not hold the template item");
        }
    }

    // The search is bounded by the array, so it is sound even when the terminator is absent.
    FUZZ_CHECK(std::memchr(plan.PWNAME, '\0', sizeof(plan.PWNAME)) != nullptr, "PWNAME has no terminator");
    if (has_header) {
        FUZZ_CHECK(name_text(plan.PWNAME) == name_text(header.ITEMNAME),
                   "PWNAME is not the last header's name");
        FUZZ_CHECK(plan.BIRTHYEAR == header.STARTYEAR, "BIRTHYEAR is not the last header's STARTYEAR");
    } else {
        // A file without a header is still a good one, but "Before" and 1961 from the prior plan
        // must be gone.
        FUZZ_CHECK(name_text(plan.PWNAME).empty() && plan.BIRTHYEAR == 0,
                   "a file without a header kept the previous plan's name or birth year");
    }
    return 0;
}
