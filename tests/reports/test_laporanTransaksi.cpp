// What the transaction report windows share: a database that cannot be opened
// is told once for one click, though the click's search reads the list, the
// total and more, each on an opening of its own.
#include "reports/transactions/fReportDailySales.h"
#include "reports/transactions/fReportHutang.h"
#include "tests/reports/LaporanPenjualan.h"
#include "tests/support/TestMain.h"

#include <QFile>

using namespace test;

namespace {

// One purchase still owed, with a line; one sale, with a line.
void isi(Fixture& fx)
{
    auto& d = fx.db();
    d.execute("Insert Into Kategori (nm_kategori) Values ('Minuman')");
    d.execute("Insert Into Satuan (nm_satuan) Values ('Pcs')");
    d.execute("Insert Into Barang (nm_barang, id_kategori, id_satuan) Values ('Kopi', 1, 1)");
    d.execute("Insert Into Supplier (nm_supplier) Values ('CV Sumber')");
    d.execute("Insert Into Supply (no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, kurang_bayar) "
              "Values ('N-1', '2024-05-02 09:00:00', 1, 1000, 0, 1000)");
    d.execute("Insert Into Detail_Supply (id_supply, id_barang, jumlah_barang, harga_satuan, total_harga) "
              "Values (1, 1, 1, 1000, 1000)");
    d.execute("Insert Into Customer (nm_customer) Values ('Ani')");
    d.execute("Insert Into Sales (no_nota, tgl_jual, id_customer, total_harga, total_bayar) "
              "Values ('J-1', '2024-05-02 10:00:00', 1, 2000, 2000)");
    d.execute("Insert Into Detail_Sales (id_sales, id_barang, cacah_jual, harga_satuan, total_harga) "
              "Values (1, 1, 1, 2000, 2000)");
}

struct Jendela {
    gui::ListView* ListView1;
    QComboBox* Combo1;
    QPushButton* Command1;
    bool dobelKlik;   // the window acts on a double-click
};

}  // namespace

class LaporanTransaksiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { gui::Form::destroyAll(); }

    void aDatabaseThatWillNotOpenIsToldOncePerClick_data()
    {
        QTest::addColumn<QString>("jendela");
        QTest::newRow("purchases") << "pembelian";
        QTest::newRow("sales") << "penjualan";
        QTest::newRow("payables") << "hutang";
        QTest::newRow("daily sales") << "harian";
    }
    void aDatabaseThatWillNotOpenIsToldOncePerClick()
    {
        QFETCH(QString, jendela);
        Fixture fx;
        isi(fx);
        Jendela j{};
        if (jendela == "pembelian") {
            auto& f = bukaLaporan(fx);
            j = {f.ui.ListView1, f.ui.Combo1, f.ui.Command1, true};
        } else if (jendela == "penjualan") {
            auto& f = bukaPenjualan(fx);
            j = {f.ui.ListView1, f.ui.Combo1, f.ui.Command1, true};
        } else if (jendela == "hutang") {
            fUtama& w = bukaUtama(fx, {QStringLiteral("Report Hutang")});
            w.ui.mLapHutang->trigger();
            auto& f = fReportHutang::instance();
            j = {f.ui.ListView1, f.ui.Combo1, f.ui.Command1, true};
        } else {
            auto& f = fReportDailySales::instance();
            f.showStandalone();
            j = {f.ui.ListView1, f.ui.Combo1, f.ui.Command1, false};
        }
        QApplication::processEvents();
        QCOMPARE(j.ListView1->count(), 1);
        QVERIFY(fx.messages.empty());

        fx.moveDbAway();
        if (j.dobelKlik) {
            dobelKlik(j.ListView1, 0);
            QApplication::processEvents();
            QCOMPARE(fx.messages.size(), size_t(1));
        }
        fx.messages.clear();
        pilihMode(j.Combo1, 0);
        QTest::mouseClick(j.Command1, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(fx.messages.size(), size_t(1));
        QVERIFY(fx.messages[0].text.startsWith(QStringLiteral("File Database tidak ditemukan di ")));
        QCOMPARE(j.ListView1->count(), 0);
    }
};

SARVEL_TEST_MAIN(LaporanTransaksiTest)
#include "test_laporanTransaksi.moc"
