// DialogBox.cpp - dialogs built from templates.
#include "platform/qt/DialogBox.h"

#include "platform/gdi/FontFaces.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/qt/DialogFrameHints.h"
#include "platform/qt/UserAnsi.h"
#include "platform/qt/UserApplication.h"
#include "platform/qt/WindowButton.h"
#include "platform/qt/WindowCheckButton.h"
#include "platform/qt/WindowCombo.h"
#include "platform/qt/WindowEdit.h"
#include "platform/qt/WindowFrame.h"
#include "platform/qt/WindowShade.h"
#include "platform/qt/WindowStatic.h"
#include "platform/user/WindowClient.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

namespace {
// The constructor adds a dialog here once it is built; destroy() and the destructor both take it
// out, so whichever comes second finds nothing to erase.
std::vector<DialogBox*>& dialog_list() {
    static std::vector<DialogBox*> list;
    return list;
}

// The dialog font: faces go through our face table (the classic dialog faces
// become Liberation Sans), so the dialogs look the same on every machine.
QFont dialog_font(const DialogTemplate& dialog) {
    const std::string& face = dialog.font_face;
    const char* mapped = table_family_for_face(face);
    const QString family = mapped != nullptr ? QString::fromUtf8(mapped) : QString::fromStdString(face);
    QFont font(family);
    int points = dialog.font_points > 0 ? dialog.font_points : 8;
    // Points become pixels at a fixed 96 dots per inch, whatever the screen reports: 8 points give
    // 10.67, rounded to 11 pixels.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    return font;
}

DialogBaseUnits base_units_of(const QFont& font) {
    QFontMetrics fm(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    DialogBaseUnits u;
    // The average width of the 52 letters, rounded to nearest in whole numbers: an advance of 338
    // gives 13, then 14 / 2 = 7 (6.5 rounded up), while 312 gives 12, then 13 / 2 = 6.
    u.width = (fm.horizontalAdvance(letters) / 26 + 1) / 2;
    u.height = fm.height();
    return u;
}

// Copies the bitmap pixel by pixel into an image with its own storage, so the GDI object can be
// deleted before returning. A bitmap that does not load gives a null image.
QImage face_image(const std::string& name) {
    HBITMAP bitmap = LoadBitmap(name.c_str());
    QImage image;
    if (auto* b = dynamic_cast<GdiBitmap*>(bitmap)) {
        auto pixels = b->pixels();
        image = QImage(pixels->width, pixels->height, QImage::Format_ARGB32);
        for (int y = 0; y < pixels->height; ++y) {
            for (int x = 0; x < pixels->width; ++x) {
                image.setPixel(x, y, pixels->at(x, y));
            }
        }
    }
    if (bitmap != nullptr) {
        DeleteObject(bitmap);
    }
    return image;
}

bool is_field(const WindowControl* c) {
    return c->kind() == WindowKind::Edit || c->kind() == WindowKind::Combo;
}

// What a control factory is given: the dialog the control belongs to, its
// template entry and the text alignment the entry asks for.
struct ControlSite {
    DialogBox* dialog;
    const ControlTemplate& control;
    Qt::Alignment align;
};

// A control made from a template entry, and its widget.
struct MadeControl {
    // Both pointers name the same object, seen through its two base classes; made() fills them by
    // implicit conversion, so a class lacking either base does not compile.
    WindowControl* control;
    QWidget* widget;
};

template <typename Widget> MadeControl made(Widget* widget) {
    return {widget, widget};
}

MadeControl make_edit(const ControlSite& site) {
    const ControlTemplate& c = site.control;
    return made(new WindowEdit(site.dialog, c.id, c.read_only, site.align, site.dialog));
}

MadeControl make_combo(const ControlSite& site) {
    const ControlTemplate& c = site.control;
    // For a combo box the template height measures the opened list, so it is handed over here;
    // build() later cuts the height of the box itself.
    const int list_height = dialog_y_to_pixels(c.height, site.dialog->base_units());
    return made(new WindowCombo(site.dialog, c.id, c.combo, c.sort, list_height, site.dialog));
}

// PUSHBUTTON, and BUTTON (the custom control, with the first of its faces).
MadeControl make_button(const ControlSite& site) {
    const ControlTemplate& c = site.control;
    auto* w =
        new WindowButton(site.dialog, c.id, c.default_button, c.kind == ControlKind::Button, site.dialog);
    if (!c.faces.empty()) {
        w->set_face(face_image(c.faces.front()));
    }
    return made(w);
}

// RADIOBUTTON and CHECKBOX, both automatic.
MadeControl make_check_button(const ControlSite& site) {
    const ControlTemplate& c = site.control;
    const bool radio = c.kind == ControlKind::RadioButton;
    return made(new WindowCheckButton(site.dialog, c.id, radio, true, false, site.dialog));
}

MadeControl make_text(const ControlSite& site) {
    return made(new WindowStatic(site.dialog, site.control.id, site.align, site.dialog));
}

// GROUPBOX, HLINE and VLINE: shaded, dipped or (RAISED) bumped.
MadeControl make_shade(const ControlSite& site) {
    const ControlTemplate& c = site.control;
    WindowShade::Shape shape = c.raised ? WindowShade::Shape::RaisedGroup : WindowShade::Shape::Group;
    if (c.kind == ControlKind::HorizontalLine) {
        shape = c.raised ? WindowShade::Shape::HorizontalBump : WindowShade::Shape::HorizontalDip;
    } else if (c.kind == ControlKind::VerticalLine) {
        shape = c.raised ? WindowShade::Shape::VerticalBump : WindowShade::Shape::VerticalDip;
    }
    return made(new WindowShade(site.dialog, c.id, shape, site.dialog));
}

using ControlFactory = MadeControl (*)(const ControlSite&);

struct ControlFactoryRow {
    ControlKind kind;
    ControlFactory make;
};

// The dialog builder's table: the factory of each kind of control, one row
// per kind in the order of ControlKind.
constexpr ControlFactoryRow CONTROL_FACTORIES[] = {
    {ControlKind::Edit, make_edit},
    {ControlKind::ComboBox, make_combo},
    {ControlKind::PushButton, make_button},
    {ControlKind::Button, make_button},
    {ControlKind::RadioButton, make_check_button},
    {ControlKind::CheckBox, make_check_button},
    {ControlKind::Text, make_text},
    {ControlKind::GroupBox, make_shade},
    {ControlKind::HorizontalLine, make_shade},
    {ControlKind::VerticalLine, make_shade},
};

// Checked at compile time because factory_for() indexes the table by kind without searching. The
// running count catches a row out of order, and the final comparison catches rows missing at the
// end; it relies on VerticalLine being the last kind.
constexpr bool table_follows_kinds() {
    std::size_t k = 0;
    for (const ControlFactoryRow& row : CONTROL_FACTORIES) {
        if (static_cast<std::size_t>(row.kind) != k++ || row.make == nullptr) {
            return false;
        }
    }
    return k == static_cast<std::size_t>(ControlKind::VerticalLine) + 1;
}
static_assert(table_follows_kinds(), "one factory per control kind, in the order of ControlKind");

ControlFactory factory_for(ControlKind kind) {
    return CONTROL_FACTORIES[static_cast<std::size_t>(kind)].make;
}
} // namespace

// The application object must exist before fonts can be measured. The constructor derives its
// units from the same two helpers, so sizes worked out from this result agree with the dialog that
// is later built.
DialogBaseUnits dialog_base_units(const DialogTemplate& dialog) {
    UserApplication::ensure();
    return base_units_of(dialog_font(dialog));
}

const std::vector<DialogBox*>& DialogBox::open_dialogs() {
    return dialog_list();
}

// The order matters: the font gives the base units, and the units are needed for the size, the
// position and build(). The client is only notified, not owned. A parent that is not a widget
// leaves the dialog without a Qt parent, but m_parent still records it for destroy().
DialogBox::DialogBox(const DialogTemplate& dialog, HWND parent, WindowClient* client)
    : QDialog(dynamic_cast<QWidget*>(parent)), m_parent(parent), m_client(client) {
    setObjectName(QString::fromStdString(dialog.name));
    // CustomizeWindowHint switches off the default title bar buttons, so a close button is asked
    // for only when the template has a system menu.
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    m_sysmenu = dialog.sysmenu;
    if (dialog.sysmenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
    setWindowTitle(ansi_to_qstring(dialog.caption));
    setSizeGripEnabled(false);
    UserApplication::apply_dialog_look(this);
    QFont font = dialog_font(dialog);
    setFont(font);
    m_units = base_units_of(font);
    setFixedSize(dialog_x_to_pixels(dialog.width, m_units), dialog_y_to_pixels(dialog.height, m_units));
    // Placed relative to the owner's client area, as the template gives it.
    QWidget* origin = WindowFrame::client_widget_of(parent);
    if (origin != nullptr) {
        QPoint at = origin->mapToGlobal(
            QPoint(dialog_x_to_pixels(dialog.x, m_units), dialog_y_to_pixels(dialog.y, m_units)));
        move(at);
    }
    build(dialog);
    dialog_list().push_back(this);
}

DialogBox::~DialogBox() {
    auto& list = dialog_list();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Works in passes, because the later ones need every control to exist: create and place, lower the
// frames, set Tab stops, link labels, set texts, and finally name the fields from those texts.
void DialogBox::build(const DialogTemplate& dialog) {
    std::vector<WindowCheckButton*> group;
    // Gives every radio button collected so far a copy of the whole group, itself included. With
    // radio buttons A, B and C, and the group mark on C, A and B each get {A, B} when C is
    // reached, and C starts the next group. The call after the loop closes the last one.
    auto close_group = [&group] {
        for (WindowCheckButton* r : group) {
            r->group = group;
        }
        group.clear();
    };
    for (const ControlTemplate& c : dialog.controls) {
        // Tested before the control is added, so a marked control belongs to the new group; a
        // marked control of another kind also ends the group before it.
        if (c.group) {
            close_group();
        }
        Qt::Alignment align = c.align == TextAlign::Right    ? Qt::AlignRight
                              : c.align == TextAlign::Center ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
        const MadeControl made = factory_for(c.kind)(ControlSite{this, c, align});
        WindowControl* control = made.control;
        QWidget* widget = made.widget;
        if (c.kind == ControlKind::RadioButton) {
            group.push_back(static_cast<WindowCheckButton*>(widget));
        }
        if (control == nullptr) {
            continue;
        }
        // The template's own units are kept beside the pixel geometry: name_fields() compares
        // positions in them, so its tolerances do not depend on the font.
        control->du_x = c.x;
        control->du_y = c.y;
        control->du_cx = c.width;
        control->du_cy = c.height;
        int px = dialog_x_to_pixels(c.x, m_units);
        int py = dialog_y_to_pixels(c.y, m_units);
        int pw = dialog_x_to_pixels(c.width, m_units);
        int ph = dialog_y_to_pixels(c.height, m_units);
        if (c.kind == ControlKind::ComboBox && c.combo != ComboStyle::Simple) {
            // The template's height includes the dropped list; the box itself
            // is as high as an edit field.
            ph = std::min(ph, std::max(dialog_y_to_pixels(12, m_units), widget->sizeHint().height()));
        }
        widget->setGeometry(px, py, pw, ph);
        widget->setEnabled(!c.disabled);
        if (c.hidden) {
            widget->hide();
        }
        // Later passes pair m_controls[k] with dialog.controls[k], so the list must keep the
        // template's order, with one control for each entry.
        m_controls.push_back(control);
        // Controls with id -1 cannot be looked up, and of several controls sharing an id the first
        // in the template is the one child_by_id() finds.
        if (c.id != -1 && m_by_id.count(c.id) == 0) {
            m_by_id[c.id] = control;
        }
    }
    close_group();
    // Shaded frames lie beneath the controls they surround.
    for (WindowControl* c : m_controls) {
        if (c->kind() == WindowKind::Shade) {
            dynamic_cast<QWidget*>(c)->lower();
        }
    }
    apply_tab_stops(dialog);
    // A label's mnemonic moves the focus to the next control that takes it.
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        auto* label = dynamic_cast<WindowStatic*>(m_controls[i]);
        if (label == nullptr) {
            continue;
        }
        // Labels and frames are passed over, so two labels in a row before an edit field both lead
        // to that field.
        for (std::size_t j = i + 1; j < m_controls.size(); ++j) {
            if (m_controls[j]->kind() == WindowKind::Static || m_controls[j]->kind() == WindowKind::Shade) {
                continue;
            }
            label->setBuddy(dynamic_cast<QWidget*>(m_controls[j]));
            break;
        }
    }
    // The texts last (a label shows its mnemonic only when it has a buddy),
    // and the typing limits the template gives.
    for (std::size_t k = 0; k < m_controls.size(); ++k) {
        const ControlTemplate& c = dialog.controls[k];
        m_controls[k]->set_ansi_text(c.text);
        // Zero means the template sets no limit, and the control keeps its own. Combo boxes take
        // the limit through a different message from edit fields.
        if (c.limit > 0) {
            UINT message = c.kind == ControlKind::ComboBox ? CB_LIMITTEXT : EM_LIMITTEXT;
            m_controls[k]->handle_message(message, static_cast<WPARAM>(c.limit), 0);
        }
    }
    name_fields();
}

void DialogBox::apply_tab_stops(const DialogTemplate& dialog) {
    // Tab and Shift+Tab stop only at the controls marked TABSTOP; the others
    // still take the focus when clicked. A template that marks none at all
    // leaves every control that takes the focus a Tab stop.
    bool any = std::any_of(dialog.controls.begin(), dialog.controls.end(),
                           [](const ControlTemplate& c) { return c.tabstop; });
    if (!any) {
        return;
    }
    // Clears only the Tab bit of the policy; the bit for focus by clicking stays as it was.
    auto drop_tab = [](QWidget* w) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0) {
            w->setFocusPolicy(static_cast<Qt::FocusPolicy>(w->focusPolicy() & ~Qt::TabFocus));
        }
    };
    for (std::size_t k = 0; k < m_controls.size(); ++k) {
        if (dialog.controls[k].tabstop) {
            continue;
        }
        auto* w = dynamic_cast<QWidget*>(m_controls[k]);
        drop_tab(w);
        // A combo box takes the focus through the widgets inside it.
        for (QWidget* inner : w->findChildren<QWidget*>()) {
            drop_tab(inner);
        }
    }
}

