// ResourceScript.cpp - the resource-script parser and the lookups.
#include "platform/resources/ResourceScript.h"

#include "platform/kernel/Cp1252.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

// Turns the text of a resource script into dialogs, menus and file entries, and then finds them by
// name. Each line is split into tokens, wrapped in a Cursor and given to the handler for the
// parser's current state, which fills the most recently opened dialog or menu. State carries over
// from line to line, so lines must arrive in order and finish() must follow the last one to notice
// a block left open. Resource names are compared without regard to case, whereas keywords and
// flags must match exactly.
bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// The text of a Number is kept as written, so that error messages can quote it; number is 0 for
// the other types.
struct Token {
    enum class Type { Word, Number, String, Comma, Pipe };
    Type type = Type::Word;
    std::string text;
    long number = 0;
};

const char* describe(Token::Type type) {
    switch (type) {
    case Token::Type::Word:
        return "a word";
    case Token::Type::Number:
        return "a number";
    case Token::Type::String:
        return "a quoted text";
    case Token::Type::Comma:
        return "','";
    case Token::Type::Pipe:
        return "'|'";
    }
    return "?";
}

// Thrown inside the parser only; parse() turns it into an Error.
struct ParseFailure {
    // Holds no position, since the tokenizer and the Cursor do not know which line they work on;
    // parse() adds the source name and line.
    std::string message;
};

// Expects a single line without its newline. An empty result means that the line was blank or held
// nothing but a comment.
std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // Skipping '\r' lets files with CRLF line ends through, because parse() cuts at '\n'
        // alone.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
            // Slashes inside quotes do not get here, as the quote branch consumes the whole text:
            // "a//b" stays intact.
            break;
        } else if (c == ',') {
            tokens.push_back(Token{Token::Type::Comma, ",", 0});
            ++i;
        } else if (c == '|') {
            tokens.push_back(Token{Token::Type::Pipe, "|", 0});
            ++i;
        } else if (c == '"') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '"') {
                    // A doubled quote stands for one quote character and does not close the text:
                    // "say ""hi""" is read as say "hi".
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        text += '"';
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                text += line[i++];
            }
            if (!closed) {
                throw ParseFailure{"unterminated text"};
            }
            // Quoted text alone is converted from UTF-8. Searching the unconverted bytes for
            // quotes works because no byte of a multi-byte UTF-8 character equals '"'.
            tokens.push_back(Token{Token::Type::String, utf8_to_cp1252(text), 0});
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   ((c == '-' || c == '+') && i + 1 < line.size() &&
                    std::isdigit(static_cast<unsigned char>(line[i + 1])))) {
            std::size_t start = i;
            ++i;
            // Letters are taken along with the digits, so that 0x1F is one token and 12ab fails as
            // a whole instead of splitting into a number and a word.
            while (i < line.size() && std::isalnum(static_cast<unsigned char>(line[i]))) {
                ++i;
            }
            std::string digits(line.substr(start, i - start));
            std::size_t used = 0;
            long value = 0;
            try {
                // Base 0 lets the prefix choose the base: 10 is ten, 0x10 is sixteen and 010 is
                // eight. For 08 the conversion stops after the 0, so used is 1 against a size of 2
                // and the number is refused below.
                value = std::stol(digits, &used, 0);
            } catch (...) {
                // stol throws when the value does not fit a long. As digits has at least one
                // character, a used of 0 cannot equal its size, and the check below reports this
                // case too.
                used = 0;
            }
            // The range spans both signed and unsigned 16-bit values. Nothing is wrapped: -1 and
            // 65535 are both accepted and remain different numbers.
            if (used != digits.size() || value < -32768 || value > 65535) {
                throw ParseFailure{"bad number \"" + digits + "\""};
            }
            tokens.push_back(Token{Token::Type::Number, digits, value});
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            std::size_t start = i;
            while (i < line.size() && (std::isalnum(static_cast<unsigned char>(line[i])) || line[i] == '_')) {
                ++i;
            }
            tokens.push_back(Token{Token::Type::Word, std::string(line.substr(start, i - start)), 0});
        } else {
            // Also reached by a sign with no digit after it, and by the dot in 1.5.
            throw ParseFailure{std::string("unexpected character '") + c + "'"};
        }
    }
    return tokens;
}

