// ImageDiff.h - how two images differ: the result of ImageDC::compare.
#pragma once

struct ImageDiff {
    bool same_size = false;
    int differing_pixels = 0;
    // The first differing pixel in reading order, (-1, -1) when none.
    int first_x = -1;
    int first_y = -1;

    bool equal() const { return same_size && differing_pixels == 0; }
};
