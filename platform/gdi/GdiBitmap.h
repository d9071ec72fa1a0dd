// GdiBitmap.h - a bitmap: a picture that a memory device context holds and
// BitBlt copies from. The pixels are shared with recordings made from it, and
// copied before the bitmap itself is drawn on.
#pragma once

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/PixelImage.h"

#include <memory>
#include <string>

class GdiBitmap : public GdiObject {
public:
    explicit GdiBitmap(PixelImage image, std::string name = {})
        : GdiObject(GdiKind::Bitmap, false), m_image(std::make_shared<PixelImage>(std::move(image))),
          m_name(std::move(name)) {}

    int width() const { return m_image->width; }
    int height() const { return m_image->height; }
    // The resource name it was loaded from, empty for others.
    const std::string& name() const { return m_name; }

    std::shared_ptr<const PixelImage> pixels() const { return m_image; }
    // The pixels for drawing on; detaches them from recordings first.
    PixelImage& writable_pixels() {
        if (m_image.use_count() > 1) {
            m_image = std::make_shared<PixelImage>(*m_image);
        }
        return *m_image;
    }

private:
    std::shared_ptr<PixelImage> m_image;
    std::string m_name;
};