// Reads the tokens of one line in order.
class Cursor {
public:
    explicit Cursor(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    bool at_end() const { return m_next >= m_tokens.size(); }
    const Token* peek() const { return at_end() ? nullptr : &m_tokens[m_next]; }
    // False at the end of the line, so callers can test for an optional token without asking
    // at_end() first.
    bool peek_is(Token::Type type) const { return !at_end() && m_tokens[m_next].type == type; }
    bool peek_word(std::string_view word) const {
        return peek_is(Token::Type::Word) && m_tokens[m_next].text == word;
    }

    // Moves on only when the type fits; otherwise it throws, with what completing the phrase
    // "expected ...". The returned reference points into m_tokens, which does not change after
    // construction, so it is good for as long as the Cursor lives.
    const Token& take(Token::Type type, std::string_view what) {
        if (at_end()) {
            throw ParseFailure{"expected " + std::string(what) + " at the end of the line"};
        }
        const Token& token = m_tokens[m_next];
        if (token.type != type) {
            throw ParseFailure{"expected " + std::string(what) + ", found " +
                               (token.type == Token::Type::Word || token.type == Token::Type::Number
                                    ? "\"" + token.text + "\""
                                    : std::string(describe(token.type)))};
        }
        ++m_next;
        return token;
    }
    // The cast loses nothing, because tokenize() has already limited numbers to -32768 through
    // 65535.
    int number(std::string_view what) { return static_cast<int>(take(Token::Type::Number, what).number); }
    std::string text(std::string_view what) { return take(Token::Type::String, what).text; }
    std::string word(std::string_view what) { return take(Token::Type::Word, what).text; }
    void comma() { take(Token::Type::Comma, "','"); }
    // Refuses leftover tokens, so that a line such as BEGIN 5 is an error and the 5 is not
    // silently dropped.
    void expect_end() {
        if (!at_end()) {
            const Token& token = m_tokens[m_next];
            throw ParseFailure{"unexpected " +
                               (token.type == Token::Type::Comma || token.type == Token::Type::Pipe
                                    ? std::string(describe(token.type))
                                    : "\"" + token.text + "\"") +
                               " at the end of the line"};
        }
    }
    // name: an identifier or a quoted text.
    std::string name() {
        // Quotes allow names that are not identifiers, such as ones with blanks. An unquoted
        // number is refused by word().
        if (peek_is(Token::Type::String)) {
            return text("a name");
        }
        return word("a name");
    }
    // FLAG | FLAG ...
    std::vector<std::string> flags() {
        // Needs at least one flag, and another after each '|'. It stops at the first token that is
        // not a '|', leaving a following comma to the caller.
        std::vector<std::string> list{word("a style flag")};
        while (peek_is(Token::Type::Pipe)) {
            ++m_next;
            list.push_back(word("a style flag after '|'"));
        }
        return list;
    }

private:
    std::vector<Token> m_tokens;
    std::size_t m_next = 0;
};

// The alignment is a starting value; for EDIT controls the RIGHT and CENTER flags can replace it
// later.
struct KindEntry {
    const char* keyword;
    ControlKind kind;
    TextAlign align;
};

// Keywords are compared whole, so PUSHBUTTON and BUTTON cannot be confused and the order of
// entries does not matter. LTEXT, RTEXT and CTEXT share one kind and differ in alignment alone.
constexpr KindEntry KINDS[] = {
    {"EDIT", ControlKind::Edit, TextAlign::Left},
    {"COMBOBOX", ControlKind::ComboBox, TextAlign::Left},
    {"PUSHBUTTON", ControlKind::PushButton, TextAlign::Center},
    {"BUTTON", ControlKind::Button, TextAlign::Center},
    {"RADIOBUTTON", ControlKind::RadioButton, TextAlign::Left},
    {"CHECKBOX", ControlKind::CheckBox, TextAlign::Left},
    {"LTEXT", ControlKind::Text, TextAlign::Left},
    {"RTEXT", ControlKind::Text, TextAlign::Right},
    {"CTEXT", ControlKind::Text, TextAlign::Center},
    {"GROUPBOX", ControlKind::GroupBox, TextAlign::Left},
    {"HLINE", ControlKind::HorizontalLine, TextAlign::Left},
    {"VLINE", ControlKind::VerticalLine, TextAlign::Left},
};

std::optional<KindEntry> control_kind(std::string_view word) {
    for (const KindEntry& entry : KINDS) {
        if (word == entry.keyword) {
            return entry;
        }
    }
    return std::nullopt;
}

// The kinds that accept the RAISED flag.
bool is_shade(ControlKind kind) {
    return kind == ControlKind::GroupBox || kind == ControlKind::HorizontalLine ||
           kind == ControlKind::VerticalLine;
}

// The kinds that accept the DEFAULT flag.
bool is_button(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::Button;
}

// Applies one flag to a control; false when the flag does not belong to its kind.
bool apply_control_flag(ControlTemplate& control, std::string_view flag) {
    // The first four flags suit all kinds; the others also test the kind. A known flag on the
    // wrong kind, such as SORT on an EDIT, therefore falls through to the final else just like a
    // misspelt one. When flags set the same field, the last wins: RIGHT | CENTER gives Center.
    ControlKind kind = control.kind;
    if (flag == "GROUP") {
        control.group = true;
    } else if (flag == "TABSTOP") {
        control.tabstop = true;
    } else if (flag == "DISABLED") {
        control.disabled = true;
    } else if (flag == "HIDDEN") {
        control.hidden = true;
    } else if (flag == "READONLY" && kind == ControlKind::Edit) {
        control.read_only = true;
    } else if (flag == "OEMCONVERT" && (kind == ControlKind::Edit || kind == ControlKind::ComboBox)) {
        control.oem_convert = true;
    } else if (flag == "AUTOHSCROLL" && (kind == ControlKind::Edit || kind == ControlKind::ComboBox)) {
        control.auto_hscroll = true;
    } else if (flag == "RIGHT" && kind == ControlKind::Edit) {
        control.align = TextAlign::Right;
    } else if (flag == "CENTER" && kind == ControlKind::Edit) {
        control.align = TextAlign::Center;
    } else if (flag == "SIMPLE" && kind == ControlKind::ComboBox) {
        control.combo = ComboStyle::Simple;
    } else if (flag == "DROPDOWN" && kind == ControlKind::ComboBox) {
        control.combo = ComboStyle::DropDown;
    } else if (flag == "DROPDOWNLIST" && kind == ControlKind::ComboBox) {
        control.combo = ComboStyle::DropDownList;
    } else if (flag == "SORT" && kind == ControlKind::ComboBox) {
        control.sort = true;
    } else if (flag == "VSCROLL" && kind == ControlKind::ComboBox) {
        control.vscroll = true;
    } else if (flag == "DEFAULT" && is_button(kind)) {
        control.default_button = true;
    } else if (flag == "RAISED" && is_shade(kind)) {
        control.raised = true;
    } else {
        return false;
    }
    return true;
}

// Flags are switched on and never off, so several STYLE lines in one header add up.
bool apply_dialog_flag(DialogTemplate& dialog, std::string_view flag) {
    if (flag == "POPUP") {
        dialog.popup = true;
    } else if (flag == "CHILD") {
        dialog.child = true;
    } else if (flag == "CAPTION") {
        dialog.has_caption = true;
    } else if (flag == "SYSMENU") {
        dialog.sysmenu = true;
    } else if (flag == "MODALFRAME") {
        dialog.modal_frame = true;
    } else if (flag == "VISIBLE") {
        dialog.visible = true;
    } else if (flag == "BORDER") {
        dialog.border = true;
    } else if (flag == "MINIMIZEBOX") {
        dialog.minimize_box = true;
    } else if (flag == "MAXIMIZEBOX") {
        dialog.maximize_box = true;
    } else {
        return false;
    }
    return true;
}

} // namespace

