// The category and unit lookups, opened from the product window's buttons:
// the list, the hand-back by double-click and Enter, and closing without a
// choice. Every case runs on both twins.
#include "masterdata/fDaftarKategori.h"
#include "masterdata/fDaftarSatuan.h"
#include "tests/masterdata/MasterData.h"
#include "tests/support/TestMain.h"

#include <QScrollBar>

using namespace Module1;
using test::column;

namespace {

// Collects everything that differs between the category lookup and the unit lookup, so one
// template can test both.
struct Twin {
    QString caption;
    QStringList columns;
    // The icon index expected on the lookup's rows.
    int icon;
    // Inserts a name and a description, and returns the new id.
    qint64 (*add)(test::Fixture&, const QString&, const QString&);
    QPushButton* (*button)(fBarang&);      // the product window's lookup button
    QLineEdit* (*box)(fBarang&);           // the box the lookup fills
    qint64 (*id)(fBarang&);                // the id it hands back
    // The object name of the product-window control that should have the focus after a hand-back.
    QString focusAfter;                    // where the product window's focus goes
};

const Twin kKategori{"Daftar Kategori", {"Kategori", "Keterangan", "ID Kategori"}, 5, test::addKategori,
                     [](fBarang& f) { return f.ui.Command4; }, [](fBarang& f) { return f.ui.Text2; },
                     [](fBarang& f) { return f.idKategori; }, "Command5"};
const Twin kSatuan{"Daftar Satuan", {"Nama Satuan", "Keterangan", "Kode Satuan"}, 1, test::addSatuan,
                   [](fBarang& f) { return f.ui.Command5; }, [](fBarang& f) { return f.ui.Text3; },
                   [](fBarang& f) { return f.idSatuan; }, "Command1"};

// Checks that the chosen row is handed back by id. Both "Botol" rows share a name, so only the id
// tells them apart.
template <class L>
void handsBackTheChosenRow(const Twin& t, bool byEnter)
{
    test::Fixture fx;
    t.add(fx, "Botol", "kaca");
    const qint64 second = t.add(fx, "Botol", "plastik");   // the same name twice
    // The 40 extra rows make 42 in all, more than one page, so the check that the scroll bar sits
    // at 0 shows the list opens on its first rows.
    for (int i = 0; i < 40; ++i) t.add(fx, QStringLiteral("Lain %1").arg(i), "");
    fBarang& f = test::openProductWindow(fx);   // no right to the lookups is needed
    fx.whenShown<L>([&](L& d) {
        QVERIFY(d.isShownModal());
        QCOMPARE(d.windowTitle(), t.caption);
        QCOMPARE(test::captions(d.ui.ListView1), t.columns);
        QVERIFY(d.ui.ListView1->isColumnHidden(2));
        QCOMPARE(d.ui.ListView1->count(), 42);
        QCOMPARE(column(d.ui.ListView1, 1).mid(0, 2), (QStringList{"kaca", "plastik"}));
        QCOMPARE(d.ui.ListView1->listModel()->row(0).icon, t.icon);
        QCOMPARE(d.ui.ListView1->selectedRow(), 0);
        QCOMPARE(d.ui.ListView1->verticalScrollBar()->value(), 0);   // the first rows show
        if (byEnter) {
            // Row 0 starts selected, so Down moves to row 1, the second "Botol".
            QTest::keyClick(d.ui.ListView1, Qt::Key_Down);
            QTest::keyClick(d.ui.ListView1, Qt::Key_Return);
        } else {
            test::doubleClickRow(d.ui.ListView1, 1);
        }
    });
    // Clicking the button opens the lookup modally. The whenShown callback runs inside it and
    // closes it by choosing.
    QTest::mouseClick(t.button(f), Qt::LeftButton);
    QVERIFY(!L::exists());
    QCOMPARE(t.box(f)->text(), QStringLiteral("Botol"));
    QCOMPARE(t.id(f), second);
    QCOMPARE(test::focusName(&f), t.focusAfter);
}

template <class L>
void emptyListChoosesNothing(const Twin& t)
{
    test::Fixture fx;
    fBarang& f = test::openProductWindow(fx);
    // The box is pre-filled so that its ending up empty can be checked once the lookup closes with
    // nothing chosen.
    t.box(f)->setText("lama");
    fx.whenShown<L>([&](L& d) {
        QCOMPARE(d.ui.ListView1->count(), 0);
        test::doubleClickRow(d.ui.ListView1);
        QTest::keyClick(d.ui.ListView1, Qt::Key_Return);
        QVERIFY(!d.isUnloaded());   // still open
        // Escape on the list closes the lookup without a choice.
        QTest::keyClick(d.ui.ListView1, Qt::Key_Escape);
    });
    t.button(f)->click();
    QVERIFY(!L::exists());
    // After the lookup closes with nothing chosen, the box that held "lama" is empty and the id is
    // 0, with no message shown.
    QVERIFY(t.box(f)->text().isEmpty());
    QCOMPARE(t.id(f), qint64(0));
    QVERIFY(fx.messages.empty());
}

}  // namespace

class FDaftarKategoriTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void handsBackByDoubleClick()
    {
        handsBackTheChosenRow<fDaftarKategori>(kKategori, false);
        handsBackTheChosenRow<fDaftarSatuan>(kSatuan, false);
    }
    void handsBackByEnter()
    {
        handsBackTheChosenRow<fDaftarKategori>(kKategori, true);
        handsBackTheChosenRow<fDaftarSatuan>(kSatuan, true);
    }
    void emptyListChoosesNothing()
    {
        ::emptyListChoosesNothing<fDaftarKategori>(kKategori);
        ::emptyListChoosesNothing<fDaftarSatuan>(kSatuan);
    }
};

SARVEL_TEST_MAIN(FDaftarKategoriTest)
#include "test_fDaftarKategori.moc"
