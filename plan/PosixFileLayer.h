// PosixFileLayer.h - the file layer that calls the operating system directly.
// Tests derive from it to make a single operation fail.
#pragma once

#include "plan/FileLayer.h"

class PosixFileLayer : public FileLayer {
public:
    int open_file(const char* path, int flags, mode_t mode) override;
    int stat_file(int fd, struct stat* info) override;
    ssize_t read_file(int fd, void* buffer, std::size_t size) override;
    ssize_t write_file(int fd, const void* data, std::size_t size) override;
    int sync_file(int fd) override;
    int close_file(int fd) override;
    int rename_file(const char* from, const char* to) override;
    int remove_file(const char* path) override;
    int stat_link(const char* path, struct stat* info) override;
    int stat_path(const char* path, struct stat* info) override;
    ssize_t read_link(const char* path, char* buffer, std::size_t size) override;
    int access_path(const char* path, int mode) override;
    int chmod_file(int fd, mode_t mode) override;
    int chown_file(int fd, uid_t owner, gid_t group) override;
};
