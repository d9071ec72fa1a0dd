// FuzzProbes.cpp - the probes of FuzzProbes.h on the Qt backend.
#include "platform/user/FuzzProbes.h"

#include "platform/qt/HelpPage.h"
#include "platform/qt/UserAnsi.h"
#include "platform/qt/UserApplication.h"
#include "platform/qt/WindowEditValidator.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Runs single pieces of the Qt backend without showing a window and returns plain values: the
// layout of a help topic, the verdict of the edit validator, and text converted or stripped. The
// probes that build a document or a widget ensure the application first.
QString from_utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

HelpPageLayout lay_out_help_page(const HelpTopic& topic, bool builtin, int width) {
    UserApplication::ensure();
    QTextDocument document;
    document.setHtml(help_topic_html(topic, builtin));
    // The width decides where lines wrap, so it is set before the height is read.
    document.setTextWidth(width);
    HelpPageLayout layout;
    // The size of the whole document needs every block laid out.
    layout.height = document.documentLayout()->documentSize().height();
    layout.text = document.toPlainText().toStdString();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        ++layout.blocks;
        // A block's length counts its paragraph separator: "abc" gives 4, an empty paragraph 1.
        layout.longest_block = std::max(layout.longest_block, static_cast<std::size_t>(block.length()));
    }
    return layout;
}

bool edit_field_accepts(std::string_view before, std::string_view after, int limit) {
    UserApplication::ensure();
    QLineEdit edit;
    // The old text goes in first, so the validator finds it as the field's content when asked
    // about the new one.
    edit.setText(from_utf8(before));
    WindowEditValidator validator(&edit, nullptr);
    validator.set_limit(limit);
    QString text = from_utf8(after);
    int pos = static_cast<int>(text.size());
    // An Intermediate verdict counts as refused too.
    return validator.validate(text, pos) == QValidator::Acceptable;
}

std::optional<std::string> widget_text_to_ansi(std::string_view utf8) {
    return qstring_to_ansi(from_utf8(utf8));
}

std::string ansi_to_widget_text(std::string_view ansi) {
    return ansi_to_qstring(ansi).toStdString();
}

std::string widget_text_without_spaces(std::string_view utf8) {
    QString text = from_utf8(utf8);
    // Drops tabs, line breaks and no-break spaces as well as plain spaces.
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text.toStdString();
}