// The line-by-line state machine.
class ResourceScriptParser {
public:
    // Keeps a reference and writes straight into the script, which must outlive the parser.
    explicit ResourceScriptParser(ResourceScript& script) : m_script(script) {}

    void line(int number, std::string_view text) {
        // Set before tokenizing, so that a failure inside tokenize() is already reported with this
        // line's number.
        m_line = number;
        Cursor cursor(tokenize(text));
        // Blank and comment lines are allowed in all states and leave the state as it is.
        if (cursor.at_end()) {
            return;
        }
        switch (m_state) {
        case State::Top:
            top_level(cursor);
            break;
        case State::DialogHeader:
            dialog_header(cursor);
            break;
        case State::DialogBody:
            dialog_body(cursor);
            break;
        case State::MenuBegin:
            menu_begin(cursor);
            break;
        case State::MenuBody:
            menu_body(cursor);
            break;
        }
    }

    // A text may end in the Top state only; in the others a block still lacks its END.
    void finish() {
        switch (m_state) {
        case State::Top:
            return;
        case State::DialogHeader:
        case State::DialogBody:
            // Points the error at the line that opened the dialog, which helps more than the last
            // line of the script. back() exists here, because the dialog states are entered only
            // after a dialog has been added.
            m_line = m_script.m_dialogs.back().line;
            throw ParseFailure{"dialog \"" + m_script.m_dialogs.back().name + "\" has no END"};
        case State::MenuBegin:
        case State::MenuBody:
            // An unclosed pop-up ends up here as well and is reported under the name and line of
            // its menu.
            m_line = m_script.m_menus.back().line;
            throw ParseFailure{"menu \"" + m_script.m_menus.back().name + "\" has no END"};
        }
    }

