// WindowFrame.cpp - frame windows, their menus, scroll bars and painting.
#include "platform/qt/WindowFrame.h"

#include "platform/qt/DialogBox.h"
#include "platform/qt/QtPainterDC.h"
#include "platform/qt/UserAnsi.h"
#include "platform/qt/WindowFrameClient.h"
#include "platform/resources/ResourceStore.h"
#include "platform/user/WindowClient.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace {
// The frames not yet destroyed, for ask_session_ending. The constructor adds a frame; destroy()
// and the destructor both remove it, and the second removal finds nothing.
std::vector<WindowFrame*>& frame_list() {
    static std::vector<WindowFrame*> list;
    return list;
}

int g_painting = 0; // paint handlers running now (nested in other loops too)

// Counts one running paint handler for as long as it lives, so the count also falls when the
// handler throws. Copying is forbidden because a copy would decrement without having incremented.
struct PaintingScope {
    PaintingScope() { ++g_painting; }
    ~PaintingScope() { --g_painting; }
    PaintingScope(const PaintingScope&) = delete;
    PaintingScope& operator=(const PaintingScope&) = delete;
};
} // namespace

WindowFrameClient::WindowFrameClient(WindowFrame* frame, QWidget* parent) : QWidget(parent), m_frame(frame) {
    // Tells Qt not to clear the background before painting, so paint_client has to fill the whole
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void WindowFrameClient::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_frame->paint_client(painter, event->rect(), true);
}

void WindowFrameClient::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Resize events can still arrive around the frame's destruction, when there is no client left
    // to tell.
    if (WindowClient* client = m_frame->client(); client != nullptr && Window::is_live(m_frame)) {
        client->window_size(width(), height());
    }
}

WindowFrame::WindowFrame(const FrameAttributes& attributes, WindowClient* client)
    : QMainWindow(dynamic_cast<QWidget*>(attributes.parent)), m_client(client) {
    setWindowTitle(ansi_to_qstring(attributes.caption));
    if (!attributes.icon.empty()) {
        // An icon that cannot be loaded is skipped and the frame is built without it.
        if (auto icon = ResourceStore::instance().icon(attributes.icon)) {
            const PixelImage& pixels = icon.value();
            QImage image(pixels.width, pixels.height, QImage::Format_ARGB32);
            for (int y = 0; y < pixels.height; ++y) {
                for (int x = 0; x < pixels.width; ++x) {
                    image.setPixel(x, y, pixels.at(x, y));
                }
            }
            setWindowIcon(QIcon(QPixmap::fromImage(image)));
        }
    }
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_area = new WindowFrameClient(this, central);
    grid->addWidget(m_area, 0, 0);
    if ((attributes.style & WS_VSCROLL) != 0) {
        m_vbar = new QScrollBar(Qt::Vertical, central);
        // With an empty range there is nothing to scroll until a real range is set.
        m_vbar->setRange(0, 0);
        grid->addWidget(m_vbar, 0, 1);
        // Qt emits valueChanged for a value set by code as well as for the user's dragging, unless
        // the bar's signals are blocked.
        connect(m_vbar, &QScrollBar::valueChanged, this, [this](int value) {
            if (m_client != nullptr && Window::is_live(this)) {
                m_client->window_scroll(SB_VERT, value);
            }
        });
    }
    if ((attributes.style & WS_HSCROLL) != 0) {
        m_hbar = new QScrollBar(Qt::Horizontal, central);
        m_hbar->setRange(0, 0);
        grid->addWidget(m_hbar, 1, 0);
        connect(m_hbar, &QScrollBar::valueChanged, this, [this](int value) {
            if (m_client != nullptr && Window::is_live(this)) {
                m_client->window_scroll(SB_HORZ, value);
            }
        });
    }
    setCentralWidget(central);
    QSize size(640, 480);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QSize avail = screen->availableSize();
        // Three quarters of the available screen: 1920 by 1040 gives 1440 by 780. The 640 by 480
        // above serves only when there is no primary screen.
        size = QSize(avail.width() * 3 / 4, avail.height() * 3 / 4);
    }
    // Width and height count only as a pair; if either is CW_USEDEFAULT, both are ignored. The
    // position below follows the same rule.
    if (attributes.width != CW_USEDEFAULT && attributes.height != CW_USEDEFAULT) {
        size = QSize(attributes.width, attributes.height);
    }
    resize(size);
    if (attributes.x != CW_USEDEFAULT && attributes.y != CW_USEDEFAULT) {
        move(attributes.x, attributes.y);
    }
    frame_list().push_back(this);
}

