// WindowButton.cpp - push buttons and their custom-control face.
#include "platform/qt/WindowButton.h"

#include "platform/qt/UserAnsi.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {
constexpr int FACE_GAP = 2; // between the face and its text

// The face without the plain border around its picture (the colour of its
// top-left pixel), so the picture and the text share the button's room.
QImage trimmed_face(const QImage& face) {
    if (face.isNull()) {
        return face;
    }
    const QRgb background = face.pixel(0, 0);
    int left = face.width(), top = face.height(), right = -1, bottom = -1;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (face.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return face;
    }
    // The border colour inside the picture is the button's face too, as the
    // picture was drawn on it.
    QImage picture =
        face.copy(QRect(QPoint(left, top), QPoint(right, bottom))).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == background) {
                picture.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return picture;
}

constexpr int TEXT_FLAGS = Qt::TextShowMnemonic;
} // namespace

WindowButton::WindowButton(DialogBox* dialog, int id, bool default_button, bool custom, QWidget* parent)
    : QPushButton(parent), WindowControl(dialog, id), m_custom(custom), m_default(default_button) {
    // The dialog's own Enter handling and looks_default() decide the default;
    // the toolkit's own choice (its first button) stays out of it.
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { notify(BN_CLICKED); });
}

void WindowButton::set_ansi_text(const std::string& text) {
    m_text = text;
    setText(ansi_to_qstring(text));
    setAccessibleName(strip_mnemonic(ansi_to_qstring(text)));
}

void WindowButton::set_face(const QImage& face) {
    m_face = trimmed_face(face);
    update();
}

bool WindowButton::looks_default() const {
    if (hasFocus()) {
        return true;
    }
    if (!m_default) {
        return false;
    }
    // Another push button with the focus takes the default look for itself.
    QWidget* focused = window()->focusWidget();
    return focused == nullptr || focused == this || qobject_cast<QPushButton*>(focused) == nullptr ||
           !focused->hasFocus();
}

LRESULT WindowButton::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT result = 0;
    if (handle_text_message(message, wparam, lparam, result)) {
        return result;
    }
    return 0;
}

void WindowButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    update_dialog_buttons();
}

void WindowButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    update_dialog_buttons();
}

void WindowButton::update_dialog_buttons() {
    // The default look may move to or from any button of the dialog.
    for (WindowButton* b : window()->findChildren<WindowButton*>()) {
        b->update();
    }
}

WindowButton::FaceLayout WindowButton::layout_face(const QRect& inner, QSize face, const QFont& font,
                                                   const QString& text) {
    QFontMetrics fm(font);
    const bool has_text = !strip_mnemonic(text).isEmpty();
    const QSize one_line = has_text ? fm.size(TEXT_FLAGS, text) : QSize(0, 0);
    const int gap = has_text && !face.isEmpty() ? FACE_GAP : 0;
    auto wrapped = [&](int width) {
        return has_text ? fm.boundingRect(QRect(0, 0, std::max(width, 1), 10000),
                                          TEXT_FLAGS | Qt::TextWordWrap | Qt::AlignCenter, text)
                              .size()
                        : QSize(0, 0);
    };
    auto place = [&](QSize f, QSize t, bool beside) {
        FaceLayout out;
        out.fits = true;
        out.font = font;
        if (beside) {
            int w = f.width() + gap + t.width();
            int x = inner.x() + (inner.width() - w) / 2;
            out.face = QRect(QPoint(x, inner.y() + (inner.height() - f.height()) / 2), f);
            out.text = QRect(QPoint(x + f.width() + gap, inner.y() + (inner.height() - t.height()) / 2), t);
        } else {
            int h = f.height() + gap + t.height();
            int y = inner.y() + (inner.height() - h) / 2;
            out.face = QRect(QPoint(inner.x() + (inner.width() - f.width()) / 2, y), f);
            out.text = QRect(QPoint(inner.x() + (inner.width() - t.width()) / 2, y + f.height() + gap), t);
        }
        return out;
    };
    auto fits = [&](QSize f, QSize t, bool beside) {
        if (beside) {
            return f.width() + gap + t.width() <= inner.width() &&
                   std::max(f.height(), t.height()) <= inner.height();
        }
        return f.height() + gap + t.height() <= inner.height() &&
               std::max(f.width(), t.width()) <= inner.width();
    };
    // One line beside, one line below, wrapped beside, wrapped below.
    if (fits(face, one_line, true)) {
        return place(face, one_line, true);
    }
    if (fits(face, one_line, false)) {
        return place(face, one_line, false);
    }
    QSize beside_text = wrapped(inner.width() - face.width() - gap);
    if (fits(face, beside_text, true)) {
        return place(face, beside_text, true);
    }
    QSize below_text = wrapped(inner.width());
    if (fits(face, below_text, false)) {
        return place(face, below_text, false);
    }
    // Nothing fits: the text keeps one line beside the face, which shrinks
    // to the room left (never below a third of its size).
    QSize t = one_line.boundedTo(inner.size());
    int room_w = std::max(inner.width() - t.width() - gap, face.width() / 3);
    int room_h = std::max(inner.height(), face.height() / 3);
    QSize f = face.scaled(QSize(room_w, room_h).boundedTo(face), Qt::KeepAspectRatio);
    FaceLayout out = place(f, t, true);
    out.fits = false;
    return out;
}

