// The long prints of the sales and purchase reports read their rows by key in
// ranges: the period prints test the date on each row of a range (never
// through an index on the date), the customer print goes through the customer
// index only for few sales, and a print whose rows another workstation
// deletes while they are read shows nothing and says so.
#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/report/DataReport.h"
#include "platform/report/DeBarang.h"
#include "tests/reports/LaporanPenjualan.h"
#include "tests/support/TestMain.h"

#include <QDateTimeEdit>

#include <sqlite3.h>

#include <functional>

using namespace test;

namespace {

const QString kDaftarPenjualan = QStringLiteral("CetakDaftarPenjualan");
const QString kDaftarPembelian = QStringLiteral("CetakDaftarPembelian");

// The query plan of sql, one step a line.
QStringList rencana(db::Connection& c, const QString& sql)
{
    QStringList out;
    db::Statement st = c.prepare((QStringLiteral("Explain Query Plan ") + sql).toUtf8().constData());
    while (st.step()) out << st.columnText(3);
    return out;
}

// One column of the rows a print shows.
QStringList kolomCetak(const QString& desain, const QString& kolom)
{
    const auto rows = rpt::Report(desain).pagination()->rows();
    QStringList out;
    for (qint64 r = 0; r < rows->rowCount(); ++r) out << rows->value(r, rows->column(kolom));
    return out;
}

QStringList isi(db::Connection& c, const char* sql, const QVariantList& params = {})
{
    db::Statement st = c.prepare(sql);
    for (int i = 0; i < params.size(); ++i) st.bind(i + 1, params[i]);
    QStringList out;
    while (st.step()) out << st.columnText(0);
    return out;
}

// Another workstation acting when a print's second range starts: every new
// connection's statements are traced, and the one whose text holds `tanda`
// for the second time runs `lain` first (holding no lock yet).
struct Sela {
    QString tanda;
    std::function<void()> lain;
    int irisan = 0;

    static inline Sela* aktif = nullptr;
    static int telusur(unsigned, void*, void*, void* x)
    {
        if (aktif && QString::fromUtf8(static_cast<const char*>(x)).contains(aktif->tanda) && ++aktif->irisan == 2)
            aktif->lain();
        return 0;
    }
    static int pasang(sqlite3* h, const char**, const sqlite3_api_routines*)
    {
        sqlite3_trace_v2(h, SQLITE_TRACE_STMT, &Sela::telusur, nullptr);
        return SQLITE_OK;
    }

    Sela(QString t, std::function<void()> f) : tanda(std::move(t)), lain(std::move(f))
    {
        aktif = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Sela::pasang));
    }
    ~Sela()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&Sela::pasang));
        aktif = nullptr;
    }
    Sela(const Sela&) = delete;
    Sela& operator=(const Sela&) = delete;
};

}  // namespace

class CetakPerIrisanTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        rpt::CloseAllPreviews();
        gui::Form::destroyAll();
    }

    // With an index on the date, the period prints still go through the
    // table by key and test the period on each row of a range.
    void periodPrintsNeverReadThroughADateIndex_data()
    {
        QTest::addColumn<bool>("penjualan");
        QTest::newRow("sales") << true;
        QTest::newRow("purchases") << false;
    }
    void periodPrintsNeverReadThroughADateIndex()
    {
        QFETCH(bool, penjualan);
        Fixture fx;
        QString desain, indeks, tabel, sql;
        QStringList nota;
        if (penjualan) {
            TokoPenjualan toko(fx);
            fx.db().execute("Create Index If Not Exists Sales_tgl On Sales (tgl_jual)");
            fReportPenjualanProduk& f = bukaPenjualan(fx);
            pilihMode(f.ui.Combo1, 3);
            f.ui.DTPicker1->setDate(QDate(2024, 5, 2));
            f.ui.DTPicker2->setDate(QDate(2024, 6, 1));
            QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
            QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
            desain = kDaftarPenjualan;
            indeks = QStringLiteral("Sales_tgl");
            tabel = QStringLiteral("Sales AS S USING INTEGER PRIMARY KEY");
            sql = rpt::DeBarang().rsDaftarPenjualan.source();
            nota = QStringList{"010520241", "010520242", "NOTA-DUP", "NOTA-DUP"};
        } else {
            TokoLaporan toko(fx);
            fx.db().execute("Create Index Supply_tgl On Supply (tgl_nota)");
            fReportPembelianProduk& f = bukaLaporan(fx);
            pilihMode(f.ui.Combo1, 3);
            f.ui.DTPicker1->setDate(QDate(2024, 5, 2));
            f.ui.DTPicker2->setDate(QDate(2024, 6, 1));
            QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
            QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
            desain = kDaftarPembelian;
            indeks = QStringLiteral("Supply_tgl");
            tabel = QStringLiteral("Supply AS S1 USING INTEGER PRIMARY KEY");
            sql = rpt::DeBarang().rsDaftarPembelian.source();
            nota = QStringList{"N-001", "N-002", "O'Brien-7"};
        }
        QVERIFY(fx.messages.empty());
        QCOMPARE(kolomCetak(desain, QStringLiteral("no_nota")), nota);

        // Also with the statistics of the tables at hand.
        for (bool statistik : {false, true}) {
            if (statistik) fx.db().execute("Analyze");
            const QStringList langkah = rencana(fx.db(), sql);
            QVERIFY2(langkah.value(0).contains(tabel), qPrintable(langkah.join(" / ")));
            QVERIFY2(!langkah.join(" ").contains(indeks), qPrintable(langkah.join(" / ")));
        }
    }

    // Few sales of the matching customers: one statement through the
    // customer index. Many: the sales by key, each one's customer by its key.
    // Both print the same rows as the list, in key order.
    void customerPrintReadsFewThroughTheIndexAndManyByKey_data()
    {
        QTest::addColumn<QString>("kata");
        QTest::addColumn<int>("jumlah");
        QTest::addColumn<QString>("dari");
        QTest::newRow("few sales") << "Santoso" << 2 << "Customer AS C";
        QTest::newRow("many sales") << "Budi" << 2102 << "Sales AS S USING INTEGER PRIMARY KEY";
    }
    void customerPrintReadsFewThroughTheIndexAndManyByKey()
    {
        QFETCH(QString, kata);
        QFETCH(int, jumlah);
        QFETCH(QString, dari);
        Fixture fx;
        TokoPenjualan toko(fx);
        {
            // "Budiman" buys often, between the sales of others.
            const qint64 budiman = TokoPenjualan::customer(fx, "Budiman");
            db::Transaction t(fx.db());
            for (int i = 0; i < 3150; ++i)
                fx.db().execute("Insert Into Sales (no_nota, tgl_jual, id_customer, total_harga, total_bayar) "
                                "Values (?, '2024-07-01 08:00:00', ?, 1000, 1000)",
                                {QStringLiteral("BM-%1").arg(i), i % 3 ? budiman : toko.ani});
            t.commit();
        }
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        pilihMode(f.ui.Combo1, 1);
        QTest::keyClicks(f.ui.Text1, kata);
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
        QVERIFY(fx.messages.empty());

        const QStringList kunci = isi(fx.db(),
                                      "Select S.id_sales From Sales S Inner Join Customer C On C.id_customer = S.id_customer "
                                      "Where C.nm_customer Like ? Order By S.id_sales",
                                      {QLatin1Char('%') + kata + QLatin1Char('%')});
        QCOMPARE(kunci.size(), jumlah);
        QCOMPARE(kolomCetak(kDaftarPenjualan, QStringLiteral("id_sales")), kunci);
        const QStringList langkah = rencana(fx.db(), rpt::DeBarang().rsDaftarPenjualan.source());
        QVERIFY2(langkah.value(0).contains(dari), qPrintable(langkah.join(" / ")));
    }

    // A reset of the transactions on another workstation while the list of
    // every sale or purchase is read: no preview of what was read before it,
    // the user is told; printed again, the list is the one there is now.
    void aPrintWhoseRowsAreDeletedMeanwhileShowsNothing_data()
    {
        QTest::addColumn<bool>("penjualan");
        QTest::newRow("every sale") << true;
        QTest::newRow("every purchase") << false;
    }
    void aPrintWhoseRowsAreDeletedMeanwhileShowsNothing()
    {
        QFETCH(bool, penjualan);
        Fixture fx;
        const auto reset = [&] {
            db::Transaction t(fx.db());
            for (const char* sql : {"Delete From Supply", "Delete From Detail_Supply", "Delete From Sales",
                                    "Delete From Detail_Sales"})
                fx.db().execute(sql);
            t.commit();
        };
        std::function<void()> cetak;
        QString desain;
        if (penjualan) {
            TokoPenjualan toko(fx);
            fReportPenjualanProduk& f = bukaPenjualan(fx);
            pilihMode(f.ui.Combo1, 0);
            QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
            cetak = [&f] { QTest::mouseClick(f.ui.Command3, Qt::LeftButton); };
            desain = kDaftarPenjualan;
        } else {
            TokoLaporan toko(fx);
            fReportPembelianProduk& f = bukaLaporan(fx);
            pilihMode(f.ui.Combo1, 0);
            QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
            cetak = [&f] { QTest::mouseClick(f.ui.Command3, Qt::LeftButton); };
            desain = kDaftarPembelian;
        }
        {
            Sela sela(penjualan ? QStringLiteral("S.id_sales >= ? And S.id_sales <= ?")
                                : QStringLiteral("S1.id_supply >= ? And S1.id_supply <= ?"),
                      reset);
            cetak();
            QCOMPARE(sela.irisan, 2);
        }
        QCOMPARE(fx.messageTexts(), QStringList{Pesan::kDataBerubah});
        QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        QVERIFY(!rpt::Report(desain).isShown());
        QVERIFY(!rpt::DeBarang().rsDaftarPenjualan.isOpen());
        QVERIFY(!rpt::DeBarang().rsDaftarPembelian.isOpen());
        QVERIFY(!Module1::koneksi.isOpen());

        // Printed again: what there is now (the purchase print, finding
        // nothing, shows nothing either; the sales print an empty list).
        fx.messages.clear();
        cetak();
        QVERIFY(fx.messages.empty());
        QCOMPARE(rpt::Report(desain).isShown(), penjualan);
        if (penjualan) QCOMPARE(kolomCetak(desain, QStringLiteral("no_nota")), QStringList{});
    }
};

SARVEL_TEST_MAIN(CetakPerIrisanTest)
#include "test_cetakPerIrisan.moc"
