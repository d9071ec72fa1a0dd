// HelpFile.cpp - the parser of our help file format, loading from disk and
// the topic search.
#include "platform/help/HelpFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The limit is 4194304 bytes; a file of exactly that size is still accepted. load compares after
// each chunk, so a larger file is given up early and not first read into memory whole.
constexpr std::size_t MAX_FILE_SIZE = 4 * 1024 * 1024;

// Returns a view into the same text and copies nothing. A carriage return is removed only at the
// end, where a line ending can leave one.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

bool parse_number(std::string_view text, std::uint32_t& number) {
    // Ten digits are enough for the largest 32-bit number, and the limit keeps the 64-bit sum from
    // overflowing. Leading zeros count towards it: "0000000150" is 150, one zero more is refused.
    if (text.empty() || text.size() > 10) {
        return false;
    }
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Ten digits can still be too much: 4294967295 passes, 4294967296 does not. number is written
    // only on success.
    if (value > 0xFFFFFFFFull) {
        return false;
    }
    number = static_cast<std::uint32_t>(value);
    return true;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only the letters A to Z change. The bytes of other UTF-8 characters stay as they are, so
        // search treats those characters as case-sensitive.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// A link whose shown text is the target's title, filled in once all topics are known.
struct PendingLink {
    // Places are kept as indexes, not pointers, because the vectors of topics, blocks and spans
    // grow while the file is read and may move their elements. Elements are only appended, so an
    // index stays right.
    std::size_t topic;
    std::size_t block;
    std::size_t span;
    int line;
};

// Fills a HelpFile in one pass over the lines and settles afterwards what depends on the whole
// file. The references lead to members of the file that run moves out at the end, so a Parser is
// good for one run, and the text and the file must outlive it.
class Parser {
public:
    Parser(std::string_view text, HelpFile& file, std::string& title, std::vector<HelpTopic>& topics,
           std::map<std::uint32_t, std::size_t>& by_number, std::size_t& index)
        : m_text(text), m_file(file), m_title(title), m_topics(topics), m_by_number(by_number),
          m_index(index) {}

    // Reads the text line by line, then checks the index and the links.
    Result<HelpFile> run() {
        std::size_t pos = 0;
        // The comparison is <= so that the last line is handled even without a newline, and empty
        // text still passes through once. After the last line pos is size + 1, which ends the
        // loop.
        while (pos <= m_text.size()) {
            std::size_t end = m_text.find('\n', pos);
            if (end == std::string_view::npos) {
                end = m_text.size();
            }
            std::string_view raw = m_text.substr(pos, end - pos);
            pos = end + 1;
            ++m_line;
            // The carriage return goes here already, because preformatted works on raw and strips
            // only blanks and tabs.
            if (!raw.empty() && raw.back() == '\r') {
                raw.remove_suffix(1);
            }
            if (m_line == 1 && raw.substr(0, 3) == "\xEF\xBB\xBF") {
                raw.remove_prefix(3); // a byte-order mark
            }
            // A comment has its # in the very first column; after a blank the # is ordinary text.
            // As the line is skipped altogether, a paragraph or list item goes on across it.
            if (!raw.empty() && raw.front() == '#') {
                continue;
            }
            std::string_view line = trim(raw);
            // Directives are recognised on the trimmed line, so they may be indented. Text gets
            // the raw line as well, since its indentation decides about list items and
            // preformatted text.
            Status done = line.empty()          ? blank_line()
                          : line.front() == '@' ? directive(line)
                                                : text_line(raw, line);
            if (!done) {
                return Result<HelpFile>(done.error());
            }
        }
        Status whole = finish();
        if (!whole) {
            return Result<HelpFile>(whole.error());
        }
        return std::move(m_file);
    }

private:
    Status fail(const std::string& message) const { return fail_at(message, m_line); }
    static Status fail_at(const std::string& message, int line) {
        std::string text = line > 0 ? "line " + std::to_string(line) + ": " + message : message;
        return Status::failure(text, line);
    }

    // A blank line ends the paragraph or list item that is open.
    Status blank_line() {
        m_paragraph = nullptr;
        m_open_item = nullptr;
        return Status::success();
    }

    // @helpfile, @index, @topic, @keywords.
    Status directive(std::string_view line) {
        // A directive closes the open block, so that text after @topic cannot be joined to a
        // paragraph of the topic before. It also drops the pointers before m_topics can grow.
        m_paragraph = nullptr;
        m_open_item = nullptr;
        std::size_t space = line.find_first_of(" \t");
        std::string_view word = line.substr(0, space);
        std::string_view rest = space == std::string_view::npos ? "" : trim(line.substr(space));
        // Handled ahead of the header check, as it is the one directive allowed while there is no
        // header.
        if (word == "@helpfile") {
            return header(rest);
        }
        if (!m_have_header) {
            return fail("the file must begin with @helpfile and its title");
        }
        if (word == "@index") {
            return index_directive(rest);
        }
        if (word == "@topic") {
            return topic_directive(rest);
        }
        if (word == "@keywords") {
            return keywords(rest);
        }
        return fail("unknown directive " + std::string(word));
    }

    Status header(std::string_view rest) {
        if (m_have_header) {
            return fail("@helpfile is given twice");
        }
        if (rest.empty()) {
            return fail("@helpfile needs the title of the help file");
        }
        m_title = std::string(rest);
        m_have_header = true;
        return Status::success();
    }

    Status index_directive(std::string_view rest) {
        if (m_have_index) {
            return fail("@index is given twice");
        }
        // Only the number and its line are noted here, because @index may stand before the topic
        // it names; finish looks the topic up.
        if (!parse_number(rest, m_index_number)) {
            return fail("@index needs a topic number");
        }
        m_have_index = true;
        m_index_line = m_line;
        return Status::success();
    }

    Status topic_directive(std::string_view rest) {
        std::size_t gap = rest.find_first_of(" \t");
        std::uint32_t number = 0;
        // Without a gap the whole rest is taken as the number, and the title below comes out empty
        // and is refused.
        if (!parse_number(rest.substr(0, gap), number)) {
            return fail("@topic needs a topic number (0 to 4294967295) and a title");
        }
        std::string_view topic_title = gap == std::string_view::npos ? "" : trim(rest.substr(gap));
        if (topic_title.empty()) {
            return fail("@topic " + std::to_string(number) + " has no title");
        }
        auto known = m_by_number.find(number);
        // Refusing a repeated number keeps the map one to one with the topics, so a link or lookup
        // has a single target.
        if (known != m_by_number.end()) {
            return fail("topic " + std::to_string(number) + " is given twice (first at line " +
                        std::to_string(m_topics[known->second].line) + ")");
        }
        HelpTopic topic;
        topic.number = number;
        topic.title = std::string(topic_title);
        topic.line = m_line;
        // The size before push_back is the index that the new topic is about to get.
        m_by_number[number] = m_topics.size();
        m_topics.push_back(std::move(topic));
        return Status::success();
    }

    Status keywords(std::string_view list) {
        if (m_topics.empty()) {
            return fail("@keywords stands outside a topic");
        }
        while (!list.empty()) {
            std::size_t comma = list.find(',');
            // Blanks around a keyword go, and empty entries are skipped: "print, , page setup,"
            // gives "print" and "page setup". Further @keywords lines in the same topic add to the
            // list.
            std::string_view one = trim(list.substr(0, comma));
            if (!one.empty()) {
                m_topics.back().keywords.emplace_back(one);
            }
            if (comma == std::string_view::npos) {
                break;
            }
            list.remove_prefix(comma + 1);
        }
        return Status::success();
    }

    // A line of a topic's text: a heading, a list item or its continuation, a
    // preformatted line, or paragraph text.
    Status text_line(std::string_view raw, std::string_view line) {
        if (!m_have_header) {
            return fail("the file must begin with @helpfile and its title");
        }
        if (m_topics.empty()) {
            return fail("text stands before the first @topic");
        }
        HelpTopic& topic = m_topics.back();

        // A list item continues on lines indented by two blanks.
        if (m_open_item != nullptr && raw.size() >= 2 && raw.substr(0, 2) == "  " && line.front() != '*' &&
            line.front() != '|') {
            // The indentation is tested on raw because line has lost it. An indented line that
            // starts with * or | does not continue the item, but an indented == line does, as this
            // comes before the test for headings.
            return add_spans(*m_open_item, line, true, topic.blocks.size() - 1);
        }
        // Any other line closes the item, so unindented text after a list item starts a paragraph
        // of its own.
        m_open_item = nullptr;

        HelpBlockKind kind = HelpBlockKind::Paragraph;
        std::string_view body = line;
        if (line.substr(0, 2) == "==") {
            kind = HelpBlockKind::Heading;
            body = line.substr(2);
            // Closing equals signs are optional and may be of any number: "== Printing ==" and
            // "==Printing" both give "Printing".
            while (!body.empty() && body.back() == '=') {
                body.remove_suffix(1);
            }
            body = trim(body);
        } else if (line.front() == '*' && (line.size() == 1 || line[1] == ' ' || line[1] == '\t')) {
            // The star needs a blank or tab after it, or must stand alone; "*note" therefore
            // remains paragraph text.
            kind = HelpBlockKind::ListItem;
            body = trim(line.substr(1));
        } else if (line.front() == '|') {
            kind = HelpBlockKind::Preformatted;
            body = preformatted(raw);
        }

        // Only paragraph text continues a paragraph. A heading, list item or preformatted line
        // gets a new block even without a blank line before it.
        if (kind == HelpBlockKind::Paragraph && m_paragraph != nullptr) {
            return add_spans(*m_paragraph, body, true, topic.blocks.size() - 1);
        }
        HelpBlock block;
        block.kind = kind;
        block.line = m_line;
        topic.blocks.push_back(std::move(block));
        HelpBlock& added = topic.blocks.back();
        Status spans = add_spans(added, body, false, topic.blocks.size() - 1);
        // Both pointers lead into topic.blocks, which push_back may move. Setting them anew after
        // each added block, to it or to null, makes sure that none is left pointing at the old
        // storage.
        m_paragraph = kind == HelpBlockKind::Paragraph ? &added : nullptr;
        m_open_item = kind == HelpBlockKind::ListItem ? &added : nullptr;
        return spans;
    }

    // A preformatted line as it stands after the bar and one blank.
    static std::string_view preformatted(std::string_view raw) {
        // The first bar is the marker, as nothing but blanks can stand before it. Of the blanks
        // after it one is dropped and the rest kept: "|   x" gives two blanks and x.
        std::string_view after = raw.substr(raw.find('|') + 1);
        if (!after.empty() && after.front() == ' ') {
            after.remove_prefix(1);
        }
        while (!after.empty() && (after.back() == ' ' || after.back() == '\t')) {
            after.remove_suffix(1);
        }
        return after;
    }

    // Adds the text of one line to a block of the current topic, splitting
    // out the links. A line that continues a block is joined to it with one
    // blank.
    Status add_spans(HelpBlock& block, std::string_view text, bool continues, std::size_t block_index) {
        auto add_text = [&block](std::string_view piece) {
            if (piece.empty()) {
                return;
            }
            // Text is joined to the last span if that is plain, so neighbouring pieces make one
            // span. After a link a new span is needed, or the text would become part of the link.
            if (!block.spans.empty() && !block.spans.back().link) {
                block.spans.back().text += piece;
            } else {
                block.spans.push_back(HelpBlock::Span{std::string(piece), std::nullopt});
            }
        };
        if (continues && !block.spans.empty()) {
            add_text(" ");
        }
        std::size_t pos = 0;
        // Takes turns between plain text and links: "See [[150|the list]] now" becomes "See ", a
        // link to 150 showing "the list", and " now".
        while (pos < text.size()) {
            std::size_t open = text.find("[[", pos);
            if (open == std::string_view::npos) {
                add_text(text.substr(pos));
                break;
            }
            add_text(text.substr(pos, open - pos));
            std::size_t close = text.find("]]", open + 2);
            if (close == std::string_view::npos) {
                // The search for ]] covers one line only, so a link cannot run on into the next.
                return fail("a link [[ is not closed with ]]");
            }
            std::string_view inside = text.substr(open + 2, close - open - 2);
            std::size_t bar = inside.find('|');
            std::uint32_t target = 0;
            if (!parse_number(trim(inside.substr(0, bar)), target)) {
                return fail("a link must give a topic number, as in [[150]]");
            }
            // An empty text, from [[150]] as well as [[150|]], is the sign for resolve_links to
            // put in the title. The title may not be known yet, since links can lead to later
            // topics.
            std::string shown =
                bar == std::string_view::npos ? std::string() : std::string(trim(inside.substr(bar + 1)));
            block.spans.push_back(HelpBlock::Span{shown, target});
            // The link being recorded is the last span of its block in the topic read last. The
            // line is kept because the target is checked only after the whole file is read, when
            // m_line no longer fits.
            m_links.push_back(PendingLink{m_topics.size() - 1, block_index, block.spans.size() - 1, m_line});
            pos = close + 2;
        }
        return Status::success();
    }

    // The whole file: a header, a topic, an index that names a topic, links
    // that lead to topics.
    Status finish() {
        // Reached without a header only when the file holds nothing but blank lines and comments;
        // other content has failed before.
        if (!m_have_header) {
            return fail_at("the file is empty: it must begin with @helpfile and its title", 0);
        }
        if (m_topics.empty()) {
            return fail_at("the file has no topic", 0);
        }
        // Without @index the first topic serves as the index; that there is one was checked just
        // above.
        m_index = 0;
        if (m_have_index) {
            auto found = m_by_number.find(m_index_number);
            if (found == m_by_number.end()) {
                return fail_at("@index names topic " + std::to_string(m_index_number) +
                                   ", which the file does not have",
                               m_index_line);
            }
            m_index = found->second;
        }
        return resolve_links();
    }

    // Every link must lead to a topic; a link without its own text shows the
    // title of its topic.
    Status resolve_links() {
        for (const PendingLink& link : m_links) {
            // No block or span is added any more at this stage, so the reference holds. Its link
            // is set, as add_spans records only spans that have a target.
            HelpBlock::Span& span = m_topics[link.topic].blocks[link.block].spans[link.span];
            auto found = m_by_number.find(*span.link);
            if (found == m_by_number.end()) {
                return fail_at("a link leads to topic " + std::to_string(*span.link) +
                                   ", which the file does not have",
                               link.line);
            }
            if (span.text.empty()) {
                // The title is taken over as it stands; brackets in it are not read as links
                // again.
                span.text = m_topics[found->second].title;
            }
        }
        return Status::success();
    }

    std::string_view m_text;
    HelpFile& m_file;
    std::string& m_title;
    std::vector<HelpTopic>& m_topics;
    std::map<std::uint32_t, std::size_t>& m_by_number;
    std::size_t& m_index;

    int m_line = 0;
    bool m_have_header = false;
    bool m_have_index = false;
    std::uint32_t m_index_number = 0;
    int m_index_line = 0;
    HelpBlock* m_paragraph = nullptr; // a paragraph that the next text line continues
    HelpBlock* m_open_item = nullptr; // a list item that an indented line continues
    std::vector<PendingLink> m_links;
};

} // namespace

