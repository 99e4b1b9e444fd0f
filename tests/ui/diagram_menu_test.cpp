// The diagram's context menu: what it puts on the clipboard, and that a right-click changes
// nothing else of the window.
#include "form_fixture.h"

#include "model/recompute.h"
#include "tables/csv_table.h"
#include "tables/spreadsheet_table.h"
#include "ui/clipboard_data.h"
#include "ui/diagram_menu.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QWindow>

#include <cstring>

using kvantolab::DiagramOptions;
using kvantolab::kDiagramHeight;
using kvantolab::kDiagramWidth;
using kvantolab::kFigureStripHeight;
using kvantolab::TSignalModel;
using kvantolab::testing::FormFixture;

namespace {

// A point of the diagram that no control covers.
const QPoint kInDiagram(400, 200);

// Compares ten bytes of each real, the size of an 80-bit extended value; the bytes that pad it in
// memory have no defined content and could differ between equal values. Being bytewise, it also
// tells 0 from -0.
bool SameParameters(const TSignalModel& a, const TSignalModel& b) {
    return std::memcmp(&a.Uo, &b.Uo, 10) == 0 && std::memcmp(&a.Freq, &b.Freq, 10) == 0 &&
           std::memcmp(&a.Us, &b.Us, 10) == 0 && std::memcmp(&a.Phi, &b.Phi, 10) == 0 &&
           std::memcmp(&a.Umax, &b.Umax, 10) == 0 && a.Selection == b.Selection;
}

} // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after it; the helpers
// under plain private are not run as tests. Every test gets a new window, but the clipboard
// belongs to the whole application.
class DiagramMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f_ = std::make_unique<FormFixture>();
        // Without this, data copied by an earlier test could satisfy a later one, and the check
        // for an empty clipboard would depend on the order of the tests.
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() {
        // A failed QVERIFY returns from the test at once and can leave the menu open. It is closed
        // while the window it belongs to still exists.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        f_.reset();
    }

    void copyDiagramPutsImageAndSvg() {
        f_->click(f_->find("CB_1"));
        f_->click(f_->find("CB_quant1")); // with the figure strip below the diagram
        QVERIFY(choose(QStringLiteral("Diagramm kopieren")));
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        QVERIFY(data->hasImage());
        const QImage image = qvariant_cast<QImage>(data->imageData());
        // The picture is copied at twice the screen's scale, the ratio rounded to a whole number
        // first: a ratio of 1 gives 2, a ratio of 2 gives 4.
        const int scale = 2 * qRound(f_->form().devicePixelRatioF());
        QCOMPARE(image.size(),
                 QSize(scale * kDiagramWidth, scale * (kDiagramHeight + kFigureStripHeight)));
        QVERIFY(data->hasFormat(kvantolab::kSvgMimeType));
        QVERIFY(data->data(kvantolab::kSvgMimeType).contains("<svg "));
        QVERIFY(f_->takeMessages().empty());
    }

    void copyValuesPutsTheTables() {
        QVERIFY(choose(QStringLiteral("Werte kopieren")));
        // Recompute works on a copy, so the window's own model stays as the menu left it, and the
        // expected tables are made independently of the clipboard.
        TSignalModel model = f_->form().model();
        kvantolab::Recompute(model);
        QCOMPARE(QGuiApplication::clipboard()->text().toStdString(),
                 kvantolab::MakeTabSeparatedTables(model));
        // The same copy carries a second format: tab-separated text for pasting and the exact CSV
        // under its own MIME type.
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(kvantolab::kCsvMimeType));
        QCOMPARE(
            QGuiApplication::clipboard()->mimeData()->data(kvantolab::kCsvMimeType).toStdString(),
            kvantolab::MakeCsvTables(model));
    }

    // The steps of choose() are spelled out here so that the field can be checked while the menu
    // is open as well as after the copy.
    void rightClickLeavesAnEditedEntryAlone() {
        QLineEdit* field = f_->find<QLineEdit>("E_f");
        f_->retype(field, QStringLiteral("abc")); // not a number: leaving it would be refused
        const TSignalModel before = f_->form().model();
        rightClick(kInDiagram);
        QVERIFY(menuShown());
        QCOMPARE(field->text(), QStringLiteral("abc"));
        triggerItem(QStringLiteral("Werte kopieren"));
        QVERIFY(!menuShown());
        QVERIFY(f_->takeMessages().empty());
        QCOMPARE(field->text(), QStringLiteral("abc"));
        QCOMPARE(f_->focusName(), QStringLiteral("E_f"));
        QVERIFY(SameParameters(f_->form().model(), before));
        // The copied tables hold the last committed frequency, 200 Hz, and not the refused text in
        // the field.
        QVERIFY(QGuiApplication::clipboard()
                    ->mimeData()
                    ->data(kvantolab::kCsvMimeType)
                    .contains("\nf,2.00000000000000000000e+02,Hz\n"));
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\nf\t200\tHz\n")));
        // Leaving the field afterwards judges it as before.
        f_->key(Qt::Key_Tab);
        QCOMPARE(f_->takeMessages().size(), std::size_t{1});
    }

    // The typed 2,5 is still uncommitted while the menu opens and closes, so Uo stays 0; only Tab
    // takes it into the model as 2.5.
    void menuClosedWithoutChoiceChangesNothing() {
        QLineEdit* field = f_->find<QLineEdit>("E_u0");
        f_->retype(field, QStringLiteral("2,5"));
        rightClick(kInDiagram);
        QVERIFY(menuShown());
        QApplication::activePopupWidget()->close();
        QCOMPARE(field->text(), QStringLiteral("2,5"));
        QCOMPARE(f_->focusName(), QStringLiteral("E_u0"));
        QVERIFY(f_->form().model().Uo == 0);
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        f_->key(Qt::Key_Tab);
        QVERIFY(f_->form().model().Uo == 2.5L);
    }

    // A left click in the diagram doesn't count as leaving the field either: the typed 3 stays in
    // it and the model keeps its 200 Hz.
    void leftClickOpensNoMenu() {
        QLineEdit* field = f_->find<QLineEdit>("E_f");
        f_->retype(field, QStringLiteral("3"));
        QTest::mouseClick(f_->form().windowHandle(), Qt::LeftButton, Qt::NoModifier, kInDiagram);
        QVERIFY(!menuShown());
        QCOMPARE(field->text(), QStringLiteral("3"));
        QCOMPARE(f_->focusName(), QStringLiteral("E_f"));
        QVERIFY(f_->form().model().Freq == 200);
    }

    void rightClickBesideTheDiagramOpensNoMenu() {
        rightClick(QPoint(900, 600)); // on the selection panel
        QVERIFY(!menuShown());
        rightClick(QPoint(821, 100)); // right of the diagram, on the window's background
        QVERIFY(!menuShown());
    }

