// PlanFile.cpp - the plan-file reader and writer.
#include "plan/PlanFile.h"

#include "plan/DeleteMarker.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t RECORD_SIZE = sizeof(QRVREC);
// 100 items and one header record.
constexpr std::size_t MAX_RECORDS = MAXFILESIZE + 1;

std::string quoted(const std::string& path) {
    return "\"" + path + "\"";
}

// "1 byte", "69 bytes".
std::string byte_count(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

std::string reason(int error) {
    return std::strerror(error);
}

PlanFileResult refuse(const std::string& path, const std::string& why) {
    return {PlanFileStatus::Refused,
            "The plan file " + quoted(path) + " was not opened: " + why +
                ". The plan in memory is unchanged.",
            FILE_ERROR_CAPTION};
}

// Reads the whole file, at most limit + 1 bytes so that an oversized file is
// seen as one. Answers an errno value, 0 on success.
int read_all(FileLayer& files, int fd, std::vector<std::uint8_t>& data, std::size_t limit) {
    data.resize(limit + 1);
    std::size_t got = 0;
    while (got < data.size()) {
        const ssize_t n = files.read_file(fd, data.data() + got, data.size() - got);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    data.resize(got);
    return 0;
}

// Writes every byte; answers an errno value, 0 on success.
int write_all(FileLayer& files, int fd, const std::vector<std::uint8_t>& data) {
    std::size_t put = 0;
    while (put < data.size()) {
        const ssize_t n = files.write_file(fd, data.data() + put, data.size() - put);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            return EIO;
        }
        put += static_cast<std::size_t>(n);
    }
    return 0;
}

// ".<name>.tmp-<pid>-<stamp>-<n>" in the target's folder.
std::string temporary_name(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    const auto stamp =
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::string name(1, '.');
    name.append(target.filename().string());
    name.append(".tmp-");
    name.append(std::to_string(::getpid()));
    name.push_back('-');
    name.append(std::to_string(stamp % 1000000));
    name.push_back('-');
    name.append(std::to_string(counter.fetch_add(1)));
    return (target.parent_path() / name).string();
}

// How far symbolic links are followed before a save gives up, as the
// system's own limit for a path.
constexpr int MAX_LINK_DEPTH = 40;

// Where a save writes: the file a path names once every symbolic link on it
// is followed, whether it exists yet, and its status if it does.
struct SaveTarget {
    std::string path;
    bool exists = false;
    struct stat info {};
    int error = 0; // errno of a path that cannot be followed
};

SaveTarget resolve_target(FileLayer& files, const std::string& path) {
    SaveTarget target;
    target.path = path;
    for (int depth = 0; depth <= MAX_LINK_DEPTH; ++depth) {
        struct stat info {};
        if (files.stat_link(target.path.c_str(), &info) != 0) {
            if (errno != ENOENT) {
                target.error = errno;
            }
            return target; // a new file (a link that points nowhere yet makes its target)
        }
        if (!S_ISLNK(info.st_mode)) {
            target.exists = true;
            target.info = info;
            return target;
        }
        std::vector<char> text(4096);
        const ssize_t n = files.read_link(target.path.c_str(), text.data(), text.size());
        if (n < 0) {
            target.error = errno;
            return target;
        }
        const std::filesystem::path link(std::string(text.data(), static_cast<std::size_t>(n)));
        target.path =
            (link.is_absolute() ? link : std::filesystem::path(target.path).parent_path() / link).string();
    }
    target.error = ELOOP;
    return target;
}

// Whether the process may write the existing file: a file without a write
// bit for anyone counts as read-only even where the system would let the
// process write it (as it lets the superuser).
bool writable(FileLayer& files, const SaveTarget& target) {
    return (target.info.st_mode & 0222) != 0 && files.access_path(target.path.c_str(), W_OK) == 0;
}

// Writes data to a new file beside target, flushes it to disk and renames it
// over target. The new file gets the permission bits of the file it replaces
// and, where the process may, its owner and group; a file that did not exist
// gets 0600 or less, as the umask gives. Answers an errno value and the step
// that failed; the target is untouched on failure.
struct SaveError {
    int error = 0;
    const char* step = "";
};

constexpr const char* CREATING_STEP = "creating a file in its folder";

SaveError save_replacing(FileLayer& files, const SaveTarget& target, const std::vector<std::uint8_t>& data) {
    const std::filesystem::path target_path(target.path);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = temporary_name(target_path);
        // Plans hold a household's finances: no one but the owner may read a new one.
        fd = files.open_file(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) {
            return {errno, CREATING_STEP};
        }
    }
    if (fd < 0) {
        return {EEXIST, CREATING_STEP};
    }
    const auto fail = [&](int error, const char* step) {
        if (fd >= 0) {
            files.close_file(fd);
        }
        files.remove_file(temp.c_str());
        return SaveError{error, step};
    };
    if (target.exists) {
        // Owner and group first: a change of owner may clear mode bits.
        if (files.chown_file(fd, target.info.st_uid, target.info.st_gid) != 0) {
            (void)files.chown_file(fd, static_cast<uid_t>(-1), target.info.st_gid);
        }
        if (files.chmod_file(fd, target.info.st_mode & 07777) != 0) {
            return fail(errno, "giving the new file the permissions of the old one");
        }
    }
    if (const int error = write_all(files, fd, data); error != 0) {
        return fail(error, "writing");
    }
    if (files.sync_file(fd) != 0) {
        return fail(errno, "flushing to disk");
    }
    const int closed = files.close_file(fd);
    fd = -1;
    if (closed != 0) {
        return fail(errno, "closing");
    }
    if (files.rename_file(temp.c_str(), target.path.c_str()) != 0) {
        return fail(errno, "replacing the previous file");
    }
    return {};
}

} // namespace

