// UserTesting.cpp - test helpers acting as a user, on the Qt backend.
#include "platform/user/UserTesting.h"

#include "platform/qt/DialogBox.h"
#include "platform/qt/UserAnsi.h"
#include "platform/qt/UserApplication.h"
#include "platform/qt/WindowButton.h"
#include "platform/qt/WindowCheckButton.h"
#include "platform/qt/WindowCombo.h"
#include "platform/qt/WindowEdit.h"
#include "platform/qt/WindowFrame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

// Qt's own entry for offering a key to the shortcuts first, as the window
// system's key delivery does (exported by QtGui for its test library).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace {
// A control class derives from both a Qt widget and Window, so the handle is cast sideways to
// reach the widget half. A null handle comes out as null, which is why callers test only the
// result.
QWidget* control_widget(HWND dialog, int id) {
    return dynamic_cast<QWidget*>(GetDlgItem(dialog, id));
}

// A combo is answered with the edit field inside it. Null or a widget of another kind gives null,
// so the result of control_widget can be passed in unchecked.
QLineEdit* line_of(QWidget* w) {
    if (auto* combo = dynamic_cast<WindowCombo*>(w)) {
        return combo->edit();
    }
    return qobject_cast<QLineEdit*>(w);
}

// Delivery is synchronous: the handlers have run when this returns. A key of 0 sends text alone
// and skips the shortcuts.
void send_key(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text) {
    if (target == nullptr) {
        return;
    }
    // As for a key from the keyboard, shortcuts (Alt + mnemonic) get the first go.
    if (key != 0 && (mods & Qt::AltModifier) != 0 &&
        qt_sendShortcutOverrideEvent(target, 0, key, mods, text)) {
        // The key has been taken, so no press or release follows; otherwise the letter would also
        // reach the focused widget.
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
}

// Each UTF-16 unit is sent as its own press and release, so the field's own key handling sees the
// text as it grows. The line must not be null.
void type_into(QLineEdit* line, const QString& text) {
    line->setFocus();
    for (QChar c : text) {
        send_key(line, 0, Qt::NoModifier, QString(c));
    }
}

// Keys reach the active window only: make the window active first, as a
// user's click on it would.
void activate(QWidget* top) {
    QWidget* window = top->window();
    if (QApplication::activeWindow() == window) {
        return;
    }
    window->activateWindow();
    // Activation arrives through events, so they are run until it shows. The limit of 100 rounds
    // keeps a platform that never activates the window from hanging the test; the caller then goes
    // on without being told.
    for (int i = 0; i < 100 && QApplication::activeWindow() != window; ++i) {
        QCoreApplication::processEvents();
    }
}

// The live check comes before the cast because dynamic_cast reads the object. Without a live
// window the key goes to whatever has the focus in the application, possibly null, which send_key
// ignores.
QWidget* key_target(HWND window) {
    auto* top = dynamic_cast<QWidget*>(Window::is_live(window) ? window : nullptr);
    if (top == nullptr) {
        return QApplication::focusWidget();
    }
    activate(top);
    QWidget* focus = top->focusWidget();
    return focus != nullptr ? focus : top;
}

// Each index picks an entry of the menu reached so far, separators counted: {1, 0} is the second
// menu of the bar, then the submenu of its first entry. An empty path, an index out of range or an
// entry without a submenu gives null.
QMenu* popup_at(WindowFrame* frame, const std::vector<int>& path) {
    QList<QAction*> actions = frame->menuBar()->actions();
    QMenu* menu = nullptr;
    for (int index : path) {
        if (index < 0 || index >= actions.size() || actions[index]->menu() == nullptr) {
            return nullptr;
        }
        menu = actions[index]->menu();
        actions = menu->actions();
    }
    return menu;
}
} // namespace

