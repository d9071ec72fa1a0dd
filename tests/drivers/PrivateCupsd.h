// PrivateCupsd.h - a CUPS server of the test's own: its configuration,
// spool, logs and socket in a fresh folder, started as a child that dies
// with the test, reached through CUPS_SERVER, and stopped (within bounded
// time, killed if need be) when the object goes.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

class PrivateCupsd {
public:
    // True when the server program is installed.
    static bool installed();

    PrivateCupsd();
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // Writes the configuration and starts the server; false (with the
    // reason in error()) when it does not answer within a few seconds.
    bool start();
    void stop();
    bool running() const { return m_pid > 0; }

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path socket() const { return m_root / "cups.sock"; }
    std::filesystem::path output_folder() const { return m_root / "out"; }
    const std::string& error() const { return m_error; }
    // The server's error log, for failure messages.
    std::string log() const;

    // Runs a CUPS command (lpadmin, lpstat ...) against this server; answers
    // its exit status and output.
    int command(const std::string& line, std::string& output) const;

private:
    std::filesystem::path m_root;
    pid_t m_pid = -1;
    std::string m_error;
};
