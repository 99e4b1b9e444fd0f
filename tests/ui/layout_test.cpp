// The window's layout: its properties (sizes the pictures depend on, controls inside their
// parents, the designed overlaps, the tab ring) and stacking.
#include "form_fixture.h"

#include "plot/diagram.h"
#include "ui/diagram_view.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/label.h"
#include "ui/widgets/radio_group.h"

#include <QTest>

#include <set>
#include <utility>

using kvantolab::TForm1;
using kvantolab::TLabel;
using kvantolab::testing::FormFixture;

namespace {

// Sibling controls that overlap by design: P_ad over the bottom rows of P_abtast, B_ende and
// the time panels over the top edge of P_wahl, the legend panels over each other's edges and
// over Panel3, Panel6 over the edges of Panel2 and Panel3.
const std::set<std::pair<QString, QString>> kDesignedOverlaps{
    {"P_abtast", "P_ad"},     {"P_wahl", "P_tmin"}, {"P_wahl", "P_tmax"},   {"P_wahl", "B_ende"},
    {"Panel4", "P_3"},        {"P_2", "Panel5"},    {"Panel3", "P_quant1"}, {"Panel3", "P_quant2"},
    {"P_quant1", "P_quant2"}, {"Panel2", "Panel6"}, {"Panel3", "Panel6"},
};

// Every named control of the window below `parent`, the diagram view aside.
QList<QWidget*> Controls(QWidget* parent) {
    QList<QWidget*> controls;
    for (QWidget* w : parent->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName() == QStringLiteral("DiagramView") ||
            w->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        controls << w;
    }
    return controls;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture_ = std::make_unique<FormFixture>(); }
    void cleanupTestCase() { fixture_.reset(); }

    void titleAndClientArea() {
        TForm1& form = fixture_->form();
        QCOMPARE(form.windowTitle(),
                 QStringLiteral("PROGRAMM  KVANTOLAB    U ( t ) = Uo + | Us | * sin ( 2 * pi * f "
                                "* t + phi )      ZARNOVEK  QUENDRIX  STAND 06.09.2015 VERSION "
                                "02.00 "));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(form.font().pixelSize(), 11);
    }

    // The client area holds the diagram at the top left, with the time panels where the
    // pictures put them; the diagram view lies beneath every other control.
    void sizesThePicturesDependOn() {
        TForm1& form = fixture_->form();
        QCOMPARE(form.size(), QSize(1002, 674));
        QWidget* view = form.diagramView();
        QCOMPARE(view->pos(), QPoint(0, 0));
        QCOMPARE(view->width(), kvantolab::kDiagramWidth);
        QCOMPARE(view->height(), form.height());
        QCOMPARE(form.children().indexOf(view), 0);
        for (const char* name : {"P_tmin", "P_tmax"})
            QCOMPARE(fixture_->find(name)->size(),
                     QSize(kvantolab::kTimePanelWidth, kvantolab::kTimePanelHeight));
        QCOMPARE(fixture_->find("P_tmin")->pos(),
                 QPoint(kvantolab::kTminPanelPos.x, kvantolab::kTminPanelPos.y));
        QCOMPARE(fixture_->find("P_tmax")->pos(),
                 QPoint(kvantolab::kTmaxPanelPos.x, kvantolab::kTmaxPanelPos.y));
        for (auto* field : form.findChildren<kvantolab::TEntryField*>())
            QCOMPARE(field->size(), QSize(60, 21));
    }

    // Every control begins inside its parent (check-box captions may run past its edge).
    void controlsStartInsideTheirParents() {
        for (QWidget* w : Controls(&fixture_->form())) {
            const QRect parent = w->parentWidget()->rect();
            QVERIFY2(parent.contains(w->geometry().topLeft()), qPrintable(w->objectName()));
            // A label sizes itself to its text, which may not be set yet.
            if (qobject_cast<TLabel*>(w) == nullptr)
                QVERIFY2(w->width() > 0 && w->height() > 0, qPrintable(w->objectName()));
        }
    }

