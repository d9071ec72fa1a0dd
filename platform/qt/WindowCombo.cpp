// WindowCombo.cpp - the combo box.
#include "platform/qt/WindowCombo.h"

#include "platform/qt/UserAnsi.h"
#include "platform/qt/WindowEditValidator.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cctype>
#include <cstring>

namespace {
// Alphabetical order of a sorted list: letters compare without case.
int compare_entries(const std::string& a, const std::string& b) {
    // The first differing byte decides; if there is none, the shorter text comes first, so "ab"
    // sorts before "ABC". Texts differing only in case give 0. The casts to unsigned char are
    // needed because tolower is undefined for negative values, which bytes from 128 up may be in a
    // plain char.
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        int ca = std::tolower(static_cast<unsigned char>(a[i]));
        int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return 0;
}

// An empty prefix matches every text.
bool starts_with_nocase(const std::string& text, const std::string& prefix) {
    if (prefix.size() > text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}
} // namespace

// Builds one of two widget sets: a simple box gets m_edit and m_list, the other styles get m_drop
// and its line edit. Exactly one of m_drop and m_list is therefore non-null, and the other methods
// branch on that. m_items and m_selection are the record the messages answer from; the Qt widgets
// mirror them and must change in step.
WindowCombo::WindowCombo(DialogBox* dialog, int id, ComboStyle style, bool sorted, int list_height,
                         QWidget* parent)
    : QWidget(parent), WindowControl(dialog, id), m_sorted(sorted) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (style == ComboStyle::Simple) {
        m_edit = new QLineEdit(this);
        m_list = new QListWidget(this);
        // Keeps the keyboard in the edit part when the user clicks an entry.
        m_list->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(m_edit);
        layout->addWidget(m_list, 1);
        connect(m_list, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { user_choose(m_list->row(item)); });
        setFocusProxy(m_edit);
    } else {
        m_drop = new QComboBox(this);
        // Must come before setCompleter and lineEdit(): the box has a line edit only once it is
        // editable.
        m_drop->setEditable(true);
        // Qt would otherwise add typed text to its own list on Enter, and its indexes would no
        // longer match m_items.
        m_drop->setInsertPolicy(QComboBox::NoInsert);
        m_drop->setCompleter(nullptr);
        // The height is turned into rows of 16, with at least 3 shown: 100 gives 6, while 40 gives
        // 2 and is raised to 3.
        m_drop->setMaxVisibleItems(std::max(3, list_height / 16));
        m_edit = m_drop->lineEdit();
        // A drop-down list shows the chosen entry only; nothing can be typed.
        m_edit->setReadOnly(style == ComboStyle::DropDownList);
        layout->addWidget(m_drop);
        layout->addStretch(1);
        connect(m_drop, qOverload<int>(&QComboBox::activated), this,
                [this](int index) { user_choose(index); });
        setFocusProxy(m_drop);
    }
    m_validator = new WindowEditValidator(m_edit, this);
    m_edit->setValidator(m_validator);
    // textEdited fires for the user's edits but not for setText, so text set by the program
    // neither clears the selection nor sends CBN_EDITCHANGE.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString&) {
        m_selection = -1;
        if (m_list != nullptr) {
            QSignalBlocker block(m_list);
            m_list->clearSelection();
            m_list->setCurrentRow(-1);
        }
        notify(CBN_EDITCHANGE);
    });
}

std::string WindowCombo::ansi_text() const {
    // Text that cannot be converted is reported as empty.
    return qstring_to_ansi(m_edit->text()).value_or(std::string());
}

void WindowCombo::set_ansi_text(const std::string& text) {
    m_edit->setText(ansi_to_qstring(text));
    // Shows the beginning of a text that is wider than the field.
    m_edit->setCursorPosition(0);
}

// Returns the index actually used. An index below 0 or beyond the end appends, so -1 means "at the
// end". An entry put at or before the selected one shifts the selection: with entry 2 selected, an
// insertion at 1 makes it 3.
int WindowCombo::insert_entry(int index, const std::string& text) {
    if (index < 0 || index > count()) {
        index = count();
    }
    QString shown = ansi_to_qstring(text);
    // Saved before the insertion, because the box rewrites its edit text when its current index
    // changes.
    QString edit_text = m_edit->text();
    m_items.insert(m_items.begin() + index, text);
    if (m_drop != nullptr) {
        QSignalBlocker block(m_drop);
        m_drop->insertItem(index, shown);
        // Qt selects the first entry of an empty box on its own; the program's
        // selection and edit text stay as they were.
        m_drop->setCurrentIndex(m_selection >= index ? m_selection + 1 : m_selection);
        m_edit->setText(edit_text);
    } else {
        QSignalBlocker block(m_list);
        m_list->insertItem(index, shown);
    }
    if (m_selection >= index) {
        ++m_selection;
    }
    return index;
}

