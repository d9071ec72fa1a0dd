// WindowShade.cpp - painting of the shaded frames.
#include "platform/qt/WindowShade.h"

#include "platform/qt/UserAnsi.h"

#include <QPainter>

// Paints a static decoration in one of seven shapes, drawn with lines in the palette's dark and
// light shades. The shape is fixed at construction, while the text can change and shows up in the
// titled shape alone. Clicks pass through to whatever lies beneath, and the widget takes no focus,
// so a frame can surround other controls without blocking them.
WindowShade::WindowShade(DialogBox* dialog, int id, Shape shape, QWidget* parent)
    : QWidget(parent), WindowControl(dialog, id), m_shape(shape) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void WindowShade::set_ansi_text(const std::string& text) {
    m_text = text;
    update();
}

LRESULT WindowShade::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT result = 0;
    handle_text_message(message, wparam, lparam, result);
    return result;
}

void WindowShade::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    const QPalette& pal = palette();
    QColor dark = pal.color(QPalette::Dark);
    QColor light = pal.color(QPalette::Light);
    QRect r = rect().adjusted(0, 0, -1, -1);
    auto sunken = [&](QRect b, QColor top_left, QColor bottom_right) {
        p.setPen(top_left);
        p.drawLine(b.topLeft(), b.topRight());
        // The second pen goes over the first at the top right and bottom left corners, so those
        // pixels take the bottom_right colour. Swapping the two colours turns a recess into a
        // raised edge.
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(bottom_right);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    };
    switch (m_shape) {
    case Shape::Group:
        // A recessed panel: shadow top and left, highlight bottom and right.
        sunken(r, dark, light);
        sunken(r.adjusted(1, 1, -1, -1), pal.color(QPalette::Mid), pal.color(QPalette::Midlight));
        break;
    case Shape::RaisedGroup:
        sunken(r, light, dark);
        break;
    case Shape::HorizontalDip:
    case Shape::HorizontalBump: {
        bool dip = m_shape == Shape::HorizontalDip;
        // The two lines straddle the middle: a height of 8 gives rows 3 and 4. At height 1, y is
        // -1 and the second line alone is visible.
        int y = height() / 2 - 1;
        p.setPen(dip ? dark : light);
        p.drawLine(0, y, width() - 1, y);
        p.setPen(dip ? light : dark);
        p.drawLine(0, y + 1, width() - 1, y + 1);
        break;
    }
    case Shape::VerticalDip:
    case Shape::VerticalBump: {
        bool dip = m_shape == Shape::VerticalDip;
        int x = width() / 2 - 1;
        p.setPen(dip ? dark : light);
        p.drawLine(x, 0, x, height() - 1);
        p.setPen(dip ? light : dark);
        p.drawLine(x + 1, 0, x + 1, height() - 1);
        break;
    }
    case Shape::TitledGroup: {
        QString title = strip_mnemonic(ansi_to_qstring(m_text));
        QFontMetrics fm(font());
        int top = fm.height() / 2;
        QRect frame = r.adjusted(0, top, 0, 0);
        sunken(frame, dark, light);
        sunken(frame.adjusted(1, 1, -1, -1), light, dark);
        // Must follow the frame, because the fill erases the top line behind the title. An empty
        // title leaves that line unbroken.
        if (!title.isEmpty()) {
            QRect t(8, 0, fm.horizontalAdvance(title) + 4, fm.height());
            p.fillRect(t, pal.color(QPalette::Window));
            p.setPen(pal.color(QPalette::WindowText));
            p.drawText(t, Qt::AlignCenter, title);
        }
        break;
    }
    }
}
