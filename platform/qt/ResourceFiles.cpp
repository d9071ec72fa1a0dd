// ResourceFiles.cpp - files of the resource script through QFile (which
// reads compiled-in ":/" resources and disk alike) and images through QImage.
#include "platform/resources/ResourceFiles.h"

#include "platform/qt/GdiApplication.h"
#include "platform/qt/GdiPainting.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file on disk: opened without waiting and read only when it is a regular
// file, so that a FIFO or a device in its place cannot hold the program.
Result<std::string> read_disk_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return Error{"cannot read \"" + path + "\": " + std::strerror(errno)};
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return Error{"cannot read \"" + path + "\": " + std::strerror(errno)};
    }
    if (!S_ISREG(info.st_mode)) {
        return Error{"cannot read \"" + path + "\": it is not a regular file"};
    }
    std::string text;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return Error{"cannot read \"" + path + "\": " + std::strerror(errno)};
        }
        if (n == 0) {
            return text;
        }
        text.append(chunk, static_cast<std::size_t>(n));
    }
}

} // namespace

Result<std::string> read_resource_file(std::string_view path) {
    if (path.substr(0, 1) != ":") {
        return read_disk_file(std::string(path));
    }
    QFile file(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    if (!file.open(QIODevice::ReadOnly)) {
        return Error{"cannot read \"" + std::string(path) + "\": " + file.errorString().toStdString()};
    }
    QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

Result<PixelImage> decode_resource_image(std::string_view bytes, std::string_view name) {
    gdi_ensure_application();
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage best;
    // An icon file holds several pictures: take the largest.
    do {
        QImage image = reader.read();
        if (image.isNull()) {
            break;
        }
        if (best.isNull() || image.width() * image.height() > best.width() * best.height()) {
            best = image;
        }
    } while (reader.jumpToNextImage());
    if (best.isNull()) {
        std::string message = "\"";
        message.append(name);
        message.append("\" is not a readable picture: ");
        message.append(reader.errorString().toStdString());
        return Error{message};
    }
    return gdi_painting::to_pixels(best);
}
