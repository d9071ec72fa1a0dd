// WindowButton.cpp - push buttons and their custom-control face.
#include "platform/qt/WindowButton.h"

#include "platform/qt/UserAnsi.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>

WindowButton::WindowButton(DialogBox* dialog, int id, bool default_button, bool custom, QWidget* parent)
    : QPushButton(parent), WindowControl(dialog, id), m_custom(custom) {
    setDefault(default_button);
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] { notify(BN_CLICKED); });
}

void WindowButton::set_ansi_text(const std::string& text) {
    m_text = text;
    setText(ansi_to_qstring(text));
    setAccessibleName(strip_mnemonic(ansi_to_qstring(text)));
}

void WindowButton::set_face(const QImage& face) {
    m_face = face;
    update();
}

LRESULT WindowButton::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT result = 0;
    if (handle_text_message(message, wparam, lparam, result)) {
        return result;
    }
    return 0;
}

void WindowButton::paintEvent(QPaintEvent* event) {
    if (!m_custom) {
        QPushButton::paintEvent(event);
        return;
    }
    // The custom-control button: a raised two-pixel bevel on the grey face,
    // pressed in while held, a dotted focus line, the bitmap face if any.
    QPainter p(this);
    const QPalette& pal = palette();
    QRect r = rect();
    bool down = isDown() || isChecked();
    p.fillRect(r, pal.color(QPalette::Button));
    QColor light = down ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
    QColor dark = down ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
    p.setPen(pal.color(QPalette::Shadow));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (isDefault() || hasFocus()) {
        p.drawRect(r.adjusted(1, 1, -2, -2));
        r.adjust(1, 1, -1, -1);
    }
    for (int i = 1; i <= 2; ++i) {
        QRect b = r.adjusted(i, i, -i - 1, -i - 1);
        p.setPen(light);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(dark);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
    QRect inner = r.adjusted(3, 3, -3, -3);
    if (down) {
        inner.translate(1, 1);
    }
    if (!m_face.isNull()) {
        QImage face = m_face;
        if (face.width() > inner.width() || face.height() > inner.height()) {
            face = face.scaled(inner.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        QPoint at(inner.x() + (inner.width() - face.width()) / 2,
                  inner.y() + (inner.height() - face.height()) / 2);
        if (!isEnabled()) {
            p.setOpacity(0.45);
        }
        p.drawImage(at, face);
        p.setOpacity(1.0);
    } else {
        QStyleOptionButton option;
        initStyleOption(&option);
        p.setPen(isEnabled() ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Dark));
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        style()->drawItemText(&p, inner, Qt::AlignCenter | Qt::TextShowMnemonic, pal, isEnabled(), text());
    }
    if (hasFocus()) {
        QPen focus(pal.color(QPalette::Shadow));
        focus.setStyle(Qt::DotLine);
        p.setPen(focus);
        p.drawRect(inner.adjusted(1, 1, -2, -2));
    }
}

bool WindowButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        if (isEnabled()) {
            setFocus(Qt::ShortcutFocusReason);
            click();
        }
        return true;
    }
    return QPushButton::event(event);
}
