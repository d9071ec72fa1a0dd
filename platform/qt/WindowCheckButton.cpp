// WindowCheckButton.cpp - radio buttons and check boxes.
#include "platform/qt/WindowCheckButton.h"

#include "platform/qt/UserAnsi.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

// Draws radio buttons and check boxes itself and keeps their state in m_state (0 clear, 1 checked,
// 2 the third state), because Qt's checked flag only tells zero from non-zero. A click enters
// through Qt's click handling, which calls nextCheckState first and emits clicked afterwards, so
// the dialog already sees the new state when BN_CLICKED arrives. BM_SETCHECK goes straight to
// set_check_state and sends no notification. Both ways end in a repaint from m_state.
WindowCheckButton::WindowCheckButton(DialogBox* dialog, int id, bool radio, bool automatic, bool three_state,
                                     QWidget* parent)
    : QAbstractButton(parent), WindowControl(dialog, id), m_radio(radio), m_auto(automatic),
      m_three_state(three_state) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { notify(BN_CLICKED); });
}

// The text keeps its mnemonic mark for setText, from which Qt registers the Alt shortcut that
// event() receives; the accessible name goes without it.
void WindowCheckButton::set_ansi_text(const std::string& text) {
    m_text = text;
    setText(ansi_to_qstring(text));
    setAccessibleName(strip_mnemonic(ansi_to_qstring(text)));
    updateGeometry();
}

// The explicit update() matters between 1 and 2: Qt's flag is true for both, yet the mark differs.
void WindowCheckButton::set_check_state(int state) {
    m_state = state;
    setChecked(state != 0);
    update();
}

void WindowCheckButton::nextCheckState() {
    if (!m_auto) {
        setChecked(m_state != 0); // a plain button leaves its state to the program
        return;
    }
    // Exclusion runs through group, not through Qt's own auto-exclusive logic. The button may be
    // listed in its own group, hence the test against this. The others change without sending
    // BN_CLICKED.
    if (m_radio) {
        set_check_state(1);
        for (WindowCheckButton* other : group) {
            if (other != this) {
                other->set_check_state(0);
            }
        }
    } else if (m_three_state) {
        // Cycles 0, 1, 2 and back to 0: (2 + 1) % 3 = 0.
        set_check_state((m_state + 1) % 3);
    } else {
        set_check_state(m_state == 0 ? 1 : 0);
    }
}

void WindowCheckButton::checkStateSet() {
    update();
}

LRESULT WindowCheckButton::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT result = 0;
    if (handle_text_message(message, wparam, lparam, result)) {
        return result;
    }
    switch (message) {
    case BM_GETCHECK:
        return m_state;
    case BM_SETCHECK:
        // State 2 needs a three-state button; elsewhere a wparam of 2, like other non-zero values,
        // becomes 1.
        set_check_state(static_cast<int>(wparam) == 2 && m_three_state ? 2 : (wparam != 0 ? 1 : 0));
        return 0;
    default:
        return 0;
    }
}

QSize WindowCheckButton::sizeHint() const {
    QFontMetrics fm(font());
    // The text starts 16 pixels in (box 11 plus 5), so 20 leaves 4 spare after it; 13 keeps the
    // box whole beside a small font.
    return {fm.horizontalAdvance(strip_mnemonic(text())) + 20, std::max(fm.height(), 13)};
}

void WindowCheckButton::paintEvent(QPaintEvent* /*event*/) {
    // A sunken white box or circle, then the text; the mark in black.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_radio);
    const QPalette& pal = palette();
    int box = 11;
    int top = (height() - box) / 2;
    QRect b(1, top, box, box);
    if (m_radio) {
        p.setPen(pal.color(QPalette::Dark));
        p.setBrush(isEnabled() ? Qt::white : pal.color(QPalette::Button));
        p.drawEllipse(b);
        if (m_state != 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(b.adjusted(3, 3, -3, -3));
        }
    } else {
        p.fillRect(b, isEnabled() ? Qt::white : pal.color(QPalette::Button));
        p.setPen(pal.color(QPalette::Dark));
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        // Drawn after the dark edges, so the light colour wins at the two shared corners.
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
        if (m_state == 1) {
            QPen pen(Qt::black, 2);
            p.setPen(pen);
            // In a 13-pixel-high button the box spans 1 to 11 both ways, and the tick runs (3,6),
            // (5,8), (9,3).
            p.drawLine(b.left() + 2, b.center().y(), b.center().x() - 1, b.bottom() - 3);
            p.drawLine(b.center().x() - 1, b.bottom() - 3, b.right() - 2, b.top() + 2);
        } else if (m_state == 2) {
            p.fillRect(b.adjusted(3, 3, -2, -2), pal.color(QPalette::Dark));
        }
    }
    QRect textRect = rect().adjusted(box + 5, 0, 0, 0);
    p.setPen(isEnabled() ? pal.color(QPalette::WindowText) : pal.color(QPalette::Dark));
    style()->drawItemText(&p, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, pal,
                          isEnabled(), text());
    if (hasFocus()) {
        QRect fr = p.boundingRect(textRect, Qt::AlignLeft | Qt::AlignVCenter, strip_mnemonic(text()));
        QPen focus(pal.color(QPalette::Shadow));
        focus.setStyle(Qt::DotLine);
        p.setPen(focus);
        p.setBrush(Qt::NoBrush);
        p.drawRect(fr.adjusted(-1, 0, 1, 0));
    }
}

bool WindowCheckButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        // A disabled button still consumes the shortcut but does nothing. Focus moves before
        // click(), so the dialog's handler runs with the button focused.
        if (isEnabled()) {
            setFocus(Qt::ShortcutFocusReason);
            click();
        }
        return true;
    }
    return QAbstractButton::event(event);
}
