// FileResource.h - a bitmap or icon resource: its name and the file the
// script names for it (relative to the script's folder).
#pragma once

#include <string>

enum class FileResourceKind { Bitmap, Icon };

struct FileResource {
    FileResourceKind kind = FileResourceKind::Bitmap;
    std::string name;
    std::string file;
    int line = 0;
};
