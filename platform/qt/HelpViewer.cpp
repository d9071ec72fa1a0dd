// HelpViewer.cpp - the help viewer window and the help engine's entry points
// behind Help.h (open_help_viewer and the viewer probes).
#include "platform/qt/HelpViewer.h"

#include "platform/help/Help.h"
#include "platform/help/HelpOnHelp.h"
#include "platform/qt/HelpPage.h"
#include "platform/qt/UserApplication.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Shows help topics, a built-in topic about using help, and problem pages in one window that is
// created once and then reused. A request comes in through open_help_viewer() and handle(), which
// loads the help file if needed and picks a page. Each way to a page builds a Page and passes it
// to display(), which records the page being left, renders the new one and marks its topic in the
// list. The guard m_filling separates list changes made by the code from those of the user. The
// probes at the end work on an existing window and never create one.
QPointer<HelpViewer> g_viewer;

QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString escaped(const std::string& text) {
    return from_utf8(text).toHtmlEscaped();
}

} // namespace

// The QPointer turns null by itself if the widget is destroyed, so the next call then makes a new
// viewer instead of returning a dangling reference.
HelpViewer& HelpViewer::instance() {
    if (g_viewer.isNull()) {
        // Qt cannot construct a widget without an application object, so this has to come before
        // the new.
        UserApplication::ensure();
        g_viewer = new HelpViewer();
    }
    return *g_viewer;
}

HelpViewer* HelpViewer::existing() {
    return g_viewer.data();
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HelpViewer"));
    // Closing only hides the window: the loaded file, the search text and the list survive until
    // the next request. handle() therefore tells a reopened window by isVisible(), not by a new
    // object.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A comfortable size, but never larger than the screen's free area.
    QSize size(820, 580);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Each dimension is limited on its own to nine tenths of the free area: on a free area of
        // 800 x 600 the window gets 720 x 540.
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    resize(size);

    m_contents = new QPushButton(tr("&Contents"), this);
    m_back = new QPushButton(tr("&Back"), this);
    m_using = new QPushButton(tr("&Using Help"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_using);
    buttons->addStretch(1);

    auto* left = new QWidget(this);
    auto* left_layout = new QVBoxLayout(left);
    left_layout->setContentsMargins(0, 0, 0, 0);
    auto* search_label = new QLabel(tr("&Search:"), left);
    m_search = new QLineEdit(left);
    m_search->setObjectName(QStringLiteral("HelpSearch"));
    m_search->setClearButtonEnabled(true);
    // The buddy makes the label's shortcut, Alt+S, move the focus into the search field.
    search_label->setBuddy(m_search);
    m_list = new QListWidget(left);
    m_list->setObjectName(QStringLiteral("HelpTopics"));
    left_layout->addWidget(search_label);
    left_layout->addWidget(m_search);
    left_layout->addWidget(m_list, 1);

    m_page = new QTextBrowser(this);
    m_page->setObjectName(QStringLiteral("HelpPage"));
    // The links on the pages use the schemes topic, using and index, which name no document the
    // browser could load. With this off it stays on its page and only emits anchorClicked, which
    // link_clicked() handles.
    m_page->setOpenLinks(false);
    m_page->setOpenExternalLinks(false);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(left);
    splitter->addWidget(m_page);
    splitter->setStretchFactor(0, 0);
    // Extra width goes to the page when the window grows; the topic list keeps its own.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 540});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    connect(m_contents, &QPushButton::clicked, this, [this] { show_index(); });
    connect(m_back, &QPushButton::clicked, this, [this] { go_back(); });
    connect(m_using, &QPushButton::clicked, this, [this] { show_using_help(); });
    connect(m_page, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { link_clicked(url); });
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString&) { fill_list(); });
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item, QListWidgetItem*) {
        if (item == nullptr || m_filling) {
            return;
        }
        bool ok = false;
        std::uint32_t number = item->data(Qt::UserRole).toUInt(&ok);
        // The row saying that no topic was found carries no number, so ok is false for it. A topic
        // already on the page is not displayed a second time.
        if (ok && !(m_current && m_current->kind == PageKind::Topic && m_current->number == number)) {
            show_topic(number);
        }
    });
    update_buttons();
}