WindowFrame::~WindowFrame() {
    auto& list = frame_list();
    // Covers a frame deleted without destroy(), for example by its Qt parent.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

QWidget* WindowFrame::client_area() const {
    return m_area;
}

QScrollBar* WindowFrame::scroll_bar(int bar) const {
    // Any value other than SB_VERT means the horizontal bar. The result is null when the frame was
    // created without that scroll style.
    return bar == SB_VERT ? m_vbar : m_hbar;
}

QWidget* WindowFrame::client_widget_of(HWND window) {
    // A frame stands for its inner client area, not for the main window with menu and bars; other
    // windows are their own widget. Null comes back for a null handle or a window that is no
    // widget.
    if (auto* frame = dynamic_cast<WindowFrame*>(window)) {
        return frame->client_area();
    }
    return dynamic_cast<QWidget*>(window);
}

bool WindowFrame::painting_now() {
    return g_painting > 0;
}

bool WindowFrame::ask_session_ending() {
    bool may_end = true;
    // Walks a copy, since a client may open or destroy frames while it answers; is_live is
    // therefore asked before f is used. The loop does not stop at a refusal, so the remaining
    // clients are asked too.
    for (WindowFrame* f : std::vector<WindowFrame*>(frame_list())) {
        if (Window::is_live(f) && f->m_client != nullptr && !f->m_client->window_session_ending()) {
            may_end = false;
        }
    }
    return may_end;
}

void WindowFrame::paint_client(QPainter& painter, const QRect& area, bool erase) {
    bool erased = erase || m_erase_pending;
    // The background is always laid first: the client area is opaque.
    painter.fillRect(area, palette().color(QPalette::Base));
    m_erase_pending = false;
    // A frame without a client, or already dead, shows just the background.
    if (m_client == nullptr || !Window::is_live(this)) {
        return;
    }
    // Makes painting_now() true until window_paint returns.
    PaintingScope painting;
    QtPainterDC dc(&painter);
    PAINTSTRUCT ps;
    ps.hdc = &dc;
    ps.fErase = erased ? 1 : 0;
    // QRect's right and bottom are the last pixels inside, RECT's lie one past them: an area from
    // 0 to 99 becomes 0 to 100.
    ps.rcPaint = RECT{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
    m_client->window_paint(&dc, ps);
}

void WindowFrame::set_menu(const MenuTemplate& menu) {
    QMenuBar* bar = menuBar();
    bar->clear();
    // Emptied along with the bar, so that actions_for finds only items of the new menu.
    m_actions.clear();
    for (const MenuItemTemplate& item : menu.items) {
        if (item.kind == MenuItemKind::Popup) {
            QMenu* popup = bar->addMenu(ansi_to_qstring(item.text));
            popup->setEnabled(!item.grayed);
            add_items(popup, item.items);
        } else if (item.kind == MenuItemKind::Command) {
            bar->addAction(command_action(item, bar));
        }
    }
    // The new items carry no shortcuts yet, and a command that had its own window action may now
    // have a menu item.
    apply_accelerators();
}

QAction* WindowFrame::command_action(const MenuItemTemplate& item, QWidget* owner) {
    // Owned by its menu, so clearing the menu frees it.
    auto* action = new QAction(ansi_to_qstring(item.text), owner);
    action->setEnabled(!item.grayed);
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
    auto command = static_cast<UINT>(item.command);
    connect(action, &QAction::triggered, this, [this, command] { send_command(command); });
    // Filed by command, so that apply_accelerators can put the keys on the item.
    m_actions.emplace(command, action);
    return action;
}

// The common path of menu items and accelerators. Neither has a notification code or a control,
// hence the 0 and nullptr. Commands after destruction are dropped.
void WindowFrame::send_command(UINT command) {
    if (m_client != nullptr && Window::is_live(this)) {
        m_client->window_command(CommandEvent{static_cast<int>(command), 0, nullptr});
    }
}

// May be called before or after set_menu: both apply the table, so the keys end up on the menu
// items either way.
void WindowFrame::set_accelerators(std::vector<std::pair<std::string, UINT>> table) {
    m_accelerators = std::move(table);
    apply_accelerators();
}

// Gives each key combination to the menu items of its command, or to a window action without a
// menu entry when no item has that command.
void WindowFrame::apply_accelerators() {
    // This list holds only the actions created below, so menu items are not deleted here.
    for (QAction* action : m_window_actions) {
        removeAction(action);
        delete action;
    }
    m_window_actions.clear();
    for (const auto& [keys, command] : m_accelerators) {
        // PortableText reads names such as "Ctrl+O" the same way whatever the user's language.
        const QKeySequence sequence(QString::fromLatin1(keys.c_str()), QKeySequence::PortableText);
        const std::vector<QAction*> items = actions_for(command);
        if (!items.empty()) {
            // The menu shows the keys right-aligned beside the item's text.
            for (QAction* item : items) {
                item->setShortcut(sequence);
                item->setShortcutContext(Qt::WindowShortcut);
            }
            // A further window action with the same keys would make the shortcut ambiguous, and Qt
            // triggers neither action then.
            continue;
        }
        auto* action = new QAction(this);
        action->setShortcut(sequence);
        action->setShortcutContext(Qt::WindowShortcut);
        // A plain copy, because a lambda cannot capture a structured binding before C++20.
        const UINT sent = command;
        connect(action, &QAction::triggered, this, [this, sent] { send_command(sent); });
        addAction(action);
        m_window_actions.push_back(action);
    }
}

// Calls itself for nested popups, to any depth. An item that is neither separator nor popup is
// taken as a command.
void WindowFrame::add_items(QMenu* menu, const std::vector<MenuItemTemplate>& items) {
    for (const MenuItemTemplate& item : items) {
        if (item.kind == MenuItemKind::Separator) {
            menu->addSeparator();
        } else if (item.kind == MenuItemKind::Popup) {
            QMenu* sub = menu->addMenu(ansi_to_qstring(item.text));
            sub->setEnabled(!item.grayed);
            add_items(sub, item.items);
        } else {
            menu->addAction(command_action(item, menu));
        }
    }
}

// Several items may share one command, so the result is a list; it is empty when the menu lacks
// the command.
std::vector<QAction*> WindowFrame::actions_for(UINT command) const {
    std::vector<QAction*> out;
    auto range = m_actions.equal_range(command);
    for (auto it = range.first; it != range.second; ++it) {
        out.push_back(it->second);
    }
    return out;
}

LRESULT WindowFrame::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_SETTEXT:
        // A null text gives an empty title.
        setWindowTitle(ansi_to_qstring(lparam == 0 ? "" : reinterpret_cast<const char*>(lparam)));
        return 1;
    case WM_COMMAND:
        if (m_client != nullptr) {
            m_client->window_command(
                CommandEvent{static_cast<int>(wparam), static_cast<int>(lparam), nullptr});
        }
        return 0;
    case WM_CLOSE:
        if (m_client != nullptr) {
            // Closing is only a request: the client decides, and the frame stays until destroy()
            // is called. Without a client it goes at once.
            m_client->window_close_requested(this);
        } else {
            destroy();
        }
        return 0;
    default:
        return 0;
    }
}

