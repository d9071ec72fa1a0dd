// FileLayer.h - the file operations the plan-file reader and writer use,
// behind an interface so that a test can make one of them fail (a full disk,
// a failing flush). Each answers like its POSIX namesake: -1 and errno on
// failure.
#pragma once

#include <cstddef>
#include <sys/stat.h>
#include <sys/types.h>

class FileLayer {
public:
    virtual ~FileLayer() = default;

    virtual int open_file(const char* path, int flags, mode_t mode) = 0;
    virtual int stat_file(int fd, struct stat* info) = 0;
    virtual ssize_t read_file(int fd, void* buffer, std::size_t size) = 0;
    virtual ssize_t write_file(int fd, const void* data, std::size_t size) = 0;
    virtual int sync_file(int fd) = 0;
    virtual int close_file(int fd) = 0;
    virtual int rename_file(const char* from, const char* to) = 0;
    virtual int remove_file(const char* path) = 0;
    // stat of a path itself (a symbolic link is not followed), as lstat.
    virtual int stat_link(const char* path, struct stat* info) = 0;
    // stat of what a path names (links followed), as stat.
    virtual int stat_path(const char* path, struct stat* info) = 0;
    // The text of a symbolic link, as readlink (not terminated).
    virtual ssize_t read_link(const char* path, char* buffer, std::size_t size) = 0;
    // Whether the process may use a path for the mode (R_OK, W_OK), as access.
    virtual int access_path(const char* path, int mode) = 0;
    // Permission bits and owner of an open file, as fchmod and fchown.
    virtual int chmod_file(int fd, mode_t mode) = 0;
    virtual int chown_file(int fd, uid_t owner, gid_t group) = 0;
};

// The operating system's file operations.
[[nodiscard]] FileLayer& system_file_layer();
