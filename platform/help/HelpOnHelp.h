// HelpOnHelp.h - the help viewer's own help on using help, written in our help
// file format and parsed by the same parser as any help file.
#pragma once

#include "platform/help/HelpFile.h"

// The built-in help on using help: one file whose index is the topic "Using Help".
const HelpFile& help_on_help();
