// The keyboard focus is visible on every control: a frame that stands out from what lies behind
// it (at least 3:1, the contrast WCAG 2 asks of the parts of a control), which goes without a
// trace when the focus moves on.
#include "form_fixture.h"

#include "ui/contrast.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using kvantolab::ContrastRatio;
using kvantolab::testing::FormFixture;

namespace {

constexpr double kVisibleContrast = 3.0;

QImage Grab(FormFixture& fixture) {
    return fixture.form().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The control with a margin of two pixels, in window coordinates.
QRect Around(FormFixture& fixture, QWidget* control) {
    const QPoint topLeft = control->mapTo(&fixture.form(), QPoint(0, 0));
    return QRect(topLeft, control->size()).adjusted(-2, -2, 2, 2);
}

// The pixels of `area` (of its edge only, if `edgeOnly`) whose colour in `focused` stands out
// from their colour in `unfocused`.
QList<QPoint> FramePixels(const QImage& unfocused, const QImage& focused, const QRect& area,
                          bool edgeOnly) {
    QList<QPoint> frame;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool edge =
                x == area.left() || x == area.right() || y == area.top() || y == area.bottom();
            if ((edge || !edgeOnly) &&
                ContrastRatio(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >=
                    kVisibleContrast)
                frame.append(QPoint(x, y));
        }
    return frame;
}

// Whether the edge of an entry field stands out from the panel just outside it.
bool EdgeStandsOutFromPanel(const QImage& image, const QRect& field) {
    for (int x = field.left(); x <= field.right(); ++x)
        if (ContrastRatio(image.pixelColor(x, field.top()), image.pixelColor(x, field.top() - 1)) <
                kVisibleContrast ||
            ContrastRatio(image.pixelColor(x, field.bottom()),
                          image.pixelColor(x, field.bottom() + 1)) < kVisibleContrast)
            return false;
    return true;
}

// Whether the standing-out pixels close a frame: each side of their bounding box is covered
// for at least half its length.
bool ClosesAFrame(const QList<QPoint>& pixels, QString* why) {
    if (pixels.isEmpty()) {
        *why = QStringLiteral("no pixel stands out");
        return false;
    }
    QRect box(pixels.first(), QSize(1, 1));
    for (const QPoint& p : pixels)
        box |= QRect(p, QSize(1, 1));
    int top = 0, bottom = 0, left = 0, right = 0;
    for (const QPoint& p : pixels) {
        top += p.y() == box.top();
        bottom += p.y() == box.bottom();
        left += p.x() == box.left();
        right += p.x() == box.right();
    }
    *why = QStringLiteral("box %1,%2 %3x%4: top %5 bottom %6 left %7 right %8")
               .arg(box.x())
               .arg(box.y())
               .arg(box.width())
               .arg(box.height())
               .arg(top)
               .arg(bottom)
               .arg(left)
               .arg(right);
    return box.width() >= 4 && box.height() >= 4 && 2 * top >= box.width() &&
           2 * bottom >= box.width() && 2 * left >= box.height() && 2 * right >= box.height();
}

bool SameArea(const QImage& a, const QImage& b, const QRect& area) {
    return a.copy(area) == b.copy(area);
}

} // namespace

class FocusFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The text cursor stays on, so pictures taken at different times agree.
        QApplication::setCursorFlashTime(0);
    }

    // Tab visits every control once; each shows a frame while it has the focus.
    void everyControlShowsItsFocus() {
        FormFixture fixture;
        QImage before = Grab(fixture);
        const std::vector<QWidget*> ring = fixture.form().TabRing();
        for (std::size_t i = 1; i <= ring.size(); ++i) {
            QWidget* control = ring[i % ring.size()];
            fixture.key(Qt::Key_Tab);
            QCOMPARE(fixture.focus(), control);
            const QImage focused = Grab(fixture);
            // An entry field shows its focus on its edge (inside, the selected text is
            // highlighted anyway); the other controls anywhere around their text or face.
            const bool field = qobject_cast<QLineEdit*>(control) != nullptr;
            const QRect area = field ? Around(fixture, control).adjusted(2, 2, -2, -2)
                                     : Around(fixture, control) & focused.rect();
            QString why;
            const bool frame = ClosesAFrame(FramePixels(before, focused, area, field), &why);
            QVERIFY2(frame, qPrintable(control->objectName() + QStringLiteral(": ") + why));
            if (field)
                QVERIFY2(EdgeStandsOutFromPanel(focused, area), qPrintable(control->objectName()));
            before = focused;
        }
    }

    // Once the focus has moved on, a list, box, option or button looks as before it came.
    void focusLeavesNoTrace() {
        FormFixture fixture;
        const QImage start = Grab(fixture);
        for (const char* name :
             {"CB_tmax", "CB_nbit", "CB_n", "CB_tabt", "CB_udisk", "CB_quant1", "CB_quant2", "CB_2",
              "CB_1", "CB_3", "CB_4", "B_ende", "RG_unibip_item0"}) {
            QWidget* control = fixture.find(name);
            control->setFocus(Qt::TabFocusReason);
            QVERIFY(!SameArea(start, Grab(fixture), Around(fixture, control)));
            fixture.find("E_us")->setFocus(Qt::TabFocusReason);
            QVERIFY2(SameArea(start, Grab(fixture), Around(fixture, control)), name);
        }
    }
};

QTEST_MAIN(FocusFrameTest)
#include "focus_frame_test.moc"
