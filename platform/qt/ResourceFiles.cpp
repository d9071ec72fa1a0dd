// ResourceFiles.cpp - files of the resource script through QFile (which
// reads compiled-in ":/" resources and disk alike) and images through QImage.
#include "platform/resources/ResourceFiles.h"

#include "platform/qt/GdiApplication.h"
#include "platform/qt/GdiPainting.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

Result<std::string> read_resource_file(std::string_view path) {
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
