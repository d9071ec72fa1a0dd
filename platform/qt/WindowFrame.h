// WindowFrame.h - a top-level frame window: caption, menu bar built from a
// menu template (items found by command number), a client area that paints
// through a device context, and optional horizontal and vertical scroll bars.
#pragma once

#include "platform/resources/MenuTemplate.h"
#include "platform/user/FrameAttributes.h"
#include "platform/user/Window.h"

#include <QMainWindow>

#include <map>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QScrollBar;
class WindowClient;
class WindowFrameClient;

class WindowFrame : public QMainWindow, public Window {
public:
    WindowFrame(const FrameAttributes& attributes, WindowClient* client);
    ~WindowFrame() override;

    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;
    WindowKind kind() const override { return WindowKind::Frame; }

    void set_menu(const MenuTemplate& menu);
    // The actions of an item's command number (an item may appear twice).
    std::vector<QAction*> actions_for(UINT command) const;
    // The accelerators: each key combination sends its command, through the
    // menu item's action where there is one (greyed with it, its keys shown
    // beside the text), else through an action of the window itself.
    void set_accelerators(std::vector<std::pair<std::string, UINT>> table);
    QScrollBar* scroll_bar(int bar) const;
    QWidget* client_area() const;
    WindowClient* client() const { return m_client; }
    void paint_client(class QPainter& painter, const QRect& area, bool erase);
    void destroy();
    void request_erase() { m_erase_pending = true; }

    // The widget whose top-left is the window's client origin (dialogs are
    // placed relative to it), for a frame or any other window.
    static QWidget* client_widget_of(HWND window);
    // Asks every frame's client whether the session may end.
    static bool ask_session_ending();
    // Whether a paint handler of a frame is running now. A repaint asked for
    // then cannot run inside it (the toolkit has one painter per window at a
    // time): it comes as soon as the present paint is done.
    static bool painting_now();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void add_items(QMenu* menu, const std::vector<MenuItemTemplate>& items);
    // A menu item's action, owned by its menu, sending its command number to the window.
    QAction* command_action(const MenuItemTemplate& item, QWidget* owner);
    void send_command(UINT command);
    void apply_accelerators();

    WindowClient* m_client;
    WindowFrameClient* m_area;
    QScrollBar* m_hbar = nullptr;
    QScrollBar* m_vbar = nullptr;
    std::multimap<UINT, QAction*> m_actions;
    std::vector<std::pair<std::string, UINT>> m_accelerators;
    std::vector<QAction*> m_window_actions; // accelerators without a menu item
    bool m_erase_pending = true;
    bool m_destroyed = false;
};
