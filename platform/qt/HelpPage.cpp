// HelpPage.cpp - the rich text of a help topic, its long blocks in pieces.
#include "platform/qt/HelpPage.h"

#include <algorithm>
#include <vector>

namespace {

QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString topic_href(std::uint32_t number) {
    return QStringLiteral("topic:%1").arg(number);
}

// One piece of a block: its spans' texts with the links kept.
using Piece = QString;

// Cuts the block's spans into pieces of at most HELP_PIECE_LENGTH characters
// (UTF-16 units; one more where a character of two would be cut).
std::vector<Piece> block_pieces(const HelpBlock& block, bool builtin) {
    std::vector<Piece> pieces(1);
    constexpr auto PIECE_LENGTH = static_cast<qsizetype>(HELP_PIECE_LENGTH);
    qsizetype room = PIECE_LENGTH;
    for (const HelpBlock::Span& span : block.spans) {
        const QString text = from_utf8(span.text);
        const bool link = span.link.has_value() && !builtin;
        qsizetype pos = 0;
        while (pos < text.size()) {
            qsizetype take = std::min(room, text.size() - pos);
            if (take < text.size() - pos) {
                // Cut after the last blank of the piece's second half, if any,
                // and never between the two halves of a surrogate pair.
                const qsizetype blank =
                    QStringView(text).mid(pos + take / 2, take - take / 2).lastIndexOf(u' ');
                if (blank >= 0) {
                    take = take / 2 + blank + 1;
                } else if (text.at(pos + take - 1).isHighSurrogate()) {
                    take += take > 1 ? -1 : 1;
                }
            }
            const QString part = text.mid(pos, take).toHtmlEscaped();
            pieces.back() +=
                link ? QStringLiteral("<a href=\"%1\">%2</a>").arg(topic_href(*span.link), part) : part;
            pos += take;
            room -= take;
            if (room <= 0 || pos < text.size()) {
                pieces.emplace_back();
                room = PIECE_LENGTH;
            }
        }
    }
    if (pieces.size() > 1 && pieces.back().isEmpty()) {
        pieces.pop_back();
    }
    return pieces;
}

// The margins of piece k of n: none between two pieces of one block.
QString piece_style(std::size_t k, std::size_t n) {
    if (n == 1) {
        return QString();
    }
    if (k == 0) {
        return QStringLiteral(" style=\"margin-bottom:0\"");
    }
    if (k + 1 == n) {
        return QStringLiteral(" style=\"margin-top:0\"");
    }
    return QStringLiteral(" style=\"margin-top:0; margin-bottom:0\"");
}

// A block in the given tag, its pieces one after the other.
QString block_html(const std::vector<Piece>& pieces, const QString& tag, const QString& style = QString()) {
    QString html;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        QString attributes = piece_style(k, pieces.size());
        if (!style.isEmpty()) {
            attributes = QStringLiteral(" style=\"%1\"").arg(style);
        }
        html += QStringLiteral("<%1%2>%3</%1>").arg(tag, attributes, pieces[k]);
    }
    return html;
}

} // namespace

QString help_topic_html(const HelpTopic& topic, bool builtin) {
    HelpBlock title;
    title.spans.push_back(HelpBlock::Span{topic.title, std::nullopt});
    QString html = block_html(block_pieces(title, builtin), QStringLiteral("h2"));
    bool in_list = false;
    for (const HelpBlock& block : topic.blocks) {
        const std::vector<Piece> pieces = block_pieces(block, builtin);
        if (block.kind == HelpBlockKind::ListItem) {
            if (!in_list) {
                html += QStringLiteral("<ul>");
                in_list = true;
            }
            html += QStringLiteral("<li>%1</li>").arg(pieces.front());
            if (pieces.size() > 1) {
                // The rest of a long item goes on at the item's indent.
                html += QStringLiteral("</ul>");
                html += block_html(std::vector<Piece>(pieces.begin() + 1, pieces.end()), QStringLiteral("p"),
                                   QStringLiteral("margin-top:0; margin-bottom:0; -qt-block-indent:1"));
                html += QStringLiteral("<ul>");
            }
            continue;
        }
        if (in_list) {
            html += QStringLiteral("</ul>");
            in_list = false;
        }
        switch (block.kind) {
        case HelpBlockKind::Paragraph:
            html += block_html(pieces, QStringLiteral("p"));
            break;
        case HelpBlockKind::Heading:
            html += block_html(pieces, QStringLiteral("h3"));
            break;
        case HelpBlockKind::Preformatted:
            html += block_html(pieces, QStringLiteral("pre"), QStringLiteral("margin:0"));
            break;
        case HelpBlockKind::ListItem:
            break;
        }
    }
    if (in_list) {
        html += QStringLiteral("</ul>");
    }
    return html;
}
