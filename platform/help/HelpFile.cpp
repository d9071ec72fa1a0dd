// HelpFile.cpp - the parser of our help file format, loading from disk and
// the topic search.
#include "platform/help/HelpFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace {

constexpr std::size_t kMaxFileSize = 4 * 1024 * 1024;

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
    if (value > 0xFFFFFFFFull) {
        return false;
    }
    number = static_cast<std::uint32_t>(value);
    return true;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// A link whose shown text is the target's title, filled in once all topics are known.
struct PendingLink {
    std::size_t topic;
    std::size_t block;
    std::size_t span;
    int line;
};

class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    Result<HelpFile> run(HelpFile& file, std::string& title, std::vector<HelpTopic>& topics,
                         std::map<std::uint32_t, std::size_t>& by_number, std::size_t& index) {
        bool have_header = false;
        bool have_index = false;
        std::uint32_t index_number = 0;
        int index_line = 0;
        HelpBlock* open_item = nullptr; // a list item that may continue

        std::size_t pos = 0;
        int line_no = 0;
        while (pos <= m_text.size()) {
            std::size_t end = m_text.find('\n', pos);
            if (end == std::string_view::npos) {
                end = m_text.size();
            }
            std::string_view raw = m_text.substr(pos, end - pos);
            pos = end + 1;
            ++line_no;
            if (!raw.empty() && raw.back() == '\r') {
                raw.remove_suffix(1);
            }
            if (line_no == 1 && raw.substr(0, 3) == "\xEF\xBB\xBF") {
                raw.remove_prefix(3); // a byte-order mark
            }
            if (!raw.empty() && raw.front() == '#') {
                continue;
            }
            std::string_view line = trim(raw);

            if (line.empty()) {
                m_paragraph = nullptr;
                open_item = nullptr;
                if (end == m_text.size()) {
                    break;
                }
                continue;
            }

            if (line.front() == '@') {
                m_paragraph = nullptr;
                open_item = nullptr;
                std::size_t space = line.find_first_of(" \t");
                std::string_view word = line.substr(0, space);
                std::string_view rest = space == std::string_view::npos ? "" : trim(line.substr(space));
                if (word == "@helpfile") {
                    if (have_header) {
                        return fail("@helpfile is given twice", line_no);
                    }
                    if (rest.empty()) {
                        return fail("@helpfile needs the title of the help file", line_no);
                    }
                    title = std::string(rest);
                    have_header = true;
                } else if (!have_header) {
                    return fail("the file must begin with @helpfile and its title", line_no);
                } else if (word == "@index") {
                    if (have_index) {
                        return fail("@index is given twice", line_no);
                    }
                    if (!parse_number(rest, index_number)) {
                        return fail("@index needs a topic number", line_no);
                    }
                    have_index = true;
                    index_line = line_no;
                } else if (word == "@topic") {
                    std::size_t gap = rest.find_first_of(" \t");
                    std::uint32_t number = 0;
                    if (!parse_number(rest.substr(0, gap), number)) {
                        return fail("@topic needs a topic number (0 to 4294967295) and a title", line_no);
                    }
                    std::string_view topic_title =
                        gap == std::string_view::npos ? "" : trim(rest.substr(gap));
                    if (topic_title.empty()) {
                        return fail("@topic " + std::to_string(number) + " has no title", line_no);
                    }
                    auto known = by_number.find(number);
                    if (known != by_number.end()) {
                        return fail("topic " + std::to_string(number) + " is given twice (first at line " +
                                        std::to_string(topics[known->second].line) + ")",
                                    line_no);
                    }
                    HelpTopic topic;
                    topic.number = number;
                    topic.title = std::string(topic_title);
                    topic.line = line_no;
                    by_number[number] = topics.size();
                    topics.push_back(std::move(topic));
                } else if (word == "@keywords") {
                    if (topics.empty()) {
                        return fail("@keywords stands outside a topic", line_no);
                    }
                    std::string_view list = rest;
                    while (!list.empty()) {
                        std::size_t comma = list.find(',');
                        std::string_view one = trim(list.substr(0, comma));
                        if (!one.empty()) {
                            topics.back().keywords.emplace_back(one);
                        }
                        if (comma == std::string_view::npos) {
                            break;
                        }
                        list.remove_prefix(comma + 1);
                    }
                } else {
                    return fail("unknown directive " + std::string(word), line_no);
                }
                continue;
            }

            if (!have_header) {
                return fail("the file must begin with @helpfile and its title", line_no);
            }
            if (topics.empty()) {
                return fail("text stands before the first @topic", line_no);
            }
            HelpTopic& topic = topics.back();

            // A list item continues on lines indented by two blanks.
            if (open_item != nullptr && raw.size() >= 2 && raw.substr(0, 2) == "  " && line.front() != '*' &&
                line.front() != '|') {
                Status added =
                    add_spans(*open_item, line, true, topics.size() - 1, topic.blocks.size() - 1, line_no);
                if (!added) {
                    return Result<HelpFile>(added.error());
                }
                continue;
            }
            open_item = nullptr;

            HelpBlockKind kind = HelpBlockKind::Paragraph;
            std::string_view body = line;
            if (line.substr(0, 2) == "==") {
                kind = HelpBlockKind::Heading;
                body = line.substr(2);
                while (!body.empty() && body.back() == '=') {
                    body.remove_suffix(1);
                }
                body = trim(body);
            } else if (line.front() == '*' && (line.size() == 1 || line[1] == ' ' || line[1] == '\t')) {
                kind = HelpBlockKind::ListItem;
                body = trim(line.substr(1));
            } else if (line.front() == '|') {
                kind = HelpBlockKind::Preformatted;
                // Keep the line as it stands after the bar and one blank.
                std::string_view after = raw.substr(raw.find('|') + 1);
                if (!after.empty() && after.front() == ' ') {
                    after.remove_prefix(1);
                }
                while (!after.empty() && (after.back() == ' ' || after.back() == '\t')) {
                    after.remove_suffix(1);
                }
                body = after;
            }

            if (kind == HelpBlockKind::Paragraph && m_paragraph != nullptr) {
                Status added =
                    add_spans(*m_paragraph, body, true, topics.size() - 1, topic.blocks.size() - 1, line_no);
                if (!added) {
                    return Result<HelpFile>(added.error());
                }
                continue;
            }
            HelpBlock block;
            block.kind = kind;
            block.line = line_no;
            topic.blocks.push_back(std::move(block));
            HelpBlock& added_block = topic.blocks.back();
            Status added =
                add_spans(added_block, body, false, topics.size() - 1, topic.blocks.size() - 1, line_no);
            if (!added) {
                return Result<HelpFile>(added.error());
            }
            m_paragraph = kind == HelpBlockKind::Paragraph ? &added_block : nullptr;
            open_item = kind == HelpBlockKind::ListItem ? &added_block : nullptr;
        }

        if (!have_header) {
            return fail("the file is empty: it must begin with @helpfile and its title", 0);
        }
        if (topics.empty()) {
            return fail("the file has no topic", 0);
        }
        index = 0;
        if (have_index) {
            auto found = by_number.find(index_number);
            if (found == by_number.end()) {
                return fail("@index names topic " + std::to_string(index_number) +
                                ", which the file does not have",
                            index_line);
            }
            index = found->second;
        }
        // Links: every target must exist; links without their own text show the title.
        for (const PendingLink& link : m_title_links) {
            HelpBlock::Span& span = topics[link.topic].blocks[link.block].spans[link.span];
            auto found = by_number.find(*span.link);
            if (found == by_number.end()) {
                return fail("a link leads to topic " + std::to_string(*span.link) +
                                ", which the file does not have",
                            link.line);
            }
            if (span.text.empty()) {
                span.text = topics[found->second].title;
            }
        }
        return std::move(file);
    }