// Replaces the file but not the page: m_current and the history still refer to the old file
// afterwards. A caller has to show a page next, as handle() does, because state() looks up the
// current topic in m_file without checking the result, and because the buttons are only updated by
// display().
void HelpViewer::load(const std::string& path) {
    m_path = path;
    // Emptied first, so after a failed load no topic of the earlier file remains and an empty
    // m_file means that m_load_error holds the reason.
    m_file.reset();
    m_load_error.clear();
    Result<HelpFile> loaded = HelpFile::load(path);
    if (loaded) {
        m_file = std::move(loaded).value();
        m_title = m_file->title();
    } else {
        m_load_error = loaded.error().message;
        m_title = "Help";
    }
    setWindowTitle(from_utf8(m_title));
    // The search field keeps its text across loads, so the new file's list is filtered by it at
    // once.
    fill_list();
}

void HelpViewer::handle(const HelpRequest& request) {
    if (request.command == HELP_QUIT) {
        close();
        return;
    }
    if (!isVisible()) {
        // A window opened afresh starts a new history.
        m_history.clear();
        m_current.reset();
    }
    if (request.command == HELP_HELPONHELP) {
        // The built-in topic needs no file. One is loaded here only if the request names another
        // than the present one, so that Contents and the topic list have something to work on.
        if (!request.help_file.empty() && request.help_file != m_path) {
            load(request.help_file);
        } else if (m_path.empty()) {
            setWindowTitle(tr("Help"));
        }
        show_using_help();
    } else {
        // The file is read again on every request, so an installed or
        // repaired file is seen without restarting the program.
        load(request.help_file);
        // Any command other than HELP_CONTEXT that gets this far opens the index topic.
        if (request.command == HELP_CONTEXT) {
            show_topic(request.data);
        } else {
            show_index();
        }
    }
    // Comes after the page is in place, and after the isVisible() test above, which must still see
    // whether the window was closed.
    show();
    UserApplication::bring_to_front(this);
}

// A key that the focused child leaves unhandled travels up to its parent, so Escape typed in the
// search field or the list arrives here too.
void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Returns true only if the topic itself is shown. On failure a problem page takes its place and
// becomes the current page, with the number kept so that display() can tell two different unknown
// topics apart.
bool HelpViewer::show_topic(std::uint32_t number) {
    Page page;
    if (!m_file) {
        page.kind = PageKind::Problem;
        page.number = number;
        page.message = m_load_error;
        display(page, true);
        return false;
    }
    if (m_file->find(number) == nullptr) {
        page.kind = PageKind::Problem;
        page.number = number;
        page.message = "This help file has no topic number " + std::to_string(number) + ".";
        display(page, true);
        return false;
    }
    page.kind = PageKind::Topic;
    page.number = number;
    display(page, true);
    return true;
}

void HelpViewer::show_index() {
    if (!m_file) {
        Page page;
        page.kind = PageKind::Problem;
        page.message = m_load_error;
        display(page, true);
        return;
    }
    // The index is shown as an ordinary topic page, so pressing Contents while it is already shown
    // adds nothing to the history.
    show_topic(m_file->index().number);
}

void HelpViewer::show_using_help() {
    Page page;
    page.kind = PageKind::UsingHelp;
    display(page, true);
}

// Takes the newest page off the history and shows it without remembering the one being left, so
// there is no way forward again. With 1 and 2 in the history and 3 on the page, it shows 2 and
// leaves 1.
bool HelpViewer::go_back() {
    if (m_history.empty()) {
        return false;
    }
    Page page = m_history.back();
    m_history.pop_back();
    if (page.kind == PageKind::Topic && (!m_file || m_file->find(page.number) == nullptr)) {
        // The file has changed under the history; show what is there now.
        page.kind = PageKind::Problem;
        page.message =
            m_file ? "This help file has no topic number " + std::to_string(page.number) + "." : m_load_error;
    }
    display(page, false);
    return true;
}

