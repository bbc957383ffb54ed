#pragma once

#include <vector>

// A rectangle of whole pixels, from its bottom left corner to past its top right.
struct PixelRect {
    int left = 0, bottom = 0, right = 0, top = 0;

    bool IsEmpty() const { return right <= left || top <= bottom; }
    long Area() const { return IsEmpty() ? 0 : static_cast<long>(right - left) * (top - bottom); }
    bool Overlaps(const PixelRect& o) const {
        return o.left < right && left < o.right && o.bottom < top && bottom < o.top;
    }
    PixelRect Union(const PixelRect& o) const;
    PixelRect Intersection(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

// Joins rectangles, those whose union costs least first, until none overlap and at most `most` are left: each is
// then drawn afresh by itself, and a pixel must not be drawn twice over.
std::vector<PixelRect> Merged(std::vector<PixelRect> rects, size_t most);
