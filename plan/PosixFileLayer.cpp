// PosixFileLayer.cpp - file operations straight to the operating system.
#include "plan/PosixFileLayer.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Hands each operation to one system call and returns its result with errno untouched, so retrying
// after EINTR and continuing after a short read or write stay with callers such as read_all and
// write_all.
int PosixFileLayer::open_file(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
int PosixFileLayer::stat_file(int fd, struct stat* info) {
    return ::fstat(fd, info);
}
ssize_t PosixFileLayer::read_file(int fd, void* buffer, std::size_t size) {
    return ::read(fd, buffer, size);
}
ssize_t PosixFileLayer::write_file(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}
int PosixFileLayer::sync_file(int fd) {
    return ::fsync(fd);
}
int PosixFileLayer::close_file(int fd) {
    return ::close(fd);
}
// An existing target is replaced in one step, so other processes see either the old file or the
// new one; both paths must lie on the same file system, or this fails with EXDEV.
int PosixFileLayer::rename_file(const char* from, const char* to) {
    return std::rename(from, to);
}
int PosixFileLayer::remove_file(const char* path) {
    return ::unlink(path);
}
int PosixFileLayer::stat_link(const char* path, struct stat* info) {
    return ::lstat(path, info);
}
int PosixFileLayer::stat_path(const char* path, struct stat* info) {
    return ::stat(path, info);
}
ssize_t PosixFileLayer::read_link(const char* path, char* buffer, std::size_t size) {
    return ::readlink(path, buffer, size);
}
int PosixFileLayer::access_path(const char* path, int mode) {
    return ::access(path, mode);
}
int PosixFileLayer::chmod_file(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}
int PosixFileLayer::chown_file(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}

FileLayer& system_file_layer() {
    // Built on the first call and shared by every later one; it has no data members, so callers
    // share no state through it.
    static PosixFileLayer layer;
    return layer;
}
