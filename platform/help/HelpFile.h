// HelpFile.h - a help file in our own plain text format, parsed.
//
// The format (UTF-8 text, one directive or text line a line):
//
//   # a comment                     a line that starts with '#' is skipped
//   @helpfile Qorvane Help          first directive: the title of the help file
//   @index 1                        optional: the topic of the index request
//                                   (by default the first topic)
//   @topic 150 Compound Interest    starts a topic: its context number
//                                   (0 to 4294967295) and its title
//   @keywords interest, savings     optional, inside a topic: search words
//
// Inside a topic:
//   - lines of text form a paragraph, which a blank line ends;
//   - "== Heading" is a heading inside the topic;
//   - "* item" starts an item of a bulleted list; the next lines that begin
//     with two blanks continue it;
//   - "| text" is a preformatted line, kept as it stands (figures, tables);
//   - [[150]] is a link to topic 150 showing that topic's title, and
//     [[150|the tool]] a link showing the given text. Every link must lead to
//     a topic of the same file.
//
// Anything else is an error that names its line: text before the first
// topic, an unknown directive, a topic number given twice, a link that is not
// closed or leads nowhere, an @index that names no topic, a file without any
// topic.
#pragma once

#include "platform/help/HelpTopic.h"
#include "platform/kernel/Result.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class HelpFile {
public:
    // Parses the text of a help file.
    static Result<HelpFile> parse(std::string_view text);
    // Reads and parses the help file at path (UTF-8). A file that is missing,
    // unreadable, too large or not text is refused with a message that names it.
    static Result<HelpFile> load(const std::string& path);

    const std::string& title() const { return m_title; }
    // The topic of the index request.
    const HelpTopic& index() const { return m_topics[m_index]; }
    // The topic with this context number, or null when the file has none.
    const HelpTopic* find(std::uint32_t number) const;
    // All topics in the order of the file.
    const std::vector<HelpTopic>& topics() const { return m_topics; }
    // The numbers of the topics whose title, search words or text hold every
    // word of the query (letter case ignored), in file order; topics whose
    // title or search words match come first. An empty query finds nothing.
    std::vector<std::uint32_t> search(std::string_view query) const;

private:
    std::string m_title;
    std::vector<HelpTopic> m_topics;
    std::map<std::uint32_t, std::size_t> m_by_number;
    std::size_t m_index = 0;
};