void DialogBox::name_fields() {
    // Each edit field and combo box is named after its label: the nearest
    // static text to its left on the same row, else the nearest one above
    // it, else the static text just before it in the template.
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        WindowControl* field = m_controls[i];
        if (!is_field(field)) {
            continue;
        }
        WindowStatic* best = nullptr;
        // The lowest score wins and INT_MAX means no match. The comparison below is strict, so of
        // two equal labels the earlier one in the template is kept.
        int best_score = INT_MAX;
        for (WindowControl* c : m_controls) {
            auto* label = dynamic_cast<WindowStatic*>(c);
            if (label == nullptr || label->plain_text().isEmpty()) {
                continue;
            }
            int label_right = c->du_x + c->du_cx;
            int label_mid = c->du_y + c->du_cy / 2;
            int score = INT_MAX;
            // Same row: the label may reach 4 units into the field, and its middle must lie within
            // 3 units of the field's height. A label at y 22, 8 high, has its middle at 26, which
            // suits a field at y 20, 12 high (17 to 35). The score is the gap between them.
            if (label_right <= field->du_x + 4 && label_mid >= field->du_y - 3 &&
                label_mid <= field->du_y + field->du_cy + 3) {
                score = field->du_x - label_right;
            } else if (c->du_y + c->du_cy <= field->du_y + 3 && c->du_y >= field->du_y - 24) {
                int h = 0;
                // The sideways gap, 0 when label and field overlap horizontally; past 40 units the
                // label is taken to belong elsewhere.
                if (label_right < field->du_x) {
                    h = field->du_x - label_right;
                } else if (c->du_x > field->du_x + field->du_cx) {
                    h = c->du_x - (field->du_x + field->du_cx);
                }
                if (h <= 40) {
                    // The 10 favours labels on the same row at similar distances. A label ending 2
                    // units above the field and overlapping it scores 12, so it loses to one 5
                    // units to the left but beats one 30 units away.
                    score = 10 + (field->du_y - (c->du_y + c->du_cy)) + h;
                }
            }
            if (score < best_score) {
                best_score = score;
                best = label;
            }
        }
        if (best == nullptr) {
            // Counts down from i - 1 and does nothing when i is 0, so the unsigned index is not
            // used after wrapping.
            for (std::size_t j = i; j-- > 0;) {
                if (auto* label = dynamic_cast<WindowStatic*>(m_controls[j])) {
                    best = label;
                    break;
                }
            }
        }
        QString name = best != nullptr ? best->plain_text() : QString();
        // One closing colon is dropped before the blanks are trimmed: "Name :" becomes "Name".
        if (name.endsWith(QLatin1Char(':'))) {
            name.chop(1);
        }
        auto* w = dynamic_cast<QWidget*>(field);
        w->setAccessibleName(name.trimmed());
        // The edit field inside the combo box is a widget of its own, so it is given the same
        // name.
        if (auto* combo = dynamic_cast<WindowCombo*>(field)) {
            combo->edit()->setAccessibleName(name.trimmed());
        }
    }
}

