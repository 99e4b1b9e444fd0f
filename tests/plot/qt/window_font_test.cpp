#include "plot/qt/window_font.h"
#include "tests/plot/qt/picture.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace kvantolab {
namespace {

TEST(WindowFontTest, ElevenPixelRegular) {
    const QFont& font = test::WindowFont();
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
}

TEST(WindowFontTest, TahomaWithItsThirteenRowCell) {
    if (!QFontDatabase::hasFamily("Tahoma") &&
        !QFileInfo::exists("/usr/share/wine/fonts/tahoma.ttf"))
        GTEST_SKIP() << "no Tahoma on this machine";
    const QFont& font = test::WindowFont();
    EXPECT_EQ(QFontInfo(font).family(), "Tahoma");
    // 11 rows above the baseline of the 13-row cell, though Qt measures Tahoma's ascent smaller.
    EXPECT_EQ(TextCellAscent(font), 11);
}

} // namespace
} // namespace kvantolab