bool is_header_sentinel(const Real6& perchg) {
    if (perchg.bytes[0] != HEADER_SENTINEL.bytes[0] || perchg.negative() != HEADER_SENTINEL.negative()) {
        return false;
    }
    const std::uint64_t f = perchg.fraction();
    const std::uint64_t s = HEADER_SENTINEL.fraction();
    return (f > s ? f - s : s - f) <= SENTINEL_TOLERANCE;
}

PlanFileResult READFILE(WorkingPlan& plan, const std::string& path, FileLayer& files) {
    // Opened without waiting: a FIFO or a device would otherwise hold the
    // open (and the window) until some other program wrote to it. Only a
    // regular file is read, and reading one never waits.
    const int fd = files.open_file(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
        return refuse(path, reason(errno));
    }
    struct stat info {};
    if (files.stat_file(fd, &info) != 0) {
        const int error = errno;
        files.close_file(fd);
        return refuse(path, reason(error));
    }
    if (!S_ISREG(info.st_mode)) {
        files.close_file(fd);
        return refuse(path, "it is not a regular file");
    }
    std::vector<std::uint8_t> data;
    const int error = read_all(files, fd, data, MAX_RECORDS * RECORD_SIZE);
    files.close_file(fd);
    if (error != 0) {
        return refuse(path, reason(error));
    }
    if (data.empty()) {
        return refuse(path, "the file is empty");
    }
    if (data.size() > MAX_RECORDS * RECORD_SIZE) {
        return refuse(path, "it holds more than " + std::to_string(MAXFILESIZE) +
                                " items, more than a plan can have");
    }
    if (data.size() % RECORD_SIZE != 0) {
        return refuse(path, "its size, " + byte_count(data.size()) + ", is not a whole number of " +
                                std::to_string(RECORD_SIZE) + "-byte plan records");
    }

    const std::size_t records = data.size() / RECORD_SIZE;
    std::size_t items = 0;
    for (std::size_t k = 1; k <= records; ++k) {
        Real6 perchg;
        std::memcpy(perchg.bytes.data(), data.data() + (k - 1) * RECORD_SIZE + offsetof(QRVREC, PERCHG),
                    perchg.bytes.size());
        if (!is_header_sentinel(perchg)) {
            ++items;
        }
    }
    if (items > static_cast<std::size_t>(MAXFILESIZE)) {
        return refuse(path, "it holds " + std::to_string(items) + " items, more than the " +
                                std::to_string(MAXFILESIZE) + " a plan can have");
    }

    // The whole file is good: it replaces the whole plan. Every slot, the
    // last one included, starts from the template item, and the header facts
    // from none, so that nothing of the previous plan is left in this one.
    SETARRAY(plan, 1);
    write_template_item(plan.DATALIST[MAXFILESIZE], plan.YRS);
    plan.PWNAME[0] = '\0';
    plan.BIRTHYEAR = 0;
    // The items go to consecutive slots in the order of the file; a header
    // record, wherever it stands, takes no slot (in a file of this program
    // it is the last record), so that no template item lies among the items
    // and no item beyond them.
    std::size_t slot = 0;
    for (std::size_t k = 1; k <= records; ++k) {
        std::memcpy(&plan.CURREC, data.data() + (k - 1) * RECORD_SIZE, RECORD_SIZE);
        if (is_header_sentinel(plan.CURREC.PERCHG)) {
            set_name_text(plan.PWNAME, name_text(plan.CURREC.ITEMNAME));
            plan.BIRTHYEAR = plan.CURREC.STARTYEAR;
        } else {
            plan.DATALIST[++slot] = plan.CURREC;
        }
    }
    plan.READCOUNT = static_cast<std::int16_t>(records);
    plan.SESSIONCOUNT = static_cast<std::int16_t>(slot);
    plan.CURRECORD = clamp_cursor(plan.SESSIONCOUNT + 1);
    plan.ISDIRTY = false;
    return {};
}

