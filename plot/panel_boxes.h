#pragma once

// The boxes of a panel's face and raised bevel, in the order they are painted: the face, the
// light top and left sides, then the dark bottom and right sides over the ends of the light ones.

#include "plot/colours.h"

namespace kvantolab {

// Calls fill(left, top, right, bottom, colour) for each box, inclusive pixel coordinates.
template <typename Fill>
void ForEachPanelBox(int x, int y, int width, int height, Rgb face, Fill fill) {
    const int right = x + width - 1;
    const int bottom = y + height - 1;
    fill(x, y, right, bottom, face);
    fill(x, y, right, y, kWhite);
    fill(x, y, x, bottom, kWhite);
    fill(x, bottom, right, bottom, kGrey);
    fill(right, y, right, bottom, kGrey);
}

} // namespace kvantolab
