// PromptQt.cpp - the real prompter, and the seam's current-prompter switch.
#include "platform/qt/PromptQt.h"

#include "platform/help/Help.h"
#include "platform/qt/DialogBox.h"
#include "platform/qt/UserAnsi.h"
#include "platform/qt/UserApplication.h"
#include "platform/resources/DialogTemplate.h"
#include "platform/user/WindowClient.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>

#include <vector>

namespace {
// Puts the program's questions, notices, file choices and help requests on the screen with Qt and
// turns the outcome into the classic dialog answers or an optional text. Callers reach it through
// Prompter::current(), which yields the installed prompter if there is one and the Qt one
// otherwise. The message box, text input and file choice run modally and return once the user has
// answered, while a notice returns at once and removes itself later. Each request makes sure of
// the application object before it creates a widget.
Prompter* g_installed = nullptr;

// The handle may belong to a window already destroyed, and a dynamic_cast on such a pointer is
// undefined, so liveness is checked first. Without a usable owner the dialog simply gets no
// parent.
QWidget* owner_widget(HWND owner) {
    return Window::is_live(owner) ? dynamic_cast<QWidget*>(owner) : nullptr;
}

// The input dialog's template: a prompt line, one edit field, OK and Cancel.
constexpr int ID_INPUT_PROMPT = 100;
constexpr int ID_INPUT_EDIT = 101;

DialogTemplate input_template(const InputRequest& request) {
    DialogTemplate t;
    t.name = "InputDialog";
    t.x = 20;
    t.y = 24;
    t.width = 190;
    t.height = 64;
    t.class_name = "bordlg";
    t.caption = request.caption;
    t.popup = t.has_caption = t.sysmenu = t.modal_frame = t.visible = true;
    // Returns a reference into the controls' vector, which the next add() may move, so it is used
    // only within the same statement.
    auto add = [&t](ControlKind kind, std::string text, int id, int x, int y, int cx,
                    int cy) -> ControlTemplate& {
        ControlTemplate c;
        c.kind = kind;
        c.text = std::move(text);
        c.id = id;
        c.x = x;
        c.y = y;
        c.width = cx;
        c.height = cy;
        // Tab stops at the edit field and the buttons; the prompt and the line are passed over.
        c.tabstop = kind == ControlKind::Edit || kind == ControlKind::Button;
        t.controls.push_back(c);
        return t.controls.back();
    };
    add(ControlKind::Text, request.prompt, ID_INPUT_PROMPT, 8, 6, 174, 10);
    add(ControlKind::Edit, "", ID_INPUT_EDIT, 8, 18, 174, 12).auto_hscroll = true;
    add(ControlKind::HorizontalLine, "", -1, 0, 36, 190, 3);
    // The two buttons cover 44 to 88 and 102 to 146 of the width of 190, which leaves 44 on either
    // side.
    add(ControlKind::Button, "OK", IDOK, 44, 43, 44, 16).default_button = true;
    add(ControlKind::Button, "Cancel", IDCANCEL, 102, 43, 44, 16);
    return t;
}

// Receives the input dialog's commands and carries the text out to input_text(). The text is set
// on OK only, and dialog must be filled in before the modal loop starts, since each handler here
// addresses the dialog through it.
class InputClient : public WindowClient {
public:
    HWND dialog = nullptr;
    std::optional<std::string> text;

