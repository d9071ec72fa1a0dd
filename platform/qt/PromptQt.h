// PromptQt.h - the real prompter: message boxes, the one-line input dialog,
// the file dialogs, help requests, the beep and the printer set-up dialog,
// all shown as real windows in nested loops.
#pragma once

#include "platform/user/Prompter.h"

class PromptQt : public Prompter {
public:
    int message_box(const MessageBoxRequest& request) override;
    std::optional<std::string> input_text(const InputRequest& request) override;
    std::optional<std::string> choose_file(const FileRequest& request) override;
    void help(const HelpRequest& request) override;
    void beep(UINT type) override;
    int printer_setup(const PrinterSetupRequest& request) override;
    void notice(const NoticeRequest& request) override;
};
