// The focus frame of a list lies around the item's text, never across a glyph, for every list
// and every item; without the focus a list looks pixel for pixel as it always has.
#include "form_fixture.h"

#include "ui/contrast.h"
#include "ui/widgets/drop_down_list.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QSignalBlocker>
#include <QTest>

#include <array>

using kvantolab::ContrastRatio;
using kvantolab::TDropDownList;
using kvantolab::testing::FormFixture;

namespace {

constexpr double kVisibleContrast = 3.0;

// Each list without the focus, item by item: the first 16 hex digits of the SHA-1 of its
// picture (width, height and the RGB32 pixels), taken before the focus frame moved off the
// text.
struct UnfocusedLook {
    const char* list;
    std::array<const char*, 12> items;
};
const std::array<UnfocusedLook, 3> kUnfocusedLooks{{
    {"CB_tmax",
     {"6a85cf2c0f5b97e7", "dbe7b5137281efaf", "6a6151b91f934029", "db1964b5a160c2ef",
      "84dc2d8318bdca0f", "4d5517b39e3fb05b", "f08df3ed4bcd1b8b", "3faadcd470220223",
      "5e303ce05e6e06f3", "6e9dd8d60b3c6630", "67d12465d261fbe9"}},
    {"CB_nbit",
     {"68b6b8c5d3403e62", "982ffafa20dd593c", "1347332eeff6a4d0", "85683e5be1b5810f",
      "f4275e883345119c", "d33bb90e69091d0f", "f50d4bcbda21dc1e", "dd4afb865b89b1cb",
      "c80262401179ed87", "39be2af84608aa7a", "96af5e6f498691ab", "c698d29a4ac8990f"}},
    {"CB_n",
     {"318665b464981057", "016e9b03548ca417", "0d6938e391ad0140", "8b780af0b590e42b",
      "36c4c4ca3ee0d6b5", "84dd537038bffcda", "ce53bb5f2c4bee28", "e754ae638a0ed120",
      "bf8425ac67be7def", "901105df19cf2a5c", "26d90c78c637d76e", "5fa032f882a5e45f"}},
}};

QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString PictureHash(const QImage& picture) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(picture.width()) + 'x' + QByteArray::number(picture.height()));
    hash.addData(
        QByteArrayView(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// The pixels in which two pictures of the same size differ at all.
QList<QPoint> Differing(const QImage& a, const QImage& b) {
    QList<QPoint> pixels;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                pixels.append(QPoint(x, y));
    return pixels;
}

// Whether `p` is a glyph pixel or touches one (also across a corner): a frame line there runs
// into the stroke and seems to cut the glyph.
bool NearGlyph(const QList<QPoint>& glyphs, QPoint p) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (glyphs.contains(p + QPoint(dx, dy)))
                return true;
    return false;
}

QRect Bounds(const QList<QPoint>& pixels) {
    QRect box;
    for (const QPoint& p : pixels)
        box |= QRect(p, QSize(1, 1));
    return box;
}

// A list showing `item`, pictured without the focus, without the focus and with the item's text
// left out (what is not text), and with the focus.
struct ListPictures {
    QImage unfocused;
    QImage textless;
    QImage focused;
};

ListPictures PictureItem(FormFixture& fixture, TDropDownList* list, int item) {
    ListPictures pictures;
    list->selectQuietly(item);
    fixture.find("E_us")->setFocus(Qt::TabFocusReason);
    pictures.unfocused = Grab(list);
    {
        const QSignalBlocker blocker(list);
        const QString text = list->itemText(item);
        list->setItemText(item, QString());
        pictures.textless = Grab(list);
        list->setItemText(item, text);
    }
    list->setFocus(Qt::TabFocusReason);
    pictures.focused = Grab(list);
    return pictures;
}

} // namespace

class ListFocusFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setCursorFlashTime(0); }

    // Glyph pixels are those where the text puts ink on the unfocused list; frame pixels those
    // where the focused list differs from the unfocused one. No frame pixel is a glyph pixel or
    // touches one; every frame pixel stands out from the face, and the frame encloses the text.
    void frameLiesBesideTheText() {
        FormFixture fixture;
        for (const UnfocusedLook& look : kUnfocusedLooks) {
            auto* list = fixture.find<TDropDownList>(look.list);
            QVERIFY2(list != nullptr, look.list);
            for (int item = 0; item < list->count(); ++item) {
                const QString where = QStringLiteral("%1 item %2 \"%3\"")
                                          .arg(QLatin1String(look.list))
                                          .arg(item)
                                          .arg(list->itemText(item));
                const ListPictures pictures = PictureItem(fixture, list, item);
                const QList<QPoint> glyphs = Differing(pictures.unfocused, pictures.textless);
                const QList<QPoint> frame = Differing(pictures.focused, pictures.unfocused);
                QVERIFY2(!glyphs.isEmpty(), qPrintable(where + QStringLiteral(": no text")));
                for (const QPoint& p : frame)
                    QVERIFY2(!NearGlyph(glyphs, p),
                             qPrintable(where + QStringLiteral(": the frame on or next to a glyph "
                                                               "at %1,%2")
                                                    .arg(p.x())
                                                    .arg(p.y())));
                QList<QPoint> standingOut;
                for (const QPoint& p : frame)
                    if (ContrastRatio(pictures.focused.pixelColor(p),
                                      pictures.unfocused.pixelColor(p)) >= kVisibleContrast)
                        standingOut.append(p);
                QVERIFY2(!frame.isEmpty() && standingOut.size() == frame.size(),
                         qPrintable(where + QStringLiteral(": %1 of %2 frame pixels stand out")
                                                .arg(standingOut.size())
                                                .arg(frame.size())));
                const QRect text = Bounds(glyphs);
                const QRect around = Bounds(standingOut);
                QVERIFY2(around.left() < text.left() && around.right() > text.right() &&
                             around.top() < text.top() && around.bottom() > text.bottom(),
                         qPrintable(where + QStringLiteral(": the frame does not enclose the "
                                                           "text")));
            }
        }
    }

    // Without the focus every list shows each item exactly as before.
    void unfocusedLookUnchanged() {
        FormFixture fixture;
        for (const UnfocusedLook& look : kUnfocusedLooks) {
            auto* list = fixture.find<TDropDownList>(look.list);
            QVERIFY2(list != nullptr, look.list);
            for (int item = 0; item < list->count(); ++item) {
                const QString hash = PictureHash(PictureItem(fixture, list, item).unfocused);
                QCOMPARE(hash, QString::fromLatin1(look.items.at(item)));
            }
        }
    }
};

QTEST_MAIN(ListFocusFrameTest)
#include "list_focus_frame_test.moc"
