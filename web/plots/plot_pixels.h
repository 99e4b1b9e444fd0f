#pragma once

// A plot painted on the page's pixel canvas with the glyph atlas, as RGBA pixels.

#include "plot/canvas.h"
#include "plot/diagram.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kvantolab::web {

// Paints a plot of `size` at a whole `scale` (1: every pixel as the exported PNG at scale 1) on
// white and writes its pixels into `rgba`.
void PaintPlotPixels(PictureSize size, int scale, const std::function<void(Canvas&)>& paint,
                     std::vector<std::uint8_t>& rgba);

} // namespace kvantolab::web
