#pragma once

#include "plot/canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace kvantolab {

// The pixels of a 1-pixel line from `from` to `to`, as the canvas paints it: the start point
// is painted, the end point is not, whichever way the line runs. Along the major axis (x when
// |dx| >= |dy|) there is one pixel per step; the minor coordinate is the exact one rounded, a
// tie going towards the end point. The pixels are handed to `onRun(first, last)` as horizontal
// or vertical runs, both ends included, in the order they are painted.
template <typename OnRun> void ForEachLineRun(Point from, Point to, OnRun&& onRun) {
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    if (dx == 0 && dy == 0)
        return;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t dMajor = xMajor ? dx : dy;
    const std::int64_t dMinor = xMajor ? dy : dx;
    const std::int64_t n = std::llabs(dMajor);
    const std::int64_t m = std::llabs(dMinor);
    const int majorStep = dMajor > 0 ? 1 : -1;
    const int minorStep = dMinor > 0 ? 1 : -1;
    const int major0 = xMajor ? from.x : from.y;
    const int minor0 = xMajor ? from.y : from.x;

    auto emitRun = [&](std::int64_t firstStep, std::int64_t lastStep, std::int64_t offset) {
        const int a = major0 + static_cast<int>(firstStep) * majorStep;
        const int b = major0 + static_cast<int>(lastStep) * majorStep;
        const int c = minor0 + static_cast<int>(offset) * minorStep;
        if (xMajor)
            onRun(Point{a, c}, Point{b, c});
        else
            onRun(Point{c, a}, Point{c, b});
    };

    if (m == 0) {
        emitRun(0, n - 1, 0);
        return;
    }
    // Step k lies at minor offset floor((2km + n) / 2n); offset j begins at the first step k
    // with 2km + n >= 2nj.
    std::int64_t first = 0;
    for (std::int64_t j = 0; j <= m && first < n; ++j) {
        std::int64_t next = n;
        if (j < m)
            next = (2 * n * (j + 1) - n + 2 * m - 1) / (2 * m);
        if (next > n)
            next = n;
        if (next > first)
            emitRun(first, next - 1, j);
        first = next;
    }
}

// The runs of ForEachLineRun for a line whose minor coordinate moves by at most one pixel: every
// line between neighbouring columns of a trace, every horizontal and vertical line. Of its n
// steps along the major axis, the first (n + 1) / 2 keep the minor coordinate of the start and
// the others take the next one, which is what ForEachLineRun's rounding gives for one minor
// step, without its divisions. Returns false, handing over nothing, for any other line.
template <typename OnRun> bool ForEachRunOfNearlyStraightLine(Point from, Point to, OnRun&& onRun) {
    constexpr std::int64_t kLongest = 1 << 20; // far beyond the window; keeps this in int
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const std::int64_t adx = std::llabs(dx);
    const std::int64_t ady = std::llabs(dy);
    const bool xMajor = adx >= ady;
    const int n = static_cast<int>(std::min(xMajor ? adx : ady, kLongest + 1));
    const int m = static_cast<int>(std::min(xMajor ? ady : adx, std::int64_t{2}));
    if (n == 0 || n > kLongest || m > 1)
        return false;
    const int stepX = dx > 0 ? 1 : -1;
    const int stepY = dy > 0 ? 1 : -1;
    const int first = m == 0 ? n : (n + 1) / 2; // steps at the start's minor coordinate
    if (xMajor) {
        onRun(from, Point{from.x + (first - 1) * stepX, from.y});
        if (first < n)
            onRun(Point{from.x + first * stepX, from.y + stepY},
                  Point{from.x + (n - 1) * stepX, from.y + stepY});
    } else {
        onRun(from, Point{from.x, from.y + (first - 1) * stepY});
        if (first < n)
            onRun(Point{from.x + stepX, from.y + first * stepY},
                  Point{from.x + stepX, from.y + (n - 1) * stepY});
    }
    return true;
}

} // namespace kvantolab
