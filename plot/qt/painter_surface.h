#pragma once

#include "plot/pixel_surface.h"

#include <optional>

class QPainter;

namespace kvantolab {

// The pixels of the 32-bit image that a painter paints on, for writing boxes, hatches and texts
// without QPainter. Only where writing the pixels gives what QPainter would paint: the raster
// engine paints into an image of 32 bits a pixel (RGB32, ARGB32 or premultiplied ARGB32) at a
// device pixel ratio of 1 (the painter's own image, or the backing store a widget's painter is
// redirected to), with the device's own coordinates (no transform), a composition that lets an
// opaque colour replace the pixel, full opacity, and at most a rectangular clip of the painter's
// own. The system clip, which on a window leaves out the child controls above the painted
// widget, may be any region. Everything painted is opaque, so one 32-bit value stands for a
// colour in all three formats.
//
// QPainter paints at once, so the pixels written there and what the painter paints in between
// come out in the order they are painted. The painter's clip must not change while the surface
// is in use.
std::optional<PixelSurface> PixelSurfaceOf(QPainter& painter);

} // namespace kvantolab
