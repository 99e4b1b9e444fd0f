#pragma once

#include <algorithm>
#include <cstdint>

namespace kvantolab {

// The ellipse inscribed in the box of columns left ... left + width - 1 and rows
// top ... top + height - 1, row by row. A pixel belongs to the ellipse when its centre lies
// inside or on the ellipse through the outer edges of the box; the outline is every pixel of
// it that has a left, right, upper or lower neighbour outside. For each row with pixels,
// `onRow(y, left, right, innerLeft, innerRight)` gets the row's extent and the part of it
// inside the outline (innerLeft > innerRight when there is none). Integer arithmetic only.
template <typename OnRow>
void ForEachEllipseRow(int left, int top, int width, int height, OnRow&& onRow) {
    if (width < 1 || height < 1)
        return;
    const std::int64_t w2 = std::int64_t{width} * width;
    const std::int64_t h2 = std::int64_t{height} * height;
    // Half the extent of row r (0 ... height - 1) in columns from the centre, as the number of
    // pixels on each side of it; -1 for an empty row or a row outside.
    auto halfSpan = [&](int r) -> int {
        if (r < 0 || r >= height)
            return -1;
        const std::int64_t y = 2 * std::int64_t{r} - (height - 1); // twice the offset
        // Largest k with (2k + parity)^2 h^2 + y^2 w^2 <= w^2 h^2, where the pixel offsets from
        // the centre are k + parity / 2.
        const int parity = (width - 1) % 2;
        int k = -1;
        while (true) {
            const std::int64_t x = 2 * std::int64_t{k + 1} + parity;
            if (x > width || x * x * h2 + y * y * w2 > w2 * h2)
                break;
            ++k;
        }
        return k;
    };
    const int parity = (width - 1) % 2;
    const int centreLeft = left + (width - 1) / 2; // the left one of two centre columns
    auto extent = [&](int k, int& from, int& to) {
        from = centreLeft - k;
        to = centreLeft + parity + k;
    };
    int previous = -1;
    int current = halfSpan(0);
    for (int r = 0; r < height; ++r) {
        const int next = halfSpan(r + 1);
        if (current >= 0) {
            int from = 0;
            int to = 0;
            extent(current, from, to);
            const int inner = std::min({current - 1, previous, next});
            int innerFrom = to + 1;
            int innerTo = to;
            if (inner >= 0)
                extent(inner, innerFrom, innerTo);
            onRow(top + r, from, to, innerFrom, innerTo);
        }
        previous = current;
        current = next;
    }
}

} // namespace kvantolab
