// The product list of the product, price and opening-stock windows and of the
// product lookup: across key slices it lists exactly the products whose
// category and unit rows exist and counts every product found, in the full
// list and the name search; a read that fails, when the list is filled or
// later when its rows are drawn, is told once and leaves an empty list whose
// count line says 0.
#include "masterdata/fBarang.h"
#include "masterdata/fDaftarBarang.h"
#include "masterdata/fHarga.h"
#include "masterdata/fStokAwal.h"
#include "tests/masterdata/MasterData.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QLabel>

#include <functional>

using namespace Module1;

namespace {

// n products "Produk <i>" of category k and unit s, in one transaction.
void banyakProduk(test::Fixture& fx, int n, qint64 k, qint64 s)
{
    db::Transaction t(fx.db());
    db::Statement st = fx.db().prepare("Insert Into Barang (nm_barang, id_kategori, id_satuan, stok, harga_beli, "
                                       "harga_jual) Values (?, ?, ?, 1, 1000, 1200)");
    for (int i = 0; i < n; ++i) st.execute({QStringLiteral("Produk %1").arg(i), k, s});
    t.commit();
}

// The keys the joined query lists, in id order (pola: a name search).
QStringList kunciGabung(test::Fixture& fx, const QString& pola = QString())
{
    QStringList out;
    db::Statement st = fx.db().prepare(
        "Select B.id_barang From Barang B Inner Join Kategori K On K.id_kategori = B.id_kategori "
        "Inner Join Satuan S On S.id_satuan = B.id_satuan Where B.nm_barang Like ? Order By B.id_barang");
    st.bind(1, pola.isNull() ? QStringLiteral("%") : pola);
    while (st.step()) out << QString::number(st.columnInt64(0));
    return out;
}

// One master-data window with the product list, as a test drives it.
struct Jendela {
    const char* nama;
    std::function<gui::Form*(test::Fixture&)> buka;
    std::function<gui::ListView*()> daftar;
    std::function<QLabel*()> label;            // null: no count line
    std::function<void()> refresh;             // null: none
    QString petunjuk;
};

const std::vector<Jendela>& jendela()
{
    static const std::vector<Jendela> t = {
        {"fBarang", [](test::Fixture& fx) -> gui::Form* { return &test::openProductWindow(fx); },
         [] { return fBarang::instance().ui.ListView1; }, [] { return fBarang::instance().ui.Label5; },
         [] { fBarang::instance().ui.Command3->click(); },
         QStringLiteral("Klik dobel pada daftar produk untuk mengubah data.")},
        {"fHarga",
         [](test::Fixture& fx) -> gui::Form* {
             test::mainWindow(fx, {QStringLiteral("Data Harga Jual")}).ui.mDataHargaJual->trigger();
             return &fHarga::instance();
         },
         [] { return fHarga::instance().ui.ListView1; }, [] { return fHarga::instance().ui.Label5; },
         [] { fHarga::instance().ui.Command5->click(); },
         QStringLiteral("Klik dobel pada daftar produk untuk mengubah data.")},
        {"fStokAwal",
         [](test::Fixture& fx) -> gui::Form* {
             test::mainWindow(fx, {QStringLiteral("Data Stok Awal")}).ui.mDataStokAwal->trigger();
             return &fStokAwal::instance();
         },
         [] { return fStokAwal::instance().ui.ListView1; }, [] { return fStokAwal::instance().ui.Label5; },
         [] { fStokAwal::instance().ui.Command2->click(); },
         QStringLiteral("Klik dobel pada Daftar Produk untuk mengubah data.")},
        {"fDaftarBarang",
         [](test::Fixture&) -> gui::Form* {
             fDaftarBarang& f = fDaftarBarang::instance();
             f.showStandalone();
             return &f;
         },
         [] { return fDaftarBarang::instance().ui.ListView1; }, nullptr, nullptr, QString()},
    };
    return t;
}

QString teksNol(const Jendela& j)
{
    return QStringLiteral("Jumlah Record =  0 Record. ") + j.petunjuk;
}

}  // namespace

class DaftarProdukTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { gui::Form::destroyAll(); }

    // More products than one slice reads, with products that join no
    // category or unit (none, one that is gone, an id that is not an
    // integer) on both sides of the slice boundary: the list holds the
    // joined ones in id order, the count line counts them all.
    void listsTheJoinedProductsAndCountsAllAcrossSlices()
    {
        test::Fixture fx;
        const qint64 k = test::addKategori(fx, QStringLiteral("Makanan"));
        const qint64 s = test::addSatuan(fx, QStringLiteral("Pcs"));
        banyakProduk(fx, 20100, k, s);
        fx.db().execute("Update Barang Set id_kategori = Null Where id_barang In (5, 19999)");
        fx.db().execute("Update Barang Set id_kategori = 999 Where id_barang In (20000, 20001)");
        fx.db().execute("Update Barang Set id_satuan = 999 Where id_barang = 20002");
        fx.db().execute("Update Barang Set id_kategori = ? Where id_barang = 20003", {double(k) + 0.5});
        fx.db().execute("Update Barang Set id_satuan = 'x' Where id_barang = 20100");

        fBarang& f = test::openProductWindow(fx);
        const QStringList semua = kunciGabung(fx);
        QCOMPARE(semua.size(), 20100 - 7);
        QCOMPARE(test::column(f.ui.ListView1, 3), semua);
        QCOMPARE(f.ui.Label5->text(), DaftarProduk::TeksJumlahRecord(20100));
        QCOMPARE(f.ui.ListView1->text(f.ui.ListView1->count() - 1, 0), QStringLiteral("Produk 20098"));

        // "Produk 2000" matches ids 2001 and 20001..20010; 20001 to 20003 join nothing.
        test::retype(f.ui.Text1, QStringLiteral("produk 2000"));
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        QCOMPARE(test::column(f.ui.ListView1, 3), kunciGabung(fx, QStringLiteral("%produk 2000%")));
        QCOMPARE(f.ui.ListView1->count(), 11 - 3);
        QCOMPARE(f.ui.Label5->text(), DaftarProduk::TeksJumlahRecord(11));
        QVERIFY(fx.messages.empty());
    }

    // A read that fails is told once and leaves the list empty and the
    // count line at 0: when the rows are drawn (the database gone from
    // where db.txt points), and when the list is filled again.
    void aFailedReadIsToldOnceAndLeavesACountOfZero_data()
    {
        QTest::addColumn<int>("nomor");
        for (size_t i = 0; i < jendela().size(); ++i) QTest::newRow(jendela()[i].nama) << int(i);
    }
    void aFailedReadIsToldOnceAndLeavesACountOfZero()
    {
        QFETCH(int, nomor);
        const Jendela& j = jendela()[size_t(nomor)];
        {
            test::Fixture fx;
            banyakProduk(fx, 600, test::addKategori(fx, QStringLiteral("Makanan")), test::addSatuan(fx, "Pcs"));
            j.buka(fx);
            QApplication::processEvents();
            gui::ListView* lv = j.daftar();
            QCOMPARE(lv->count(), 600);
            fx.moveDbAway();
            // Rows no screen has shown yet (the product window's list stands at its end).
            test::drawRows(lv, 300);
            QCOMPARE(fx.messages.size(), size_t(1));
            QVERIFY2(fx.lastMessage().startsWith(QStringLiteral("File Database tidak ditemukan di ")),
                     qPrintable(fx.lastMessage()));
            QCOMPARE(lv->count(), 0);
            if (j.label) QCOMPARE(j.label()->text(), teksNol(j));
        }
        gui::Form::destroyAll();
        if (!j.refresh) return;

        test::Fixture fx;
        banyakProduk(fx, 3, test::addKategori(fx, QStringLiteral("Makanan")), test::addSatuan(fx, "Pcs"));
        j.buka(fx);
        QCOMPARE(j.daftar()->count(), 3);
        fx.db().execute("Drop Table Satuan");
        j.refresh();
        QCOMPARE(fx.messages.size(), size_t(1));
        QVERIFY2(fx.lastMessage().startsWith(QStringLiteral("Nomor Error : ")), qPrintable(fx.lastMessage()));
        QCOMPARE(j.daftar()->count(), 0);
        QCOMPARE(j.label()->text(), teksNol(j));
    }
};

SARVEL_TEST_MAIN(DaftarProdukTest)
#include "test_daftarProduk.moc"
