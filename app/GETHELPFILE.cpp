// GETHELPFILE.cpp - the help file's path beside the running program.
#include "app/GETHELPFILE.h"

#include "platform/kernel/Kernel.h"

#include <cstring>
#include <string>

const char* HELPFILENAME = nullptr;

char* build_help_path(const char* program_path, const char* name) {
    std::string path = program_path == nullptr ? std::string() : std::string(program_path);
    const auto slash = path.rfind('/');
    std::string result = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    result += name == nullptr ? "" : name;
    char* text = new char[result.size() + 1];
    std::memcpy(text, result.c_str(), result.size() + 1);
    return text;
}

char* GETHELPFILE(const char* name) {
    // The whole path, however long: a path cut short would name another folder.
    return build_help_path(GetProgramPath(), name);
}