private:
    // The click goes to the native window and not to a widget, so Qt itself picks the receiver
    // under the point and raises the context menu event, as for a real mouse. The point is in
    // window coordinates.
    void rightClick(QPoint at) {
        QTest::mouseClick(f_->form().windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    }
    // Compares with the diagram's own menu, so another popup, such as an entry field's edit menu,
    // doesn't count as this one.
    bool menuShown() const {
        return QApplication::activePopupWidget() == f_->form().diagramMenu()->menu();
    }
    // Clicks the menu's item as a user does.
    void triggerItem(const QString& text) {
        QMenu* menu = f_->form().diagramMenu()->menu();
        // If no item has this text nothing is clicked and the menu stays open, which the callers
        // notice through menuShown().
        for (QAction* action : menu->actions())
            if (action->text() == text)
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                  menu->actionGeometry(action).center());
    }
    // True only if the menu opened on the right-click and was closed again by the item; a missing
    // menu or an unknown text gives false.
    bool choose(const QString& text) {
        rightClick(kInDiagram);
        if (!menuShown())
            return false;
        triggerItem(text);
        return !menuShown();
    }

    std::unique_ptr<FormFixture> f_;
};

// Creates the QApplication that the widgets and the clipboard need before the first test runs. The
// moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(DiagramMenuTest)
#include "diagram_menu_test.moc"