    int current_line() const { return m_line; }

private:
    // A dialog goes from Top to DialogHeader, to DialogBody at BEGIN, and back to Top at END. A
    // menu goes from Top to MenuBegin, then to MenuBody at BEGIN; a POPUP returns it to MenuBegin
    // until that pop-up's own BEGIN, and the menu's last END leads to Top.
    enum class State { Top, DialogHeader, DialogBody, MenuBegin, MenuBody };

    // Names need to be unique within a type only, so a bitmap and an icon may share one. A type
    // other than DIALOG, MENU or BITMAP is treated as ICON, so callers must pass one of the four.
    void check_unique(std::string_view name, std::string_view type) {
        bool taken = false;
        if (type == "DIALOG") {
            taken = std::any_of(m_script.m_dialogs.begin(), m_script.m_dialogs.end(),
                                [&](const DialogTemplate& d) { return same_name(d.name, name); });
        } else if (type == "MENU") {
            taken = std::any_of(m_script.m_menus.begin(), m_script.m_menus.end(),
                                [&](const MenuTemplate& m) { return same_name(m.name, name); });
        } else {
            FileResourceKind kind = type == "BITMAP" ? FileResourceKind::Bitmap : FileResourceKind::Icon;
            taken = std::any_of(m_script.m_files.begin(), m_script.m_files.end(), [&](const FileResource& f) {
                return f.kind == kind && same_name(f.name, name);
            });
        }
        if (taken) {
            throw ParseFailure{std::string(type) + " \"" + std::string(name) + "\" is defined twice"};
        }
    }

