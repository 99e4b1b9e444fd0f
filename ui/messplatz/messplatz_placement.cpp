#include "ui/messplatz/messplatz_placement.h"

#include <algorithm>

namespace kvantolab {

namespace {

// The start of a span of `length` placed at `wanted` and moved into [low, low + room).
int Clamped(int wanted, int length, int low, int room) {
    return std::max(low, std::min(wanted, low + room - length));
}

} // namespace

QRect MessplatzFrame(const QRect& available, const QRect& mainFrame, QSize outer, QSize minimum) {
    const QSize size = outer.boundedTo(available.size()).expandedTo(minimum);
    const bool besideFits = available.right() - mainFrame.right() >= size.width();
    const QPoint wanted =
        besideFits ? QPoint(mainFrame.right() + 1, mainFrame.top()) : mainFrame.topLeft();
    const QPoint at(Clamped(wanted.x(), size.width(), available.left(), available.width()),
                    Clamped(wanted.y(), size.height(), available.top(), available.height()));
    return {at, size};
}

} // namespace kvantolab
