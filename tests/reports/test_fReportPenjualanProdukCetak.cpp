// The sales report's prints as the user starts them with "C&etak!": the
// message and focus when there is nothing to print, and otherwise the
// landscape preview with the rows, captions and page numbers it shows.
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Schema.h"
#include "platform/report/DataReport.h"
#include "platform/report/DeBarang.h"
#include "shell/fClient_Server.h"
#include "shell/fResetDB.h"
#include "shell/fRestoreDB.h"
#include "tests/reports/LaporanPenjualan.h"
#include "tests/support/TestMain.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QRadioButton>

#include <algorithm>
#include <map>

using namespace test;

// Drives fReportPenjualanProduk through real clicks on its print button and checks the preview
// that rpt::Report opens, either for the list design or for the per-invoice design. Most tests
// build a Fixture and seed it with TokoPenjualan. They then open the form, choose a mode in
// Combo1, and list or double-click rows before printing. Afterwards they read a page's text items
// through teks or barisCetak and compare them with the expected captions, rows and page numbers.
// cleanup clears previews and forms between tests, and tertutup checks after a print that the
// recordsets and the connection are closed again.
Q_DECLARE_METATYPE(QDate)

namespace {

// The list design serves the all, customer and period prints, and kNota is the per-invoice design;
// both names are passed to rpt::Report to ask whether that preview is shown and to read its
// pagination.
const QString kDaftar = QStringLiteral("CetakDaftarPenjualan");
const QString kNota = QStringLiteral("CetakPenjualanByNota");

// The texts of one page, top to bottom.
QStringList teks(const rpt::Pagination* p, int halaman)
{
    QStringList out;
    // Only Text items are kept, so counts such as t.count("dari") see texts alone, in the order
    // the page stores its items.
    for (const rpt::PlacedItem& it : p->page(halaman).items)
        if (it.kind == rpt::PlacedItem::Text) out << it.text;
    return out;
}

// The texts of a page line by line (items sharing a top edge), each line
// left to right, as the user reads them.
QList<QStringList> barisCetak(const rpt::Pagination* p, int halaman)
{
    std::map<int, std::vector<std::pair<double, QString>>> perBaris;
    for (const rpt::PlacedItem& it : p->page(halaman).items)
        if (it.kind == rpt::PlacedItem::Text) perBaris[int(it.rect.top())].push_back({it.rect.left(), it.text});
    QList<QStringList> out;
    for (auto& [top, cells] : perBaris) {
        // Sorting by left edge gives reading order within a line; std::sort is not stable, so two
        // cells with the same left edge have no fixed order.
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList baris;
        for (const auto& c : cells) baris << c.second;
        out << baris;
    }
    return out;
}

// Every print here goes through a click on Command3, so the form's own handler decides between a
// message and a preview, using the form's state at that moment.
void cetak(fReportPenjualanProduk& f)
{
    QTest::mouseClick(f.ui.Command3, Qt::LeftButton);
}

// The mode is chosen first, then the word is typed and Return runs the search, so Text1's text at
// that moment becomes the searched pattern; keyClicks appends to whatever Text1 already holds.
void cariKata(fReportPenjualanProduk& f, int mode, const QString& kata)
{
    pilihMode(f.ui.Combo1, mode);
    QTest::keyClicks(f.ui.Text1, kata);
    QTest::keyClick(f.ui.Text1, Qt::Key_Return);
}

// Called after refused prints as well as shown ones, so any print path that leaves either
// recordset or Module1::koneksi open fails here.
void tertutup()
{
    QVERIFY(!rpt::DeBarang().rsDaftarPenjualan.isOpen());
    QVERIFY(!rpt::DeBarang().rsDetailPenjualan.isOpen());
    QVERIFY(!Module1::koneksi.isOpen());
}

}  // namespace

class FReportPenjualanProdukCetakTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function and every data row, so no later test can see a preview or
    // form left over by an earlier one.
    void cleanup()
    {
        rpt::CloseAllPreviews();
        gui::Form::destroyAll();
    }

    // Each row gives whether shop data is seeded, the Combo1 index (-1 leaves no mode), the
    // searched word, the sale key to double-click (0 for none), and the exact message and focused
    // widget expected. The messages differ per mode ("di cetak" or "dicetak", with or without
    // "!"), so a single shared text would fail some rows.
    void nothingToPrint_data()
    {
        QTest::addColumn<bool>("toko");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("kata");
        QTest::addColumn<qint64>("dobelKlik");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("no mode") << true << -1 << "" << qint64(0)
                                 << "Untuk mencetak, anda harus memilih kategori pencarian!" << "Combo1";
        QTest::newRow("all, empty list") << false << 0 << "" << qint64(0) << "Tidak ada data yang akan di cetak"
                                         << "Combo1";
        QTest::newRow("customer, nothing found") << true << 1 << "Kosong" << qint64(0)
                                                 << "Tidak ada data yang akan di cetak!" << "Text1";
        QTest::newRow("invoice, nothing double-clicked") << true << 2 << "NOTA-DUP" << qint64(0)
                                                         << "Tidak ada data yang akan di cetak!" << "Text1";
        // Key 5 is double-clicked after the search for 010520242, yet the print is still refused,
        // because that sale has no lines.
        QTest::newRow("invoice, a sale without lines") << true << 2 << "010520242" << qint64(5)
                                                       << "Tidak ada data yang akan di cetak!" << "Text1";
        QTest::newRow("period, empty list") << true << 3 << "" << qint64(0) << "Tidak ada data yang akan dicetak!"
                                            << "Combo1";
    }

    void nothingToPrint()
    {
        QFETCH(bool, toko);
        QFETCH(int, mode);
        QFETCH(QString, kata);
        QFETCH(qint64, dobelKlik);
        QFETCH(QString, pesan);
        QFETCH(QString, fokus);
        Fixture fx;
        std::unique_ptr<TokoPenjualan> t;
        if (toko) t = std::make_unique<TokoPenjualan>(fx);
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        // Modes 1 and 2 search by the typed word. Mode 3 lists January 2025, a period expected to
        // hold nothing. Mode 0 lists everything, which is empty only in the unseeded row. Mode -1
        // runs none of these branches, so Combo1 keeps no choice.
        if (mode == 1 || mode == 2) {
            cariKata(f, mode, kata);
        } else if (mode == 3) {
            pilihMode(f.ui.Combo1, 3);
            f.ui.DTPicker1->setDate(QDate(2025, 1, 1));
            f.ui.DTPicker2->setDate(QDate(2025, 1, 31));
            QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        } else if (mode == 0) {
            pilihMode(f.ui.Combo1, 0);
            QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        }
        // The helper is qualified as ::test::dobelKlik because the local qint64 dobelKlik hides
        // the function of the same name in this scope.
        if (dobelKlik) ::test::dobelKlik(f.ui.ListView1, barisKunci(f.ui.ListView1, dobelKlik));
        // Checking for no message before the click ensures that the single message counted
        // afterwards came from the print, not from listing or searching.
        QVERIFY(fx.messages.empty());
        cetak(f);
        QCOMPARE(fx.messages.size(), size_t(1));
        QCOMPARE(fx.messages[0].text, pesan);
        QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
        // Focus goes to the control the user must change: Combo1 when no mode is chosen or the all
        // or period list is empty, and Text1 when a word search gives nothing to print.
        QCOMPARE(focusName(&f), fokus);
        QVERIFY(!rpt::Report(kDaftar).isShown());
        QVERIFY(!rpt::Report(kNota).isShown());
        tertutup();
    }

    void printsEverySaleLandscape()
    {
        Fixture fx;
        TokoPenjualan toko(fx);
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        pilihMode(f.ui.Combo1, 0);
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        cetak(f);
        QVERIFY(fx.messages.empty());
        tertutup();
        rpt::DataReport& r = rpt::Report(kDaftar);
        QVERIFY(r.isShown());
        QCOMPARE(r.caption(), QStringLiteral("Cetak Daftar Penjualan Produk"));
        const rpt::Pagination* p = r.pagination();
        QVERIFY(p);
        QCOMPARE(p->orientation(), QPageLayout::Landscape);
        // The four expected rows fit on one page, so every row check below reads page 0 only.
        QCOMPARE(p->pageCount(), 1);
        const QStringList t = teks(p, 0);
        // "Tanggal " with its trailing space and "Tanggal" are separate texts; contains compares
        // whole texts, so both must appear.
        for (const char* s : {"Daftar Penjualan Produk", "Tanggal ", "Halaman", "dari", "Nomer Nota", "Tanggal",
                              "Nama Pelanggan", "Total Belanja", "Total Pembayaran", "Uang Kembali"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        // Rows by key; amounts as #.##0, a zero change as 0; the sale whose
        // customer is gone is not printed.
        const QList<QStringList> rows = barisCetak(p, 0);
        auto ada = [&](const QStringList& b) { return rows.contains(b); };
        // Each expected row is a whole line read left to right. For example, change 1.300.000 −
        // 1.250.000 = 50.000, and the NOTA-DUP sale paying 0 against 20.000 prints -20.000. Two
        // sales share the number NOTA-DUP, so only their date and customer tell them apart.
        QVERIFY(ada({"010520241", "02/05/2024 09:05:00", "Budi Santoso", "1.250.000", "1.300.000", "50.000"}));
        QVERIFY(ada({"010520242", "02/05/2024", "Ani", "75.000", "75.000", "0"}));
        QVERIFY(ada({"NOTA-DUP", "01/06/2024 10:00:00", "Budi Santoso", "20.000", "0", "-20.000"}));
        QVERIFY(ada({"NOTA-DUP", "03/05/2024 23:59:59", "Warung D'Jaya", "300.000", "300.000", "0"}));
        QVERIFY(!t.contains(QStringLiteral("010620249")));
        // The row source holds exactly the four printed sales, so the excluded sale is missing
        // from the report's data and is not merely hidden on the page.
        QCOMPARE(p->rows()->rowCount(), qint64(4));
    }

    void pageNumbersAtTheEnd()
    {
        Fixture fx;
        TokoPenjualan toko(fx);
        {
            db::Transaction tr(fx.db());
            // The 150 sales numbered N0 to N149 are committed in one transaction before the form
            // opens, which makes the list long enough to need at least three pages.
            for (int i = 0; i < 150; ++i)
                TokoPenjualan::penjualan(fx, 100 + i, QStringLiteral("N%1").arg(i), "2024-07-01 08:00:00", toko.ani,
                                         1000, 1000);
            tr.commit();
        }
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        // The print follows straight after choosing mode 0, without a click on Command1, so the
        // list print does not depend on ListView1 having been filled first.
        pilihMode(f.ui.Combo1, 0);
        cetak(f);
        const rpt::Pagination* p = rpt::Report(kDaftar).pagination();
        QVERIFY(p);
        const int n = p->pageCount();
        QVERIFY2(n >= 3, qPrintable(QString::number(n)));
        const QString N = QString::number(n);
        // With n = 3, page 0 must contain "1" and "3", and only page 2 also contains the lowercase
        // "halaman" that ends the footer.
        for (int i = 0; i < n; ++i) {
            const QStringList t = teks(p, i);
            // The page header numbers every page ...
            QVERIFY(t.contains(QString::number(i + 1)));
            QVERIFY(t.contains(N));
            // ... the report footer only the end: "Halaman n dari n halaman".
            QCOMPARE(t.contains(QStringLiteral("halaman")), i == n - 1);
        }
        const QStringList akhir = teks(p, n - 1);
        // The last page has two "Halaman", one in the header and one in the footer. lastIndexOf
        // picks the footer's, whose next four texts in item order must read n, "dari", n,
        // "halaman".
        QCOMPARE(akhir.count(QStringLiteral("Halaman")), 2);
        const qsizetype k = akhir.lastIndexOf(QStringLiteral("Halaman"));
        QCOMPARE(akhir.mid(k, 5), (QStringList{"Halaman", N, "dari", N, "halaman"}));
    }

    void periodPrintThenAllShowsTheDesignAgain()
    {
        Fixture fx;
        TokoPenjualan toko(fx);
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        pilihMode(f.ui.Combo1, 3);
        f.ui.DTPicker1->setDate(QDate(2024, 5, 1));
        f.ui.DTPicker2->setDate(QDate(2024, 6, 30));
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        // Four sales fall between 1 May and 30 June 2024.
        QCOMPARE(f.ui.ListView1->count(), 4);
        // The pickers as they are now, not as listed.
        f.ui.DTPicker1->setDate(QDate(2024, 5, 2));
        f.ui.DTPicker2->setDate(QDate(2024, 5, 3));
        // The print uses the narrowed pickers, 2 to 3 May, not the period listed above. That
        // leaves three rows: 010520241 and 010520242 on 2 May, and the NOTA-DUP sale of 3 May.
        cetak(f);
        tertutup();
        const rpt::Pagination* p = rpt::Report(kDaftar).pagination();
        QVERIFY(p);
        QCOMPARE(p->orientation(), QPageLayout::Landscape);
        QStringList t = teks(p, 0);
        for (const char* s : {"Daftar Penjualan Produk Per Periode", "Dari Tanggal", "Sampai Tanggal", "02 Mei 2024",
                              "03 Mei 2024"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        // The page count of the header hidden; the report footer's stays.
        QCOMPARE(t.count(QStringLiteral("dari")), 1);
        QVERIFY(!t.contains(QStringLiteral("Daftar Penjualan Produk")));
        QCOMPARE(p->rows()->rowCount(), qint64(3));

        // A first day after the last goes in as it is: an empty list, no message.
        f.ui.DTPicker1->setDate(QDate(2024, 5, 3));
        f.ui.DTPicker2->setDate(QDate(2024, 5, 2));
        cetak(f);
        QVERIFY(fx.messages.empty());
        QCOMPARE(rpt::Report(kDaftar).pagination()->rows()->rowCount(), qint64(0));

        // With that preview still open, all sales: the design's own captions.
        pilihMode(f.ui.Combo1, 0);
        cetak(f);
        p = rpt::Report(kDaftar).pagination();
        t = teks(p, 0);
        for (const char* s : {"Daftar Penjualan Produk", "Tanggal ", "Halaman", "dari"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        QCOMPARE(t.count(QStringLiteral("dari")), 2);
        QVERIFY(!t.contains(QStringLiteral("Dari Tanggal")));
        QCOMPARE(p->rows()->rowCount(), qint64(4));
    }

    void customerPrintTakesTheSearchedPattern()
    {
        Fixture fx;
        TokoPenjualan toko(fx);
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        // The lowercase pattern "santo" finds Budi Santoso's two sales, 010520241 and a NOTA-DUP,
        // which is why his name is printed twice.
        cariKata(f, 1, QStringLiteral("santo"));
        f.ui.Text1->setText(QStringLiteral("D'Jaya"));   // typed after the search: not printed
        cetak(f);
        tertutup();
        const rpt::Pagination* p = rpt::Report(kDaftar).pagination();
        QVERIFY(p);
        QCOMPARE(p->orientation(), QPageLayout::Landscape);
        const QStringList t = teks(p, 0);
        QCOMPARE(t.count(QStringLiteral("Budi Santoso")), 2);
        QVERIFY(!t.contains(QStringLiteral("Warung D'Jaya")));
        // Unlike the period print, the customer print keeps the list's own title.
        QVERIFY(t.contains(QStringLiteral("Daftar Penjualan Produk")));
    }

    void perInvoicePrintIsTheDoubleClickedSale()
    {
        Fixture fx;
        TokoPenjualan toko(fx);
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        pilihMode(f.ui.Combo1, 2);
        // The sale with key 3 is 010520241, as the header texts checked below show.
        dobelKlik(f.ui.ListView1, barisKunci(f.ui.ListView1, 3));
        // Another row selected afterwards: the print stays with the sale
        // double-clicked, header and lines alike.
        const int lain = barisKunci(f.ui.ListView1, kKunciBesar);
        // A single click moves the selection without a double-click; selectedRow confirms that it
        // moved, so the print must follow the double-clicked sale and ignore the selection.
        QTest::mouseClick(f.ui.ListView1->viewport(), Qt::LeftButton, {},
                          f.ui.ListView1->visualRect(f.ui.ListView1->listModel()->index(lain, 0)).center());
        QCOMPARE(f.ui.ListView1->selectedRow(), lain);
        cetak(f);
        QVERIFY(fx.messages.empty());
        tertutup();
        rpt::DataReport& r = rpt::Report(kNota);
        QVERIFY(r.isShown());
        QCOMPARE(r.caption(), QStringLiteral("Cetak Detail Penjualan Per Nota"));
        const rpt::Pagination* p = r.pagination();
        QCOMPARE(p->orientation(), QPageLayout::Landscape);
        QCOMPARE(p->pageCount(), 1);
        const QStringList t = teks(p, 0);
        for (const char* s : {"Detail Penjualan Per Nota", "Nomer Nota", "010520241", "Tanggal Penjualan", "02 Mei 2024",
                              "Nama Pelanggan", "Budi Santoso", "Total Belanja", "Rp. 1.250.000,-", "Total Bayar",
                              "Rp. 1.300.000,-", "Uang Kembali", "Rp. 50.000,-", "Total Penjualan", "Rp. 1.250.000",
                              "Tanggal Cetak", "Halaman", "dari", "Nama Produk", "Kategori", "Satuan", "Harga Satuan",
                              "Qty", "Jumlah Harga"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        QVERIFY(!t.contains(QStringLiteral("Warung D'Jaya")));
        const QList<QStringList> rows = barisCetak(p, 0);
        QVERIFY(rows.contains(QStringList{"Kopi", "Minuman", "Pcs", "100.000", "10", "1.000.000"}));
        QVERIFY(rows.contains(QStringList{"Teh", "Minuman", "Pcs", "50.000", "5", "250.000"}));
        QCOMPARE(p->rows()->rowCount(), qint64(2));
        // Kopi's text comes before Teh's in item order, so the lines print in that order.
        QCOMPARE(t.indexOf(QStringLiteral("Kopi")) < t.indexOf(QStringLiteral("Teh")), true);

        // A sale paid exactly: a change of Rp. 0,-.
        dobelKlik(f.ui.ListView1, lain);
        cetak(f);
        const QStringList t2 = teks(rpt::Report(kNota).pagination(), 0);
        for (const char* s : {"NOTA-DUP", "03 Mei 2024", "Warung D'Jaya", "Rp. 300.000,-", "Rp. 0,-", "Rp. 300.000"})
            QVERIFY2(t2.contains(QString::fromUtf8(s)), s);
        QVERIFY(!t2.contains(QStringLiteral("Budi Santoso")));
    }

    // Another workstation deletes a line of the double-clicked sale: it is
    // not printed under the footer the window still shows; chosen again, its
    // lines and footer agree.
    void perInvoicePrintRefusesASaleChangedSinceTheDoubleClick()
    {
        Fixture fx;
        TokoPenjualan toko(fx);
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        // Searching for the single invoice 010520241 leaves it on row 0.
        cariKata(f, 2, QStringLiteral("010520241"));
        dobelKlik(f.ui.ListView1, 0);
        // Deleting Teh's line of sale 3 straight in the database leaves only Kopi, while the
        // window still shows the earlier lines and total.
        fx.db().execute("Delete From Detail_Sales Where id_sales = 3 And id_barang = ?", {toko.teh});
        cetak(f);
        QCOMPARE(fx.messageTexts(),
                 QStringList{"Data penjualan ini telah diubah, atau database telah diganti. Tampilkan lagi data "
                             "penjualan, klik dua kali datanya, lalu cetak lagi."});
        QCOMPARE(focusName(&f), QStringLiteral("Command1"));
        QVERIFY(!rpt::Report(kNota).isShown());
        tertutup();

        // Listing again and double-clicking reloads the sale. The total becomes 10 × 100.000 =
        // 1.000.000 with one row, and the message count staying at 1 shows that this print added
        // no message.
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        dobelKlik(f.ui.ListView1, 0);
        cetak(f);
        QCOMPARE(fx.messages.size(), size_t(1));
        const QList<QStringList> rows = barisCetak(rpt::Report(kNota).pagination(), 0);
        QVERIFY(rows.contains(QStringList{"Kopi", "Minuman", "Pcs", "100.000", "10", "1.000.000"}));
        const QStringList t = teks(rpt::Report(kNota).pagination(), 0);
        QVERIFY(t.contains(QStringLiteral("Rp. 1.000.000")));
        QVERIFY(!t.contains(QStringLiteral("Rp. 1.250.000")));
        QCOMPARE(rpt::Report(kNota).pagination()->rows()->rowCount(), qint64(1));
        tertutup();
    }

    // This workstation puts another database in use (a restore, a new
    // location, a reset) while a sale is double-clicked: the window forgets
    // it, so its per-invoice print never shows a sale of the database in use
    // now (LAIN-3 of "Pelanggan Lain", or even the same sale in a copy) under
    // what the window shows of the earlier one.
    void aSaleChosenBeforeTheDatabaseChangedIsNotPrinted_data()
    {
        QTest::addColumn<QString>("cara");
        // notaBaru is empty for the reset, where key 3 no longer exists after the change.
        QTest::addColumn<QString>("notaBaru");   // key 3's sale in the database in use now
        QTest::newRow("restore of another database") << "restore" << "LAIN-3";
        QTest::newRow("location saved: a copy") << "lokasi" << "010520241";
        QTest::newRow("transactions reset") << "reset" << "";
    }

    void aSaleChosenBeforeTheDatabaseChangedIsNotPrinted()
    {
        QFETCH(QString, cara);
        QFETCH(QString, notaBaru);
        Fixture fx;
        TokoPenjualan toko(fx);
        // The report opens from the main window's menu, and the same window's restore, setting and
        // reset menus then change the database while the form stays open.
        fUtama& w = bukaUtama(fx, {QStringLiteral("Report Penjualan Produk"), QStringLiteral("Restore Database"),
                                   QStringLiteral("Setting Database"), QStringLiteral("Reset Database")});
        w.ui.mLapSales->trigger();
        fReportPenjualanProduk& f = fReportPenjualanProduk::instance();
        pilihMode(f.ui.Combo1, 2);
        dobelKlik(f.ui.ListView1, barisKunci(f.ui.ListView1, 3));
        // Confirms that the double-click stored key 3 before the database changes.
        QCOMPARE(f.idSales, qint64(3));

        // The fixture's own connection is closed before the database file is replaced, copied or
        // reset.
        fx.closeDb();
        if (cara == QLatin1String("restore")) {
            const QString lain = fx.home() + QStringLiteral("/lain.db");
            // The other database gets its own sale 3, LAIN-3 with 7 × 10.000 = 70.000, so a
            // remembered key 3 would name a different sale there.
            Schema::createDatabase(lain, Home::databasePassword());
            db::Connection c;
            c.open(lain, Home::databasePassword());
            c.execute("Insert Into Kategori (id_kategori, nm_kategori) Values (1, 'Minuman')");
            c.execute("Insert Into Satuan (id_satuan, nm_satuan) Values (1, 'Pcs')");
            c.execute("Insert Into Barang (id_barang, nm_barang, id_kategori, id_satuan) Values (1, 'Kopi', 1, 1)");
            c.execute("Insert Into Customer (id_customer, nm_customer) Values (1, 'Pelanggan Lain')");
            c.execute("Insert Into Sales (id_sales, no_nota, tgl_jual, id_customer, total_harga, total_bayar) "
                      "Values (3, 'LAIN-3', '2024-07-07 07:07:07', 1, 70000, 70000)");
            c.execute("Insert Into Detail_Sales (id_sales, id_barang, cacah_jual, harga_satuan, total_harga) "
                      "Values (3, 1, 7, 10000, 70000)");
            c.close();
            fx.fileAnswers = {lain};
            // Once the restore dialog is shown, these three buttons are clicked in order, and
            // fileAnswers supplies the file it asks for.
            fx.whenShown<fRestoreDB>([](fRestoreDB& r) {
                r.ui.Command3->click();
                r.ui.Command1->click();
                r.ui.Command2->click();
            });
            w.ui.mRestoreDB->trigger();
            QCOMPARE(fx.lastMessage(), QStringLiteral("Restore Database Berhasil..."));
        } else if (cara == QLatin1String("lokasi")) {
            // The copy is made byte for byte, so key 3 there is still 010520241; even that same
            // sale in the copy must be forgotten.
            const QString salinan = fx.home() + QStringLiteral("/server/sarvel.db");
            QVERIFY(QDir().mkpath(fx.home() + QStringLiteral("/server")));
            QVERIFY(QFile::copy(fx.dbPath(), salinan));
            fx.fileAnswers = {salinan};
            fx.whenShown<fClient_Server>([](fClient_Server& l) {
                l.ui.Command1->click();
                l.ui.Command3->click();
                l.ui.Command2->click();
            });
            w.ui.mSettingDB->trigger();
            QCOMPARE(fx.lastMessage(), QStringLiteral("Lokasi Database Server telah disimpan."));
        } else {
            // The reset asks a yes/no question, answered yes; Option2 with Command7 gives the
            // transactions reset that the expected message names.
            fx.answerYes();
            fx.whenShown<fResetDB>([](fResetDB& r) {
                r.ui.Option2->setChecked(true);
                r.ui.Command7->click();
            });
            w.ui.mResetDB->trigger();
            QCOMPARE(fx.lastMessage(), QStringLiteral("Reset Data Transaksi Berhasil..."));
        }
        // Forgotten at once, with both lists and their totals.
        QCOMPARE(f.idSales, qint64(0));
        QVERIFY(f.totalDetail.isEmpty());
        QCOMPARE(f.ui.ListView1->count(), 0);
        QCOMPARE(f.ui.ListView2->count(), 0);
        QVERIFY(f.ui.Text2->text().isEmpty() && f.ui.Text3->text().isEmpty());

        // Nothing is left to print: the print says so, as for an empty list.
        fx.messages.clear();
        cetak(f);
        QCOMPARE(fx.messageTexts(), QStringList{"Tidak ada data yang akan di cetak!"});
        QVERIFY(!rpt::Report(kNota).isShown());
        tertutup();

        // Shown again and chosen anew: the sale of the database in use now.
        pilihMode(f.ui.Combo1, 0);
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        // barisKunci gives -1 when no listed row has key 3, which is the reset case, so the test
        // ends there.
        const int baris = barisKunci(f.ui.ListView1, 3);
        if (notaBaru.isEmpty()) {
            QCOMPARE(baris, -1);
            return;
        }
        dobelKlik(f.ui.ListView1, baris);
        // Mode 2 is chosen after the double-click, and the print still uses the sale just chosen.
        pilihMode(f.ui.Combo1, 2);
        cetak(f);
        QCOMPARE(fx.messages.size(), size_t(1));
        QVERIFY(teks(rpt::Report(kNota).pagination(), 0).contains(notaBaru));
        tertutup();
    }
};

// The .moc include below supplies the meta-object code for the Q_OBJECT class declared in this
// source file.
SARVEL_TEST_MAIN(FReportPenjualanProdukCetakTest)
#include "test_fReportPenjualanProdukCetak.moc"
