// HelpPage.h - a help topic as the rich text of the viewer's page.
#pragma once

#include "platform/help/HelpTopic.h"

#include <QString>

// The page of a topic: its title, then its blocks. The viewer's own topics
// (builtin) show their links as plain text.
QString help_topic_html(const HelpTopic& topic, bool builtin);
