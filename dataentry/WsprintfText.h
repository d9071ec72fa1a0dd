// WsprintfText.h - the platform's formatted print for texts, as the
// confirmation of an Add uses it: "%%" gives a percent sign and
// "%[flags][width][.precision]s" inserts the next text.
//
// Flags: '-' aligns left (blanks on the right); '0' pads with zeros instead
// of blanks; '#', '+' and ' ' change only numeric conversions and leave a text
// as it is, so "%#9s" is the same as "%9s": the text right-aligned with blanks
// to at least 9 characters, a longer text kept whole. A precision cuts the
// text to that many characters. An unknown conversion character is copied as
// it stands; a missing argument counts as an empty text. The result holds at
// most 1023 characters, as the platform's 1024-byte output buffer does.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

inline constexpr std::size_t WSPRINTF_MAX_OUTPUT = 1023;

[[nodiscard]] std::string format_wsprintf(std::string_view format,
                                          std::initializer_list<std::string_view> texts);
