// ScriptedPrompter.cpp - the recording, queue-answering prompter for tests.
#include "platform/user/ScriptedPrompter.h"

#include <cstdio>
#include <cstdlib>

// Plays the user in tests: the answer methods fill a queue, and each later prompt that wants an
// answer is turned into a PromptRecord and handed to take, which matches it by kind with the front
// of the queue. Answers must therefore be queued before the prompt and in the order prompts come.
// A mismatch goes to the failure handler; if that handler returns, the prompt falls back to a
// cancel-like reply. Beeps and notices bypass the queue.
const char* prompt_kind_name(PromptKind kind) {
    switch (kind) {
    case PromptKind::MessageBox:
        return "message box";
    case PromptKind::Input:
        return "input dialog";
    case PromptKind::File:
        return "file dialog";
    case PromptKind::Help:
        return "help request";
    case PromptKind::PrinterSetup:
        return "printer set-up dialog";
    }
    return "prompt";
}

ScriptedPrompter::ScriptedPrompter() {
    m_on_failure = [](const std::string& what) {
        std::fprintf(stderr, "ScriptedPrompter: %s\n", what.c_str());
        std::abort();
    };
}

ScriptedPrompter::~ScriptedPrompter() {
    // Leftover answers mean an expected prompt never came, so they are reported too, naming the
    // first one still waiting.
    if (!m_queue.empty()) {
        fail(std::to_string(m_queue.size()) + " scripted answer(s) never used; the next one was for a " +
             prompt_kind_name(m_queue.front().kind));
    }
}

void ScriptedPrompter::answer_message_box(int answer) {
    m_queue.push_back({PromptKind::MessageBox, answer, {}, {}});
}

void ScriptedPrompter::answer_message_box_with(std::function<int(const PromptRecord&)> answer) {
    m_queue.push_back({PromptKind::MessageBox, 0, {}, std::move(answer)});
}

void ScriptedPrompter::answer_input(std::optional<std::string> text) {
    m_queue.push_back({PromptKind::Input, 0, std::move(text), {}});
}

void ScriptedPrompter::answer_file(std::optional<std::string> path) {
    m_queue.push_back({PromptKind::File, 0, std::move(path), {}});
}

void ScriptedPrompter::answer_help() {
    m_queue.push_back({PromptKind::Help, 0, {}, {}});
}

void ScriptedPrompter::answer_printer_setup(int result) {
    m_queue.push_back({PromptKind::PrinterSetup, result, {}, {}});
}

// With nothing recorded this answers a shared default record, so callers need no null check.
// Otherwise the reference lasts only until another prompt is recorded or the list is cleared.
const PromptRecord& ScriptedPrompter::last() const {
    static const PromptRecord none;
    return m_shown.empty() ? none : m_shown.back();
}

void ScriptedPrompter::fail(const std::string& what) {
    if (m_on_failure) {
        m_on_failure(what);
    }
}

const ScriptedPrompter::Answer* ScriptedPrompter::take(const PromptRecord& record) {
    // Recorded before any check, so even an unexpected prompt appears in shown(), and message_box
    // can pass m_shown.back() to a computed answer.
    m_shown.push_back(record);
    std::string shown = std::string(prompt_kind_name(record.kind)) + " \"" + record.text + "\" (caption \"" +
                        record.caption + "\")";
    if (m_queue.empty()) {
        fail("unexpected " + shown);
        return nullptr;
    }
    // On a mismatch the waiting answer stays queued and can still serve a later prompt of its
    // kind.
    if (m_queue.front().kind != record.kind) {
        fail("expected a " + std::string(prompt_kind_name(m_queue.front().kind)) + " but got " + shown);
        return nullptr;
    }
    // Moved into a member because pop_front destroys the queue entry; the returned pointer stays
    // valid, but the next successful take overwrites what it points at.
    m_current = std::move(m_queue.front());
    m_queue.pop_front();
    return &m_current;
}

int ScriptedPrompter::message_box(const MessageBoxRequest& request) {
    PromptRecord r;
    r.kind = PromptKind::MessageBox;
    r.owner = request.owner;
    r.text = request.text;
    r.caption = request.caption;
    r.style = request.style;
    const Answer* a = take(r);
    if (a == nullptr) {
        // A box with only an OK button has no Cancel to report, so it falls back to IDOK.
        return request.buttons() == MB_OK ? IDOK : IDCANCEL;
    }
    return a->compute ? a->compute(m_shown.back()) : a->number;
}

std::optional<std::string> ScriptedPrompter::input_text(const InputRequest& request) {
    PromptRecord r;
    r.kind = PromptKind::Input;
    r.owner = request.owner;
    r.text = request.prompt;
    r.caption = request.caption;
    r.preset = request.preset;
    r.limit = request.limit;
    const Answer* a = take(r);
    if (a == nullptr || !a->text) {
        return std::nullopt;
    }
    // The answer stands for typing into the field: the typing limit applies.
    std::string typed = *a->text;
    // With a limit of 3, "abcde" comes back as "abc"; 0 leaves an empty text, which still differs
    // from a cancel. A negative limit cuts nothing.
    if (request.limit >= 0 && typed.size() > static_cast<std::size_t>(request.limit)) {
        typed.resize(static_cast<std::size_t>(request.limit));
    }
    return typed;
}

std::optional<std::string> ScriptedPrompter::choose_file(const FileRequest& request) {
    PromptRecord r;
    r.kind = PromptKind::File;
    r.owner = request.owner;
    r.caption = request.caption;
    r.preset = request.preset;
    r.file_kind = request.kind;
    const Answer* a = take(r);
    if (a == nullptr) {
        return std::nullopt;
    }
    return a->text;
}

void ScriptedPrompter::help(const HelpRequest& request) {
    PromptRecord r;
    r.kind = PromptKind::Help;
    r.owner = request.owner;
    r.help_file = request.help_file;
    r.help_command = request.command;
    r.help_data = request.data;
    // Help requests have no text of their own, so one is built for the failure message: command 1
    // with data 42 gives "help 1:42".
    r.text = "help " + std::to_string(request.command) + ":" + std::to_string(request.data);
    take(r);
}

void ScriptedPrompter::beep(UINT /*type*/) {
    ++m_beeps;
}

// Never runs request.show; the queued number stands in for the driver's result. The device is
// recorded as text and the driver as caption.
int ScriptedPrompter::printer_setup(const PrinterSetupRequest& request) {
    PromptRecord r;
    r.kind = PromptKind::PrinterSetup;
    r.owner = request.owner;
    r.text = request.device;
    r.caption = request.driver;
    const Answer* a = take(r);
    return a == nullptr ? IDCANCEL : a->number;
}
