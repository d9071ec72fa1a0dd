// FifoGuard.h - for tests that a reader refuses a FIFO at once: should the
// reader wait in open() for a writer, the guard opens the FIFO's writing end
// after ten seconds so that the test ends (and fails) instead of hanging.
#pragma once

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>

namespace test_support {

class FifoGuard {
public:
    explicit FifoGuard(std::string fifo) : m_fifo(std::move(fifo)), m_thread([this] { watch(); }) {}
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;
    ~FifoGuard() { finish(); }

    // Stops the guard; answers whether it had to open the writing end, that
    // is whether the reader waited.
    bool finish() {
        m_done = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
        return m_unblocked;
    }

private:
    void watch() {
        for (int tick = 0; tick < 200 && !m_done; ++tick) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!m_done) {
            m_unblocked = true;
            const int writer = ::open(m_fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                ::close(writer);
            }
        }
    }

    std::string m_fifo;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_unblocked{false};
    std::thread m_thread;
};

} // namespace test_support
