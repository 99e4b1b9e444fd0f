// Where the labels put their text: in the same 13-row cell as the diagram's TextOut, whose
// top-left corner is the label's top-left corner.
#include "form_fixture.h"

#include "plot/canvas.h"
#include "plot/qt/qt_canvas.h"
#include "ui/widgets/panel.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

using kvantolab::TPanel;
using kvantolab::testing::FormFixture;

namespace {

// The window's pixels under a widget, as the user sees them.
QImage WindowPixels(FormFixture& fixture, QWidget* widget) {
    const QRect area(widget->mapTo(&fixture.form(), QPoint(0, 0)), widget->size());
    return fixture.form().grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// TextOut of the text at (0, 0) of an image of the given size and background colour.
QImage TextOutPicture(const QString& text, QSize size, QColor background, const QFont& font) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    kvantolab::CanvasState state;
    kvantolab::QtCanvas canvas(painter, state, font);
    canvas.SetBrushStyle(kvantolab::BrushStyle::Clear);
    canvas.TextOut(0, 0, text.toStdString());
    return image;
}

// The rows of the image in which a pixel of the given columns differs from the background.
std::pair<int, int> InkRows(const QImage& image, int fromColumn, int toColumn, QColor background) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromColumn; x <= toColumn; ++x)
            if (image.pixelColor(x, y) != background) {
                if (first < 0)
                    first = y;
                last = y;
            }
    return {first, last};
}

} // namespace

class LabelTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        fixture_ = std::make_unique<FormFixture>();
        // The figure labels show with the quantisation error view.
        fixture_->click(fixture_->find<QCheckBox>("CB_quant1"));
        QVERIFY(fixture_->find("L_ueff")->isVisible());
    }
    void cleanupTestCase() { fixture_.reset(); }

    // L_ueff at (863, 567) of the window: the capital U of "U eff" on rows 570 to 577, its
    // baseline on row 578.
    void capitalUOfUeff() {
        auto* label = fixture_->find<QLabel>("L_ueff");
        QCOMPARE(label->mapTo(&fixture_->form(), QPoint(0, 0)), QPoint(863, 567));
        QVERIFY(label->text().startsWith(QStringLiteral("U eff")));
        const QColor background = fixture_->find<TPanel>("P_wahl")->color();
        const QImage pixels = WindowPixels(*fixture_, label);
        const int uWidth = label->fontMetrics().horizontalAdvance(QLatin1Char('U'));
        const auto [top, bottom] = InkRows(pixels, 0, uWidth - 1, background);
        QCOMPARE(567 + top, 570);
        QCOMPARE(567 + bottom, 577);
    }

    void sameAsTextOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("panel");
        // Labels with black text that no other control covers.
        for (const auto& [name, panel] :
             {std::pair{"L_ueff", "P_wahl"}, std::pair{"L_uqeff", "P_wahl"},
              std::pair{"L_sn1", "P_wahl"}, std::pair{"L_sn2", "P_wahl"},
              std::pair{"L_sn3", "P_wahl"}, std::pair{"Label22", "P_wahl"},
              std::pair{"Label10", "P_ut"}, std::pair{"Label20", "P_ut"},
              std::pair{"Label2", "P_abtast"}, std::pair{"Label12", "P_ad"},
              std::pair{"L_umin", "P_ad"}, std::pair{"L_aufl", "P_ad"},
              std::pair{"L_stufe", "P_ad"}, std::pair{"L_duq", "P_ad"}})
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(panel);
    }
    // Each label's pixels are those of a TextOut of its text at its top-left corner.
    void sameAsTextOut() {
        QFETCH(QString, name);
        QFETCH(QString, panel);
        auto* label = fixture_->find<QLabel>(qPrintable(name));
        QVERIFY(label->isVisible());
        const QImage pixels = WindowPixels(*fixture_, label);
        const QImage expected = TextOutPicture(label->text(), label->size(),
                                               fixture_->find<TPanel>(qPrintable(panel))->color(),
                                               fixture_->form().font());
        QCOMPARE(pixels, expected);
    }

private:
    std::unique_ptr<FormFixture> fixture_;
};

QTEST_MAIN(LabelTextTest)
#include "label_text_test.moc"
