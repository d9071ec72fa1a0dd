// PosixFileLayer.cpp - file operations straight to the operating system.
#include "plan/PosixFileLayer.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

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
int PosixFileLayer::rename_file(const char* from, const char* to) {
    return std::rename(from, to);
}
int PosixFileLayer::remove_file(const char* path) {
    return ::unlink(path);
}

FileLayer& system_file_layer() {
    static PosixFileLayer layer;
    return layer;
}