HWND DialogBox::child_by_id(int id) const {
    auto it = m_by_id.find(id);
    return it == m_by_id.end() ? nullptr : it->second;
}

LRESULT DialogBox::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_SETTEXT:
        setWindowTitle(ansi_to_qstring(lparam == 0 ? "" : reinterpret_cast<const char*>(lparam)));
        return 1;
    // Here wparam is the control's id and lparam holds the notification code alone; the control is
    // looked up from the id, and is null when there is none.
    case WM_COMMAND:
        control_notification(static_cast<int>(wparam), static_cast<int>(lparam),
                             child_by_id(static_cast<int>(wparam)));
        return 0;
    // Closing is passed on as Cancel, so the client can refuse it, and a disabled Cancel button
    // blocks it.
    case WM_CLOSE:
        send_command(IDCANCEL);
        return 0;
    default:
        return 0;
    }
}

void DialogBox::control_notification(int id, int code, HWND control) {
    // Controls can still report changes after destroy(), because the widgets are deleted later;
    // such notifications stop here.
    if (!Window::is_live(this)) {
        return;
    }
    // With a client even OK and Cancel end nothing here: the client decides whether to call end()
    // or destroy().
    if (m_client != nullptr) {
        m_client->window_command(CommandEvent{id, code, control});
        return;
    }
    // A dialog without a driving object: OK and Cancel end it.
    if ((id == IDOK || id == IDCANCEL) && code == BN_CLICKED) {
        // A modal dialog only stops its loop, so the caller of run_modal() can still use it; a
        // modeless one has no such caller and goes away at once.
        if (is_modal_running()) {
            end(id);
        } else {
            destroy();
        }
    }
}