namespace user_testing {

bool type_text(HWND dialog, int id, std::string_view text) {
    QLineEdit* line = line_of(control_widget(dialog, id));
    if (line == nullptr) {
        return false;
    }
    // The cursor goes to the end with nothing selected, so the text is appended: "ab" and a typed
    // "c" give "abc".
    line->end(false);
    type_into(line, ansi_to_qstring(text));
    return true;
}

// The whole text is selected first, so the first typed character replaces it and the rest follow.
// True means the field was found, not that it accepted every character.
bool replace_text(HWND dialog, int id, std::string_view text) {
    QLineEdit* line = line_of(control_widget(dialog, id));
    if (line == nullptr) {
        return false;
    }
    line->setFocus();
    line->selectAll();
    // With nothing to type, no character would overwrite the selection, so the Delete key clears
    // the field.
    if (text.empty()) {
        send_key(line, Qt::Key_Delete, Qt::NoModifier, QString());
        return true;
    }
    type_into(line, ansi_to_qstring(text));
    return true;
}

// Appends like type_text, but decodes the bytes as UTF-8 instead of going through ansi_to_qstring.
bool type_text_utf8(HWND dialog, int id, std::string_view utf8) {
    QLineEdit* line = line_of(control_widget(dialog, id));
    if (line == nullptr) {
        return false;
    }
    line->end(false);
    type_into(line, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    return true;
}

bool click_button(HWND dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(control_widget(dialog, id));
    if (button == nullptr || !button->isEnabled()) {
        return false;
    }
    // The clicked handlers run inside this call. If one of them runs a modal loop, the call
    // returns only after that loop ends, so whatever is to answer the dialog must be queued
    // beforehand, for instance with post_task.
    button->click();
    return true;
}

// Unlike click_button, this sends real mouse events to the middle of the control, so it works for
// any kind of control and also requires it to be visible.
bool click_control(HWND dialog, int id) {
    QWidget* control = control_widget(dialog, id);
    if (control == nullptr || !control->isEnabled() || !control->isVisible()) {
        return false;
    }
    QPoint middle = control->rect().center();
    // The event must go to the innermost child under the point, as sendEvent does no hit testing
    // of its own.
    QWidget* target = control->childAt(middle);
    if (target == nullptr) {
        target = control;
    }
    // The window system's press gives the focus as the policy allows; an
    // event sent from here is not one, so the focus is given as it would be.
    for (QWidget* w = target; w != nullptr; w = w == control ? nullptr : w->parentWidget()) {
        // The nearest widget that accepts focus by click gets it. The climb stops after the
        // control itself, so the dialog around it is not given the focus.
        if ((w->focusPolicy() & Qt::ClickFocus) != 0) {
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
    }
    // The position must be in the target's own coordinates. In a control of 100 by 20 the middle
    // is (49, 9); a child placed at (10, 2) receives (39, 7).
    QPointF local = target->mapFrom(control, middle);
    QPointF global = control->mapToGlobal(QPointF(middle));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // The buttons argument is the state after the event, so the left button is listed as held in
    // the press but not in the release.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    return true;
}

bool choose_combo_entry(HWND dialog, int id, int index) {
    auto* combo = dynamic_cast<WindowCombo*>(control_widget(dialog, id));
    // Valid indices run from 0 to count() - 1: a combo of three entries takes 0, 1 and 2.
    if (combo == nullptr || index < 0 || index >= combo->count() || !combo->isEnabled()) {
        return false;
    }
    combo->user_choose(index);
    return true;
}

// Only the kind of control is checked here; replace_text finds the field again and returns false
// if the combo has no edit.
bool type_into_combo(HWND dialog, int id, std::string_view text) {
    if (dynamic_cast<WindowCombo*>(control_widget(dialog, id)) == nullptr) {
        return false;
    }
    return replace_text(dialog, id, text);
}

void press_escape(HWND window) {
    send_key(key_target(window), Qt::Key_Escape, Qt::NoModifier, QString());
}

void press_enter(HWND window) {
    send_key(key_target(window), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
}

// The window is not activated first, unlike with the other key helpers, and a dead window is
// ignored instead of falling back to the application's focus.
void press_tab(HWND window, bool backwards) {
    auto* top = dynamic_cast<QWidget*>(Window::is_live(window) ? window : nullptr);
    if (top == nullptr) {
        return;
    }
    // Qt moves the focus on Tab in its own key handling of the window.
    QWidget* focus = top->focusWidget() != nullptr ? top->focusWidget() : top;
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    send_key(focus, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier,
             QString());
}

void press_alt(HWND window, char letter) {
    QWidget* target = key_target(window);
    // Qt's letter keys are numbered in alphabetical order, so 'o' and 'O' both give Key_A + 14,
    // which is Key_O.
    int key = Qt::Key_A + (std::toupper(static_cast<unsigned char>(letter)) - 'A');
    send_key(target, key, Qt::AltModifier, QString(QChar(std::tolower(static_cast<unsigned char>(letter)))));
    // Work the shortcut has queued is done before the caller looks at the result.
    process_events();
}

// The focus may sit in an inner widget, such as the edit of a combo, so the parents are climbed
// until one is a direct control of the dialog. 0 means the focus is elsewhere.
int focused_control_id(HWND dialog) {
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* w = focus; w != nullptr; w = w->parentWidget()) {
        if (auto* window = dynamic_cast<Window*>(w); window != nullptr && window->parent_window() == dialog) {
            return window->control_id();
        }
    }
    return 0;
}

// An empty string stands for a missing control as well as an empty name; "?" means the name could
// not be converted.
std::string accessible_name(HWND dialog, int id) {
    QWidget* w = control_widget(dialog, id);
    return w == nullptr ? std::string() : qstring_to_ansi(w->accessibleName()).value_or("?");
}

RECT control_rect(HWND dialog, int id) {
    QWidget* w = control_widget(dialog, id);
    if (w == nullptr) {
        return RECT{};
    }
    QRect g = w->geometry();
    // Right and bottom are exclusive, while QRect::right() is the last column inside. Left 10 and
    // width 75 give 85 here, not 84. The position is relative to the parent widget.
    return RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

bool combo_list_always_shown(HWND dialog, int id) {
    auto* combo = dynamic_cast<WindowCombo*>(control_widget(dialog, id));
    return combo != nullptr && combo->simple();
}

bool choose_menu_command(HWND frame, UINT command) {
    auto* f = dynamic_cast<WindowFrame*>(Window::is_live(frame) ? frame : nullptr);
    if (f == nullptr) {
        return false;
    }
    // Several actions may carry the same command; the first one stands for all of them, both for
    // the enabled check and for the trigger.
    auto actions = f->actions_for(command);
    if (actions.empty() || !actions.front()->isEnabled()) {
        return false;
    }
    actions.front()->trigger();
    return true;
}

std::vector<std::string> menu_bar_texts(HWND frame) {
    std::vector<std::string> out;
    auto* f = dynamic_cast<WindowFrame*>(Window::is_live(frame) ? frame : nullptr);
    if (f == nullptr) {
        return out;
    }
    for (QAction* a : f->menuBar()->actions()) {
        out.push_back(qstring_to_ansi(a->text()).value_or("?"));
    }
    return out;
}

std::vector<std::string> popup_texts(HWND frame, const std::vector<int>& path) {
    std::vector<std::string> out;
    auto* f = dynamic_cast<WindowFrame*>(Window::is_live(frame) ? frame : nullptr);
    QMenu* menu = f == nullptr ? nullptr : popup_at(f, path);
    if (menu == nullptr) {
        return out;
    }
    for (QAction* a : menu->actions()) {
        // Separators stay in the list as empty strings, so positions match the indices that
        // popup_at takes.
        out.push_back(a->isSeparator() ? std::string() : qstring_to_ansi(a->text()).value_or("?"));
    }
    return out;
}

std::string open_popup_title() {
    // The active popup can also be something other than a menu, such as a combo's list; that
    // counts as no menu.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        return qstring_to_ansi(menu->title()).value_or("?");
    }
    return std::string();
}

namespace {
// Hidden boxes are top-level widgets too, hence the visibility check. With several boxes showing,
// the first one found is used.
QMessageBox* active_box() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}
} // namespace

std::string active_message_box_text() {
    QMessageBox* box = active_box();
    return box == nullptr ? std::string() : qstring_to_ansi(box->text()).value_or("?");
}

std::string active_message_box_caption() {
    QMessageBox* box = active_box();
    return box == nullptr ? std::string() : qstring_to_ansi(box->windowTitle()).value_or("?");
}

bool answer_active_message_box(int answer) {
    QMessageBox* box = active_box();
    if (box == nullptr) {
        return false;
    }
    QMessageBox::StandardButton which = QMessageBox::NoButton;
    switch (answer) {
    case IDOK:
        which = QMessageBox::Ok;
        break;
    case IDCANCEL:
        which = QMessageBox::Cancel;
        break;
    case IDYES:
        which = QMessageBox::Yes;
        break;
    case IDNO:
        which = QMessageBox::No;
        break;
    default:
        break;
    }
    // An unknown answer leaves NoButton. That, like a button the box does not have, finds nothing,
    // so false is returned and the box stays open.
    QAbstractButton* button = box->button(which);
    if (button == nullptr) {
        return false;
    }
    button->click();
    return true;
}

namespace {
QFileDialog* active_file_dialog() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog != nullptr && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}
} // namespace

std::string active_file_dialog_caption() {
    QFileDialog* dialog = active_file_dialog();
    // The caption is returned as UTF-8, unlike the message box texts, so no "?" can stand in for
    // it.
    return dialog == nullptr ? std::string() : dialog->windowTitle().toStdString();
}

std::uintptr_t active_file_dialog_id() {
    QFileDialog* dialog = active_file_dialog();
    // A dialog without the property also gives 0, the same as no dialog.
    return dialog == nullptr ? 0 : static_cast<std::uintptr_t>(dialog->property("qv_serial").toULongLong());
}

bool type_into_active_file_dialog(std::string_view path) {
    QFileDialog* dialog = active_file_dialog();
    if (dialog == nullptr) {
        return false;
    }
    // This is the object name Qt gives the name field in its own file dialog; without such a field
    // the call fails before changing anything.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr) {
        return false;
    }
    activate(dialog);
    name->setFocus();
    name->selectAll();
    // Given in one go, as a paste would: key by key, the dialog's completion
    // follows every folder typed on the way.
    name->setText(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    // The name completion's list may have opened: the user closes it first.
    if (QCompleter* completer = name->completer(); completer != nullptr && completer->popup() != nullptr) {
        completer->popup()->hide();
    }
    // Enter: the dialog's default button.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isEnabled() && button->isVisible()) {
            button->click();
            return true;
        }
    }
    // No usable default button was found: the path stays in the field and the dialog stays open.
    return false;
}

