// Prompter.h - the prompt seam: every modal exchange with the user goes
// through one replaceable interface. The backend's implementation shows real
// dialogs; tests install a ScriptedPrompter that records what was shown and
// answers from a queue.
#pragma once

#include "platform/user/PromptRequests.h"

#include <optional>
#include <string>

class Prompter {
public:
    virtual ~Prompter() = default;

    // Answers IDOK, IDYES, IDNO or IDCANCEL.
    virtual int message_box(const MessageBoxRequest& request) = 0;
    // The typed text (Windows-1252), or nothing when the user cancelled.
    virtual std::optional<std::string> input_text(const InputRequest& request) = 0;
    // The chosen path as the user gave it (UTF-8), or nothing when cancelled.
    virtual std::optional<std::string> choose_file(const FileRequest& request) = 0;
    virtual void help(const HelpRequest& request) = 0;
    virtual void beep(UINT type) = 0;
    virtual int printer_setup(const PrinterSetupRequest& request) = 0;
    // Shows a note and goes on at once (by default it is not shown).
    virtual void notice(const NoticeRequest& /*request*/) {}

    // The prompter in force: the one installed, or the backend's real one.
    static Prompter& current();
    // Installs a prompter (null puts the real one back); answers the previous one.
    static Prompter* install(Prompter* prompter);
    // The backend's real prompter.
    static Prompter& real();
};

// Installs a prompter for the life of a scope.
class ScopedPrompter {
public:
    explicit ScopedPrompter(Prompter& prompter) : m_previous(Prompter::install(&prompter)) {}
    ~ScopedPrompter() { Prompter::install(m_previous); }
    ScopedPrompter(const ScopedPrompter&) = delete;
    ScopedPrompter& operator=(const ScopedPrompter&) = delete;

private:
    Prompter* m_previous;
};
