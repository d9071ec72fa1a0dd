// baseline.cpp - the floor of the start-up benchmark: a minimal Qt program
// with a maximized main window and a menu bar of six menus, started the same
// way as qorvane. With QORVANE_STARTUP_PROBE naming a file it writes the
// monotonic clock at its first paint and its resident memory afterwards, then
// ends, exactly as the program's own probe does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

void append(const std::string& text) {
    const char* file = std::getenv("QORVANE_STARTUP_PROBE");
    if (file == nullptr || *file == '\0') {
        return;
    }
    if (std::FILE* out = std::fopen(file, "a")) {
        std::fputs(text.c_str(), out);
        std::fclose(out);
    }
}

long resident_kb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

class Client : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (m_painted) {
            return;
        }
        m_painted = true;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        append("paint_ns=" + std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) +
               "\n");
        QTimer::singleShot(0, [] {
            append("rss_kb=" + std::to_string(resident_kb()) + "\n");
            QApplication::quit();
        });
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Baseline");
    const char* menus[] = {"&File", "&Data", "&Calculate", "&View", "&Reports", "&Help"};
    for (const char* title : menus) {
        QMenu* menu = window.menuBar()->addMenu(title);
        for (int i = 0; i < 6; ++i) {
            menu->addAction(QString("Item %1").arg(i + 1));
        }
    }
    window.setCentralWidget(new Client);
    window.showMaximized();
    return app.exec();
}