    void window_command(const CommandEvent& event) override {
        if (event.notify_code != BN_CLICKED) {
            return;
        }
        if (event.id == IDOK) {
            // The size passed with WM_GETTEXT includes the closing zero, so at most 1023
            // characters are read.
            char buffer[1024] = {};
            SendDlgItemMessage(dialog, ID_INPUT_EDIT, WM_GETTEXT, sizeof buffer,
                               reinterpret_cast<LPARAM>(buffer));
            text = std::string(buffer);
            EndDialog(dialog, IDOK);
        } else if (event.id == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
        }
    }
};

// A message box is at least as wide as its caption needs on the title bar
// (the window manager's bold title, its icon and buttons), as on the classic
// platform, so a short text does not cut its caption off.
void widen_for_caption(QMessageBox& box) {
    // If the message box is not laid out as a grid, it keeps its natural width.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    QFont title = QApplication::font();
    title.setBold(true);
    constexpr int TITLE_BAR_EXTRAS = 110; // icon, buttons and margins of the frame
    const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + TITLE_BAR_EXTRAS;
    // An item of no height in a new last row across all columns: it adds nothing to see but forces
    // the least width. A caption of 200 pixels asks for 310. The layout owns the item.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

// Qt takes the patterns from the parentheses: "*.txt" becomes "*.txt (*.txt)", and an empty mask
// becomes "* (*)".
QString filter_for(const QString& mask) {
    QString pattern = mask.isEmpty() ? QStringLiteral("*") : mask;
    return QStringLiteral("%1 (%2)").arg(pattern, pattern);
}
} // namespace

Prompter& Prompter::real() {
    static PromptQt prompter;
    return prompter;
}

Prompter& Prompter::current() {
    return g_installed != nullptr ? *g_installed : real();
}

// Returns the earlier prompter so that the caller can put it back; null brings the real one back.
// The pointer is not owned, so the prompter must outlive its installation.
Prompter* Prompter::install(Prompter* prompter) {
    Prompter* previous = g_installed;
    g_installed = prompter;
    return previous;
}

int PromptQt::message_box(const MessageBoxRequest& request) {
    UserApplication::ensure();
    QMessageBox box(owner_widget(request.owner));
    UserApplication::apply_dialog_look(&box);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    box.setFont(font);
    box.setWindowTitle(ansi_to_qstring(request.caption));
    box.setText(ansi_to_qstring(request.text));
    switch (request.icon()) {
    case MB_ICONSTOP:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    // Pairs a Qt button with the classic answer it stands for. The order matters: the first entry
    // becomes the default button.
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
    };
    std::vector<Choice> choices;
    switch (request.buttons()) {
    case MB_OKCANCEL:
        choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNOCANCEL:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        break;
    // Any other button set, plain OK included, gets a single OK button.
    default:
        choices = {{QMessageBox::Ok, IDOK}};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& c : choices) {
        buttons |= c.button;
    }
    box.setStandardButtons(buttons);
    box.setDefaultButton(choices.front().button);
    // button() gives null for a button the box does not have, so these two texts are set only
    // where they apply.
    if (QAbstractButton* b = box.button(QMessageBox::Yes)) {
        b->setText(QStringLiteral("&Yes"));
    }
    if (QAbstractButton* b = box.button(QMessageBox::No)) {
        b->setText(QStringLiteral("&No"));
    }
    box.setObjectName(QStringLiteral("MessageBox"));
    // Measures the window title, so it has to follow setWindowTitle().
    widen_for_caption(box);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const Choice& c : choices) {
        if (clicked != nullptr && box.button(c.button) == clicked) {
            return c.answer;
        }
    }
    // Closed without a button: Cancel where there is one, else the first answer.
    for (const Choice& c : choices) {
        if (c.answer == IDCANCEL) {
            return IDCANCEL;
        }
    }
    // Only a lone OK and the Yes/No pair get this far: the first answers IDOK, the second IDNO, so
    // closing a question never counts as Yes.
    return choices.size() == 1 ? choices.front().answer : IDNO;
}

// No value means the dialog was cancelled; OK on an empty field gives an empty string, so callers
// can tell the two apart.
std::optional<std::string> PromptQt::input_text(const InputRequest& request) {
    UserApplication::ensure();
    // The dialog keeps a pointer to this local object, which works because the modal loop ends
    // before the function returns.
    InputClient client;
    HWND dialog = CreateDialogWindow(input_template(request), request.owner, &client);
    client.dialog = dialog;
    SendDlgItemMessage(dialog, ID_INPUT_EDIT, WM_SETTEXT, 0,
                       reinterpret_cast<LPARAM>(request.preset.c_str()));
    SendDlgItemMessage(dialog, ID_INPUT_EDIT, EM_LIMITTEXT, static_cast<WPARAM>(request.limit), 0);
    if (auto* edit = dynamic_cast<QWidget*>(GetDlgItem(dialog, ID_INPUT_EDIT))) {
        edit->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(edit)) {
            // Done after the preset is in the field, so that typing replaces it as a whole.
            line->selectAll();
        }
    }
    int result = RunModalDialog(dialog);
    if (result != IDOK) {
        return std::nullopt;
    }
    return client.text;
}

