/*
 * Reduces a list of pixel rectangles to a few that do not overlap and still cover everything the
 * input covered. Merged first drops what lies inside something else, then joins pairs, cheapest
 * first, until the count is within `most`.
 */
#include "engine/graphics/gl/damage.h"

#include <algorithm>
#include <functional>
#include <limits>

PixelRect PixelRect::Union(const PixelRect& o) const {
    // An empty rectangle must not count, or its edges would stretch the result.
    if (IsEmpty()) return o;
    if (o.IsEmpty()) return *this;
    return {std::min(left, o.left), std::min(bottom, o.bottom), std::max(right, o.right), std::max(top, o.top)};
}

PixelRect PixelRect::Intersection(const PixelRect& o) const {
    // Rectangles that do not meet give crossed edges: 0 to 4 and 6 to 9 yield left 6 and right 4.
    return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right), std::min(top, o.top)};
}

std::vector<PixelRect> Merged(std::vector<PixelRect> rects, size_t most) {
    std::erase_if(rects, [](const PixelRect& rect) { return rect.IsEmpty(); });
    // One inside another adds nothing: of the parts of a moving thing, most lie inside the largest.
    constexpr size_t MostSifted = 256;
    if (rects.size() <= MostSifted) {
        // With the largest first, each one needs comparing only with those after it. Duplicates go
        // too, as each lies inside the other.
        std::ranges::sort(rects, std::greater{}, &PixelRect::Area);
        for (size_t kept = 0; kept < rects.size(); ++kept) {
            const PixelRect outer = rects[kept];
            const auto inside = [&](const PixelRect& rect) { return outer.Union(rect) == outer; };
            rects.erase(std::remove_if(rects.begin() + static_cast<std::ptrdiff_t>(kept) + 1, rects.end(), inside),
                        rects.end());
        }
    }
    // Past this many the pairs cost more to weigh than the pixels they would save.
    constexpr size_t MostWeighed = 48;
    if (rects.size() > MostWeighed) {
        PixelRect whole;
        for (const PixelRect& rect : rects) whole = whole.Union(rect);
        return {whole};
    }
    for (;;) {
        long cheapest = std::numeric_limits<long>::max();
        size_t first = 0, second = 0;
        bool overlap = false;
        for (size_t a = 0; a < rects.size(); ++a) {
            for (size_t b = a + 1; b < rects.size(); ++b) {
                const bool overlaps = rects[a].Overlaps(rects[b]);
                // The cost is the pixels covered needlessly. Two squares of 10 by 10 with a gap of
                // 10 between them join into 30 by 10, so it is 300 - 200 = 100.
                const long cost = rects[a].Union(rects[b]).Area() - rects[a].Area() - rects[b].Area();
                // An overlap must go, whatever it costs.
                if (overlaps > overlap || (overlaps == overlap && cost < cheapest)) {
                    cheapest = cost;
                    first = a;
                    second = b;
                    overlap = overlaps;
                }
            }
        }
        if (!overlap && rects.size() <= most) return rects;
        // The union may overlap a third rectangle, so all pairs are weighed again. Each round
        // removes one, so the loop ends.
        rects[first] = rects[first].Union(rects[second]);
        // `second` is always behind `first`, so erasing it leaves the union in place.
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
    }
}
