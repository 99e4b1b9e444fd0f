/*
 * Runs fontconfig's and librsvg's command line tools in an environment of their own, in which the
 * window font cannot be found, and measures the ink of the resulting images. Each call sets up a
 * temporary folder with a font configuration, points the child process at it and removes it on
 * return. A tool that fails yields empty output, which becomes a null image or an empty string.
 */
#include "tests/export/svg_rendering.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>

namespace kvantolab::test {

namespace {

// The system's fontconfig setup with every face of Wine's folder and every face named Tahoma
// rejected: the picture must not depend on the window font being installed.
constexpr char kFontsConf[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont>
    <rejectfont>
      <glob>/usr/share/wine/*</glob>
      <pattern><patelt name="family"><string>Tahoma</string></patelt></pattern>
    </rejectfont>
  </selectfont>
</fontconfig>
)";

// Owns the temporary folder, so the configuration exists as long as the object does and has to
// outlive the processes that read it.
class HiddenWindowFont {
public:
    HiddenWindowFont() {
        QFile conf(dir_.filePath(QStringLiteral("fonts.conf")));
        if (conf.open(QIODevice::WriteOnly))
            conf.write(kFontsConf);
    }
    QByteArray Run(const QString& program, const QStringList& args, const QByteArray& input) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FONTCONFIG_FILE"), dir_.filePath(QStringLiteral("fonts.conf")));
        // A cache folder of its own keeps font lists cached under the user's normal setup out of
        // the run.
        env.insert(QStringLiteral("XDG_CACHE_HOME"), dir_.filePath(QStringLiteral("cache")));
        process.setProcessEnvironment(env);
        process.start(program, args);
        if (!process.waitForStarted(30000))
            return {};
        process.write(input);
        // The tool reads its input to the end, so it would wait until the timeout if the channel
        // stayed open.
        process.closeWriteChannel();
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return {};
        return process.readAllStandardOutput();
    }

private:
    QTemporaryDir dir_;
};

} // namespace

QImage RenderWithoutWindowFont(const std::string& svg) {
    HiddenWindowFont fonts;
    const QByteArray png =
        fonts.Run(QStringLiteral("rsvg-convert"), {QStringLiteral("-b"), QStringLiteral("white")},
                  QByteArray::fromStdString(svg));
    // Empty output cannot be decoded and stays a null image through the conversion, so callers can
    // test for isNull.
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

std::string FontconfigTahomaFamilies() {
    HiddenWindowFont fonts;
    return fonts
        .Run(QStringLiteral("fc-list"),
             {QStringLiteral(":family=Tahoma"), QStringLiteral("family")}, {})
        .toStdString();
}

QRect InkBox(const QImage& image, const QRect& area, int threshold) {
    QRect box;
    // Clipping to the image first keeps every pixel read below within bounds, even when the area
    // reaches past the edge.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Taking the smallest channel counts strong colours as ink too: pure red has a green
            // of 0.
            if (std::min({qRed(p), qGreen(p), qBlue(p)}) < threshold)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace kvantolab::test
