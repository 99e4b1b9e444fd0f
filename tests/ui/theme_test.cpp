// The window's colours are part of its design: a dark desktop palette, given to the application
// and to each class of control as a platform theme does, changes no pixel of the window. Run
// under a real dark platform theme as well (scripts/check-desktop.sh: GTK with Adwaita dark),
// the fixed colours of each panel, field, list and box still hold.
#include "form_fixture.h"

#include "ui/app_setup.h"
#include "ui/contrast.h"

#include <QApplication>
#include <QHash>
#include <QTest>

#include <memory>

using kvantolab::ContrastRatio;
using kvantolab::testing::FormFixture;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kSkyBlue(166, 202, 240);
const QColor kMoneyGreen(192, 220, 192);
const QColor kAqua(0, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
const QColor kFuchsia(255, 0, 255);
const QColor kMaroon(128, 0, 0);

// A dark desktop: light text on dark grey for every role, group and class of control.
void DarkenDesktop() {
    QPalette dark;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            dark.setColor(static_cast<QPalette::ColorGroup>(group),
                          static_cast<QPalette::ColorRole>(role), QColor(50, 50, 50));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::ToolTipText, QPalette::PlaceholderText})
        dark.setColor(role, QColor(240, 240, 240));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Highlight, QColor(20, 80, 160));
    QApplication::setPalette(dark);
    for (const char* name :
         {"QAbstractButton", "QPushButton", "QCheckBox", "QRadioButton", "QLabel", "QLineEdit",
          "QComboBox", "QAbstractItemView", "QMenu", "QMessageBoxLabel"})
        QApplication::setPalette(dark, name);
}

QImage Grab(FormFixture& fixture) {
    return fixture.form().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect InWindow(FormFixture& fixture, QWidget* widget, QRect part = {}) {
    if (part.isNull())
        part = widget->rect();
    return QRect(widget->mapTo(&fixture.form(), part.topLeft()), part.size());
}

QColor MostFrequent(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor::fromRgb(best);
}

// The pixel that stands out most from `background`: the core of the text drawn on it (the
// edges of the glyphs are blends of text and background).
QColor Boldest(const QImage& image, const QRect& area, const QColor& background) {
    QColor boldest = background;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (ContrastRatio(pixel, background) > ContrastRatio(boldest, background))
                boldest = pixel;
        }
    return boldest;
}

// Text in `text` on `background`: its core is that colour (within 1.5:1, a shade no eye tells
// apart on small text) and stands out from the background by at least 3:1.
bool ShowsText(const QImage& image, const QRect& area, const QColor& background,
               const QColor& text) {
    const QColor boldest = Boldest(image, area, background);
    return ContrastRatio(boldest, text) <= 1.5 && ContrastRatio(boldest, background) >= 3.0;
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT

    QImage light_;
    // One window under the dark desktop, looked at by every check.
    std::unique_ptr<FormFixture> dark_;
    QImage image_;

private slots:
    void initTestCase() {
        QApplication::setCursorFlashTime(0);
        {
            FormFixture fixture;
            light_ = Grab(fixture);
        }
        // From here on the desktop is dark; the program prepares itself once more, as at a start.
        DarkenDesktop();
        kvantolab::PrepareApplication(*qApp);
        dark_ = std::make_unique<FormFixture>();
        image_ = Grab(*dark_);
    }
    void cleanupTestCase() { dark_.reset(); }

    void darkDesktopChangesNoPixel() { QCOMPARE(image_, light_); }

    void everyColourOfTheWindowIsFixed() {
        for (const QPalette& palette : {dark_->form().palette(), QApplication::palette()})
            for (int group = 0; group < QPalette::NColorGroups; ++group)
                for (int role = 0; role < QPalette::NColorRoles; ++role)
                    QVERIFY(palette.isBrushSet(static_cast<QPalette::ColorGroup>(group),
                                               static_cast<QPalette::ColorRole>(role)));
    }

    // Text on each panel and in a field: the panel's (field's) colour around the text, and the
    // text in its own colour.
    void textOnPanels_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        auto row = [](const char* name, const QColor& background, const QColor& text) {
            QTest::newRow(name) << QString::fromLatin1(name) << background << text;
        };
        row("Label10", kSkyBlue, kBlack);
        row("Label2", kMoneyGreen, kBlack);
        row("Label4", kAqua, kBlack);
        row("Label22", kYellow, kBlack);
        row("Label11", kLime, kBlack);
        row("Label1", kRed, kWhite);
        row("Label23", kBlue, kWhite);
        row("Label26", kGreen, kWhite);
        row("Label13", kFuchsia, kWhite);
        row("Label21", kMaroon, kWhite);
        row("P_tmin", kSkyBlue, kBlack);
        row("E_us", kWhite, kBlack);
    }
    void textOnPanels() {
        QFETCH(QString, control);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        FormFixture& fixture = *dark_;
        const QImage& image = image_;
        QWidget* widget = fixture.find(control.toLatin1().constData());
        QVERIFY(widget != nullptr);
        // Inside the bevels of a panel or the frame of a field or list.
        QRect area = InWindow(fixture, widget);
        if (!control.startsWith(QLatin1String("Label")))
            area.adjust(2, 2, -2, -2);
        QCOMPARE(MostFrequent(image, area), background);
        QVERIFY(ShowsText(image, area, background, text));
    }

    // The caption of a check box and an option button beside its box, on its panel's colour; an
    // unticked box is white inside.
    void boxesOnPanels_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("CB_tabt on yellow") << "CB_tabt" << kYellow << kBlack;
        QTest::newRow("CB_1 on lime") << "CB_1" << kLime << kBlack;
        QTest::newRow("CB_2 on blue") << "CB_2" << kBlue << kWhite;
        QTest::newRow("CB_quant2 on maroon") << "CB_quant2" << kMaroon << kWhite;
        QTest::newRow("option on aqua") << "RG_unibip_item1" << kAqua << kBlack;
    }
    void boxesOnPanels() {
        QFETCH(QString, control);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        FormFixture& fixture = *dark_;
        const QImage& image = image_;
        QWidget* box = fixture.find(control.toLatin1().constData());
        const QRect caption =
            InWindow(fixture, box, QRect(18, 0, box->width() - 18, box->height())) &
            InWindow(fixture, box->parentWidget());
        QCOMPARE(MostFrequent(image, caption), background);
        QVERIFY(ShowsText(image, caption, background, text));
        const QRect inside = InWindow(fixture, box, QRect(4, box->height() / 2 - 1, 5, 3));
        QCOMPARE(MostFrequent(image, inside), kWhite);
    }

    // The lists: black text on a light face (the time range's face tinted sky blue).
    void listsOnTheirFaces_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("CB_tmax") << "CB_tmax";
        QTest::newRow("CB_nbit") << "CB_nbit";
        QTest::newRow("CB_n") << "CB_n";
    }
    void listsOnTheirFaces() {
        QFETCH(QString, control);
        FormFixture& fixture = *dark_;
        const QImage& image = image_;
        const QRect area =
            InWindow(fixture, fixture.find(control.toLatin1().constData())).adjusted(2, 2, -2, -2);
        const QColor face = MostFrequent(image, area);
        QVERIFY(face.lightness() >= 200);
        QVERIFY(ShowsText(image, area, face, kBlack));
    }
};

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
