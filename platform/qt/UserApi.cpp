// UserApi.cpp - the flat window-manager calls of User.h on the Qt backend.
#include "platform/qt/DialogBox.h"
#include "platform/qt/UserAnsi.h"
#include "platform/qt/UserApplication.h"
#include "platform/qt/WindowControl.h"
#include "platform/qt/WindowFrame.h"
#include "platform/user/FrameAttributes.h"
#include "platform/user/Prompter.h"
#include "platform/user/User.h"
#include "platform/user/Window.h"
#include "platform/user/WindowClient.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QPointer>
#include <QScrollBar>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstring>

namespace {
// Liveness is tested first because the cast reads the object, which a stale handle no longer has.
// Gives null for a dead window or one that is not a widget.
QWidget* widget_of(HWND window) {
    return Window::is_live(window) ? dynamic_cast<QWidget*>(window) : nullptr;
}

// Cuts the text to fit and always ends it with a zero when there is room for one. "Hello" into a
// buffer of 4 stores "Hel" and returns 3, the length without the zero.
int copy_out(const std::string& text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) {
        return 0;
    }
    auto n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}
} // namespace

// A dead or null window answers 0, which a caller cannot tell from a handler that returned 0.
LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (!Window::is_live(window)) {
        return 0;
    }
    return window->handle_message(message, wparam, lparam);
}

HWND GetDlgItem(HWND dialog, int id) {
    if (!Window::is_live(dialog)) {
        return nullptr;
    }
    HWND child = dialog->child_by_id(id);
    // The child is checked as well, since the dialog's answer may be null or no longer live.
    return Window::is_live(child) ? child : nullptr;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam) {
    HWND control = GetDlgItem(dialog, id);
    return control == nullptr ? 0 : SendMessage(control, message, wparam, lparam);
}

// Goes to whichever prompter is current. A null text becomes empty, but a null caption becomes
// "Error".
int MessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    MessageBoxRequest request;
    request.owner = owner;
    request.text = text == nullptr ? "" : text;
    request.caption = caption == nullptr ? "Error" : caption;
    request.style = style;
    return Prompter::current().message_box(request);
}

void MessageBeep(UINT type) {
    Prompter::current().beep(type);
}

HWND CreateFrameWindow(const FrameAttributes& attributes, WindowClient* client) {
    // Qt needs its application object before the first widget is constructed.
    UserApplication::ensure();
    return new WindowFrame(attributes, client);
}

HWND CreateDialogWindow(const DialogTemplate& dialog, HWND parent, WindowClient* client) {
    UserApplication::ensure();
    // A parent that is no longer live is replaced by none, so the dialog is still created.
    auto* box = new DialogBox(dialog, Window::is_live(parent) ? parent : nullptr, client);
    return box;
}

// Blocks until the modal run ends, then destroys the dialog, so the caller must not use the handle
// afterwards. Returns -1 if the handle is not a live dialog.
int RunModalDialog(HWND dialog) {
    auto* box = Window::is_live(dialog) ? dynamic_cast<DialogBox*>(dialog) : nullptr;
    if (box == nullptr) {
        return -1;
    }
    int result = box->run_modal();
    box->destroy();
    return result;
}

// Only hands the result to the dialog; when the dialog was started by RunModalDialog, that
// function does the destroying.
BOOL EndDialog(HWND dialog, int result) {
    auto* box = Window::is_live(dialog) ? dynamic_cast<DialogBox*>(dialog) : nullptr;
    if (box == nullptr) {
        return 0;
    }
    box->end(result);
    return 1;
}

BOOL DestroyWindow(HWND window) {
    if (!Window::is_live(window)) {
        return 0;
    }
    if (auto* box = dynamic_cast<DialogBox*>(window)) {
        box->destroy();
        return 1;
    }
    if (auto* frame = dynamic_cast<WindowFrame*>(window)) {
        frame->destroy();
        return 1;
    }
    return 0; // controls live and die with their dialog
}

BOOL IsWindow(HWND window) {
    return Window::is_live(window) ? 1 : 0;
}