PlanFileResult WRITEFILE(WorkingPlan& plan, const std::string& path, FileLayer& files) {
    if (plan.SESSIONCOUNT < 1) {
        return {PlanFileStatus::NothingToSave, "Nothing to save. Operation ignored.", "OOPS"};
    }
    const int count = std::min<int>(plan.SESSIONCOUNT, MAXFILESIZE);
    std::vector<std::uint8_t> data;
    data.reserve(static_cast<std::size_t>(count + 1) * RECORD_SIZE);
    const auto append = [&data](const QRVREC& record) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
        data.insert(data.end(), bytes, bytes + RECORD_SIZE);
    };
    for (int i = 1; i <= count; ++i) {
        plan.CURREC = plan.DATALIST[static_cast<std::size_t>(i)];
        if (!is_deleted_exact(plan.CURREC)) {
            append(plan.CURREC);
        }
    }
    // The header is built on the last slot's record, still in CURREC.
    set_name_text(plan.CURREC.ITEMNAME, name_text(plan.PWNAME));
    plan.CURREC.STARTYEAR = plan.BIRTHYEAR;
    plan.CURREC.PERCHG = HEADER_SENTINEL;
    append(plan.CURREC);

    const SaveTarget target = resolve_target(files, path);
    // What became of the file on disk, for the end of every failure message.
    const std::string kept =
        target.exists ? ". The file on disk was left as it was; the plan in memory is still unsaved."
                      : ". No file was made; the plan in memory is still unsaved.";
    if (target.error != 0) {
        return {PlanFileStatus::Failed,
                "The plan could not be saved to " + quoted(path) + ": " + reason(target.error) + kept,
                FILE_ERROR_CAPTION};
    }
    if (target.exists && !writable(files, target)) {
        return {PlanFileStatus::Failed,
                "The plan was not saved: the file " + quoted(path) +
                    " is read-only. The file was left as it was; the plan in memory is still unsaved.",
                FILE_ERROR_CAPTION};
    }
    if (const SaveError failure = save_replacing(files, target, data); failure.error != 0) {
        if (target.exists && std::strcmp(failure.step, CREATING_STEP) == 0 &&
            (failure.error == EACCES || failure.error == EPERM)) {
            const std::string folder = std::filesystem::path(target.path).parent_path().string();
            return {PlanFileStatus::Failed,
                    "The plan could not be saved to " + quoted(path) + ": its folder " + quoted(folder) +
                        " does not allow a new file to be made in it (" + reason(failure.error) +
                        "). A save writes the plan to a new file there before it replaces the old one, so "
                        "that a failed save leaves the old file whole. The file itself could be written "
                        "to, but it was left as it was; the plan in memory is still unsaved.",
                    FILE_ERROR_CAPTION};
        }
        return {PlanFileStatus::Failed,
                "The plan could not be saved to " + quoted(path) + " (" + failure.step +
                    "): " + reason(failure.error) + kept,
                FILE_ERROR_CAPTION};
    }
    plan.ISDIRTY = false;
    return {};
}