    void top_level(Cursor& cursor) {
        std::string name = cursor.name();
        std::string type = cursor.word("DIALOG, MENU, BITMAP or ICON after the name");
        if (type == "DIALOG") {
            check_unique(name, type);
            DialogTemplate dialog;
            dialog.name = name;
            dialog.line = m_line;
            dialog.x = cursor.number("the dialog's x");
            cursor.comma();
            dialog.y = cursor.number("the dialog's y");
            cursor.comma();
            dialog.width = cursor.number("the dialog's width");
            cursor.comma();
            dialog.height = cursor.number("the dialog's height");
            cursor.expect_end();
            // Added while still incomplete, because the header and body lines that follow fill
            // m_dialogs.back().
            m_script.m_dialogs.push_back(std::move(dialog));
            m_state = State::DialogHeader;
        } else if (type == "MENU") {
            check_unique(name, type);
            cursor.expect_end();
            MenuTemplate menu;
            menu.name = name;
            menu.line = m_line;
            m_script.m_menus.push_back(std::move(menu));
            // With an empty stack, current_items() yields the menu's own list, where its first
            // entries belong.
            m_stack.clear();
            m_state = State::MenuBegin;
        } else if (type == "BITMAP" || type == "ICON") {
            check_unique(name, type);
            FileResource file;
            file.kind = type == "BITMAP" ? FileResourceKind::Bitmap : FileResourceKind::Icon;
            file.name = name;
            file.file = cursor.text("the file name");
            file.line = m_line;
            cursor.expect_end();
            if (file.file.empty()) {
                throw ParseFailure{"empty file name"};
            }
            m_script.m_files.push_back(std::move(file));
        } else {
            throw ParseFailure{"unknown resource type \"" + type + "\" (DIALOG, MENU, BITMAP or ICON)"};
        }
    }

    // Handles one header statement per call. Statements may come in any order or be left out, and
    // BEGIN ends the header. A repeated CLASS, CAPTION or FONT replaces the earlier value.
    void dialog_header(Cursor& cursor) {
        DialogTemplate& dialog = m_script.m_dialogs.back();
        std::string word = cursor.word("STYLE, CLASS, CAPTION, FONT or BEGIN");
        if (word == "BEGIN") {
            cursor.expect_end();
            m_state = State::DialogBody;
        } else if (word == "STYLE") {
            for (const std::string& flag : cursor.flags()) {
                if (!apply_dialog_flag(dialog, flag)) {
                    throw ParseFailure{"unknown dialog style \"" + flag + "\""};
                }
            }
            cursor.expect_end();
        } else if (word == "CLASS") {
            dialog.class_name = cursor.text("the class name");
            cursor.expect_end();
        } else if (word == "CAPTION") {
            // Sets the title text and nothing else; has_caption comes from the CAPTION flag of a
            // STYLE line.
            dialog.caption = cursor.text("the caption");
            cursor.expect_end();
        } else if (word == "FONT") {
            dialog.font_points = cursor.number("the font's point size");
            cursor.comma();
            dialog.font_face = cursor.text("the font's face");
            cursor.expect_end();
            // Zero is refused too. Without a FONT line the template's own defaults stay in place.
            if (dialog.font_points <= 0) {
                throw ParseFailure{"the font's point size must be positive"};
            }
        } else {
            throw ParseFailure{"expected STYLE, CLASS, CAPTION, FONT or BEGIN, found \"" + word + "\""};
        }
    }

