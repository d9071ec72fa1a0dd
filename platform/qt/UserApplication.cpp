// UserApplication.cpp - the application object, the message loop and the
// dialogs' look.
#include "platform/qt/UserApplication.h"

#include "platform/qt/WindowFrame.h"
#include "platform/user/User.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QPalette>
#include <QSessionManager>
#include <QStyleFactory>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
int g_argc = 1;
char g_arg0[] = "qorvane";
char* g_argv[] = {g_arg0, nullptr};

std::vector<QEventLoop*> g_loops;
QtMessageHandler g_previous_handler = nullptr;

// The test platforms (offscreen, minimal) say so for every window request
// they cannot carry out (sizing hints of message and file boxes among them):
// those notes are dropped, everything else goes on as before.
void quiet_platform_notes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support "))) {
        return;
    }
    if (g_previous_handler != nullptr) {
        g_previous_handler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}
bool g_quit_pending = false;
int g_quit_code = 0;

// Qt's messages while the application object is made: held back, for the
// one line of ours if the window system cannot be reached.
struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage>* g_held = nullptr;
QtMessageHandler g_before_start = nullptr;

std::string no_display_reason() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0' && std::strncmp(platform, "xcb", 3) != 0 &&
        std::strncmp(platform, "wayland", 7) != 0) {
        return std::string("the window system \"") + platform + "\" cannot be started";
    }
    if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
        return "there is no display (DISPLAY is not set)";
    }
    if (display != nullptr && *display != '\0') {
        return std::string("the display \"") + display + "\" cannot be opened";
    }
    return std::string("the display \"") + wayland + "\" cannot be opened";
}

void hold_while_starting(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "qorvane: cannot start: %s\n", no_display_reason().c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    if (g_held != nullptr) {
        g_held->push_back(HeldMessage{type, message});
    }
}
} // namespace

void DrawWithoutDisplay() {
    // The offscreen platform draws into memory and opens no display. Its
    // notes on what it cannot do (and the toolkit's on a session without a
    // runtime folder) mean nothing to a program that only writes files:
    // only errors are passed on.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        }
    });
}

QApplication* make_application(int& argc, char** argv) {
    std::vector<HeldMessage> held;
    g_held = &held;
    g_before_start = qInstallMessageHandler(&hold_while_starting);
    auto* application = new QApplication(argc, argv);
    qInstallMessageHandler(g_before_start);
    g_held = nullptr;
    for (const HeldMessage& message : held) {
        const QMessageLogContext context;
        if (g_before_start != nullptr) {
            g_before_start(message.type, context, message.text);
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
        }
    }
    return application;
}

void UserApplication::ensure() {
    static bool configured = false;
    if (configured && QCoreApplication::instance() != nullptr) {
        return;
    }
    if (QCoreApplication::instance() == nullptr) {
        make_application(g_argc, g_argv);
    }
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app == nullptr) {
        return; // a core-only application: no windows in this process
    }
    configured = true;
    if (!can_arrange_windows()) {
        g_previous_handler = qInstallMessageHandler(&quiet_platform_notes);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    // The desktop session is ending: every frame window's close check is
    // asked, and one refusal cancels the shutdown.
    QObject::connect(app, &QGuiApplication::commitDataRequest, app, [](QSessionManager& manager) {
        if (!WindowFrame::ask_session_ending() && manager.allowsInteraction()) {
            manager.cancel();
        }
        manager.release();
    });
}

int UserApplication::run_loop() {
    ensure();
    if (g_quit_pending) {
        g_quit_pending = false;
        return g_quit_code;
    }
    QEventLoop loop;
    g_loops.push_back(&loop);
    int code = loop.exec();
    g_loops.pop_back();
    g_quit_pending = false;
    return code;
}

void UserApplication::quit_loop(int exit_code) {
    if (g_loops.empty()) {
        g_quit_pending = true;
        g_quit_code = exit_code;
        return;
    }
    g_loops.front()->exit(exit_code);
}

bool UserApplication::pump() {
    ensure();
    QCoreApplication::sendPostedEvents();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    bool any = false;
    if (dispatcher != nullptr) {
        while (dispatcher->processEvents(QEventLoop::AllEvents)) {
            any = true;
        }
    }
    return any;
}

bool UserApplication::can_arrange_windows() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void UserApplication::bring_to_front(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    // Every platform activates; the test platforms cannot stack windows.
    if (can_arrange_windows()) {
        window->raise();
    }
    window->activateWindow();
}

void UserApplication::apply_dialog_look(QWidget* dialog) {
    // A calm grey face with white fields, as the custom-control look has it.
    QPalette p = dialog->palette();
    const QColor face(212, 208, 200);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(232, 230, 226));
    p.setColor(QPalette::Mid, QColor(160, 157, 150));
    p.setColor(QPalette::Dark, QColor(128, 125, 120));
    p.setColor(QPalette::Shadow, QColor(64, 64, 64));
    dialog->setPalette(p);
    dialog->setAutoFillBackground(true);
}
