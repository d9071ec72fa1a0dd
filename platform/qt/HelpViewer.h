// HelpViewer.h - the help viewer window: the topic list with a search field on
// the left, the topic on the right, Contents, Back and Using Help buttons.
// It shows topics of one help file at a time, reloaded on every request, and
// reports a missing or damaged file, or an unknown topic, on its own page.
#pragma once

#include "platform/help/HelpFile.h"
#include "platform/help/HelpViewerState.h"
#include "platform/user/PromptRequests.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

class HelpViewer : public QWidget {
    Q_OBJECT

public:
    // The one viewer window of the program, made on first use.
    static HelpViewer& instance();
    // The viewer if it has been made, else null.
    static HelpViewer* existing();

    // Shows what the request asks for and brings the window forward.
    void handle(const HelpRequest& request);

    bool show_topic(std::uint32_t number);
    void show_index();
    void show_using_help();
    bool go_back();
    void set_search(const QString& text);

    HelpViewerState state() const;

protected:
    // Escape closes the viewer, as it closes a dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class PageKind { Topic, UsingHelp, Problem };
    struct Page {
        PageKind kind = PageKind::Topic;
        std::uint32_t number = 0; // Topic: the context number; Problem: the topic asked for
        std::string message;      // Problem: what went wrong
    };

    explicit HelpViewer(QWidget* parent = nullptr);

    void load(const std::string& path);
    void display(const Page& page, bool remember);
    void render_topic(const HelpTopic& topic, bool builtin);
    void render_problem(const Page& page);
    void fill_list();
    void link_clicked(const QUrl& url);
    void update_buttons();

    QLineEdit* m_search = nullptr;
    QListWidget* m_list = nullptr;
    QTextBrowser* m_page = nullptr;
    QPushButton* m_contents = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_using = nullptr;

    std::string m_path;
    std::optional<HelpFile> m_file;
    std::string m_load_error;
    std::optional<Page> m_current;
    std::vector<Page> m_history;
    std::string m_title;
    bool m_filling = false;
};
