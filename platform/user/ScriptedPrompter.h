// ScriptedPrompter.h - the prompter for tests: records every prompt shown
// (kind, text, caption, buttons, icon, owner, preset, limit) and answers from
// a queue of expected prompts. A prompt nobody expected, or one of another
// kind than the next answer, is reported through the failure handler (by
// default: a message on standard error and abort, which fails any test).
// Beeps are counted, never expected.
#pragma once

#include "platform/user/Prompter.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class PromptKind { MessageBox, Input, File, Help, PrinterSetup };

struct PromptRecord {
    PromptKind kind = PromptKind::MessageBox;
    HWND owner = nullptr;
    std::string text;    // message text, input prompt
    std::string caption; // caption of the box or dialog
    UINT style = 0;      // message box style
    std::string preset;  // input preset, file dialog preset
    int limit = 0;       // input typing limit
    FileDialogKind file_kind = FileDialogKind::Open;
    UINT help_command = 0;
    DWORD help_data = 0;
    std::string help_file;

    UINT buttons() const { return style & MB_TYPEMASK; }
    UINT icon() const { return style & MB_ICONMASK; }
};

class ScriptedPrompter : public Prompter {
public:
    using FailureHandler = std::function<void(const std::string& what)>;

    ScriptedPrompter();
    ~ScriptedPrompter() override;

    // Queue the answers, in the order the prompts are expected.
    void answer_message_box(int answer);
    void answer_input(std::optional<std::string> text); // nothing = Cancel
    void answer_file(std::optional<std::string> path);  // nothing = Cancel
    void answer_help();
    void answer_printer_setup(int result);
    // An answer worked out when the prompt comes (e.g. to look at the owner).
    void answer_message_box_with(std::function<int(const PromptRecord&)> answer);

    const std::vector<PromptRecord>& shown() const { return m_shown; }
    const PromptRecord& last() const;
    std::size_t pending() const { return m_queue.size(); }
    int beeps() const { return m_beeps; }
    void clear_shown() { m_shown.clear(); }
    // The notes shown (they ask nothing, so they take no answer).
    const std::vector<NoticeRequest>& notices() const { return m_notices; }

    void set_failure_handler(FailureHandler handler) { m_on_failure = std::move(handler); }

    int message_box(const MessageBoxRequest& request) override;
    std::optional<std::string> input_text(const InputRequest& request) override;
    std::optional<std::string> choose_file(const FileRequest& request) override;
    void help(const HelpRequest& request) override;
    void beep(UINT type) override;
    int printer_setup(const PrinterSetupRequest& request) override;
    void notice(const NoticeRequest& request) override { m_notices.push_back(request); }

private:
    struct Answer {
        PromptKind kind;
        int number = 0;
        std::optional<std::string> text;
        std::function<int(const PromptRecord&)> compute;
    };
    // Records the prompt and takes the next answer; null when none fits.
    const Answer* take(const PromptRecord& record);
    void fail(const std::string& what);

    std::deque<Answer> m_queue;
    Answer m_current;
    std::vector<PromptRecord> m_shown;
    std::vector<NoticeRequest> m_notices;
    int m_beeps = 0;
    FailureHandler m_on_failure;
};

const char* prompt_kind_name(PromptKind kind);