    // Among siblings, labels aside, only the designed overlaps occur.
    void overlapsAreThoseOfTheDesign() {
        std::set<std::pair<QString, QString>> overlaps;
        const QList<QWidget*> controls = Controls(&fixture_->form());
        for (QWidget* a : controls) {
            for (QWidget* b : controls) {
                if (a == b || a->parentWidget() != b->parentWidget() ||
                    qobject_cast<TLabel*>(a) != nullptr || qobject_cast<TLabel*>(b) != nullptr)
                    continue;
                const QList<QObject*> siblings = a->parentWidget()->children();
                if (siblings.indexOf(a) < siblings.indexOf(b) &&
                    a->geometry().intersects(b->geometry()))
                    overlaps.insert({a->objectName(), b->objectName()});
            }
        }
        QCOMPARE(overlaps, kDesignedOverlaps);
    }

    // A label is as wide as its text and one text cell high.
    void labelsFitTheirTexts() {
        for (auto* label : fixture_->form().findChildren<TLabel*>()) {
            QCOMPARE(label->height(), 13);
            QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
    }

    // Every control that takes the focus by Tab is in the tab ring, once.
    void tabRingCoversEveryFocusableControl() {
        TForm1& form = fixture_->form();
        const std::vector<QWidget*> ring = form.TabRing();
        const std::set<QWidget*> inRing(ring.begin(), ring.end());
        QCOMPARE(inRing.size(), ring.size());
        auto* group = fixture_->find<kvantolab::TRadioGroup>("RG_unibip");
        for (QWidget* w : form.findChildren<QWidget*>()) {
            // Popups of the lists are windows of their own.
            if ((w->focusPolicy() & Qt::TabFocus) == 0 || w->window() != &form)
                continue;
            if (w == group->button(0) || w == group->button(1))
                QVERIFY(inRing.count(group->selectedButton()) == 1);
            else
                QVERIFY2(inRing.count(w) == 1, qPrintable(w->objectName()));
        }
    }

    // A later sibling lies above an earlier one; labels lie beneath all other children.
    void stacking() {
        auto order = [this](const char* parent) {
            QStringList names;
            QWidget* owner =
                qstrcmp(parent, "Form1") == 0 ? &fixture_->form() : fixture_->find(parent);
            for (QObject* child : owner->children())
                if (auto* w = qobject_cast<QWidget*>(child); w && !w->objectName().isEmpty())
                    names << w->objectName();
            return names;
        };
        QCOMPARE(order("Form1"), QStringList({"DiagramView", "P_ut", "P_abtast", "P_ad", "P_wahl",
                                              "P_tmin", "P_tmax", "B_ende"}));
        const QStringList ad = order("P_ad");
        const QStringList windowedAd{"RG_unibip", "E_umax", "CB_nbit", "CB_n", "P_ueber"};
        QCOMPARE(ad.mid(ad.size() - windowedAd.size()), windowedAd);
        const QStringList wahl = order("P_wahl");
        const QStringList windowedWahl{"CB_tabt", "CB_udisk", "Panel1",   "Panel2",
                                       "Panel3",  "P_quant1", "P_quant2", "P_2",
                                       "Panel4",  "P_3",      "Panel5",   "Panel6"};
        QCOMPARE(wahl.mid(wahl.size() - windowedWahl.size()), windowedWahl);
        for (const QString& name : wahl.mid(0, wahl.size() - windowedWahl.size()))
            QVERIFY2(qobject_cast<TLabel*>(fixture_->find(qPrintable(name))), qPrintable(name));
        // So Panel6 runs over the edges of the separators beside it.
        QWidget* wahlPanel = fixture_->find("P_wahl");
        QCOMPARE(wahlPanel->childAt(652, 53)->objectName(), QStringLiteral("Panel6"));
        QCOMPARE(wahlPanel->childAt(658, 20)->objectName(), QStringLiteral("P_quant1"));
    }

    void nothingMovesOnResize() {
        TForm1& form = fixture_->form();
        const QRect before = fixture_->find("B_ende")->geometry();
        form.resize(1400, 900);
        QCOMPARE(fixture_->find("B_ende")->geometry(), before);
        QCOMPARE(fixture_->find("P_wahl")->geometry(), QRect(2, 558, 1001, 103));
        form.resize(1002, 674);
    }

private:
    std::unique_ptr<FormFixture> fixture_;
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