void HelpViewer::set_search(const QString& text) {
    m_search->setText(text);
}

void HelpViewer::display(const Page& page, bool remember) {
    if (remember && m_current) {
        const Page& now = *m_current;
        // Asking again for the page already shown renders it anew but adds no entry, so Back does
        // not seem to do nothing.
        bool same = now.kind == page.kind && now.number == page.number && now.message == page.message;
        if (!same) {
            // now refers into m_current, so the copy must be stored before m_current is
            // overwritten below.
            m_history.push_back(now);
        }
    }
    m_current = page;
    switch (page.kind) {
    case PageKind::Topic:
        // The lookup is not checked here: show_topic() and go_back() make sure that the topic
        // exists in m_file, and a new caller has to do the same.
        render_topic(*m_file->find(page.number), false);
        break;
    case PageKind::UsingHelp:
        render_topic(help_on_help().index(), true);
        break;
    case PageKind::Problem:
        render_problem(page);
        break;
    }
    // Keep the list's selection on the topic shown.
    m_filling = true;
    // Leaves no row current when the page is not a topic, or when the search has filtered its
    // topic out of the list.
    m_list->setCurrentItem(nullptr);
    if (page.kind == PageKind::Topic) {
        for (int row = 0; row < m_list->count(); ++row) {
            if (m_list->item(row)->data(Qt::UserRole).toUInt() == page.number) {
                m_list->setCurrentRow(row);
                break;
            }
        }
    }
    m_filling = false;
    update_buttons();
}

void HelpViewer::render_topic(const HelpTopic& topic, bool builtin) {
    m_page->setHtml(help_topic_html(topic, builtin));
}

void HelpViewer::render_problem(const Page& page) {
    QString html;
    if (m_file) {
        // The message is escaped because it goes into HTML. All places are filled by one arg()
        // call; with chained calls a percent sign and digit inside the message would be taken for
        // a place to fill.
        html = QStringLiteral("<h2>%1</h2><p>%2</p><p><a href=\"index:\">%3</a></p>")
                   .arg(tr("Topic not found"), escaped(page.message), tr("Show the contents of the help"));
    } else {
        // Without a file there are no contents to link to, so the page leads to the built-in topic
        // instead.
        html = QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p><p><a href=\"using:\">%4</a></p>")
                   .arg(tr("Help is not available"), escaped(page.message),
                        tr("The help file belongs in the program's folder. The program itself works as "
                           "before; install the help file again to read the help."),
                        tr("How to use the help window"));
    }
    m_page->setHtml(html);
}

void HelpViewer::fill_list() {
    // Clearing the list and setting its current row both emit currentItemChanged; the guard keeps
    // the handler from opening a topic because of it.
    m_filling = true;
    m_list->clear();
    if (m_file) {
        std::string query = m_search->text().toStdString();
        // A search text of blanks alone counts as no search and lists all topics.
        bool searching = !m_search->text().trimmed().isEmpty();
        std::vector<std::uint32_t> numbers;
        if (searching) {
            numbers = m_file->search(query);
        } else {
            for (const HelpTopic& topic : m_file->topics()) {
                numbers.push_back(topic.number);
            }
        }
        for (std::uint32_t number : numbers) {
            // The numbers come from m_file itself, so the lookup is used without a check.
            auto* item = new QListWidgetItem(from_utf8(m_file->find(number)->title), m_list);
            item->setData(Qt::UserRole, QVariant::fromValue(number));
            if (m_current && m_current->kind == PageKind::Topic && m_current->number == number) {
                m_list->setCurrentItem(item);
            }
        }
        if (searching && numbers.empty()) {
            auto* item = new QListWidgetItem(tr("(no topic found)"), m_list);
            item->setFlags(Qt::NoItemFlags);
        }
    }
    m_filling = false;
}