void WindowButton::paintEvent(QPaintEvent* event) {
    if (m_custom) {
        paint_custom();
        return;
    }
    (void)event;
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (looks_default()) {
        option.features |= QStyleOptionButton::DefaultButton;
    } else {
        option.features &= ~QStyleOptionButton::DefaultButton;
    }
    p.drawControl(QStyle::CE_PushButton, option);
}

QRect WindowButton::inner_rect(bool as_default) const {
    QRect r = rect();
    if (as_default) {
        r.adjust(1, 1, -1, -1);
    }
    return r.adjusted(3, 3, -3, -3);
}

QFont WindowButton::text_font() const {
    QFont f = font();
    f.setBold(true);
    return f;
}

WindowButton::FaceLayout WindowButton::face_layout() const {
    if (m_face.isNull()) {
        return {};
    }
    // Laid out as in the default look, whose room is the smaller, so the
    // picture stays put when the default look comes and goes.
    const QRect room = inner_rect(true);
    FaceLayout bold = layout_face(room, m_face.size(), text_font(), text());
    if (bold.fits) {
        return bold;
    }
    FaceLayout regular = layout_face(room, m_face.size(), font(), text());
    return regular.fits ? regular : bold;
}

void WindowButton::paint_custom() {
    // The custom-control button: a raised two-pixel bevel on the grey face,
    // pressed in while held, a dotted focus line, the bitmap face beside or
    // above the text.
    QPainter p(this);
    const QPalette& pal = palette();
    QRect r = rect();
    const bool down = isDown() || isChecked();
    const bool as_default = looks_default();
    p.fillRect(r, pal.color(QPalette::Button));
    QColor light = down ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
    QColor dark = down ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
    p.setPen(pal.color(QPalette::Shadow));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (as_default) {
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
    const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);
    QRect inner = inner_rect(as_default).translated(shift);
    p.setPen(isEnabled() ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Dark));
    if (!m_face.isNull()) {
        FaceLayout layout = face_layout();
        p.setFont(layout.font);
        if (!isEnabled()) {
            p.setOpacity(0.45);
        }
        p.drawImage(layout.face.translated(shift), m_face);
        p.setOpacity(1.0);
        style()->drawItemText(&p, layout.text.translated(shift),
                              Qt::AlignCenter | Qt::TextWordWrap | TEXT_FLAGS, pal, isEnabled(), text(),
                              QPalette::NoRole);
    } else {
        p.setFont(text_font());
        style()->drawItemText(&p, inner, Qt::AlignCenter | TEXT_FLAGS, pal, isEnabled(), text(),
                              QPalette::NoRole);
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
