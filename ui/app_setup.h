#pragma once

class QApplication;

namespace kvantolab {

// The look every run shares, whatever the desktop: Qt's Fusion style with its own light
// palette, visible focus frames, the window icon and Qt's own texts in German.
void PrepareApplication(QApplication& app);

} // namespace kvantolab