// Takes the links that help_topic_html() and render_problem() write: "topic:12" has the scheme
// topic and the path 12. A path that is no number, or any other scheme, does nothing.
void HelpViewer::link_clicked(const QUrl& url) {
    QString scheme = url.scheme();
    if (scheme == QLatin1String("topic")) {
        bool ok = false;
        std::uint32_t number = url.path().toUInt(&ok);
        if (ok) {
            show_topic(number);
        }
    } else if (scheme == QLatin1String("using")) {
        show_using_help();
    } else if (scheme == QLatin1String("index")) {
        show_index();
    }
}

void HelpViewer::update_buttons() {
    m_back->setEnabled(!m_history.empty());
    m_contents->setEnabled(m_file.has_value());
}

// Describes the window even while it is closed; only open tells the difference.
HelpViewerState HelpViewer::state() const {
    HelpViewerState state;
    state.open = isVisible();
    state.window_title = windowTitle().toStdString();
    state.help_file = m_path;
    state.text = m_page->toPlainText().toStdString();
    for (QTextBlock block = m_page->document()->begin(); block.isValid(); block = block.next()) {
        // Qt counts the block's separator as well, so a paragraph of 10 characters gives 11.
        state.longest_block = std::max(state.longest_block, static_cast<std::size_t>(block.length()));
    }
    state.can_go_back = !m_history.empty();
    for (int row = 0; row < m_list->count(); ++row) {
        state.listed_titles.push_back(m_list->item(row)->text().toStdString());
    }
    if (m_current) {
        switch (m_current->kind) {
        case PageKind::Topic:
            state.topic = m_current->number;
            state.topic_title = m_file->find(m_current->number)->title;
            break;
        case PageKind::UsingHelp:
            state.topic_title = help_on_help().index().title;
            break;
        case PageKind::Problem:
            // Mirrors the choice render_problem() makes for the page's heading, but untranslated.
            state.topic_title = m_file ? "Topic not found" : "Help is not available";
            state.message = m_current->message;
            break;
        }
    }
    return state;
}

// ---------------------------------------------------------------------------
// The entry points of Help.h.

void open_help_viewer(const HelpRequest& request) {
    // Quitting is settled before instance() is called, so that it does not create a window only to
    // close it.
    if (request.command == HELP_QUIT) {
        if (HelpViewer* viewer = HelpViewer::existing()) {
            viewer->close();
        }
        return;
    }
    HelpViewer::instance().handle(request);
}

HelpViewerState help_viewer_state() {
    HelpViewer* viewer = HelpViewer::existing();
    return viewer != nullptr ? viewer->state() : HelpViewerState{};
}

// False means either that there is no viewer or that it now shows a problem page for this number.
bool help_viewer_follow(std::uint32_t topic) {
    HelpViewer* viewer = HelpViewer::existing();
    return viewer != nullptr && viewer->show_topic(topic);
}

bool help_viewer_back() {
    HelpViewer* viewer = HelpViewer::existing();
    return viewer != nullptr && viewer->go_back();
}

void help_viewer_search(const std::string& text) {
    if (HelpViewer* viewer = HelpViewer::existing()) {
        // Changing the field's text emits textChanged, which refills the list just as typing does.
        viewer->set_search(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
}

void help_viewer_close() {
    if (HelpViewer* viewer = HelpViewer::existing()) {
        viewer->close();
    }
}

void help_viewer_press_escape() {
    if (HelpViewer* viewer = HelpViewer::existing()) {
        // Sent to the focused child if there is one, so the key takes the same way up to
        // keyPressEvent() as a real one.
        QWidget* target = viewer->focusWidget() != nullptr ? viewer->focusWidget() : viewer;
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &key);
        QApplication::processEvents();
    }
}
