// The three drop-down lists open with the number of rows the layout gives them.
#include "form_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

using kvantolab::testing::FormFixture;

class OpenListTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture_ = std::make_unique<FormFixture>(); }
    void cleanupTestCase() { fixture_.reset(); }

    void rowsShown_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::newRow("CB_tmax") << "CB_tmax" << 11;
        QTest::newRow("CB_nbit") << "CB_nbit" << 12;
        QTest::newRow("CB_n") << "CB_n" << 11;
    }
    // Opened with a click, the list shows exactly that many whole rows, and no part of another.
    void rowsShown() {
        QFETCH(QString, name);
        QFETCH(int, rows);
        auto* list = fixture_->find<QComboBox>(qPrintable(name));
        fixture_->click(list);
        QAbstractItemView* view = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        // Rows by their rows of pixels: whole ones, and those of which any part shows.
        const int height = view->viewport()->height();
        int whole = 0;
        int touched = 0;
        for (int i = 0; i < list->count(); ++i) {
            const QRect row = view->visualRect(view->model()->index(i, 0));
            whole += row.top() >= 0 && row.bottom() < height ? 1 : 0;
            touched += row.bottom() >= 0 && row.top() < height ? 1 : 0;
        }
        list->hidePopup();
        QCOMPARE(whole, rows);
        QCOMPARE(touched, rows);
    }

private:
    std::unique_ptr<FormFixture> fixture_;
};

QTEST_MAIN(OpenListTest)
#include "open_list_test.moc"
