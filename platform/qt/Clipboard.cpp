// Clipboard.cpp - a copy of a view on the clipboard: its text for editors and
// spreadsheets, its picture for image programs, offered together.
#include "platform/qt/UserAnsi.h"
#include "platform/qt/UserApplication.h"
#include "platform/user/User.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

BOOL SetClipboardTextAndPicture(const std::string& text, const PixelImage& picture) {
    UserApplication::ensure();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return 0;
    }
    auto* data = new QMimeData;
    data->setText(ansi_to_qstring(text));
    if (picture.width > 0 && picture.height > 0) {
        QImage image(picture.width, picture.height, QImage::Format_RGB32);
        for (int y = 0; y < picture.height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < picture.width; ++x) {
                line[x] = picture.at(x, y);
            }
        }
        data->setImageData(image);
    }
    clipboard->setMimeData(data, QClipboard::Clipboard);
    return 1;
}