// Returns whether the window was visible before the call, not whether the call worked, so 0 is
// also the normal answer for a first show.
BOOL ShowWindow(HWND window, int command) {
    QWidget* w = widget_of(window);
    if (w == nullptr) {
        return 0;
    }
    BOOL was_visible = w->isVisible() ? 1 : 0;
    switch (command) {
    case SW_HIDE:
        w->hide();
        break;
    case SW_SHOWMAXIMIZED:
        w->showMaximized();
        break;
    default:
        // show() would leave a minimized window minimized, so it is restored with showNormal().
        // Every command other than hide and maximize comes here.
        if (w->isWindow() && w->isMinimized()) {
            w->showNormal();
        } else {
            w->show();
        }
        if (w->isWindow()) {
            UserApplication::bring_to_front(w);
        }
        break;
    }
    return was_visible;
}

BOOL IsWindowVisible(HWND window) {
    QWidget* w = widget_of(window);
    return w != nullptr && w->isVisible() ? 1 : 0;
}

// The pointer travels as the LPARAM of WM_SETTEXT, so success is whatever the window's handler
// reports, and a dead window gives 0.
BOOL SetWindowText(HWND window, const char* text) {
    return SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? 1 : 0;
}

int GetWindowText(HWND window, char* buffer, int size) {
    if (!Window::is_live(window)) {
        // A dead window still leaves a valid empty string in the buffer.
        if (buffer != nullptr && size > 0) {
            buffer[0] = '\0';
        }
        return 0;
    }
    if (auto* control = dynamic_cast<WindowControl*>(window)) {
        return copy_out(control->ansi_text(), buffer, size);
    }
    QWidget* w = widget_of(window);
    // A title with any character outside Windows-1252 is returned as an empty string, not as a
    // partial one.
    return copy_out(qstring_to_ansi(w->windowTitle()).value_or(std::string()), buffer, size);
}

// Returns 1 if the window was disabled before, not if the call succeeded. Qt also counts a widget
// as disabled when its parent is.
BOOL EnableWindow(HWND window, BOOL enable) {
    QWidget* w = widget_of(window);
    if (w == nullptr) {
        return 0;
    }
    BOOL was_disabled = w->isEnabled() ? 0 : 1;
    w->setEnabled(enable != 0);
    return was_disabled;
}

BOOL IsWindowEnabled(HWND window) {
    QWidget* w = widget_of(window);
    return w != nullptr && w->isEnabled() ? 1 : 0;
}

HWND SetFocus(HWND window) {
    // Read before anything changes. A null or dead window moves no focus but still gets this
    // answer.
    HWND previous = GetFocus();
    QWidget* w = widget_of(window);
    if (w != nullptr) {
        if (w->isWindow()) {
            // Keyboard focus takes effect only in the active window, so a top-level window is
            // activated first.
            w->activateWindow();
        }
        w->setFocus(Qt::OtherFocusReason);
    }
    return previous;
}

// The focus may sit on an inner Qt widget that is no Window, such as an edit field inside a larger
// control, so the search climbs to the nearest live Window.
HWND GetFocus() {
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* window = dynamic_cast<Window*>(w); window != nullptr && Window::is_live(window)) {
            return window;
        }
    }
    return nullptr;
}

HWND GetParent(HWND window) {
    return Window::is_live(window) ? window->parent_window() : nullptr;
}

int GetDlgCtrlID(HWND window) {
    return Window::is_live(window) ? window->control_id() : 0;
}

// The origin is always (0, 0), so right and bottom equal the width and height of the client
// widget, not of the whole frame.
BOOL GetClientRect(HWND window, RECT* rect) {
    QWidget* w = WindowFrame::client_widget_of(Window::is_live(window) ? window : nullptr);
    if (w == nullptr || rect == nullptr) {
        return 0;
    }
    *rect = RECT{0, 0, w->width(), w->height()};
    return 1;
}

// Only marks the area and returns; painting happens later from the event loop, or at once through
// UpdateWindow.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    QWidget* w = WindowFrame::client_widget_of(Window::is_live(window) ? window : nullptr);
    if (w == nullptr) {
        return 0;
    }
    if (auto* frame = dynamic_cast<WindowFrame*>(window); frame != nullptr && erase != 0) {
        frame->request_erase();
    }
    if (rect == nullptr) {
        w->update();
    } else {
        // RECT excludes its right and bottom edges while a QRect made from two points includes
        // both, hence the -1. {10, 10, 20, 20} becomes (10, 10) to (19, 19), which is 10 by 10
        // pixels.
        w->update(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)));
    }
    return 1;
}