// An index out of range clears the selection to -1. Signals are blocked and nothing is notified
// here, so the program's own choices stay silent; user_choose adds the notification.
void WindowCombo::select(int index) {
    m_selection = (index >= 0 && index < count()) ? index : -1;
    if (m_drop != nullptr) {
        QSignalBlocker block(m_drop);
        m_drop->setCurrentIndex(m_selection);
    } else {
        QSignalBlocker block(m_list);
        m_list->setCurrentRow(m_selection);
    }
    if (m_selection >= 0) {
        // setText does not raise textEdited, so the selection just made survives.
        m_edit->setText(ansi_to_qstring(m_items[static_cast<std::size_t>(m_selection)]));
    }
}

void WindowCombo::reset() {
    m_items.clear();
    m_selection = -1;
    if (m_drop != nullptr) {
        QSignalBlocker block(m_drop);
        m_drop->clear();
    } else {
        QSignalBlocker block(m_list);
        m_list->clear();
    }
    m_edit->clear();
}

void WindowCombo::user_choose(int index) {
    if (index < 0 || index >= count()) {
        return;
    }
    // Selection and edit text are updated before the dialog hears of it, so a handler of
    // CBN_SELCHANGE can read both.
    select(index);
    notify(CBN_SELCHANGE);
}

LRESULT WindowCombo::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT result = 0;
    if (handle_text_message(message, wparam, lparam, result)) {
        return result;
    }
    // Meaningful only for the messages that pass a string; the others leave it unread.
    const char* text = reinterpret_cast<const char*>(lparam);
    switch (message) {
    case CB_ADDSTRING: {
        std::string entry = text == nullptr ? std::string() : std::string(text);
        int index = count();
        if (m_sorted) {
            index = 0;
            // Going on while the result is <= 0 puts a new entry after its equals: "apple" added
            // to "Apple", "Pear" lands at index 1.
            while (index < count() && compare_entries(m_items[static_cast<std::size_t>(index)], entry) <= 0) {
                ++index;
            }
        }
        return insert_entry(index, entry);
    }
    case CB_INSERTSTRING:
        // The signed cast turns a wparam of -1 back into -1, which appends. The index is taken as
        // given, even in a sorted box.
        return insert_entry(static_cast<int>(static_cast<std::intptr_t>(wparam)),
                            text == nullptr ? std::string() : std::string(text));
    case CB_GETCOUNT:
        return count();
    case CB_GETCURSEL:
        return m_selection;
    case CB_SETCURSEL:
        select(static_cast<int>(static_cast<std::intptr_t>(wparam)));
        return m_selection < 0 ? CB_ERR : m_selection;
    case CB_GETLBTEXTLEN: {
        auto i = static_cast<std::intptr_t>(wparam);
        if (i < 0 || i >= count()) {
            return CB_ERR;
        }
        return static_cast<LRESULT>(m_items[static_cast<std::size_t>(i)].size());
    }
    case CB_GETLBTEXT: {
        auto i = static_cast<std::intptr_t>(wparam);
        char* buffer = reinterpret_cast<char*>(lparam);
        if (i < 0 || i >= count() || buffer == nullptr) {
            return CB_ERR;
        }
        const std::string& entry = m_items[static_cast<std::size_t>(i)];
        // The message carries no buffer size: the caller must provide CB_GETLBTEXTLEN plus one
        // byte for the terminator.
        std::memcpy(buffer, entry.c_str(), entry.size() + 1);
        return static_cast<LRESULT>(entry.size());
    }
    case CB_RESETCONTENT:
        reset();
        return 0;
    case CB_LIMITTEXT:
        m_validator->set_limit(static_cast<int>(wparam));
        return 1;
    case CB_FINDSTRING:
    case CB_SELECTSTRING: {
        std::string prefix = text == nullptr ? std::string() : std::string(text);
        auto start = static_cast<std::intptr_t>(wparam);
        int n = count();
        for (int k = 0; k < n; ++k) {
            // The search begins after start and wraps round, testing start itself last: with 5
            // entries and start 3 the order is 4, 0, 1, 2, 3. A start outside the list, such as
            // -1, searches from entry 0.
            int i = static_cast<int>((start < 0 || start >= n) ? k : (start + 1 + k) % n);
            if (starts_with_nocase(m_items[static_cast<std::size_t>(i)], prefix)) {
                if (message == CB_SELECTSTRING) {
                    // Selects without CBN_SELCHANGE, as the program made the choice.
                    select(i);
                }
                return i;
            }
        }
        return CB_ERR;
    }
    default:
        return 0;
    }
}