Result<HelpFile> HelpFile::parse(std::string_view text) {
    HelpFile file;
    // The parser writes straight into the local file through these references. On failure the
    // half-filled file is discarded and the caller gets just the error.
    Parser parser(text, file, file.m_title, file.m_topics, file.m_by_number, file.m_index);
    return parser.run();
}

Result<HelpFile> HelpFile::load(const std::string& path) {
    if (path.empty()) {
        return Result<HelpFile>::failure("No help file was named.");
    }
    // Opened without waiting, and read only when it is a regular file: a
    // FIFO or a device in its place would otherwise hold the window.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved first, because building the message can change it.
        const int error = errno;
        return Result<HelpFile>::failure("The help file " + path +
                                         " cannot be opened: " + std::strerror(error) + ".");
    }
    struct Closer {
        int fd;
        // Closes the descriptor on every way out of the function, including the early returns
        // below.
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // The open descriptor is examined, not the path, so the answer is about the very file that
    // will be read.
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        return Result<HelpFile>::failure("The help file " + path +
                                         " cannot be opened: " + std::strerror(error) + ".");
    }
    if (!S_ISREG(info.st_mode)) {
        return Result<HelpFile>::failure("The help file " + path +
                                         " cannot be opened: it is not a regular file.");
    }
    std::string text;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            // A signal that interrupts the read is no error; the read is simply tried again.
            if (errno == EINTR) {
                continue;
            }
            return Result<HelpFile>::failure("The help file " + path + " cannot be read.");
        }
        if (n == 0) {
            break;
        }
        text.append(chunk, static_cast<std::size_t>(n));
        if (text.size() > MAX_FILE_SIZE) {
            return Result<HelpFile>::failure("The help file " + path + " is too large to be a help file.");
        }
    }
    if (text.find('\0') != std::string::npos) {
        return Result<HelpFile>::failure("The help file " + path + " is not a text file.");
    }
    Result<HelpFile> parsed = parse(text);
    if (!parsed) {
        return Result<HelpFile>::failure(
            "The help file " + path + " is damaged: " + parsed.error().message + ".", parsed.error().line);
    }
    return parsed;
}

