#pragma once

#include "plot/colours.h"

#include <QColor>

namespace kvantolab {

// A colour of the plot and the layout as Qt takes it.
inline QColor ToQColor(Rgb c) {
    return {c.r, c.g, c.b};
}

} // namespace kvantolab
