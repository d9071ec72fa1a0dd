// FileLayerFuzz.cpp - fuzz target: the plan reader (through the system's
// file layer), the reader of resource files and the help loader on real
// files of every kind. The first byte picks
// the kind of file: a regular file holding the rest of the input, an empty
// one, a FIFO without a writer, a folder, a link to any of these or to
// nothing, a device, or a regular file that shrinks or grows while it is
// read (the second byte says by how much). Whatever the file, the reader
// answers at once (a wait is a timeout of the run), a file it refuses leaves
// the working plan as it was with a message that names the file, and a plan
// it reads is what the file held when it was read.
#include "FuzzCheck.h"

#include "plan/PlanFile.h"
#include "plan/PosixFileLayer.h"
#include "platform/help/HelpFile.h"
#include "platform/resources/ResourceFiles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Kind : std::uint8_t {
    Regular,
    Empty,
    Fifo,
    Folder,
    LinkToRegular,
    LinkToFifo,
    DanglingLink,
    NullDevice,
    ZeroDevice,
    Shrinking,
    Growing,
    Count
};

const fs::path& work_folder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "qv-fuzz-files-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        FUZZ_CHECK(made != nullptr, "no folder for the files");
        return fs::path(made);
    }();
    return folder;
}

void write_file(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The system's layer, but the file at path changes size after the first read.
class ChangingFileLayer : public PosixFileLayer {
public:
    ChangingFileLayer(std::string path, off_t new_size) : m_path(std::move(path)), m_new_size(new_size) {}
    ssize_t read_file(int fd, void* buffer, std::size_t size) override {
        // Each read gets a little at a time, so the change falls between reads.
        const ssize_t n = PosixFileLayer::read_file(fd, buffer, std::min<std::size_t>(size, 40));
        if (!m_changed) {
            m_changed = true;
            FUZZ_CHECK(::truncate(m_path.c_str(), m_new_size) == 0, "the file could not change its size");
        }
        return n;
    }

private:
    std::string m_path;
    off_t m_new_size;
    bool m_changed = false;
};

bool same_plan(const WorkingPlan& a, const WorkingPlan& b) {
    return std::memcmp(a.DATALIST.data(), b.DATALIST.data(), sizeof(QRVREC) * a.DATALIST.size()) == 0 &&
           std::memcmp(&a.CURREC, &b.CURREC, sizeof(QRVREC)) == 0 && a.READCOUNT == b.READCOUNT &&
           a.SESSIONCOUNT == b.SESSIONCOUNT && a.CURRECORD == b.CURRECORD && a.ISDIRTY == b.ISDIRTY &&
           a.BIRTHYEAR == b.BIRTHYEAR && std::memcmp(&a.PWNAME, &b.PWNAME, sizeof a.PWNAME) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto kind = static_cast<Kind>(data[0] % static_cast<std::uint8_t>(Kind::Count));
    const std::uint8_t change = size > 1 ? data[1] : 0;
    const std::string_view content(reinterpret_cast<const char*>(data) + 1, size - 1);

    const fs::path& folder = work_folder();
    const fs::path target = folder / "file";
    const fs::path path = folder / "plan.qrv";
    std::error_code ec;
    fs::remove_all(target, ec);
    fs::remove_all(path, ec);

    fs::path made = path;
    switch (kind) {
    case Kind::Regular:
    case Kind::Shrinking:
    case Kind::Growing:
        write_file(path, content);
        break;
    case Kind::Empty:
        write_file(path, {});
        break;
    case Kind::Fifo:
        FUZZ_CHECK(::mkfifo(path.c_str(), 0600) == 0, "no FIFO");
        break;
    case Kind::Folder:
        fs::create_directory(path);
        break;
    case Kind::LinkToRegular:
        write_file(target, content);
        fs::create_symlink(target, path);
        break;
    case Kind::LinkToFifo:
        FUZZ_CHECK(::mkfifo(target.c_str(), 0600) == 0, "no FIFO");
        fs::create_symlink(target, path);
        break;
    case Kind::DanglingLink:
        fs::create_symlink(folder / "nothing", path);
        break;
    case Kind::NullDevice:
        made = "/dev/null";
        break;
    case Kind::ZeroDevice:
        made = "/dev/zero";
        break;
    case Kind::Count:
        break;
    }
    const std::string name = made.string();

    // The file as the reader may see it: what it holds, cut or grown after
    // the first read for a changing file.
    std::string held(content);
    off_t new_size = 0;
    if (kind == Kind::Shrinking) {
        new_size = static_cast<off_t>(content.size() * change / 256);
    } else if (kind == Kind::Growing) {
        new_size = static_cast<off_t>(content.size() + change * 7);
    }

    auto plan = std::make_unique<WorkingPlan>();
    SETARRAY(*plan, 1);
    plan->ISDIRTY = true;
    plan->READCOUNT = 3;
    const auto before = std::make_unique<WorkingPlan>(*plan);

    const bool regular = kind == Kind::Regular || kind == Kind::LinkToRegular || kind == Kind::Shrinking ||
                         kind == Kind::Growing;
    PlanFileResult result;
    if (kind == Kind::Shrinking || kind == Kind::Growing) {
        ChangingFileLayer files(name, new_size);
        result = READFILE(*plan, name, files);
    } else {
        result = READFILE(*plan, name);
    }
    if (result.status != PlanFileStatus::Ok) {
        FUZZ_CHECK(result.status == PlanFileStatus::Refused, "a read that failed is not a refusal");
        FUZZ_CHECK(same_plan(*plan, *before), "a refused file changed the working plan");
        FUZZ_CHECK(result.message.find("\"" + name + "\"") != std::string::npos,
                   "the message does not name the file");
    } else {
        FUZZ_CHECK(regular, "a file that is not a regular one was read as a plan");
        FUZZ_CHECK(result.message.empty(), "a plan read gave a message");
        const std::size_t records = static_cast<std::size_t>(plan->READCOUNT);
        FUZZ_CHECK(records >= 1 && records <= MAXFILESIZE + 1, "READCOUNT out of range");
        if (kind == Kind::Regular || kind == Kind::LinkToRegular) {
            FUZZ_CHECK(records * sizeof(QRVREC) == held.size(), "READCOUNT is not the file's records");
        }
    }

    // The reader of the files a resource script names, on the same file.
    Result<std::string> resource = read_resource_file(name);
    if (resource.ok()) {
        FUZZ_CHECK(regular || kind == Kind::Empty, "a file that is not a regular one was read as a resource");
        if (kind == Kind::Regular || kind == Kind::LinkToRegular) {
            FUZZ_CHECK(resource.value() == held, "a resource file read is not what the file holds");
        }
    } else {
        FUZZ_CHECK(resource.message().find(name) != std::string::npos, "the message does not name the file");
    }

    // The help loader on the same file.
    Result<HelpFile> help = HelpFile::load(name);
    if (!help.ok()) {
        FUZZ_CHECK(help.message().find(name) != std::string::npos, "the help message does not name the file");
    } else {
        FUZZ_CHECK(regular, "a file that is not a regular one was read as help");
    }
    return 0;
}