BOOL UpdateWindow(HWND window) {
    QWidget* w = WindowFrame::client_widget_of(Window::is_live(window) ? window : nullptr);
    if (w == nullptr) {
        return 0;
    }
    // Runs the paint handler now for what is invalid; asked for from within
    // a paint handler, right after it instead.
    if (WindowFrame::painting_now()) {
        // The widget may be destroyed before the queued call runs, and the QPointer is then null.
        // Repainting directly here would re-enter the paint handler.
        QPointer<QWidget> later(w);
        QMetaObject::invokeMethod(
            w,
            [later] {
                if (later != nullptr) {
                    later->repaint();
                }
            },
            Qt::QueuedConnection);
    } else {
        w->repaint();
    }
    return 1;
}

// Returns 1 once the top-level window is exposed and painted, and 0 if it is hidden, destroyed
// meanwhile or not exposed in time. With a limit of 0 it only tests the present state.
BOOL WaitUntilShown(HWND window, int milliseconds) {
    QWidget* w = widget_of(window);
    if (w == nullptr || !w->isVisible()) {
        return 0;
    }
    // Events handled in the loop below may destroy the window, so each use after them checks this
    // pointer.
    QPointer<QWidget> top(w->window());
    QElapsedTimer clock;
    clock.start();
    // The window system maps the window (through its window manager) and
    // only then lets it be painted.
    while (top != nullptr && (top->windowHandle() == nullptr || !top->windowHandle()->isExposed()) &&
           clock.elapsed() < milliseconds) {
        // Exposure is reported through events, so they must be processed here. Other handlers
        // therefore run during the wait, and the short sleep keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    if (top == nullptr) {
        return 0;
    }
    const bool shown = top->windowHandle() != nullptr && top->windowHandle()->isExposed();
    if (shown) {
        // Paints at once, so the content has been drawn when the caller goes on.
        top->repaint();
    }
    return shown ? 1 : 0;
}

BOOL SetMenu(HWND window, const MenuTemplate& menu) {
    auto* frame = Window::is_live(window) ? dynamic_cast<WindowFrame*>(window) : nullptr;
    if (frame == nullptr) {
        return 0;
    }
    frame->set_menu(menu);
    return 1;
}

// Returns the previous state, or -1 cast to UINT when the window is not a live frame or has no
// such command.
UINT EnableMenuItem(HWND window, UINT command, UINT flags) {
    auto* frame = Window::is_live(window) ? dynamic_cast<WindowFrame*>(window) : nullptr;
    if (frame == nullptr) {
        return static_cast<UINT>(-1);
    }
    auto actions = frame->actions_for(command);
    if (actions.empty()) {
        return static_cast<UINT>(-1);
    }
    // Several actions may carry one command. The first one speaks for them, and the loop below
    // changes them all so that they stay in step.
    UINT previous = actions.front()->isEnabled() ? MF_ENABLED : MF_GRAYED;
    // Either flag disables the item; any value without both, including 0, enables it.
    bool enable = (flags & (MF_GRAYED | MF_DISABLED)) == 0;
    for (QAction* a : actions) {
        a->setEnabled(enable);
    }
    return previous;
}

BOOL IsMenuItemEnabled(HWND window, UINT command) {
    auto* frame = Window::is_live(window) ? dynamic_cast<WindowFrame*>(window) : nullptr;
    if (frame == nullptr) {
        return 0;
    }
    auto actions = frame->actions_for(command);
    return !actions.empty() && actions.front()->isEnabled() ? 1 : 0;
}

// Replaces the frame's list. A null table is accepted with a count of 0, which sets an empty list.
BOOL SetWindowAccelerators(HWND window, const Accelerator* table, int count) {
    auto* frame = Window::is_live(window) ? dynamic_cast<WindowFrame*>(window) : nullptr;
    if (frame == nullptr || (table == nullptr && count > 0)) {
        return 0;
    }
    std::vector<std::pair<std::string, UINT>> list;
    for (int i = 0; i < count; ++i) {
        if (table[i].keys != nullptr) {
            // The key text is copied into a std::string, so the table need not outlive the call.
            // Entries with null keys are skipped.
            list.emplace_back(table[i].keys, static_cast<UINT>(table[i].command));
        }
    }
    frame->set_accelerators(std::move(list));
    return 1;
}