const HelpTopic* HelpFile::find(std::uint32_t number) const {
    auto found = m_by_number.find(number);
    // The pointer leads into m_topics and is good only as long as this HelpFile exists and its
    // topics are not changed. An unknown number gives null.
    return found == m_by_number.end() ? nullptr : &m_topics[found->second];
}

std::vector<std::uint32_t> HelpFile::search(std::string_view query) const {
    std::vector<std::string> words;
    std::istringstream split{std::string(query)};
    // The query is split at white space, and a topic must contain all the words, in any order.
    // They match inside longer words too, so "print" finds "printer".
    for (std::string word; split >> word;) {
        words.push_back(lower(word));
    }
    std::vector<std::uint32_t> strong;
    std::vector<std::uint32_t> weak;
    // A blank query finds nothing; without this test every topic would match, as all_of is true
    // for an empty list.
    if (words.empty()) {
        return strong;
    }
    for (const HelpTopic& topic : m_topics) {
        std::string heading = lower(topic.title);
        for (const std::string& keyword : topic.keywords) {
            // The line breaks keep a word from matching across the border of two keywords, because
            // no search word contains white space.
            heading += '\n' + lower(keyword);
        }
        // Title and keywords are included, so a topic is found when one word stands in its title
        // and another only in its text.
        std::string all = heading + '\n' + lower(topic.plain_text());
        auto holds = [&words](const std::string& text) {
            return std::all_of(words.begin(), words.end(), [&text](const std::string& word) {
                return text.find(word) != std::string::npos;
            });
        };
        // Topics that hold all the words in title and keywords come first, the others after them,
        // each group in file order. A topic enters one list at most, so no number appears twice.
        if (holds(heading)) {
            strong.push_back(topic.number);
        } else if (holds(all)) {
            weak.push_back(topic.number);
        }
    }
    strong.insert(strong.end(), weak.begin(), weak.end());
    return strong;
}
