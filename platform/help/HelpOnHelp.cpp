// HelpOnHelp.cpp - the text of the viewer's help on using help.
#include "platform/help/HelpOnHelp.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Holds the text of the built-in help page and hands it out as a parsed help file. The text is
// parsed on the first call, and later calls return the same object. A mistake in the text
// therefore shows only at run time, when that first call ends the program. The raw string starts
// right after the opening parenthesis so that @helpfile is its first line, and it ends at the
// first closing parenthesis followed by a double quote, so the text must not contain that pair.
constexpr const char* TEXT = R"(@helpfile Using Help
@topic 1 Using Help
@keywords help, viewer, how to
The help window shows one topic at a time on the right and the list of all
topics of the help file on the left.

== Finding a topic
* Click a topic in the list on the left to show it.
* Type one or more words into the Search field above the list: the list then
  shows only the topics that contain every word, topics whose titles match
  first. Clear the field to see all topics again.
* Underlined words in a topic are links: click one to go to the topic it names.

== Moving around
* Back returns to the topic you saw before, as often as you like.
* Contents shows the help file's index, the starting point of the help.
* Using Help shows this page.

== Help from the program
The Help button of a dialog opens the topic about that dialog. The Help menu
of the main window has Contents, which opens the index, and Using Help.

== When the help file is missing
The help file lies in the same folder as the program. If it is missing or
damaged, the help window says so and names the file it looked for; the
program itself goes on working as before. Install the file again to get the
help back.

== Closing the window
The help window stays open beside the program until you close it. Each new
request from the program shows its topic in the same window.
)";

} // namespace

const HelpFile& help_on_help() {
    // Initialised once, even when several threads make the first call together; the reference
    // returned stays good until the program exits.
    static const HelpFile file = [] {
        Result<HelpFile> parsed = HelpFile::parse(TEXT);
        if (!parsed) {
            std::fprintf(stderr, "help on using help is damaged: %s\n", parsed.error().message.c_str());
            std::abort();
        }
        return std::move(parsed).value();
    }();
    return file;
}
