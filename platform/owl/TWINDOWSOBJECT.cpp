// TWINDOWSOBJECT.cpp - window objects: lifetime, close check and dispatch.
#include "platform/owl/TWINDOWSOBJECT.h"

#include "platform/owl/TAPPLICATION.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace {
// Live objects with a serial number, so that a deferred free never reaches a
// newer object that happens to have the same address.
std::unordered_map<const TWINDOWSOBJECT*, std::uint64_t>& live_objects() {
    // Built on first use, so it is ready even for an object constructed during static
    // initialisation.
    static std::unordered_map<const TWINDOWSOBJECT*, std::uint64_t> objects;
    return objects;
}
std::uint64_t g_next_serial = 1;

struct PendingDelete {
    TWINDOWSOBJECT* object;
    std::uint64_t serial;
};

void delete_object(void* data) {
    auto* pending = static_cast<PendingDelete*>(data);
    auto it = live_objects().find(pending->object);
    // The address alone is not enough: if the object with serial 7 was freed and a new one with
    // serial 8 took its address, the record still says 7 and nothing is deleted.
    if (it != live_objects().end() && it->second == pending->serial) {
        delete pending->object;
    }
    // The record belongs to this call and is freed whether or not the object was still there.
    delete pending;
}
} // namespace

TWINDOWSOBJECT::TWINDOWSOBJECT(TWINDOWSOBJECT* parent) : Parent(parent) {
    live_objects()[this] = g_next_serial++;
    if (Parent != nullptr) {
        Parent->m_children.push_back(this);
    }
}

TWINDOWSOBJECT::~TWINDOWSOBJECT() {
    live_objects().erase(this);
    m_delete_posted = true; // being freed now: nothing more to free later
    if (IsWindow(HWindow)) {
        HWND window = HWindow;
        // Cleared before the call, so that code run while the window is being destroyed does not
        // find the old handle here.
        HWindow = nullptr;
        DestroyWindow(window);
    }
    for (TWINDOWSOBJECT* child : std::vector<TWINDOWSOBJECT*>(m_children)) {
        // A child the framework does not own outlives this object, and must not keep a pointer to
        // it.
        child->Parent = nullptr;
        if (child->m_framework_owned && is_live(child)) {
            delete child;
        }
    }
    if (Parent != nullptr && is_live(Parent)) {
        auto& siblings = Parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    // Cleared last, so that window_destroyed can still recognise the main window while the
    // destructor destroys it.
    if (APPLICATION != nullptr && APPLICATION->MainWindow == this) {
        APPLICATION->MainWindow = nullptr;
    }
}

bool TWINDOWSOBJECT::is_live(const TWINDOWSOBJECT* object) {
    return object != nullptr && live_objects().count(object) != 0;
}

bool TWINDOWSOBJECT::CANCLOSE() {
    // Works on a copy and checks that each child is live, because a child's CANCLOSE may run code
    // that adds or frees children. Children without a window are not asked, and the first refusal
    // ends the search.
    for (TWINDOWSOBJECT* child : std::vector<TWINDOWSOBJECT*>(m_children)) {
        if (is_live(child) && IsWindow(child->HWindow) && !child->CANCLOSE()) {
            return false;
        }
    }
    return true;
}

void TWINDOWSOBJECT::CLOSEWINDOW() {
    if (CANCLOSE()) {
        SHUTDOWNWINDOW();
    }
}

void TWINDOWSOBJECT::SHUTDOWNWINDOW() {
    if (IsWindow(HWindow)) {
        // HWindow is not reset here; window_destroyed does that.
        DestroyWindow(HWindow);
    }
}

void TWINDOWSOBJECT::WMCOMMAND(TMESSAGE& msg) {
    auto it = m_table.find(msg.Id);
    if (it != m_table.end()) {
        it->second(msg);
    } else {
        DEFCOMMANDPROC(msg);
    }
}

void TWINDOWSOBJECT::window_command(const CommandEvent& event) {
    TMESSAGE msg;
    msg.Receiver = HWindow;
    msg.Message = WM_COMMAND;
    msg.WParam = static_cast<WPARAM>(event.id);
    msg.LParam = static_cast<LPARAM>(event.notify_code);
    msg.Id = event.id;
    msg.NotifyCode = event.notify_code;
    msg.Control = event.control;
    WMCOMMAND(msg);
}

void TWINDOWSOBJECT::window_close_requested(HWND /*window*/) {
    CLOSEWINDOW();
}

bool TWINDOWSOBJECT::window_session_ending() {
    // Only answers the question; the window is not closed here.
    return CANCLOSE();
}

void TWINDOWSOBJECT::window_destroyed(HWND /*window*/) {
    // Cleared before window_gone, so an override of that already sees an object without a window.
    HWindow = nullptr;
    window_gone();
    if (APPLICATION != nullptr && APPLICATION->MainWindow == this) {
        PostQuitMessage(0);
    }
    // An object being freed now (its destructor destroys the window) is no
    // longer in the live list and gets no second, deferred free.
    if (!m_framework_owned || m_delete_posted) {
        return;
    }
    auto it = live_objects().find(this);
    if (it != live_objects().end()) {
        m_delete_posted = true;
        // The free is deferred because the window may be destroyed from inside one of this
        // object's own methods, such as a command handler calling CLOSEWINDOW, which must still
        // return into a living object. The serial lets delete_object skip an object freed in the
        // meantime.
        PostDeferredCall(&delete_object, new PendingDelete{this, it->second});
    }
}
