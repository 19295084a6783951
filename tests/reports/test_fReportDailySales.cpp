// The daily sales summary and the monthly trend window, shown directly (no
// menu or window opens them) and driven with keys and clicks.
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "reports/transactions/fMonthlyTrend.h"
#include "reports/transactions/fReportDailySales.h"
#include "tests/reports/Laporan.h"
#include "tests/reports/Pernyataan.h"
#include "tests/reports/Toko.h"
#include "tests/support/GantiDatabase.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <tuple>

using namespace test;

namespace {

using Daftar = QList<QStringList>;

// Five sales over two Aprils and a May; one sale's customer row is gone, one
// sale has no lines, one line's product has lost its category, one line's
// sale is gone.
struct Penjualan : TokoLaporan {
    explicit Penjualan(Fixture& f) : TokoLaporan(f)
    {
        sales(1, "J-1", "2024-04-10 09:00:00", budi, 30300, 50000);
        sales(2, "J-2", "2024-04-10 00:00:00", ani, 12500, 12500);
        sales(3, "J-3", "2023-04-22 18:00:00", budi, 7000, 7000);
        sales(kBesar, "J-4", "2024-04-11 10:00:00", 777, 1000, 1000);
        sales(kBesar + 1, "J-5", "2024-05-01 12:00:00", budi, 0, 0);
        detailSales(1, kopi, 2, 10000, 20000);
        detailSales(1, gula, 0.5, 20000, 10000);
        detailSales(1, yatim, 1, 300, 300);
        detailSales(2, kopi, 1, 10000, 12500);   // a stored line total unlike quantity x price
        detailSales(3, teh, 7, 1000, 7000);
        detailSales(kBesar, teh, 1, 1000, 1000);
        detailSales(99, teh, 5, 1000, 5000);
    }
};

// 45,000 sales of one day, all stored at the same second: more than two
// slices of the window's reads, with no date to tell them apart. Sale i has
// the amount i and one line of Kopi at price i.
struct BanyakSales : TokoLaporan {
    static constexpr int kJumlah = 45000;
    explicit BanyakSales(Fixture& f) : TokoLaporan(f)
    {
        fx.db().execute("With Recursive N(i) As (Select 1 Union All Select i + 1 From N Where i < 45000) "
                        "Insert Into Sales (id_sales, no_nota, tgl_jual, id_customer, total_harga, total_bayar) "
                        "Select i, 'B-' || i, '2024-04-10 00:00:00', ?, i, i From N",
                        {budi});
        fx.db().execute("Insert Into Detail_Sales (id_sales, id_barang, cacah_jual, harga_satuan, total_harga) "
                        "Select id_sales, ?, 1, total_harga, total_harga From Sales",
                        {kopi});
    }
};

// 600 products (of Minuman, Pcs) and 600 sales of 2024-04-10, sale i with
// one line of product i: quantity i at the price 10. Both lists span three
// pages of rows.
struct BanyakBarang : TokoLaporan {
    static constexpr int kJumlah = 600;
    explicit BanyakBarang(Fixture& f) : TokoLaporan(f)
    {
        fx.db().execute("With Recursive N(i) As (Select 1 Union All Select i + 1 From N Where i < 600) "
                        "Insert Into Barang (id_barang, nm_barang, id_kategori, id_satuan) "
                        "Select i, 'B-' || i, ?, ? From N",
                        {minuman, pcs});
        fx.db().execute("Insert Into Sales (id_sales, no_nota, tgl_jual, id_customer, total_harga, total_bayar) "
                        "Select id_barang, 'N-' || id_barang, '2024-04-10 08:00:00', ?, 10 * id_barang, 0 "
                        "From Barang Where id_barang <= 600",
                        {budi});
        fx.db().execute("Insert Into Detail_Sales (id_sales, id_barang, cacah_jual, harga_satuan, total_harga) "
                        "Select id_sales, id_sales, id_sales, 10, total_harga From Sales");
    }
    static QStringList barang(int i)
    {
        return {QStringLiteral("B-%1").arg(i), "Minuman", "Pcs", QString::number(i), QString::number(10 * i)};
    }
};

// What a failed Sum over the sales shows, as the window shows a failed query.
QString pesanSumGagal(Fixture& fx)
{
    try {
        fx.db().scalar("Select Sum(total_harga) From Sales");
    } catch (const db::Error& e) {
        return Pesan::ErrorText(e.number(), e.description());
    }
    return QStringLiteral("(the sum did not fail)");
}

// A statement that passes over a whole table of sales or lines; a test for
// the first row only stops at once.
bool bacaSeluruh(Fixture& fx, const CatatPernyataan::Pernyataan& p)
{
    static const QRegularExpression seluruh(QStringLiteral("SCAN TABLE (Sales|Detail_Sales)\\b"));
    return !p.sql.startsWith(QStringLiteral("Select Exists"), Qt::CaseInsensitive) &&
           CatatPernyataan::rencana(fx.db(), p.sql).join('\n').contains(seluruh);
}

const QStringList kJ1 = {"J-1", "10/04/2024 09:00:00", "Budi", "30300", "1"};
const QStringList kJ2 = {"J-2", "10/04/2024", "Ani", "12500", "2"};
const QStringList kJ3 = {"J-3", "22/04/2023 18:00:00", "Budi", "7000", "3"};
const QStringList kJ5 = {"J-5", "01/05/2024 12:00:00", "Budi", "0", QString::number(kBesar + 1)};

fReportDailySales& buka()
{
    fReportDailySales& f = fReportDailySales::instance();
    f.showStandalone();
    return f;
}

}  // namespace

class FReportDailySalesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithEverySale()
    {
        Fixture fx;
        Penjualan p(fx);
        fReportDailySales& f = buka();
        auto& ui = f.ui;
        QCOMPARE(f.windowTitle(), QStringLiteral("Report Daily Sales"));
        QVERIFY(f.isWindow() && !f.subWindow());
        QVERIFY(f.windowState() & Qt::WindowMaximized);
        QCOMPARE(focusName(&f), QStringLiteral("Command3"));
        QCOMPARE(ui.Frame2->title(), QStringLiteral("[ Seleksi Data ]"));
        QCOMPARE(ui.Frame3->title(), QStringLiteral("[ Daftar Sales ]"));
        QCOMPARE(ui.Frame4->title(), QStringLiteral("[ Detail Sales ]"));
        QCOMPARE(ui.Label6->text(), QStringLiteral("Total Pendapatan"));
        QCOMPARE(ui.Label2->text(), QStringLiteral("Total Detail Pendapatan"));
        QVERIFY(ui.Label6->font().bold() && ui.Text1->font().bold() && !ui.Label3->font().bold());
        QCOMPARE(kolom(ui.ListView1), (QStringList{"Nomer Nota 2500 L", "Tanggal Sales 2000 L", "Nama Customer 3000 L",
                                                   "Total Harga 1500 L", "KdSales 0 L"}));
        QCOMPARE(kolom(ui.ListView2), (QStringList{"Nama Barang 3000 L", "Kategori 2000 L", "Satuan 2000 L",
                                                   "Qty Barang 1500 L", "Total Harga 2000 L"}));
        QCOMPARE(ui.Combo1->currentIndex(), -1);
        QCOMPARE(ui.Combo1->count(), 2);
        QCOMPARE(ui.DTPicker1->date(), QDate::currentDate());

        // The sale without a customer is summed, not listed.
        QCOMPARE(semuaBaris(ui.ListView1), (Daftar{kJ1, kJ2, kJ3, kJ5}));
        QCOMPARE(ui.Text2->text(), QStringLiteral("Rp. 50.800,-"));
        // Revenue is quantity x price; the product without a category drops out.
        QCOMPARE(semuaBaris(ui.ListView2), (Daftar{{"Kopi", "Minuman", "Pcs", "3", "30000"},
                                                   {"Teh", "Minuman", "Pcs", "8", "8000"},
                                                   {"Gula", "Sembako", "Kg", "0,5", "10000"}}));
        // The all-time detail total adds the stored line totals, every line,
        // the one whose sale is gone too.
        QCOMPARE(ui.Text1->text(), QStringLiteral("Rp. 55.800,-"));
        QVERIFY(fx.messages.empty());

        QTest::keyClick(ui.ListView1, Qt::Key_Escape);
        QVERIFY(!fReportDailySales::exists());
    }

    void opensEmpty()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        toko.sales(1, "J-1", "2024-04-10 09:00:00", toko.budi, 100, 100);   // a sale without lines
        fReportDailySales& f = buka();
        QCOMPARE(f.ui.ListView1->count(), 1);
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("Rp. 100,-"));
        QCOMPARE(f.ui.ListView2->count(), 0);
        QVERIFY(f.ui.Text1->text().isEmpty());
        fx.db().execute("Delete From Sales");
        f.unload();
        fReportDailySales& g = buka();
        QCOMPARE(g.ui.ListView1->count(), 0);
        QVERIFY(g.ui.Text2->text().isEmpty());
        QVERIFY(g.ui.Text1->text().isEmpty());
    }

    void search_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QDate>("tanggal");
        QTest::addColumn<Daftar>("sales");
        QTest::addColumn<QString>("total");
        QTest::addColumn<Daftar>("ringkasan");
        QTest::addColumn<QString>("totalDetail");
        // The day's detail total is the revenue of the listed products (40.000),
        // not the stored line totals (42.800).
        QTest::newRow("a day") << 0 << QDate(2024, 4, 10) << Daftar{kJ1, kJ2} << "Rp. 42.800,-"
                               << Daftar{{"Kopi", "Minuman", "Pcs", "3", "30000"}, {"Gula", "Sembako", "Kg", "0,5", "10000"}}
                               << "Rp. 40.000,-";
        QTest::newRow("a day whose sale has no customer") << 0 << QDate(2024, 4, 11) << Daftar{} << "Rp. 1.000,-"
                                                          << Daftar{{"Teh", "Minuman", "Pcs", "1", "1000"}}
                                                          << "Rp. 1.000,-";
        QTest::newRow("a day whose sales add up to zero, without lines")
            << 0 << QDate(2024, 5, 1) << Daftar{kJ5} << "Rp. 0,-" << Daftar{} << "";
        QTest::newRow("a day without sales") << 0 << QDate(2024, 4, 12) << Daftar{} << "" << Daftar{} << "";
        QTest::newRow("April of every year") << 1 << QDate(2025, 4, 30) << Daftar{kJ1, kJ2, kJ3} << "Rp. 50.800,-"
                                             << Daftar{} << "";
        QTest::newRow("May, summing to zero") << 1 << QDate(2024, 5, 15) << Daftar{kJ5} << "Rp. 0,-" << Daftar{} << "";
        QTest::newRow("a month without sales") << 1 << QDate(2024, 6, 1) << Daftar{} << "" << Daftar{} << "";
    }
    void search()
    {
        QFETCH(int, mode);
        QFETCH(QDate, tanggal);
        QFETCH(Daftar, sales);
        QFETCH(QString, total);
        QFETCH(Daftar, ringkasan);
        QFETCH(QString, totalDetail);
        Fixture fx;
        Penjualan p(fx);
        fReportDailySales& f = buka();
        auto& ui = f.ui;
        pilihMode(ui.Combo1, mode);
        ui.DTPicker1->setDate(tanggal);
        QCOMPARE(ui.ListView1->count(), 4);   // choosing alone changes nothing
        CatatPernyataan catat;
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        // Every read goes by the date index or by key, never over a whole
        // table; a day is looked up in the date index once.
        static const QRegularExpression seluruhTabel(QStringLiteral("SCAN TABLE (?!sqlite_master)"));
        int lewatIndeks = 0;
        for (const auto& st : catat.semua) {
            const QString rencana = CatatPernyataan::rencana(fx.db(), st.sql).join('\n');
            QVERIFY2(!rencana.contains(seluruhTabel), qPrintable(st.sql + '\n' + rencana));
            lewatIndeks += rencana.contains(QStringLiteral("Sales_tgl"));
        }
        if (mode == 0) QCOMPARE(lewatIndeks, 1);
        QCOMPARE(semuaBaris(ui.ListView1), sales);
        QCOMPARE(ui.Text2->text(), total);
        QCOMPARE(semuaBaris(ui.ListView2), ringkasan);
        QCOMPARE(ui.Text1->text(), totalDetail);
        QCOMPARE(focusName(&f), QStringLiteral("Combo1"));
        QVERIFY(fx.messages.empty());
        QVERIFY(!Module1::koneksi.isOpen());

        // A database made before the date index: the same lists and totals.
        fx.db().execute("Drop Index Sales_tgl");
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        QCOMPARE(semuaBaris(ui.ListView1), sales);
        QCOMPARE(ui.Text2->text(), total);
        QCOMPARE(semuaBaris(ui.ListView2), ringkasan);
        QCOMPARE(ui.Text1->text(), totalDetail);
        QVERIFY(fx.messages.empty());
    }

    // More sales than a slice, all at one second: each list and sum is read in
    // slices, no statement hands over more than a slice of rows or passes
    // over a whole table, and a till stores between any two statements, the
    // reads of the rows drawn included.
    void readsInSlices_data()
    {
        QTest::addColumn<int>("mode");   // -1: the opening
        QTest::addColumn<bool>("ringkasan");
        QTest::addColumn<bool>("indeks");
        QTest::newRow("opening") << -1 << true << true;
        QTest::newRow("the day") << 0 << true << true;
        QTest::newRow("the month") << 1 << false << true;
        QTest::newRow("the day, on a database made before the date index") << 0 << true << false;
        QTest::newRow("the month, on a database made before the date index") << 1 << false << false;
    }
    void readsInSlices()
    {
        QFETCH(int, mode);
        QFETCH(bool, ringkasan);
        QFETCH(bool, indeks);
        Fixture fx;
        BanyakSales b(fx);
        if (!indeks) fx.db().execute("Drop Index Sales_tgl");
        db::Connection kasir;
        kasir.open(fx.dbPath(), Home::databasePassword());
        const int tungguSemula = db::busyTimeout();
        db::setBusyTimeout(0);
        int disimpan = 0;
        QStringList tertahan;
        std::unique_ptr<CatatPernyataan> catat;
        const auto mulaiCatat = [&] {
            catat = std::make_unique<CatatPernyataan>();
            catat->diAwal = [&] {
                try {
                    kasir.execute("Insert Into Harga (id_barang, tgl_update, harga_jual) Values (1, '2024-04-10', 1)");
                    ++disimpan;
                } catch (const db::Error&) {
                    tertahan << catat->semua.back().sql;
                }
            };
        };
        if (mode < 0) mulaiCatat();
        fReportDailySales& f = buka();
        auto& ui = f.ui;
        if (mode >= 0) {
            pilihMode(ui.Combo1, mode);
            ui.DTPicker1->setDate(QDate(2024, 4, 10));
            mulaiCatat();
            QTest::mouseClick(ui.Command1, Qt::LeftButton);
        }
        // The lists hold their keys: the first screen drawn reads the names
        // of a page of rows (a page of 256; the count may take in the reading
        // of the schema of a page's new connection), not of every sale.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QApplication::processEvents();
        qint64 nama = 0;
        for (const auto& st : catat->yang({QStringLiteral("nm_customer")})) nama += st.baris;
        QVERIFY2(nama > 0 && nama < 2 * gui::ListModel::kPageRows, qPrintable(QString::number(nama)));

        QCOMPARE(ui.ListView1->count(), BanyakSales::kJumlah);
        QCOMPARE(baris(ui.ListView1, 0), (QStringList{"B-1", "10/04/2024", "Budi", "1", "1"}));
        QCOMPARE(baris(ui.ListView1, 20000), (QStringList{"B-20001", "10/04/2024", "Budi", "20001", "20001"}));
        QCOMPARE(baris(ui.ListView1, BanyakSales::kJumlah - 1),
                 (QStringList{"B-45000", "10/04/2024", "Budi", "45000", "45000"}));
        QCOMPARE(ui.Text2->text(), QStringLiteral("Rp. 1.012.522.500,-"));
        if (ringkasan) {
            QCOMPARE(semuaBaris(ui.ListView2), (Daftar{{"Kopi", "Minuman", "Pcs", "45000", "1012522500"}}));
            QCOMPARE(ui.Text1->text(), QStringLiteral("Rp. 1.012.522.500,-"));
        } else {
            QCOMPARE(ui.ListView2->count(), 0);
        }
        QVERIFY(fx.messages.empty());
        catat->diAwal = nullptr;
        db::setBusyTimeout(tungguSemula);

        QVERIFY(!catat->semua.empty());
        for (const auto& st : catat->semua) {
            QVERIFY2(st.baris <= 20000, qPrintable(QString::number(st.baris) + " rows: " + st.sql));
            QVERIFY2(!bacaSeluruh(fx, st), qPrintable(st.sql));
        }
        QVERIFY2(tertahan.isEmpty(), qPrintable(tertahan.join('\n')));
        QCOMPARE(disimpan, int(catat->semua.size()));
    }

    // Both lists hold their keys: a row on any page shows its own sale, or
    // its own product's name beside the quantity and revenue the search
    // added up. The first row is selected. The products are read in key
    // order over their keys' span, or, sold far apart in key, each by its key.
    void rowsOnEveryPage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("jauh");   // Kopi and Yatim sold too, keys beyond 32 bits
        QTest::newRow("opening") << -1 << false;
        QTest::newRow("the day") << 0 << false;
        QTest::newRow("opening, products far apart") << -1 << true;
        QTest::newRow("the day, products far apart") << 0 << true;
    }
    void rowsOnEveryPage()
    {
        QFETCH(int, mode);
        QFETCH(bool, jauh);
        Fixture fx;
        BanyakBarang b(fx);
        if (jauh) {
            b.detailSales(600, b.kopi, 1, 10000, 10000);
            b.detailSales(600, b.yatim, 1, 300, 300);   // its category row is gone
        }
        fReportDailySales& f = buka();
        auto& ui = f.ui;
        if (mode >= 0) {
            pilihMode(ui.Combo1, mode);
            ui.DTPicker1->setDate(QDate(2024, 4, 10));
            QTest::mouseClick(ui.Command1, Qt::LeftButton);
        }
        QCOMPARE(ui.ListView1->count(), BanyakBarang::kJumlah);
        QCOMPARE(ui.ListView2->count(), BanyakBarang::kJumlah + jauh);
        for (int r : {0, 255, 256, 511, 599}) {
            QCOMPARE(baris(ui.ListView1, r),
                     (QStringList{QStringLiteral("N-%1").arg(r + 1), "10/04/2024 08:00:00", "Budi",
                                  QString::number(10 * (r + 1)), QString::number(r + 1)}));
            QCOMPARE(baris(ui.ListView2, r), BanyakBarang::barang(r + 1));
        }
        if (jauh) QCOMPARE(baris(ui.ListView2, 600), (QStringList{"Kopi", "Minuman", "Pcs", "1", "10000"}));
        QCOMPARE(ui.ListView1->selectedRow(), 0);
        QCOMPARE(ui.ListView2->selectedRow(), 0);
        QVERIFY(!ui.ListView1->listModel()->data(ui.ListView1->listModel()->index(0, 0), Qt::DecorationRole).isNull());
        QVERIFY(!ui.ListView2->listModel()->data(ui.ListView2->listModel()->index(0, 0), Qt::DecorationRole).isNull());
        QCOMPARE(ui.Text2->text(), QStringLiteral("Rp. 1.803.000,-"));
        // On opening the stored line totals of every line; a day's is the
        // revenue of the listed products.
        QCOMPARE(ui.Text1->text(), !jauh ? QStringLiteral("Rp. 1.803.000,-")
                                   : mode < 0 ? QStringLiteral("Rp. 1.813.300,-")
                                              : QStringLiteral("Rp. 1.813.000,-"));
        QVERIFY(fx.messages.empty());
    }

    // A list whose rows cannot be read when drawn empties itself and its
    // total goes with it; the user is told once, also when both lists meet
    // it in one go; the other half of the window stays as it was.
    void aFailedRowReadTakesTheTotalAlong_data()
    {
        QTest::addColumn<int>("daftar");   // the list scrolled; 0: none
        QTest::addColumn<QString>("pesan");
        // The keys can be read, the names the rows show cannot: both lists
        // meet it as the window opens.
        QTest::newRow("both lists, on opening") << 0 << "Nomor Error : ";
        // The database gone: the list scrolled to rows not read yet.
        QTest::newRow("the sales list scrolled") << 1 << "File Database tidak ditemukan di ";
        QTest::newRow("the per-product list scrolled") << 2 << "File Database tidak ditemukan di ";
    }
    void aFailedRowReadTakesTheTotalAlong()
    {
        QFETCH(int, daftar);
        QFETCH(QString, pesan);
        Fixture fx;
        BanyakBarang b(fx);
        if (daftar == 0) {
            // Customer and Satuan made again with their keys, their names
            // under another column name.
            for (const auto& [tabel, kunci, nama] : {std::tuple{"Customer", "id_customer", "nm_customer"},
                                                     std::tuple{"Satuan", "id_satuan", "nm_satuan"}}) {
                fx.db().execute(qPrintable(QStringLiteral("Create Table Lain (%1 Integer Primary Key, nama Text)").arg(kunci)));
                fx.db().execute(qPrintable(QStringLiteral("Insert Into Lain Select %1, %2 From %3").arg(kunci, nama, tabel)));
                fx.db().execute(qPrintable(QStringLiteral("Drop Table %1").arg(tabel)));
                fx.db().execute(qPrintable(QStringLiteral("Alter Table Lain Rename To %1").arg(tabel)));
            }
        }
        fReportDailySales& f = buka();
        auto& ui = f.ui;
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QApplication::processEvents();
        if (daftar != 0) {
            QCOMPARE(ui.Text2->text(), QStringLiteral("Rp. 1.803.000,-"));
            fx.moveDbAway();
            gui::ListView* lv = daftar == 1 ? ui.ListView1 : ui.ListView2;
            drawRows(lv);
        }
        QCOMPARE(fx.messages.size(), size_t(1));
        QVERIFY2(fx.messages[0].text.startsWith(pesan), qPrintable(fx.messages[0].text));
        const bool gagal1 = daftar != 2, gagal2 = daftar != 1;
        QCOMPARE(ui.ListView1->count(), gagal1 ? 0 : BanyakBarang::kJumlah);
        QCOMPARE(ui.Text2->text().isEmpty(), gagal1);
        QCOMPARE(ui.ListView2->count(), gagal2 ? 0 : BanyakBarang::kJumlah);
        QCOMPARE(ui.Text1->text().isEmpty(), gagal2);
    }

    // A sum beyond 64 bits, of amounts in different slices, fails as a failed
    // query does: the message, and the box stays empty.
    void sumBeyond64BitsFails_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("every sale, on opening") << -1;
        QTest::newRow("a day's sales, far apart by key") << 0;
    }
    void sumBeyond64BitsFails()
    {
        QFETCH(int, mode);
        Fixture fx;
        constexpr qint64 kSeparuh = 5'000'000'000'000'000'000;
        std::unique_ptr<BanyakSales> banyak;
        if (mode < 0) {
            banyak = std::make_unique<BanyakSales>(fx);
            fx.db().execute("Update Sales Set total_harga = ? Where id_sales In (1, 45000)", {kSeparuh});
        } else {
            TokoLaporan toko(fx);
            toko.sales(1, "J-1", "2024-04-10 09:00:00", toko.budi, kSeparuh, 0);
            toko.sales(kBesar, "J-2", "2024-04-10 10:00:00", toko.budi, kSeparuh, 0);
            // Another day's sale that keeps the sum of every sale within 64 bits.
            toko.sales(2, "J-3", "2024-04-11 10:00:00", toko.budi, -kSeparuh, 0);
        }
        fReportDailySales& f = buka();
        if (mode >= 0) {
            QVERIFY(fx.messages.empty());
            QCOMPARE(f.ui.Text2->text(), QStringLiteral("Rp. 5.000.000.000.000.000.000,-"));
            fx.db().execute("Delete From Sales Where id_sales = 2");
            pilihMode(f.ui.Combo1, mode);
            f.ui.DTPicker1->setDate(QDate(2024, 4, 10));
            QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        }
        const QString pesan = pesanSumGagal(fx);
        QVERIFY(pesan.contains(QStringLiteral("integer overflow")));
        QCOMPARE(fx.messageTexts(), QStringList{pesan});
        QVERIFY(f.ui.Text2->text().isEmpty());
        QVERIFY(!Module1::koneksi.isOpen());
    }

    void searchWithoutModeEmptiesAndRefuses()
    {
        Fixture fx;
        Penjualan p(fx);
        fReportDailySales& f = buka();
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        QCOMPARE(fx.messages.size(), size_t(1));
        QCOMPARE(fx.messages[0].text, QStringLiteral("Kategori Pencarian Belum Diisi!"));
        QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
        QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        QCOMPARE(focusName(&f), QStringLiteral("Combo1"));
        QCOMPARE(f.ui.ListView1->count() + f.ui.ListView2->count(), 0);
        QVERIFY(f.ui.Text1->text().isEmpty() && f.ui.Text2->text().isEmpty());
    }

    void modeSetsThePickerFormat()
    {
        Fixture fx;
        fReportDailySales& f = buka();
        auto* picker = f.ui.DTPicker1;
        picker->setDate(QDate(2024, 4, 10));
        const QLocale id(QLocale::Indonesian, QLocale::Indonesia);
        pilihMode(f.ui.Combo1, 1);
        QCOMPARE(picker->displayFormat(), QStringLiteral("MMMM"));
        QCOMPARE(picker->text(), QStringLiteral("April"));
        pilihMode(f.ui.Combo1, 0);
        QCOMPARE(picker->displayFormat(), id.dateFormat(QLocale::LongFormat));
        QCOMPARE(picker->text(), id.toString(QDate(2024, 4, 10), QLocale::LongFormat));
        QVERIFY(picker->text().contains(QStringLiteral("April 2024")));
    }

    // A day searched, then another database put in use whose sales and
    // products reuse the keys: both lists and both totals empty at once (the
    // pages drawn included); the next search shows the new database only.
    void anotherDatabaseNeverMixesIn_data()
    {
        barisCaraGanti();
    }
    void anotherDatabaseNeverMixesIn()
    {
        QFETCH(int, cara);
        Fixture fx;
        Penjualan p(fx);
        const QString lain = buatDatabaseLain(fx, QStringLiteral("lain.db"), [&p](db::Connection& c) {
            c.execute("Insert Into Kategori (id_kategori, nm_kategori) Values (?, 'K Baru')", {p.minuman});
            c.execute("Insert Into Satuan (id_satuan, nm_satuan) Values (?, 'S Baru')", {p.pcs});
            c.execute("Insert Into Barang (id_barang, nm_barang, id_kategori, id_satuan) Values (?, 'Barang Baru', ?, ?)",
                      {p.kopi, p.minuman, p.pcs});
            c.execute("Insert Into Customer (id_customer, nm_customer) Values (?, 'Pelanggan Baru')", {p.budi});
            c.execute("Insert Into Sales (id_sales, no_nota, tgl_jual, id_customer, total_harga, total_bayar) "
                      "Values (2, 'BARU-2', '2024-04-10 08:00:00', ?, 7, 7)",
                      {p.budi});
            c.execute("Insert Into Detail_Sales Values (2, ?, 1, 7, 7)", {p.kopi});
        });
        fReportDailySales& f = buka();
        auto& ui = f.ui;
        pilihMode(ui.Combo1, 0);
        ui.DTPicker1->setDate(QDate(2024, 4, 10));
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        QCOMPARE(semuaBaris(ui.ListView1), (Daftar{kJ1, kJ2}));
        QCOMPARE(ui.ListView2->count(), 2);

        gantiDatabase(fx, CaraGanti(cara), lain);
        QVERIFY(!QTest::currentTestFailed());
        fx.messages.clear();
        drawRows(ui.ListView1, 0);
        drawRows(ui.ListView2, 0);
        QCOMPARE(ui.ListView1->count(), 0);
        QCOMPARE(ui.ListView2->count(), 0);
        QVERIFY(ui.Text1->text().isEmpty());
        QVERIFY(ui.Text2->text().isEmpty());

        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        if (CaraGanti(cara) == CaraGanti::Reset) {
            QCOMPARE(ui.ListView1->count(), 0);
            QCOMPARE(ui.ListView2->count(), 0);
        } else {
            QCOMPARE(semuaBaris(ui.ListView1), (Daftar{{"BARU-2", "10/04/2024 08:00:00", "Pelanggan Baru", "7", "2"}}));
            QCOMPARE(ui.Text2->text(), QStringLiteral("Rp. 7,-"));
            QCOMPARE(semuaBaris(ui.ListView2), (Daftar{{"Barang Baru", "K Baru", "S Baru", "1", "7"}}));
            QCOMPARE(ui.Text1->text(), QStringLiteral("Rp. 7,-"));
        }
        QVERIFY(fx.messages.empty());
    }

    void monthlyTrendDoesNothingButClose()
    {
        Fixture fx;
        fMonthlyTrend& f = fMonthlyTrend::instance();
        f.showStandalone();
        auto& ui = f.ui;
        QCOMPARE(f.windowTitle(), QStringLiteral("Monthly Trend Of Food Cost"));
        QVERIFY(f.isWindow() && !f.subWindow());
        QVERIFY(f.windowState() & Qt::WindowMaximized);
        QCOMPARE(focusName(&f), QStringLiteral("DTPicker1"));
        QCOMPARE(ui.Frame2->title(), QStringLiteral("[ Seleksi Data ]"));
        QCOMPARE(ui.DTPicker1->date(), QDate(2009, 1, 10));
        QCOMPARE(ui.DTPicker1->text(), QStringLiteral("Januari 2009"));

        auto tidakBerubah = [&] {
            QCOMPARE(ui.ListView1->listModel()->columnCount(), 0);
            QCOMPARE(ui.ListView1->count(), 0);
            QVERIFY(fx.messages.empty());
            QVERIFY(fx.shown.size() <= 1);
            QVERIFY(!f.isUnloaded());
        };
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        tidakBerubah();
        QTest::mouseClick(ui.Command3, Qt::LeftButton);
        tidakBerubah();
        ui.DTPicker1->setFocus();
        QTest::keyClick(ui.DTPicker1, Qt::Key_Up);   // another month or year
        QVERIFY(ui.DTPicker1->date() != QDate(2009, 1, 10));
        tidakBerubah();

        QTest::keyClick(ui.DTPicker1, Qt::Key_Escape);
        QVERIFY(!fMonthlyTrend::exists());
        QCOMPARE(fMonthlyTrend::instance().ui.DTPicker1->date(), QDate(2009, 1, 10));
    }
};

SARVEL_TEST_MAIN(FReportDailySalesTest)
#include "test_fReportDailySales.moc"
