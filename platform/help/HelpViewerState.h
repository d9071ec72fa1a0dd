// HelpViewerState.h - what the help viewer window shows at a moment, as tests
// and diagnostics see it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct HelpViewerState {
    bool open = false;                      // the viewer window exists and is shown
    std::string window_title;               // its caption
    std::string help_file;                  // the path of the help file it was asked to show
    std::string topic_title;                // the title of the page shown
    std::optional<std::uint32_t> topic;     // its context number; none for the viewer's own pages
    std::string text;                       // the page's text as shown, plain
    std::string message;                    // the problem reported (missing file, unknown topic), or empty
    std::vector<std::string> listed_titles; // the topic list beside the page, top to bottom
    bool can_go_back = false;
    std::size_t longest_block = 0; // the characters of the page's longest block of text
};
