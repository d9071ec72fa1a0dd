// SpoolWriter.cpp - writing a spool piece by piece with abort checks.
#include "drivers/common/SpoolWriter.h"

#include "platform/print/Print.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {
// Bytes that may still be written, negative for no limit; it runs down from one write_all to the
// next.
long long g_write_limit = -1;
} // namespace

void SpoolWriter::set_write_limit(long long limit) {
    g_write_limit = limit;
}

int SpoolWriter::result_of_errno(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SP_OUTOFDISK;
    case ENOMEM:
        return SP_OUTOFMEMORY;
    default:
        return SP_ERROR;
    }
}

int SpoolWriter::write_all(std::string_view data, const SpoolAbortCheck& go_on, const WritePiece& write) {
    std::size_t done = 0;
    // The check comes before the size test, so even empty data can be aborted; otherwise it
    // answers 1.
    do {
        if (go_on && !go_on()) {
            return SP_APPABORT;
        }
        std::size_t size = std::min(PIECE, data.size() - done);
        if (size == 0) {
            break;
        }
        if (g_write_limit >= 0) {
            // A piece that does not fit is refused whole: with a limit of 20000, 16384 bytes pass
            // and a second full piece fails against the 3616 left.
            if (g_write_limit < static_cast<long long>(size)) {
                g_write_limit = 0;
                return SP_OUTOFDISK;
            }
            g_write_limit -= static_cast<long long>(size);
        }
        long written = write(data.data() + done, size);
        if (written < 0) {
            // An interrupted write took nothing, so the same piece is tried again after another
            // abort check.
            if (errno == EINTR) {
                continue;
            }
            return result_of_errno(errno);
        }
        // Without this, a write that takes no bytes would repeat forever.
        if (written == 0) {
            return SP_OUTOFDISK;
        }
        done += static_cast<std::size_t>(written);
    } while (done < data.size());
    return 1;
}

int SpoolWriter::write_fd(int fd, std::string_view data, const SpoolAbortCheck& go_on) {
    return write_all(data, go_on, [fd](const char* bytes, std::size_t size) {
        return static_cast<long>(::write(fd, bytes, size));
    });
}