// A disabled button silences its command from every route, so with Cancel greyed the Escape key
// and the close box do nothing. An id without a control is still sent, with a null handle, so a
// dialog lacking a Cancel button can be cancelled.
void DialogBox::send_command(int id) {
    HWND control = child_by_id(id);
    if (auto* w = dynamic_cast<QWidget*>(control); w != nullptr && !w->isEnabled()) {
        return;
    }
    control_notification(id, BN_CLICKED, control);
}

void DialogBox::closeEvent(QCloseEvent* event) {
    // The close is refused every time, since Qt would otherwise hide the dialog by itself; it
    // disappears only when the command's handler ends it.
    event->ignore();
    if (!m_destroyed) {
        send_command(IDCANCEL);
    }
}

// Like accept(), this replaces QDialog's version without calling it, so the toolkit cannot finish
// the dialog without asking the client.
void DialogBox::reject() {
    send_command(IDCANCEL);
}

void DialogBox::accept() {
    send_command(IDOK);
}

void DialogBox::keyPressEvent(QKeyEvent* event) {
    // The Enter key of the numeric keypad arrives with KeypadModifier, so that one is let through
    // as well.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Escape) {
            send_command(IDCANCEL);
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // Enter goes to the focused push button first, then to the first default button that
            // is visible and enabled, and last to IDOK, which is sent even when no such button
            // exists.
            if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
                focused != nullptr && focused->isEnabled()) {
                focused->click();
                return;
            }
            for (WindowControl* c : m_controls) {
                auto* b = dynamic_cast<WindowButton*>(c);
                if (b != nullptr && b->is_default_button() && b->isEnabled() && b->isVisible()) {
                    b->click();
                    return;
                }
            }
            send_command(IDOK);
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void DialogBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog moves (and closes when it has a system menu), nothing more.
    // The toolkit writes its own hints while it maps the window: ours follow
    // once it is shown.
    QTimer::singleShot(0, this, [this] {
        if (!m_destroyed && isVisible()) {
            apply_dialog_frame_hints(this, m_sysmenu);
        }
    });
}