    // Reads one control or the closing END. For example, EDIT 101, "", 10, 20, 80, 12, TABSTOP |
    // READONLY, LIMIT 30 gives id 101 at (10, 20), 80 wide and 12 high; the loop then runs twice,
    // first for the two flags and then for the limit.
    void dialog_body(Cursor& cursor) {
        std::string word = cursor.word("a control kind or END");
        if (word == "END") {
            cursor.expect_end();
            m_state = State::Top;
            return;
        }
        std::optional<KindEntry> kind = control_kind(word);
        if (!kind) {
            throw ParseFailure{"unknown control kind \"" + word + "\""};
        }
        ControlTemplate control;
        control.kind = kind->kind;
        control.align = kind->align;
        control.line = m_line;
        control.id = cursor.number("the control's identifier");
        cursor.comma();
        control.text = cursor.text("the control's text");
        cursor.comma();
        control.x = cursor.number("x");
        cursor.comma();
        control.y = cursor.number("y");
        cursor.comma();
        control.width = cursor.number("width");
        cursor.comma();
        control.height = cursor.number("height");
        // Each optional part must follow a comma, so a trailing comma fails in flags(), which
        // finds no word. LIMIT and FACE carry a value and need a part of their own: in TABSTOP |
        // LIMIT 5, LIMIT would be read as a flag and refused.
        while (!cursor.at_end()) {
            cursor.comma();
            if (cursor.peek_word("LIMIT")) {
                cursor.word("LIMIT");
                if (control.kind != ControlKind::Edit && control.kind != ControlKind::ComboBox) {
                    throw ParseFailure{"LIMIT belongs to EDIT and COMBOBOX controls"};
                }
                control.limit = cursor.number("the typing limit");
                if (control.limit < 0) {
                    throw ParseFailure{"the typing limit cannot be negative"};
                }
            } else if (cursor.peek_word("FACE")) {
                cursor.word("FACE");
                if (control.kind != ControlKind::Button) {
                    throw ParseFailure{"FACE belongs to BUTTON controls"};
                }
                // Faces are told apart by position alone, so their order in the line matters, and
                // a fourth would have no meaning.
                if (control.faces.size() == 3) {
                    throw ParseFailure{"a button has at most three faces"};
                }
                control.faces.push_back(cursor.text("the face's bitmap name"));
            } else {
                for (const std::string& flag : cursor.flags()) {
                    if (!apply_control_flag(control, flag)) {
                        std::string message = "style \"";
                        message.append(flag)
                            .append("\" does not belong to a ")
                            .append(word)
                            .append(" control");
                        throw ParseFailure{message};
                    }
                }
            }
        }
        // Zero sizes pass, and x and y may be negative.
        if (control.width < 0 || control.height < 0) {
            throw ParseFailure{"a control's size cannot be negative"};
        }
        m_script.m_dialogs.back().controls.push_back(std::move(control));
    }

    // The list that receives the next entry: that of the innermost open pop-up, or the menu's own
    // when none is open.
    std::vector<MenuItemTemplate>& current_items() {
        return m_stack.empty() ? m_script.m_menus.back().items : *m_stack.back();
    }

    // Serves both the menu's BEGIN and that of each pop-up; the stack already tells which list
    // comes next.
    void menu_begin(Cursor& cursor) {
        std::string word = cursor.word("BEGIN");
        if (word != "BEGIN") {
            throw ParseFailure{"expected BEGIN, found \"" + word + "\""};
        }
        cursor.expect_end();
        m_state = State::MenuBody;
    }

