// What the transaction report windows share: a database that cannot be opened
// is told once for one click, though the click's search reads the list, the
// total and more, each on an opening of its own; a list's total adds the
// stored amounts as the database's Sum adds them.
#include "reports/transactions/fReportDailySales.h"
#include "reports/transactions/fReportHutang.h"
#include "tests/reports/LaporanPenjualan.h"
#include "tests/support/TestMain.h"

#include "core/Angka.h"

#include <QFile>

#include <limits>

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

    // The same stored values added up by laporan::Total and by the
    // database's Sum: the same value of the same kind, or the same failure;
    // the rounded total is the rounded Sum.
    void aTotalAddsAsTheDatabaseSums()
    {
        const qint64 maks = std::numeric_limits<qint64>::max();
        const QList<QVariantList> kasus = {
            {},                                   // no row: no total
            {QVariant(), QVariant()},             // Null only: no total
            {1, QVariant(), 2},                   // whole, exact
            {1250000.5, 0, 300000.5, 500},        // 1550501, rounded once
            {-2.5},                               // half away from zero: -3
            {qint64(9007199254740993), 0.5},      // from the fraction on a plain double of every value
            {maks, 1},                            // past 64 bits: fails
            {maks, 1, 0.5},                       // a fraction after the overflow does not save it
            {0.5, maks, 1},                       // a fraction before it does
            {maks, -1, 1},                        // back within range before the end
        };
        Fixture fx;
        fx.db().execute("Create Table Angka (n Integer Primary Key, v)");
        for (const QVariantList& nilai : kasus) {
            fx.db().execute("Delete From Angka");
            for (const QVariant& v : nilai) fx.db().execute("Insert Into Angka (v) Values (?)", {v});
            laporan::Total total;
            db::Statement st = fx.db().prepare("Select v From Angka Order By n");
            while (st.step()) total.tambah(st.column(0));
            db::Statement sum = fx.db().prepare("Select Sum(v) From Angka");
            bool gagal = false;
            QVariant hasil;
            try {
                QVERIFY(sum.step());
                hasil = sum.column(0);
            } catch (const db::Error&) {
                gagal = true;
            }
            const QByteArray nama = QVariant(nilai).toStringList().join(", ").toUtf8();
            QVERIFY2(total.meluap() == gagal, nama.constData());
            if (gagal) {
                QVERIFY_THROWS_EXCEPTION(db::Error, total.nilai());
                continue;
            }
            QVERIFY2(total.ada() == !hasil.isNull(), nama.constData());
            if (hasil.isNull()) continue;
            QVERIFY2(total.nilai().typeId() == hasil.typeId(), nama.constData());
            QVERIFY2(total.nilai() == hasil, nama.constData());
            QCOMPARE(total.bulat(), Angka::Bulat(hasil));
        }
    }
};

SARVEL_TEST_MAIN(LaporanTransaksiTest)
#include "test_laporanTransaksi.moc"
