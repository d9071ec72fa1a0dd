// Splash.cpp - the title picture on the Qt backend: a frameless top-level
// widget that bypasses the window manager, placed at the exact position,
// showing the picture unscaled; a click on it ends the wait.
#include "platform/user/Splash.h"

#include "platform/qt/GdiPainting.h"
#include "platform/qt/UserApplication.h"
#include "platform/resources/ResourceStore.h"

#include <QEventLoop>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// The widget doubles as the wait: wait() runs a nested event loop, and click() ends it early.
// m_loop is non-null only while that loop runs.
class SplashPicture : public QWidget {
public:
    explicit SplashPicture(QImage image)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus),
          m_image(std::move(image)) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Closing the widget must not delete it, since RemoveSplashPicture does the deleting.
        setAttribute(Qt::WA_DeleteOnClose, false);
        setWindowTitle(QStringLiteral("Qorvane"));
        setFixedSize(m_image.size());
    }

    // Outside a wait this only sets the flag, which the next wait() clears, so a click counts only
    // during a wait.
    void click() {
        m_clicked = true;
        if (m_loop != nullptr) {
            m_loop->quit();
        }
    }

    bool wait(unsigned milliseconds) {
        m_clicked = false;
        QEventLoop loop;
        m_loop = &loop;
        // The loop is the timer's context object, so a timer still pending after an early click is
        // dropped with the loop and cannot reach a dead object.
        QTimer::singleShot(static_cast<int>(milliseconds), &loop, &QEventLoop::quit);
        loop.exec();
        m_loop = nullptr;
        return m_clicked;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        click();
    }

private:
    QImage m_image;
    QEventLoop* m_loop = nullptr;
    bool m_clicked = false;
};

// The one picture on show, or null. The QPointer clears itself if the widget is destroyed by other
// means.
QPointer<SplashPicture>& current() {
    static QPointer<SplashPicture> picture;
    return picture;
}

// Screen rectangle of the current picture; it has meaning only while current() is not null.
RECT g_rect;

} // namespace

// Returns 0 when the bitmap cannot be found. The lookup comes before the old picture is removed,
// so a failed call leaves that one showing.
BOOL ShowSplashPicture(const char* bitmap_name, int x, int y, RECT* drawn) {
    UserApplication::ensure();
    auto pixels = ResourceStore::instance().bitmap(bitmap_name == nullptr ? "" : bitmap_name);
    if (!pixels) {
        return 0;
    }
    RemoveSplashPicture();
    const PixelImage& picture = pixels.value();
    // copy() gives the widget pixels of its own, so it does not depend on the storage behind the
    // wrapped image.
    QImage image = gdi_painting::wrap(picture).copy();
    auto* splash = new SplashPicture(std::move(image));
    splash->move(x, y);
    splash->show();
    if (UserApplication::can_arrange_windows()) {
        splash->raise();
    }
    current() = splash;
    // Right and bottom are exclusive: a 320 by 200 picture at (100, 50) gives {100, 50, 420, 250}.
    g_rect = RECT{x, y, x + picture.width, y + picture.height};
    if (drawn != nullptr) {
        *drawn = g_rect;
    }
    // Let the picture reach the screen before the caller goes on.
    UserApplication::pump();
    return 1;
}

// Returns 1 for a click, and 0 when the time ran out or no picture is shown.
BOOL WaitOnSplashPicture(unsigned milliseconds) {
    SplashPicture* splash = current();
    if (splash == nullptr) {
        return 0;
    }
    return splash->wait(milliseconds) ? 1 : 0;
}

void RemoveSplashPicture() {
    SplashPicture* splash = current();
    if (splash == nullptr) {
        return;
    }
    // Cleared before hiding and deleting, so that code running meanwhile finds no picture instead
    // of a dying one.
    current() = nullptr;
    splash->hide();
    delete splash;
    g_rect = RECT{};
}

BOOL IsSplashPictureShown() {
    SplashPicture* splash = current();
    return splash != nullptr && splash->isVisible() ? 1 : 0;
}

RECT GetSplashPictureRect() {
    return current() != nullptr ? g_rect : RECT{};
}

void ClickSplashPicture() {
    if (SplashPicture* splash = current()) {
        splash->click();
    }
}
