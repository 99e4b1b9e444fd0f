/*
 * Computes a window's position: 1020 x 700 on 1920 x 1080 gives (450, 161).
 */
#include "ui/window_placement.h"

namespace kvantolab {

QPoint WindowPosition(QSize screen, QSize outer) {
    const int top = (screen.height() - 58 - outer.height()) / 2;
    const int left = (screen.width() - outer.width()) / 2;
    return {left, top};
}

} // namespace kvantolab