int GetMenuItemKeys(HWND window, UINT command, char* buffer, int size) {
    auto* frame = Window::is_live(window) ? dynamic_cast<WindowFrame*>(window) : nullptr;
    const auto actions = frame == nullptr ? std::vector<QAction*>{} : frame->actions_for(command);
    if (actions.empty()) {
        return copy_out("", buffer, size);
    }
    // Portable text does not vary with language or platform, for example "Ctrl+S". An action
    // without a shortcut gives an empty string.
    return copy_out(qstring_to_ansi(actions.front()->shortcut().toString(QKeySequence::PortableText))
                        .value_or(std::string()),
                    buffer, size);
}

int GetMenuItemText(HWND window, UINT command, char* buffer, int size) {
    auto* frame = Window::is_live(window) ? dynamic_cast<WindowFrame*>(window) : nullptr;
    if (frame == nullptr) {
        return copy_out("", buffer, size);
    }
    auto actions = frame->actions_for(command);
    if (actions.empty()) {
        return copy_out("", buffer, size);
    }
    // The text is returned as the action holds it, with any & markers; strip_mnemonic is not
    // applied.
    return copy_out(qstring_to_ansi(actions.front()->text()).value_or(std::string()), buffer, size);
}

namespace {
// Null for a window that is not a live frame; the scroll functions below treat that as having no
// bar.
QScrollBar* bar_of(HWND window, int bar) {
    auto* frame = Window::is_live(window) ? dynamic_cast<WindowFrame*>(window) : nullptr;
    return frame == nullptr ? nullptr : frame->scroll_bar(bar);
}
} // namespace

int SetScrollPos(HWND window, int bar, int position, BOOL /*redraw*/) {
    QScrollBar* b = bar_of(window, bar);
    if (b == nullptr) {
        return 0;
    }
    int previous = b->value();
    // Without the block, setValue would emit valueChanged and its receivers would take the
    // program's own move for a scroll.
    QSignalBlocker block(b);
    // Qt clamps the position to the range: 150 in a range of 0 to 100 becomes 100. The range must
    // therefore be set before the position.
    b->setValue(position);
    return previous;
}

int GetScrollPos(HWND window, int bar) {
    QScrollBar* b = bar_of(window, bar);
    return b == nullptr ? 0 : b->value();
}

void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL /*redraw*/) {
    QScrollBar* b = bar_of(window, bar);
    if (b == nullptr) {
        return;
    }
    QSignalBlocker block(b);
    // A maximum below the minimum collapses the range: 5 and 2 give 5 to 5. Qt also pulls the
    // current position into the new range, silently because signals are blocked.
    b->setRange(minimum, std::max(minimum, maximum));
    // A page is a tenth of the range but at least 1: 0 to 250 gives 25, and 0 to 5 gives 1 where
    // the division yields 0.
    b->setPageStep(std::max(1, (maximum - minimum) / 10));
}

// Either pointer may be null if that end is not wanted. A missing bar reports 0 for both.
void GetScrollRange(HWND window, int bar, int* minimum, int* maximum) {
    QScrollBar* b = bar_of(window, bar);
    if (minimum != nullptr) {
        *minimum = b == nullptr ? 0 : b->minimum();
    }
    if (maximum != nullptr) {
        *maximum = b == nullptr ? 0 : b->maximum();
    }
}

int RunMessageLoop() {
    return UserApplication::run_loop();
}

void PostQuitMessage(int exit_code) {
    UserApplication::quit_loop(exit_code);
}

BOOL PumpWaitingMessages() {
    return UserApplication::pump() ? 1 : 0;
}

// The call is queued, so it runs from the event loop and never before this function returns.
// Whatever data points to must stay valid until then, and without a running or pumped loop the
// call just waits.
void PostDeferredCall(void (*call)(void*), void* data) {
    // The application object is the receiver of the queued call, so it must exist first.
    UserApplication::ensure();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [call, data] { call(data); }, Qt::QueuedConnection);
}
