// The diagram view: the window shows exactly the picture that RenderDiagram makes of its model,
// the time panels included, and a redraw repaints only what changed.
#include "form_fixture.h"

#include "model/recompute.h"
#include "plot/qt/render.h"
#include "plot/views.h"
#include "ui/diagram_view.h"
#include "ui/legend_table.h"
#include "ui/widgets/entry_field.h"
#include "ui/widgets/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <map>

using kvantolab::TForm1;
using kvantolab::testing::FormFixture;

namespace {

// Counts the paint events of the window's controls.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* form) {
        for (QWidget* w : form->findChildren<QWidget*>()) {
            w->installEventFilter(this);
            watched_.push_back(w);
        }
    }
    ~PaintCounter() override {
        for (QWidget* w : watched_)
            w->removeEventFilter(this);
    }
    int paints(const char* name) const {
        const auto it = counts_.find(QString::fromLatin1(name));
        return it == counts_.end() ? 0 : it->second;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++counts_[watched->objectName()];
        return false;
    }

private:
    std::vector<QWidget*> watched_;
    std::map<QString, int> counts_;
};

} // namespace

class DiagramViewTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f_ = std::make_unique<FormFixture>(); }
    void cleanup() { f_.reset(); }

    // Rendered with captions, the picture matches the window pixel for pixel wherever the
    // window shows the diagram or the time panels.
    void windowShowsTheRenderedPicture_data() {
        QTest::addColumn<QString>("uo");
        QTest::addColumn<int>("timeRange");
        QTest::addColumn<bool>("unipolar");
        QTest::newRow("defaults") << "0" << 5 << false;
        QTest::newRow("overdriven 10 ms") << "5" << 10 << false;
        QTest::newRow("unipolar 0.5 ms") << "-2" << 0 << true;
    }
    void windowShowsTheRenderedPicture() {
        QFETCH(QString, uo);
        QFETCH(int, timeRange);
        QFETCH(bool, unipolar);
        for (const kvantolab::Legend& legend : kvantolab::kLegends)
            f_->click(f_->find(legend.boxName));
        if (unipolar)
            f_->click(f_->find<kvantolab::TRadioGroup>("RG_unibip")->button(1));
        QVERIFY(f_->choose(f_->find<QComboBox>("CB_tmax"), timeRange));
        f_->retype(f_->find("E_u0"), uo);
        f_->key(Qt::Key_Tab);
        f_->find("B_ende")->setFocus();
        QApplication::processEvents();

        TForm1& form = f_->form();
        const QImage window = form.grab(QRect(0, 0, 820, 595)).toImage();
        kvantolab::TSignalModel model = form.model();
        kvantolab::Recompute(model);
        QImage picture(820, 595, window.format());
        picture.fill(Qt::black);
        {
            QPainter painter(&picture);
            const bool levels = f_->find<QCheckBox>("CB_udisk")->isChecked();
            const bool samples = f_->find<QCheckBox>("CB_tabt")->isChecked();
            kvantolab::RenderDiagram(painter, model, {model.Selection, {levels, samples}, true});
        }
        // Rows from 558 down are the selection panel's, but for the time panels over it.
        const QRect panels[] = {f_->find("P_tmin")->geometry(), f_->find("P_tmax")->geometry()};
        for (int y = 0; y < 595; ++y) {
            for (int x = 0; x < 820; ++x) {
                if (y >= 558 && !panels[0].contains(x, y) && !panels[1].contains(x, y))
                    continue;
                if (window.pixel(x, y) != picture.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("differs at %1, %2").arg(x).arg(y)));
            }
        }
    }

    // After a commit repaints only the diagram's unobscured part, the screen holds the same
    // pixels as a whole new picture of the window: the part is copied exactly where it shows,
    // and nothing of the controls above it is painted over.
    void partialRepaintShowsTheWholePicture_data() {
        QTest::addColumn<QString>("uo");
        QTest::newRow("overdriven") << "5";
        QTest::newRow("back in range") << "0";
    }
    void partialRepaintShowsTheWholePicture() {
        QFETCH(QString, uo);
        for (const kvantolab::Legend& legend : kvantolab::kLegends)
            f_->click(f_->find(legend.boxName));
        f_->retype(f_->find("E_u0"), QStringLiteral("3"));
        f_->key(Qt::Key_Tab);
        QApplication::processEvents();

        PaintCounter counter(&f_->form());
        f_->retype(f_->find("E_u0"), uo);
        f_->key(Qt::Key_Tab);
        QApplication::processEvents();
        QVERIFY(counter.paints("DiagramView") >= 1);
        QCOMPARE(counter.paints("B_ende"), 0);

        TForm1& form = f_->form();
        const QImage screen =
            form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(screen.size(), whole.size());
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                if (screen.pixel(x, y) != whole.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("differs at %1, %2").arg(x).arg(y)));
    }

    // Ticking a view repaints the diagram and the box, not the panels elsewhere.
    void redrawRepaintsOnlyWhatChanged() {
        f_->find("CB_1")->setFocus(); // the click moves no focus
        QApplication::processEvents();
        PaintCounter counter(&f_->form());
        f_->click(f_->find("CB_1"));
        QApplication::processEvents();
        QVERIFY(counter.paints("DiagramView") >= 1);
        QVERIFY(counter.paints("CB_1") >= 1);
        for (const char* name : {"P_ut", "P_abtast", "P_ad", "P_tmin", "P_tmax", "B_ende", "E_u0",
                                 "E_umax", "CB_nbit"})
            QVERIFY2(counter.paints(name) == 0, name);
    }

private:
    std::unique_ptr<FormFixture> f_;
};

QTEST_MAIN(DiagramViewTest)
#include "diagram_view_test.moc"
