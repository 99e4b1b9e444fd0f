// Where the Messplatz opens, for screens of several sizes and main windows at several places:
// whole within the available area, beside the main window when there is room on its right,
// else over its diagram from its top-left corner, shrunk to the area but not below its minimum.
#include "ui/messplatz/messplatz_placement.h"

#include <QTest>

using kvantolab::MessplatzFrame;

class MessplatzPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void frame_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("mainFrame");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("expected");
        const QSize outer(808, 674);
        const QSize minimum(500, 400);
        // The main window centred on 1024 × 768 leaves 16 pixels on its right: over it.
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << QRect(2, 5, 1020, 700) << outer
                                  << minimum << QRect(2, 5, 808, 674);
        // A panel of 32 pixels at the top: moved down below it, still whole.
        QTest::newRow("1024x768, panel on top") << QRect(0, 32, 1024, 736) << QRect(2, 5, 1020, 700)
                                                << outer << minimum << QRect(2, 32, 808, 674);
        // A panel of 40 pixels at the bottom: 768 - 40 - 674 = 54 is the lowest top.
        QTest::newRow("1024x768, panel below") << QRect(0, 0, 1024, 728) << QRect(2, 80, 1020, 700)
                                               << outer << minimum << QRect(2, 54, 808, 674);
        // Room on the right (1920 - 1020 = 900 ≥ 808): beside it, tops aligned.
        QTest::newRow("1920x1080, main window left")
            << QRect(0, 0, 1920, 1080) << QRect(0, 100, 1020, 700) << outer << minimum
            << QRect(1020, 100, 808, 674);
        // Centred on 1920 × 1080 it leaves 450 pixels: over it.
        QTest::newRow("1920x1080, main window centred")
            << QRect(0, 0, 1920, 1080) << QRect(450, 161, 1020, 700) << outer << minimum
            << QRect(450, 161, 808, 674);
        // Exactly the width on the right: beside it.
        QTest::newRow("room of exactly its width")
            << QRect(0, 0, 1828, 800) << QRect(0, 0, 1020, 700) << outer << minimum
            << QRect(1020, 0, 808, 674);
        // One pixel less: over it.
        QTest::newRow("one pixel too little room")
            << QRect(0, 0, 1827, 800) << QRect(0, 0, 1020, 700) << outer << minimum
            << QRect(0, 0, 808, 674);
        // 800 × 600: shrunk to the whole area.
        QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QRect(-110, -79, 1020, 700) << outer
                                 << minimum << QRect(0, 0, 800, 600);
        // A second screen to the right of the first one.
        QTest::newRow("second screen") << QRect(1024, 0, 1024, 768) << QRect(1026, 5, 1020, 700)
                                       << outer << minimum << QRect(1026, 5, 808, 674);
        // Smaller than its minimum: the minimum, from the area's top-left corner.
        QTest::newRow("640x480, below the minimum")
            << QRect(0, 0, 640, 480) << QRect(-190, -139, 1020, 700) << outer << QSize(700, 500)
            << QRect(0, 0, 700, 500);
    }
    void frame() {
        QFETCH(QRect, available);
        QFETCH(QRect, mainFrame);
        QFETCH(QSize, outer);
        QFETCH(QSize, minimum);
        QFETCH(QRect, expected);
        QCOMPARE(MessplatzFrame(available, mainFrame, outer, minimum), expected);
    }
};

QTEST_MAIN(MessplatzPlacementTest)
#include "messplatz_placement_test.moc"
