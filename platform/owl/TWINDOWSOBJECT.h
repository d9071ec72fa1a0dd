// TWINDOWSOBJECT.h - the base of every window object of the framework: its
// window handle, its parent and children, the close check, and command
// dispatch by number through one table per object.
//
// A handler is a member function taking the command message, bound to a
// command number (menu) or control identifier (dialog):
//
//     static const CommandBinding<MYWINDOW> COMMANDS[] = {
//         {CM_NEW, &MYWINDOW::FILENEW},
//         {CM_EXIT, &MYWINDOW::FILEEXIT},
//     };
//     MYWINDOW::MYWINDOW(...) : TWINDOW(...) { bind_commands(COMMANDS); }
//
// Objects made through TAPPLICATION::MAKEWINDOW or EXECDIALOG belong to the
// framework, which frees them when their window is destroyed.
#pragma once

#include "platform/owl/TMESSAGE.h"
#include "platform/user/WindowClient.h"

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

template <class T> struct CommandBinding {
    int id;
    void (T::*handler)(TMESSAGE&);
};

class TWINDOWSOBJECT : public WindowClient {
public:
    explicit TWINDOWSOBJECT(TWINDOWSOBJECT* parent);
    // DONE: destroys the window if it is still there, then the children the
    // framework owns.
    ~TWINDOWSOBJECT() override;
    TWINDOWSOBJECT(const TWINDOWSOBJECT&) = delete;
    TWINDOWSOBJECT& operator=(const TWINDOWSOBJECT&) = delete;

    HWND HWindow = nullptr;
    TWINDOWSOBJECT* Parent = nullptr;

    // Creates the window (and runs SETUPWINDOW); false when it cannot.
    virtual bool CREATE() = 0;
    // Runs once the window exists, before it is first shown.
    virtual void SETUPWINDOW() {}
    // Whether the window may close; by default it asks every child.
    virtual bool CANCLOSE();
    // Closes the window when CANCLOSE agrees.
    virtual void CLOSEWINDOW();
    // Destroys the window without asking.
    virtual void SHUTDOWNWINDOW();
    // Every command message: runs the handler bound to its number, or
    // DEFCOMMANDPROC when there is none.
    virtual void WMCOMMAND(TMESSAGE& msg);
    virtual void DEFCOMMANDPROC(TMESSAGE& /*msg*/) {}

    const std::vector<TWINDOWSOBJECT*>& children() const { return m_children; }
    bool framework_owned() const { return m_framework_owned; }
    void set_framework_owned(bool owned) { m_framework_owned = owned; }
    // Whether an object still exists (it may have been freed by the framework).
    static bool is_live(const TWINDOWSOBJECT* object);

    // WindowClient
    void window_command(const CommandEvent& event) override;
    void window_close_requested(HWND window) override;
    bool window_session_ending() override;
    void window_destroyed(HWND window) override;

protected:
    template <class T> void on_command(int id, void (T::*handler)(TMESSAGE&)) {
        m_table[id] = [this, handler](TMESSAGE& msg) { (static_cast<T*>(this)->*handler)(msg); };
    }
    template <class T, std::size_t N> void bind_commands(const CommandBinding<T> (&table)[N]) {
        for (const CommandBinding<T>& b : table) {
            on_command(b.id, b.handler);
        }
    }
    bool has_handler(int id) const { return m_table.count(id) != 0; }
    // Called when the window has gone, before the framework frees the object.
    virtual void window_gone() {}

private:
    std::map<int, std::function<void(TMESSAGE&)>> m_table;
    std::vector<TWINDOWSOBJECT*> m_children;
    bool m_framework_owned = false;
    bool m_delete_posted = false;
};
