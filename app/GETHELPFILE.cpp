// GETHELPFILE.cpp - the help file's path beside the running program.
#include "app/GETHELPFILE.h"

#include "platform/help/HelpPath.h"

#include <cstring>
#include <string>

const char* HELPFILENAME = nullptr;

char* GETHELPFILE(const char* name) {
    // The whole path, however long: a path cut short would name another folder.
    const std::string path = help_file_beside_program(name == nullptr ? "" : name);
    char* text = new char[path.size() + 1];
    std::memcpy(text, path.c_str(), path.size() + 1);
    return text;
}