int DialogBox::run_modal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    UserApplication::bring_to_front(this);
    // Showing the dialog can already run code that ends or destroys it. Entering the loop after
    // that would wait for an exit that has been and gone.
    if (!m_ended && !m_destroyed) {
        QEventLoop loop;
        // The loop lives on this stack frame: end() and destroy() may reach it only while exec()
        // runs, so the pointer is cleared right afterwards.
        m_loop = &loop;
        loop.exec(QEventLoop::DialogExec);
        m_loop = nullptr;
    }
    return m_result;
}

// Records the result and stops the loop but neither hides nor destroys the dialog. The flag also
// serves a call made before the loop starts, which run_modal() then skips.
void DialogBox::end(int result) {
    m_result = result;
    m_ended = true;
    if (m_loop != nullptr) {
        m_loop->exit(0);
    }
}

void DialogBox::destroy() {
    if (m_destroyed) {
        return;
    }
    // Set before anything else, so that a second call, for example from the client's
    // window_destroyed(), returns at once.
    m_destroyed = true;
    // Dialogs owned by this one go first.
    for (DialogBox* d : std::vector<DialogBox*>(dialog_list())) {
        if (d != this && d->m_parent == this) {
            d->destroy();
        }
    }
    // The controls and the dialog are marked dead before the client hears of it, so notifications
    // during that call are dropped.
    for (WindowControl* c : m_controls) {
        c->mark_dead_control();
    }
    mark_dead();
    if (m_client != nullptr) {
        WindowClient* client = m_client;
        // Cleared before the call, so the client is told only once and gets no further commands
        // from this dialog.
        m_client = nullptr;
        client->window_destroyed(this);
    }
    // A dialog destroyed while modal must release run_modal(), which then returns the result as it
    // stands.
    if (m_loop != nullptr) {
        m_loop->exit(0);
    }
    hide();
    auto& list = dialog_list();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Deletion waits for the event loop, since destroy() is often reached from a click or key
    // handler of this dialog or its controls that has yet to return.
    deleteLater();
}
