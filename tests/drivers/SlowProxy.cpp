// SlowProxy.cpp - passing connections through with each answer held back.
#include "SlowProxy.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Relays Unix socket connections to a server and delays its answers. start() opens the listening
// socket and the acceptor thread, which gives each client a thread of its own running
// pass_through(). That thread connects to the server and copies bytes both ways until one side
// ends or m_stopping is set. The threads share the atomic flag, delay and counter, and stop()
// joins them all before it closes the listener.
bool fill_address(sockaddr_un& address, const std::filesystem::path& path) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    // The terminating null needs a byte too: with Linux's 108-byte sun_path, 107 characters fit
    // and 108 are refused.
    if (path.string().size() >= sizeof address.sun_path) {
        return false;
    }
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    return true;
}

bool send_all(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        // send may take only part: of 65536 bytes, 40000 may go now and 25536 on the next turn.
        // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that would
        // end the process.
        ssize_t sent = ::send(fd, data, static_cast<std::size_t>(size), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        data += sent;
        size -= sent;
    }
    return true;
}
} // namespace

SlowProxy::SlowProxy(std::filesystem::path listen_at, std::filesystem::path server)
    : m_listen_at(std::move(listen_at)), m_server(std::move(server)) {}

SlowProxy::~SlowProxy() {
    stop();
}

bool SlowProxy::start() {
    sockaddr_un address{};
    if (!fill_address(address, m_listen_at)) {
        return false;
    }
    ::unlink(m_listen_at.c_str());
    m_listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 16) != 0) {
        return false;
    }
    m_acceptor = std::thread([this] { accept_loop(); });
    return true;
}

void SlowProxy::stop() {
    // The destructor calls stop() again after an explicit call; the exchange lets just the first
    // one through.
    if (m_stopping.exchange(true)) {
        return;
    }
    // The acceptor must end first, as it adds to m_connections while it runs.
    if (m_acceptor.joinable()) {
        m_acceptor.join();
    }
    for (std::thread& t : m_connections) {
        if (t.joinable()) {
            t.join();
        }
    }
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(m_listen_at.c_str());
    }
}

void SlowProxy::accept_loop() {
    while (!m_stopping) {
        pollfd wait{m_listener, POLLIN, 0};
        // The 100 ms limit lets the loop notice m_stopping when no client comes.
        if (::poll(&wait, 1, 100) <= 0) {
            continue;
        }
        int client = ::accept(m_listener, nullptr, nullptr);
        if (client >= 0) {
            m_connections.emplace_back([this, client] { pass_through(client); });
        }
    }
}

void SlowProxy::pass_through(int client) {
    sockaddr_un address{};
    int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (server < 0 || !fill_address(address, m_server) ||
        ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(client);
        if (server >= 0) {
            ::close(server);
        }
        return;
    }
    // An answer is held back once after each request the client sent.
    bool asked = false;
    char buffer[65536];
    while (!m_stopping) {
        pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        if (::poll(fds, 2, 100) <= 0) {
            continue;
        }
        if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0 || !send_all(server, buffer, n)) {
                break;
            }
            asked = true;
        }
        if ((fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            // With a delay of 1500, an answer arriving in three pieces waits 1.5 s before the
            // first and counts once; the other two pass at once, because asked is false until the
            // client sends again.
            if (asked && m_delay_ms > 0) {
                ++m_delayed;
                auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_delay_ms.load());
                // Sleeping in 10 ms steps lets stop() cut a long delay short.
                while (!m_stopping && std::chrono::steady_clock::now() < until) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            }
            asked = false;
            ssize_t n = ::recv(server, buffer, sizeof buffer, 0);
            if (n <= 0 || !send_all(client, buffer, n)) {
                break;
            }
        }
    }
    ::close(client);
    ::close(server);
}
