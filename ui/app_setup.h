#pragma once

class QApplication;

namespace kvantolab {

// The look every run shares, whatever the desktop: Qt's Fusion style with its own palette.
void PrepareApplication(QApplication& app);

} // namespace kvantolab
