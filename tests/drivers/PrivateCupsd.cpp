// PrivateCupsd.cpp - starting and stopping a private CUPS server.
#include "PrivateCupsd.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
// Runs a cupsd of its own below a fresh folder in /tmp and lets a test send commands to it. The
// constructor makes the folder, start() fills it with the configuration and a backend, forks the
// server and polls its socket until it answers, and the destructor stops the server before
// removing the folder it writes to. An empty m_root means that no folder could be made, and a
// positive m_pid means a child that has not been reaped yet.
constexpr const char* CUPSD = "/usr/sbin/cupsd";

bool can_connect(const std::filesystem::path& socket_path) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket_path.c_str());
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}
} // namespace

bool PrivateCupsd::installed() {
    return ::access(CUPSD, X_OK) == 0;
}

PrivateCupsd::PrivateCupsd() {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/qv-cupsd-XXXXXX";
    if (::mkdtemp(pattern) != nullptr) {
        m_root = pattern;
    }
}

PrivateCupsd::~PrivateCupsd() {
    stop();
    std::error_code ignored;
    if (!m_root.empty()) {
        std::filesystem::remove_all(m_root, ignored);
    }
}

std::string PrivateCupsd::log() const {
    std::ifstream in(m_root / "log" / "error_log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int PrivateCupsd::command(const std::string& line, std::string& output) const {
    // The prefix overrides any CUPS_SERVER in the test's own environment, so the command goes
    // straight to this server. The shell parses line as it stands: callers do their own quoting.
    std::string full = "CUPS_SERVER='" + socket().string() + "' timeout 20 " + line + " 2>&1";
    FILE* pipe = ::popen(full.c_str(), "r");
    if (pipe == nullptr) {
        return -1;
    }
    char buffer[4096];
    std::size_t n;
    output.clear();
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, n);
    }
    int status = ::pclose(pipe);
    // A command ended by a signal has no exit status and gives -1, as a failed popen does; one
    // that outlasts the 20 seconds gives 124, from timeout.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool PrivateCupsd::start() {
    if (m_root.empty()) {
        m_error = "no folder for the server";
        return false;
    }
    namespace fs = std::filesystem;
    for (const char* sub :
         {"spool", "spool/tmp", "cache", "state", "log", "out", "ppd", "ssl", "bin/backend"}) {
        fs::create_directories(m_root / sub);
    }
    // mkdtemp makes the folder 0700; 0755 lets processes of other users pass through it.
    fs::permissions(m_root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    // The server's programs are the system's, but for one backend of our
    // own: "qvfile:<path>" writes the job to path, whole or not at all.
    for (const char* sub : {"filter", "daemon", "monitor", "notifier", "cgi-bin", "driver"}) {
        // A second start() finds these links already there; the error code keeps that from
        // throwing.
        std::error_code ignored;
        fs::create_directory_symlink(fs::path("/usr/lib/cups") / sub, m_root / "bin" / sub, ignored);
    }
    {
        // CUPS runs a backend without arguments to list its devices, and hands over a job as a
        // sixth argument or on standard input. For qvfile:/tmp/a.pdf the script fills
        // /tmp/a.pdf.part, then renames it to /tmp/a.pdf.
        std::ofstream backend(m_root / "bin" / "backend" / "qvfile");
        backend
            << "#!/bin/sh\n"
            << "if [ $# -eq 0 ]; then echo 'direct qvfile \"Unknown\" \"Qorvane test file\"'; exit 0; fi\n"
            << "out=\"${DEVICE_URI#qvfile:}\"\n"
            << "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.part\" || exit 1; "
            << "else cat > \"$out.part\" || exit 1; fi\n"
            << "mv \"$out.part\" \"$out\"\n";
    }
    // Owner-only: the server runs it as its own user, not as lp.
    fs::permissions(m_root / "bin" / "backend" / "qvfile", fs::perms::owner_all);
    // The server writes jobs to the output folder as its own user.
    fs::permissions(m_root / "out", fs::perms::all);
    fs::permissions(m_root / "spool", fs::perms::all);
    fs::permissions(m_root / "spool" / "tmp", fs::perms::all);
    {
        // The inner block closes the file, and so flushes it, before the server is forked to read
        // it.
        std::ofstream conf(m_root / "cupsd.conf");
        conf << "Listen " << socket().string() << "\n"
             << "LogLevel info\n"
             << "Browsing No\n"
             << "WebInterface No\n"
             << "DefaultAuthType None\n"
             << "MaxJobs 100\n"
             << "PreserveJobHistory Yes\n"
             << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
             << "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
             << "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  "
                "</Limit>\n</Policy>\n";
    }
    {
        std::ofstream files(m_root / "cups-files.conf");
        files << "ServerRoot " << m_root.string() << "\n"
              << "RequestRoot " << (m_root / "spool").string() << "\n"
              << "TempDir " << (m_root / "spool" / "tmp").string() << "\n"
              << "CacheDir " << (m_root / "cache").string() << "\n"
              << "StateDir " << (m_root / "state").string() << "\n"
              << "AccessLog " << (m_root / "log" / "access_log").string() << "\n"
              << "ErrorLog " << (m_root / "log" / "error_log").string() << "\n"
              << "PageLog " << (m_root / "log" / "page_log").string() << "\n"
              << "ServerKeychain " << (m_root / "ssl").string() << "\n"
              << "ServerBin " << (m_root / "bin").string() << "\n"
              << "Printcap " << (m_root / "printcap").string() << "\n"
              << "FileDevice Yes\n"
              << "Sandboxing Relaxed\n";
    }
    pid_t pid = ::fork();
    if (pid < 0) {
        m_error = "fork failed";
        return false;
    }
    // execl returns only on failure. _exit then ends the child without running the test's exit
    // handlers or flushing its copied stdio buffers.
    if (pid == 0) {
        // The server goes when the test goes, however it ends.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::string conf = (m_root / "cupsd.conf").string();
        std::string files = (m_root / "cups-files.conf").string();
        ::execl(CUPSD, CUPSD, "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    m_pid = pid;
    // 100 tries with 100 ms between them make the 10 seconds. The exit check comes first, so a
    // server that rejects its configuration is reported at once with its log.
    for (int attempt = 0; attempt < 100; ++attempt) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            m_error = "the server stopped at once: " + log();
            return false;
        }
        if (can_connect(socket())) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    m_error = "the server did not answer within 10 seconds: " + log();
    stop();
    return false;
}

void PrivateCupsd::stop() {
    // Makes a repeated stop() do nothing, and keeps -1 away from kill, which would signal every
    // process the user may signal.
    if (m_pid <= 0) {
        return;
    }
    ::kill(m_pid, SIGTERM);
    // SIGTERM gets about 5 seconds (50 times 100 ms) to work; after that SIGKILL ends the child
    // and a blocking waitpid reaps it.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}