void WindowFrame::closeEvent(QCloseEvent* event) {
    // Qt would otherwise hide the window by itself. Refusing the event leaves destroy() as the one
    // way a close request can end the frame.
    event->ignore();
    if (m_destroyed) {
        return;
    }
    if (m_client != nullptr) {
        m_client->window_close_requested(this);
    } else {
        destroy();
    }
}

// Ends the frame once, in a fixed order: owned dialogs, the handle, the client, then the widget.
void WindowFrame::destroy() {
    if (m_destroyed) {
        return;
    }
    // Set first, because the dialogs and the client called below may call destroy() again.
    m_destroyed = true;
    // The dialogs it owns go first, each telling its own object.
    for (DialogBox* d : std::vector<DialogBox*>(DialogBox::open_dialogs())) {
        if (d->parent_window() == this) {
            d->destroy();
        }
    }
    // From here is_live fails, so late scroll, paint and command events no longer reach the
    // client.
    mark_dead();
    if (m_client != nullptr) {
        WindowClient* client = m_client;
        // Cleared before the call, so that nothing reaches the client through this frame once it
        // has been told, even if it deletes itself there.
        m_client = nullptr;
        client->window_destroyed(this);
    }
    hide();
    auto& list = frame_list();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Deferred, because destroy() can run inside the frame's own closeEvent or a handler called
    // from it, which still need the object.
    deleteLater();
}
