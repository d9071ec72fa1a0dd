// UserAnsi.h - Windows-1252 at the widget boundary: program text (bytes) to
// the widgets' Unicode text and back. A character with no Windows-1252 form
// never turns silently into another one: encoding reports it.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

QString ansi_to_qstring(std::string_view ansi);
// The Windows-1252 form, or nothing when a character has none.
std::optional<std::string> qstring_to_ansi(const QString& text);
bool is_ansi_encodable(const QString& text);
// Drops the & mnemonic markers ("&&" stands for one &).
QString strip_mnemonic(const QString& text);
