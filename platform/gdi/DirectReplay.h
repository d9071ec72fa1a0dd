// DirectReplay.h - paints recorded drawing operations straight onto an image
// with the backend's painter, with no device context in between. It is the
// floor that the drawing benchmarks measure the device-context path against.
#pragma once

#include "platform/gdi/GdiRecord.h"
#include "platform/gdi/PixelImage.h"

#include <memory>
#include <vector>

class DirectReplay {
public:
    DirectReplay(int width, int height);
    ~DirectReplay();
    DirectReplay(const DirectReplay&) = delete;
    DirectReplay& operator=(const DirectReplay&) = delete;

    // Fills the image white, then paints every record in order.
    void paint(const std::vector<GdiRecord>& records);
    PixelImage pixels() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