bool request_session_end() {
    // The same question is asked when the desktop session ends; false is the refusal that makes
    // the application try to cancel the shutdown.
    return WindowFrame::ask_session_ending();
}

bool button_looks_default(HWND dialog, int id) {
    auto* button = dynamic_cast<WindowButton*>(GetDlgItem(dialog, id));
    return button != nullptr && button->looks_default();
}

ButtonFaceLayout button_face_layout(HWND dialog, int id) {
    ButtonFaceLayout out;
    auto* button = dynamic_cast<WindowButton*>(GetDlgItem(dialog, id));
    if (button == nullptr) {
        return out;
    }
    WindowButton::FaceLayout layout = button->face_layout();
    // QRect::right() and bottom() lie inside the rectangle, so one is added: x 3 and width 16 give
    // right() 18 and an exclusive edge of 19.
    auto to_rect = [](const QRect& r) { return RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1}; };
    // A button without a face picture has an empty layout, and then both rectangles keep their
    // initial values.
    if (!layout.face.isEmpty()) {
        out.face = to_rect(layout.face);
        out.text = to_rect(layout.text);
    }
    return out;
}

bool grab_window(HWND window, const char* png_path) {
    UserApplication::ensure();
    auto* widget = Window::is_live(window) ? dynamic_cast<QWidget*>(window) : nullptr;
    if (widget == nullptr || png_path == nullptr) {
        return false;
    }
    // What is waiting (a repaint, a layout) is done first, as on screen.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QPixmap picture = widget->grab();
    // False also covers a file that could not be written.
    return !picture.isNull() && picture.save(QString::fromUtf8(png_path), "PNG");
}

void process_events() {
    UserApplication::ensure();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // processEvents does not by itself carry out deleteLater() requests, so they are flushed by
    // type. This comes last to include objects released by the handlers that have just run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The task runs later, from the event loop, never inside this call. Posted before a modal dialog
// is opened, it runs in that dialog's loop and can answer it. It must hold a callable.
void post_task(std::function<void()> task) {
    UserApplication::ensure();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [task = std::move(task)] { task(); }, Qt::QueuedConnection);
}

// The result is a copy, so a caller may close dialogs while walking it.
std::vector<HWND> open_dialogs() {
    std::vector<HWND> out;
    for (DialogBox* d : DialogBox::open_dialogs()) {
        if (Window::is_live(d)) {
            out.push_back(d);
        }
    }
    return out;
}

HWND active_modal_dialog() {
    const auto& list = DialogBox::open_dialogs();
    // Searching from the end picks the later entry when several modal dialogs are running; dialogs
    // without a modal loop are passed over.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (Window::is_live(*it) && (*it)->is_modal_running()) {
            return *it;
        }
    }
    return nullptr;
}

} // namespace user_testing