private:
    static Result<HelpFile> fail(const std::string& message, int line) {
        std::string text = line > 0 ? "line " + std::to_string(line) + ": " + message : message;
        return Result<HelpFile>::failure(text, line);
    }

    // Adds the text of one line to a block, splitting out the links. A line
    // that continues a block is joined to it with one blank.
    Status add_spans(HelpBlock& block, std::string_view text, bool continues, std::size_t topic_index,
                     std::size_t block_index, int line_no) {
        auto add_text = [&block](std::string_view piece) {
            if (piece.empty()) {
                return;
            }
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
        while (pos < text.size()) {
            std::size_t open = text.find("[[", pos);
            if (open == std::string_view::npos) {
                add_text(text.substr(pos));
                break;
            }
            add_text(text.substr(pos, open - pos));
            std::size_t close = text.find("]]", open + 2);
            if (close == std::string_view::npos) {
                return Status::failure(
                    "line " + std::to_string(line_no) + ": a link [[ is not closed with ]]", line_no);
            }
            std::string_view inside = text.substr(open + 2, close - open - 2);
            std::size_t bar = inside.find('|');
            std::uint32_t target = 0;
            if (!parse_number(trim(inside.substr(0, bar)), target)) {
                return Status::failure("line " + std::to_string(line_no) +
                                           ": a link must give a topic number, as in [[150]]",
                                       line_no);
            }
            std::string shown =
                bar == std::string_view::npos ? std::string() : std::string(trim(inside.substr(bar + 1)));
            block.spans.push_back(HelpBlock::Span{shown, target});
            m_title_links.push_back(PendingLink{topic_index, block_index, block.spans.size() - 1, line_no});
            pos = close + 2;
        }
        return Status::success();
    }

    std::string_view m_text;
    HelpBlock* m_paragraph = nullptr;
    std::vector<PendingLink> m_title_links;
};

} // namespace

