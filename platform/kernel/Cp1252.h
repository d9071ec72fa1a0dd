// Cp1252.h - conversion between the Windows-1252 ("ANSI") bytes that the
// program stores and compares, and UTF-8 for the system and the widgets.
#pragma once

#include <string>
#include <string_view>

// Each Windows-1252 byte becomes its character in UTF-8. The five bytes the
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to U+0081 etc.
std::string cp1252_to_utf8(std::string_view text);
// The character of one Windows-1252 byte (the five undefined ones as above).
char32_t cp1252_char(unsigned char byte);
// Each UTF-8 character becomes its Windows-1252 byte; characters the code
// page lacks, and malformed sequences, become '?'.
std::string utf8_to_cp1252(std::string_view text);
