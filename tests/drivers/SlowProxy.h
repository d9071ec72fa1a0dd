// SlowProxy.h - a stand-in for a slow print server: it listens on a socket
// of its own and passes every connection through to a real server's socket,
// holding back each answer of the server for a set time (the delay can be
// changed while it runs). It runs on a thread of its own and stops with the
// object.
#pragma once

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

class SlowProxy {
public:
    SlowProxy(std::filesystem::path listen_at, std::filesystem::path server);
    ~SlowProxy();
    SlowProxy(const SlowProxy&) = delete;
    SlowProxy& operator=(const SlowProxy&) = delete;

    // False when the socket cannot be made.
    bool start();
    void stop();

    // How long each answer of the server is held back.
    void set_delay_ms(int delay) { m_delay_ms = delay; }
    // Answers held back so far.
    int delayed_answers() const { return m_delayed; }
    const std::filesystem::path& socket() const { return m_listen_at; }

private:
    void accept_loop();
    void pass_through(int client);

    std::filesystem::path m_listen_at;
    std::filesystem::path m_server;
    int m_listener = -1;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_delay_ms{0};
    std::atomic<int> m_delayed{0};
    std::thread m_acceptor;
    std::vector<std::thread> m_connections;
};