    void menu_body(Cursor& cursor) {
        std::string word = cursor.word("MENUITEM, POPUP or END");
        if (word == "END") {
            cursor.expect_end();
            // END closes the innermost block. With one pop-up open, the first END pops its list
            // and stays in MenuBody, so more entries can follow in the menu; the next END finds
            // the stack empty and finishes the menu.
            if (m_stack.empty()) {
                m_state = State::Top;
            } else {
                m_stack.pop_back();
            }
            return;
        }
        MenuItemTemplate item;
        item.line = m_line;
        if (word == "MENUITEM") {
            // SEPARATOR is a bare word while an item's text is quoted, so looking at one token is
            // enough to decide. A separator takes no flags.
            if (cursor.peek_word("SEPARATOR")) {
                cursor.word("SEPARATOR");
                cursor.expect_end();
                item.kind = MenuItemKind::Separator;
                current_items().push_back(std::move(item));
                return;
            }
            item.kind = MenuItemKind::Command;
            item.text = cursor.text("the item's text");
            cursor.comma();
            item.command = cursor.number("the item's command number");
        } else if (word == "POPUP") {
            item.kind = MenuItemKind::Popup;
            item.text = cursor.text("the pop-up's text");
        } else {
            throw ParseFailure{"expected MENUITEM, POPUP or END, found \"" + word + "\""};
        }
        while (!cursor.at_end()) {
            cursor.comma();
            for (const std::string& flag : cursor.flags()) {
                // GRAYED suits commands and pop-ups alike, whereas CHECKED is refused on a pop-up.
                if (flag == "GRAYED") {
                    item.grayed = true;
                } else if (flag == "CHECKED" && item.kind == MenuItemKind::Command) {
                    item.checked = true;
                } else {
                    throw ParseFailure{"unknown menu flag \"" + flag + "\""};
                }
            }
        }
        std::vector<MenuItemTemplate>& items = current_items();
        items.push_back(std::move(item));
        if (items.back().kind == MenuItemKind::Popup) {
            // The address must be that of the stored entry, taken after push_back, because the
            // local item ends with this call. Entries read from now on go into this list until its
            // END.
            m_stack.push_back(&items.back().items);
            m_state = State::MenuBegin;
        }
    }

    ResourceScript& m_script;
    State m_state = State::Top;
    int m_line = 0;
    // The open pop-ups' item lists, innermost last. Items are only ever
    // added to the innermost list, so the pointers stay valid.
    std::vector<std::vector<MenuItemTemplate>*> m_stack;
};

// Stops at the first failure and returns it as an Error; the partly filled script is dropped.
// Empty text gives an empty script, not an error.
Result<ResourceScript> ResourceScript::parse(std::string_view text, std::string_view source_name) {
    ResourceScript script;
    ResourceScriptParser parser(script);
    try {
        int number = 0;
        std::size_t position = 0;
        while (position < text.size()) {
            ++number;
            std::size_t end = text.find('\n', position);
            // The last line may lack its newline. For "A\nB" the first line ends at 1 and the
            // second at 3, the size; position then becomes 4 and the loop stops.
            if (end == std::string_view::npos) {
                end = text.size();
            }
            parser.line(number, text.substr(position, end - position));
            position = end + 1;
        }
        parser.finish();
    } catch (const ParseFailure& failure) {
        // Read only after the failure, since finish() may have moved it back to the opening line
        // of a block.
        int line = parser.current_line();
        return Error{std::string(source_name) + ":" + std::to_string(line) + ": " + failure.message, line};
    }
    return script;
}

namespace {

// Searches in script order. The match test lets bitmaps and icons share one list. The pointer
// returned leads into that list, so it must not be used after the script is gone.
template <typename T, typename Match>
Result<const T*> find_named(const std::vector<T>& list, std::string_view type, std::string_view name,
                            Match match) {
    for (const T& item : list) {
        if (match(item) && same_name(item.name, name)) {
            return &item;
        }
    }
    return Error{std::string(type) + " \"" + std::string(name) + "\" is not in the resource script"};
}

} // namespace

// Takes the name in any case, as do the other lookups; an unknown name gives an Error, not a null
// pointer.
Result<const DialogTemplate*> ResourceScript::dialog(std::string_view name) const {
    return find_named(m_dialogs, "dialog", name, [](const DialogTemplate&) { return true; });
}

Result<const MenuTemplate*> ResourceScript::menu(std::string_view name) const {
    return find_named(m_menus, "menu", name, [](const MenuTemplate&) { return true; });
}

// The kind test keeps an icon of the same name from being returned, and icon() does the reverse.
Result<const FileResource*> ResourceScript::bitmap(std::string_view name) const {
    return find_named(m_files, "bitmap", name,
                      [](const FileResource& f) { return f.kind == FileResourceKind::Bitmap; });
}

Result<const FileResource*> ResourceScript::icon(std::string_view name) const {
    return find_named(m_files, "icon", name,
                      [](const FileResource& f) { return f.kind == FileResourceKind::Icon; });
}
