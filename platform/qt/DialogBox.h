// DialogBox.h - a dialog made from a dialog template: its controls placed in
// dialog units converted with the dialog font's base units, in tab order as
// the template lists them, radio buttons grouped at their group style, each
// field named for screen readers after its label. Commands go to its client;
// Escape and the window manager's close arrive as IDCANCEL, Enter presses the
// default button (IDOK when there is none).
#pragma once

#include "platform/resources/DialogTemplate.h"
#include "platform/user/DialogUnits.h"
#include "platform/user/Window.h"

#include <QDialog>

#include <map>
#include <vector>

class QEventLoop;
class WindowClient;
class WindowControl;

class DialogBox : public QDialog, public Window {
public:
    DialogBox(const DialogTemplate& dialog, HWND parent, WindowClient* client);
    ~DialogBox() override;

    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam) override;
    WindowKind kind() const override { return WindowKind::Dialog; }
    HWND parent_window() const override { return m_parent; }
    HWND child_by_id(int id) const override;

    void control_notification(int id, int code, HWND control);
    int run_modal();
    void end(int result);
    bool is_modal_running() const { return m_loop != nullptr && !m_ended && !m_destroyed; }
    void destroy();
    const std::vector<WindowControl*>& controls() const { return m_controls; }
    DialogBaseUnits base_units() const { return m_units; }

    // The dialogs open now, oldest first.
    static const std::vector<DialogBox*>& open_dialogs();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void accept() override;

private:
    void build(const DialogTemplate& dialog);
    void apply_tab_stops(const DialogTemplate& dialog);
    void name_fields();
    void send_command(int id);

    HWND m_parent;
    WindowClient* m_client;
    DialogBaseUnits m_units;
    std::vector<WindowControl*> m_controls;
    std::map<int, WindowControl*> m_by_id;
    QEventLoop* m_loop = nullptr;
    bool m_ended = false;
    int m_result = IDCANCEL;
    bool m_destroyed = false;
    bool m_sysmenu = false;
};
