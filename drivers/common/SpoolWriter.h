// SpoolWriter.h - writes spooled bytes to a file or a connection piece by
// piece, asking the abort check before each piece, and turns what went wrong
// into a spooler result. Tests can make the writes fail as on a full disk.
#pragma once

#include "platform/print/PrinterDriverJob.h"

#include <cstddef>
#include <functional>
#include <string_view>

class SpoolWriter {
public:
    // Size of the pieces written between two abort checks.
    static constexpr std::size_t PIECE = 16 * 1024;

    // Writes one piece; answers the bytes written or -1 with errno set.
    using WritePiece = std::function<long(const char* data, std::size_t size)>;

    // Writes all of data; answers 1, SP_APPABORT when the check answered
    // false, SP_OUTOFDISK for a full disk or quota, SP_OUTOFMEMORY when
    // memory ran out, SP_ERROR for any other failure.
    static int write_all(std::string_view data, const SpoolAbortCheck& go_on, const WritePiece& write);
    // The same onto a file descriptor.
    static int write_fd(int fd, std::string_view data, const SpoolAbortCheck& go_on);

    // Test seam: after limit more bytes, every write fails as on a full disk
    // (a negative limit writes without limit).
    static void set_write_limit(long long limit);

    static int result_of_errno(int error);
};