std::optional<std::string> PromptQt::choose_file(const FileRequest& request) {
    UserApplication::ensure();
    QFileDialog dialog(owner_widget(request.owner), QString::fromStdString(request.caption));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // Each dialog shown gets its own number, so tests can tell them apart.
    static qulonglong shown = 0;
    dialog.setProperty("qv_serial", ++shown);
    dialog.setObjectName(request.kind == FileDialogKind::Open ? QStringLiteral("FileOpen")
                                                              : QStringLiteral("FileSaveAs"));
    // Names of files that do not exist yet are accepted by both dialogs;
    // Save As does not ask before it overwrites.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (request.kind == FileDialogKind::SaveAs) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
    }
    QString preset = QString::fromStdString(request.preset).trimmed();
    QFileInfo info(preset);
    QString name = info.fileName();
    QString folder = info.path();
    // QFileInfo gives "." as the path of a bare name such as "a.txt"; that, an empty preset or a
    // folder that does not exist opens the current directory.
    if (!preset.isEmpty() && folder != QStringLiteral(".") && QDir(folder).exists()) {
        dialog.setDirectory(folder);
    } else {
        dialog.setDirectory(QDir::currentPath());
    }
    // A name with wildcards is a mask, not a file: "*.dat" only sets the filter and selects
    // nothing.
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        dialog.setNameFilters({filter_for(name), QStringLiteral("All files (*)")});
    } else {
        // The part after the last dot: "a.txt" offers "*.txt" and all files. A name without a
        // suffix leaves the dialog's filters alone.
        QString suffix = info.suffix();
        if (!suffix.isEmpty()) {
            dialog.setNameFilters(
                {filter_for(QStringLiteral("*.") + suffix), QStringLiteral("All files (*)")});
        }
        if (!name.isEmpty()) {
            // The name has no folder, so it is selected only after setDirectory() has set the
            // place it refers to.
            dialog.selectFile(name);
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front().toStdString();
}

void PromptQt::help(const HelpRequest& request) {
    UserApplication::ensure();
    open_help_viewer(request);
}

// The kind of sound asked for is ignored; Qt has a single beep.
void PromptQt::beep(UINT /*type*/) {
    UserApplication::ensure();
    QApplication::beep();
}

void PromptQt::notice(const NoticeRequest& request) {
    UserApplication::ensure();
    QWidget* owner = owner_widget(request.owner);
    // A small note over the bottom edge of the owner, that takes neither
    // the focus nor an answer and goes after a while.
    auto* note = new QLabel(ansi_to_qstring(request.text), owner != nullptr ? owner->window() : nullptr,
                            Qt::ToolTip | Qt::FramelessWindowHint);
    // Nobody holds the label after this function, so closing it is what frees it.
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setAttribute(Qt::WA_ShowWithoutActivating);
    note->setObjectName(QStringLiteral("qv-notice"));
    note->setMargin(8);
    note->setStyleSheet(
        QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid #808080; }"));
    // The label's height is needed for its position below, so it takes its final size first.
    note->adjustSize();
    if (owner != nullptr) {
        QWidget* top = owner->window();
        // The note is a window of its own and is placed in screen coordinates. Over an owner 400
        // high, a note 30 high starts at 358, 12 above the bottom edge.
        QPoint corner = top->mapToGlobal(QPoint(12, top->height() - note->height() - 12));
        note->move(corner);
    }
    note->show();
    QPointer<QLabel> alive(note);
    // Shown for at least half a second: a request for 200 milliseconds lasts 500. With the note as
    // the timer's context, the call is dropped if the note goes first, for instance together with
    // its owner.
    QTimer::singleShot(std::max(500, request.milliseconds), note, [alive] {
        if (alive != nullptr) {
            alive->close();
        }
    });
}

int PromptQt::printer_setup(const PrinterSetupRequest& request) {
    UserApplication::ensure();
    // The request brings its own dialog as a callable; without one the answer is the same as a
    // cancelled dialog.
    return request.show ? request.show() : IDCANCEL;
}