Result<HelpFile> HelpFile::parse(std::string_view text) {
    HelpFile file;
    Parser parser(text);
    return parser.run(file, file.m_title, file.m_topics, file.m_by_number, file.m_index);
}

Result<HelpFile> HelpFile::load(const std::string& path) {
    if (path.empty()) {
        return Result<HelpFile>::failure("No help file was named.");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        int error = errno;
        return Result<HelpFile>::failure("The help file " + path +
                                         " cannot be opened: " + std::strerror(error) + ".");
    }
    std::string text;
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxFileSize) {
            return Result<HelpFile>::failure("The help file " + path + " is too large to be a help file.");
        }
    }
    if (in.bad()) {
        return Result<HelpFile>::failure("The help file " + path + " cannot be read.");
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
    return found == m_by_number.end() ? nullptr : &m_topics[found->second];
}

std::vector<std::uint32_t> HelpFile::search(std::string_view query) const {
    std::vector<std::string> words;
    std::istringstream split{std::string(query)};
    for (std::string word; split >> word;) {
        words.push_back(lower(word));
    }
    std::vector<std::uint32_t> strong;
    std::vector<std::uint32_t> weak;
    if (words.empty()) {
        return strong;
    }
    for (const HelpTopic& topic : m_topics) {
        std::string heading = lower(topic.title);
        for (const std::string& keyword : topic.keywords) {
            heading += '\n' + lower(keyword);
        }
        std::string all = heading + '\n' + lower(topic.plain_text());
        auto holds = [&words](const std::string& text) {
            return std::all_of(words.begin(), words.end(), [&text](const std::string& word) {
                return text.find(word) != std::string::npos;
            });
        };
        if (holds(heading)) {
            strong.push_back(topic.number);
        } else if (holds(all)) {
            weak.push_back(topic.number);
        }
    }
    strong.insert(strong.end(), weak.begin(), weak.end());
    return strong;
}
