// Window.cpp - the registry of live window handles.
#include "platform/user/Window.h"

#include <unordered_set>

namespace {
// Tracks live windows by address: construction adds one, mark_dead or destruction removes it,
// whichever comes first.
std::unordered_set<const Window*>& live_windows() {
    static std::unordered_set<const Window*> windows;
    return windows;
}
} // namespace

Window::Window() {
    live_windows().insert(this);
}

Window::~Window() {
    live_windows().erase(this);
}

bool Window::is_live(const Window* window) {
    // Membership is tested before m_live is read, so a stale pointer is not dereferenced.
    return window != nullptr && live_windows().count(window) != 0 && window->m_live;
}

void Window::mark_dead() {
    m_live = false;
    live_windows().erase(this);
}
