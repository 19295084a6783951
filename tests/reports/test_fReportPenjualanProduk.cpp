// The sales report as the user meets it: opened through the main window's
// menu, searched by every mode with keys, a sale double-clicked, laid out on
// resize, left alone when the user comes back to it; read against the real
// database file.
#include "tests/reports/LaporanPenjualan.h"
#include "tests/support/GantiDatabase.h"
#include "tests/support/TestMain.h"

#include "core/Angka.h"
#include "core/Pesan.h"

#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>

#include <tuple>

using namespace test;

// Drives the sales report window from end to end through its widgets and checks what it lists
// against a database filled by the test fixtures. Most tests build a Fixture, seed it with
// TokoPenjualan's sales, open the report through bukaPenjualan and then act as a user would:
// choosing a mode in Combo1, typing into Text1 and pressing Return or clicking Command1, setting
// the two date pickers, and double-clicking a row of ListView1. The checks read the upper list's
// hidden key column, the count line in Label8, the total in Text2, and the chosen sale's lines and
// total in ListView2 and Text3. The report is reached as a single instance, so cleanup destroys
// every form between test functions. QDate is declared as a metatype because searchModes_data
// carries dates in its rows.
Q_DECLARE_METATYPE(QDate)

namespace {

// The count line for an empty list, the same text labelJumlah(0) gives, kept as a constant for the
// many checks of an emptied report.
const QString kLabelNol = QStringLiteral("Jumlah record data penjualan = 0 record.");

// Builds the exact count line the report shows; for example, labelJumlah(4) ends in "= 4 record.".
QString labelJumlah(int n)
{
    return QStringLiteral("Jumlah record data penjualan = %1 record.").arg(n);
}

// Reads the hidden seventh column (index 6), which holds each sale's key, so lists are compared by
// key rather than by visible text that can repeat, such as an invoice number used twice.
QStringList kunci(const gui::ListView* lv)
{
    return kolom(lv, 6);
}

// Turns sale keys into the decimal strings the key column shows, so a key above 32 bits is
// compared as its full digits.
QStringList ids(std::initializer_list<qint64> list)
{
    QStringList out;
    for (qint64 v : list) out << QString::number(v);
    return out;
}

// Searches the way the user does, by clicking Command1; processing events afterwards lets any work
// the click queues finish before the widgets are read.
void cari(fReportPenjualanProduk& f)
{
    QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
    QApplication::processEvents();
}

// n sales of Ani from key `dari` on, each of total `total`, on 2024-05-02.
void banyakPenjualan(Fixture& fx, qint64 idCustomer, qint64 dari, int n, qint64 total = 1)
{
    // One transaction around all inserts and one prepared statement reused for each row, so tens
    // of thousands of rows are written in one commit; keys run from dari to dari + n - 1, invoice
    // numbers are M followed by the key, and nothing is paid.
    db::Transaction tr(fx.db());
    db::Statement st = fx.db().prepare(
        "Insert Into Sales (id_sales, no_nota, tgl_jual, id_customer, total_harga, total_bayar) "
        "Values (?, ?, '2024-05-02 10:00:00', ?, ?, 0)");
    for (int i = 0; i < n; ++i) st.execute({dari + i, QStringLiteral("M%1").arg(dari + i), idCustomer, total});
    tr.commit();
}

}  // namespace

class FReportPenjualanProdukTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Destroying all forms after each test keeps a window, its mode or its lists from one test
    // reaching the next, since the report is reached through instance() and exists().
    void cleanup() { gui::Form::destroyAll(); }

    void opensOnlyForTheRightAndListsEverySale()
    {
        {
            // First pass: the main window opens with the right to a different report only, so the
            // menu item is refused with a message and the report stays hidden or is never made.
            Fixture fx;
            TokoPenjualan toko(fx);
            fUtama& w = bukaUtama(fx, {QStringLiteral("Report Pembelian Produk")});
            w.ui.mLapSales->trigger();
            QCOMPARE(fx.lastMessage(), QStringLiteral("Anda tidak diijinkan untuk mengakses menu ini!"));
            QVERIFY(!fReportPenjualanProduk::exists() || !fReportPenjualanProduk::instance().isVisible());
            gui::Form::destroyAll();
        }

        Fixture fx;
        TokoPenjualan toko(fx);
        // Opened with full rights, the report is a non-modal child window shown maximized, with
        // focus on the mode box and the shared modeForm left empty.
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        QVERIFY(f.isVisible());
        QVERIFY(!f.isShownModal());
        QVERIFY(f.subWindow() && f.subWindow()->isMaximized());
        QCOMPARE(f.windowTitle(), QStringLiteral("Report Penjualan Produk"));
        QCOMPARE(focusName(&f), QStringLiteral("Combo1"));
        QVERIFY(Module1::modeForm.isEmpty());

        // Captions as the user reads them.
        QCOMPARE(f.ui.Frame2->title(), QStringLiteral("[ Pencarian ]"));
        QCOMPARE(f.ui.Frame3->title(), QStringLiteral("[ Daftar Penjualan Produk ]"));
        QCOMPARE(f.ui.Frame4->title(), QStringLiteral("[ Detail Penjualan Produk Per Nota ]"));
        QCOMPARE(f.ui.Label6->text(), QStringLiteral("Total Penjualan Produk"));
        QCOMPARE(f.ui.Label7->text(), QStringLiteral("Total Detail Penjualan Produk Per Nota"));
        QCOMPARE(f.ui.Label3->text(),
                 QStringLiteral("Dobel klik pada daftar penjualan produk untuk melihat detail sales per nota"));
        QCOMPARE(f.ui.Command3->text(), QStringLiteral("C&etak!"));
        QCOMPARE(f.ui.Command2->text(), QStringLiteral("&Keluar"));

        // The four modes in order; their indices 0 to 3 are the mode numbers the other tests pass
        // to pilihMode. No mode is chosen at first, and the box takes no typed text.
        QStringList items;
        for (int i = 0; i < f.ui.Combo1->count(); ++i) items << f.ui.Combo1->itemText(i);
        QCOMPARE(items, (QStringList{"Tampilkan Semua", "Nama Pelanggan", "Nomer Nota", "Periode"}));
        QCOMPARE(f.ui.Combo1->currentIndex(), -1);
        QVERIFY(!f.ui.Combo1->isEditable());
        // Before a mode is chosen, the keyword box is disabled and empty, both dates are today,
        // and both total boxes are disabled.
        QVERIFY(!f.ui.Text1->isEnabled() && f.ui.Text1->text().isEmpty());
        QCOMPARE(f.ui.DTPicker1->date(), QDate::currentDate());
        QCOMPARE(f.ui.DTPicker2->date(), QDate::currentDate());
        QVERIFY(!f.ui.Text2->isEnabled() && !f.ui.Text3->isEnabled());

        // Expected caption, width in twips and alignment per column; the last column of each list
        // is the zero-width key column, which must also be hidden.
        struct Kol {
            const char* judul;
            int twips;
            Qt::Alignment align;
        };
        const std::vector<Kol> penjualan{{"Nomer Nota", 2500, Qt::AlignLeft},   {"Tanggal Penjualan", 2000, Qt::AlignLeft},
                                         {"Nama Pelanggan", 3000, Qt::AlignLeft}, {"Total Harga", 1500, Qt::AlignRight},
                                         {"Total Bayar", 1500, Qt::AlignRight},  {"Uang Kembali", 1500, Qt::AlignRight},
                                         {"KdSales", 0, Qt::AlignLeft}};
        const std::vector<Kol> detail{{"Nama Produk", 6000, Qt::AlignLeft},   {"Kategori", 2000, Qt::AlignLeft},
                                      {"Satuan", 2000, Qt::AlignLeft},        {"Qty Jual", 1500, Qt::AlignRight},
                                      {"Harga Satuan", 2000, Qt::AlignRight}, {"Total Harga", 2000, Qt::AlignRight},
                                      {"id_sales", 0, Qt::AlignLeft}};
        // Both lists are checked the same way: column count, then each caption, width and
        // alignment, then that column 6 is hidden.
        for (auto [lv, kol] : {std::pair{f.ui.ListView1, penjualan}, std::pair{f.ui.ListView2, detail}}) {
            const auto& cols = lv->listModel()->columns();
            QCOMPARE(cols.size(), kol.size());
            for (size_t i = 0; i < cols.size(); ++i) {
                QCOMPARE(cols[i].caption, QString::fromUtf8(kol[i].judul));
                QCOMPARE(cols[i].twips, kol[i].twips);
                QCOMPARE(cols[i].align, kol[i].align);
            }
            QVERIFY(lv->isColumnHidden(6));
        }

        // Every sale with a customer row, by key; the general date (no time at
        // midnight), amounts grouped, a zero as "0", the change worked out.
        QCOMPARE(f.ui.ListView1->count(), 4);
        // The change is paid minus price: 1.300.000 − 1.250.000 = 50.000 here, and −20.000 for the
        // sale two rows down, where nothing was paid. The two NOTA-DUP rows share an invoice
        // number but differ by key.
        QCOMPARE(baris(f.ui.ListView1, 0),
                 (QStringList{"010520241", "02/05/2024 09:05:00", "Budi Santoso", "1.250.000", "1.300.000", "50.000", "3"}));
        QCOMPARE(baris(f.ui.ListView1, 1),
                 (QStringList{"010520242", "02/05/2024", "Ani", "75.000", "75.000", "0", "5"}));
        QCOMPARE(baris(f.ui.ListView1, 2),
                 (QStringList{"NOTA-DUP", "01/06/2024 10:00:00", "Budi Santoso", "20.000", "0", "-20.000", "7"}));
        QCOMPARE(baris(f.ui.ListView1, 3), (QStringList{"NOTA-DUP", "03/05/2024 23:59:59", "Warung D'Jaya", "300.000",
                                                         "300.000", "0", "5000000000"}));
        // Rows of the upper list carry icon 2; rows of the detail list carry icon 1 (see
        // doubleClickShowsTheSaleLines).
        QCOMPARE(f.ui.ListView1->listModel()->row(0).icon, 2);
        // The four listed prices add up to 1.645.000; the total below is 500 more, from a sale
        // whose customer row is missing, which the list leaves out.
        QCOMPARE(f.ui.Label8->text(), labelJumlah(4));
        // The total of all sales counts the one whose customer is gone.
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("Rp. 1.645.500,-"));
        // No sale is chosen yet, so the detail list and its total are empty, and opening raised no
        // message.
        QCOMPARE(f.ui.ListView2->count(), 0);
        QVERIFY(f.ui.Text3->text().isEmpty());
        QVERIFY(fx.messages.empty());

        // Escape closes the form and destroys it, so exists() turns false.
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!fReportPenjualanProduk::exists());
    }

    void emptyTablesShowNothing()
    {
        // Without TokoPenjualan the tables are empty: the opening list and every mode's search,
        // with an empty keyword and today's dates, give an empty list, the zero count line and no
        // total, and raise no message.
        Fixture fx;
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        QCOMPARE(f.ui.ListView1->count(), 0);
        QCOMPARE(f.ui.Label8->text(), kLabelNol);
        QVERIFY(f.ui.Text2->text().isEmpty());
        for (int mode : {0, 1, 2, 3}) {
            pilihMode(f.ui.Combo1, mode);
            cari(f);
            QCOMPARE(f.ui.ListView1->count(), 0);
            QCOMPARE(f.ui.Label8->text(), kLabelNol);
            QVERIFY(f.ui.Text2->text().isEmpty());
        }
        QVERIFY(fx.messages.empty());
    }

    void choosingAModePreparesTheBoxes()
    {
        Fixture fx;
        TokoPenjualan toko(fx);
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        struct Kasus {
            int mode;
            bool kataKunci, periode;
            const char* fokus;
        };
        // Each case first puts stale text and dates in the boxes, then picks a mode. Every mode
        // change clears the keyword, resets both dates to today and moves focus to the box that
        // mode needs, or to the search button for mode 0. The order 1, 3, 0, 2 tests a change from
        // each kind of mode to another.
        for (const Kasus& k : {Kasus{1, true, false, "Text1"}, Kasus{3, false, true, "DTPicker1"},
                               Kasus{0, false, false, "Command1"}, Kasus{2, true, false, "Text1"}}) {
            f.ui.Text1->setText(QStringLiteral("sisa"));
            f.ui.DTPicker1->setDate(QDate(2020, 1, 1));
            f.ui.DTPicker2->setDate(QDate(2020, 1, 2));
            pilihMode(f.ui.Combo1, k.mode);
            QVERIFY(f.ui.Text1->text().isEmpty());
            QCOMPARE(f.ui.Text1->isEnabled(), k.kataKunci);
            QCOMPARE(f.ui.DTPicker1->isEnabled(), k.periode);
            QCOMPARE(f.ui.DTPicker2->isEnabled(), k.periode);
            QCOMPARE(f.ui.DTPicker1->date(), QDate::currentDate());
            QCOMPARE(f.ui.DTPicker2->date(), QDate::currentDate());
            QCOMPARE(focusName(&f), QString::fromUtf8(k.fokus));
        }
        // Nothing is listed until the search runs.
        QCOMPARE(f.ui.ListView1->count(), 4);
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("Rp. 1.645.500,-"));
    }

    // Each row gives a mode, the keyword typed or the period set, the keys expected in key order,
    // the total line and where focus ends; an empty expected list always pairs with an empty
    // total.
    void searchModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("kata");
        QTest::addColumn<QDate>("awal");
        QTest::addColumn<QDate>("akhir");
        QTest::addColumn<QStringList>("daftar");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("fokus");
        const QDate no;
        const qint64 kB = kKunciBesar;
        // Mode 0 totals every sale, 1.645.500. Mode 1 with an empty keyword lists the same four
        // but totals 1.645.000, because it reads through customers and so leaves out the 500 sale
        // that has none.
        QTest::newRow("all") << 0 << "" << no << no << ids({3, 5, 7, kB}) << "Rp. 1.645.500,-" << "Command1";
        QTest::newRow("customer, empty keyword matches every customer")
            << 1 << "" << no << no << ids({3, 5, 7, kB}) << "Rp. 1.645.000,-" << "Text1";
        // "santo" matches one customer's two sales regardless of letter case: 1.250.000 + 20.000 =
        // 1.270.000.
        QTest::newRow("customer, part of a name") << 1 << "santo" << no << no << ids({3, 7}) << "Rp. 1.270.000,-" << "Text1";
        // A quote in the keyword is matched as a character of the name, and a keyword shaped like
        // a condition (two rows down) matches nothing rather than every row.
        QTest::newRow("customer, a quote is text") << 1 << "D'Jaya" << no << no << ids({kB}) << "Rp. 300.000,-" << "Text1";
        QTest::newRow("customer without sales") << 1 << "Kosong" << no << no << QStringList() << "" << "Text1";
        QTest::newRow("customer unknown") << 1 << "' or '1'='1" << no << no << QStringList() << "" << "Text1";
        // Invoice search matches the whole number: both NOTA-DUP sales are listed, 20.000 +
        // 300.000 = 320.000, while "NOTA" alone finds none, though polaCari still wraps it in %.
        QTest::newRow("invoice used twice, both listed and summed")
            << 2 << "NOTA-DUP" << no << no << ids({7, kB}) << "Rp. 320.000,-" << "Text1";
        QTest::newRow("invoice matches whole only") << 2 << "NOTA" << no << no << QStringList() << "" << "Text1";
        // A one-day period takes sales at midnight and later that day, 1.250.000 + 75.000 =
        // 1.325.000; the next row shows that a sale at 23:59:59 still falls on its own day.
        QTest::newRow("one day, midnight and later") << 3 << "" << QDate(2024, 5, 2) << QDate(2024, 5, 2) << ids({3, 5})
                                                     << "Rp. 1.325.000,-" << "DTPicker1";
        QTest::newRow("last second of the last day") << 3 << "" << QDate(2024, 5, 3) << QDate(2024, 5, 3) << ids({kB})
                                                     << "Rp. 300.000,-" << "DTPicker1";
        // June holds the 20.000 sale that is listed and the 500 sale without a customer, so one
        // key is listed but the total is 20.500.
        QTest::newRow("period total counts a sale without customer")
            << 3 << "" << QDate(2024, 6, 1) << QDate(2024, 6, 30) << ids({7}) << "Rp. 20.500,-" << "DTPicker1";
        QTest::newRow("period without sales") << 3 << "" << QDate(2025, 1, 1) << QDate(2025, 1, 31) << QStringList() << ""
                                              << "DTPicker1";
    }

    void searchModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, kata);
        QFETCH(QDate, awal);
        QFETCH(QDate, akhir);
        QFETCH(QStringList, daftar);
        QFETCH(QString, total);
        QFETCH(QString, fokus);
        Fixture fx;
        TokoPenjualan toko(fx);
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        // A sale chosen before the search is forgotten by it.
        dobelKlik(f.ui.ListView1, 0);
        QCOMPARE(f.ui.ListView2->count(), 2);

        pilihMode(f.ui.Combo1, mode);
        // Keyword modes search on Return in Text1, which then selects the whole keyword; the other
        // modes search with the button, and mode 0 leaves the dates as they are.
        if (mode == 1 || mode == 2) {
            QTest::keyClicks(f.ui.Text1, kata);
            QTest::keyClick(f.ui.Text1, Qt::Key_Return);
            QCOMPARE(f.ui.Text1->selectedText(), kata);
        } else {
            if (awal.isValid()) {
                f.ui.DTPicker1->setDate(awal);
                f.ui.DTPicker2->setDate(akhir);
            }
            cari(f);
        }
        QVERIFY(fx.messages.empty());
        QCOMPARE(kunci(f.ui.ListView1), daftar);
        QCOMPARE(f.ui.Label8->text(), labelJumlah(int(daftar.size())));
        QCOMPARE(f.ui.Text2->text(), total);
        QCOMPARE(focusName(&f), fokus);
        // Every search forgets the chosen sale: the key goes to 0, and the detail list and its
        // total empty. polaCari always wraps the keyword in %, and kataKunci keeps it as typed.
        QCOMPARE(f.idSales, qint64(0));
        QCOMPARE(f.ui.ListView2->count(), 0);
        QVERIFY(f.ui.Text3->text().isEmpty());
        QCOMPARE(f.polaCari, QStringLiteral("%") + kata + QStringLiteral("%"));
        QCOMPARE(f.kataKunci, kata);
    }

    // A list and a sum longer than the slices they are read in: whole, in key
    // order, once each; the period's the same.
    void aLongListIsWholeAndInOrder()
    {
        Fixture fx;
        TokoPenjualan toko(fx);
        // n is past 100000, so the list and the sum must be read in more than one slice. Keys
        // start at 1000 and step by 2, so they fall after the seeded 3, 5 and 7 and before
        // kKunciBesar.
        const int n = 100001;
        {
            db::Transaction tr(fx.db());
            db::Statement st = fx.db().prepare(
                "Insert Into Sales (id_sales, no_nota, tgl_jual, id_customer, total_harga, total_bayar) "
                "Values (?, ?, '2024-08-01 12:00:00', ?, 1, 1)");
            for (int i = 0; i < n; ++i) st.execute({qint64(1000 + 2 * i), QStringLiteral("B%1").arg(i), toko.ani});
            tr.commit();
        }
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        QCOMPARE(f.ui.ListView1->count(), n + 4);
        QCOMPARE(f.ui.Label8->text(), labelJumlah(n + 4));
        const QStringList k = kunci(f.ui.ListView1);
        // Keys must rise strictly down the list, which shows that each row comes once and in key
        // order.
        for (int i = 1; i < k.size(); ++i) QVERIFY(k[i - 1].toLongLong() < k[i].toLongLong());
        // The seeded 1.645.500 plus n sales of 1 each: 1.645.500 + 100.001 = 1.745.501.
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("Rp. 1.745.501,-"));
        // Type-ahead, key by key within the interval, down to the one sale.
        {
            test::KeyboardInterval interval;
            const QStringList ketik = test::keysOf(QStringLiteral("b99999"));
            // Each key of "b99999" is typed within the keyboard interval, and only the first
            // starts a new search, so the prefix grows until invoice B99999 is selected despite
            // the lower-case b.
            for (int i = 0; i < ketik.size(); ++i) test::typeAhead({f.ui.ListView1}, ketik[i], i == 0);
            QCOMPARE(f.ui.ListView1->text(f.ui.ListView1->selectedRow(), 0), QStringLiteral("B99999"));
        }

        // From 1 June to 1 August: sale 7 comes first, then the n sales of 1 August at noon, the
        // last keyed 1000 + 2 × 100000 = 201000.
        pilihMode(f.ui.Combo1, 3);
        f.ui.DTPicker1->setDate(QDate(2024, 6, 1));
        f.ui.DTPicker2->setDate(QDate(2024, 8, 1));
        cari(f);
        QCOMPARE(f.ui.ListView1->count(), n + 1);
        QCOMPARE(f.ui.ListView1->text(0, 6), QStringLiteral("7"));
        QCOMPARE(f.ui.ListView1->text(n, 6), QString::number(1000 + 2 * (n - 1)));
        QCOMPARE(f.ui.Label8->text(), labelJumlah(n + 1));
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("Rp. 120.501,-"));   // 20.000 + 500 + n
    }

    // A total past the range of an amount is told as the database tells a
    // sum that overflows, and shown nowhere; the list and its count stand.
    void aTotalPastTheRangeIsToldNotWrapped_data()
    {
        QTest::addColumn<int>("mode");
        // Mode 0 and mode 3 over 2 May, the day every sale made below falls on, both sum all
        // sales.
        QTest::newRow("all") << 0;
        QTest::newRow("period") << 3;
    }
    void aTotalPastTheRangeIsToldNotWrapped()
    {
        QFETCH(int, mode);
        Fixture fx;
        TokoPenjualan toko(fx);
        // Only the sales made below remain, so the sum is theirs alone.
        fx.db().execute("Delete From Sales");
        // Two sales of 5e18, more sales apart than one slice holds.
        const qint64 besar = 5'000'000'000'000'000'000;
        TokoPenjualan::penjualan(fx, 1, "A", "2024-05-02 08:00:00", toko.ani, besar, 0);
        // 25001 zero-priced sales with keys 2 to 25002 sit between the two large ones, so the
        // overflow comes only after more than one slice is read.
        banyakPenjualan(fx, toko.ani, 2, 25001, 0);
        TokoPenjualan::penjualan(fx, 25003, "B", "2024-05-02 20:00:00", toko.ani, besar, 0);
        QString pesanDatabase;
        // The expected message is what the database itself reports for the same sum, passed
        // through the program's own error text.
        try {
            fx.db().scalar("Select Sum(total_harga) From Sales");
        } catch (const db::Error& e) {
            pesanDatabase = Pesan::ErrorText(e.number(), e.description());
        }
        QVERIFY(!pesanDatabase.isEmpty());

        fReportPenjualanProduk& f = bukaPenjualan(fx);
        // Any message raised while opening is dropped, so only the search's messages are counted.
        fx.messages.clear();
        pilihMode(f.ui.Combo1, mode);
        f.ui.DTPicker1->setDate(QDate(2024, 5, 2));
        f.ui.DTPicker2->setDate(QDate(2024, 5, 2));
        cari(f);
        // Exactly one message and an empty total box, while all 25003 rows and their count stay
        // shown.
        QCOMPARE(fx.messageTexts(), QStringList{pesanDatabase});
        QVERIFY(f.ui.Text2->text().isEmpty());
        QCOMPARE(f.ui.ListView1->count(), 25003);
        QCOMPARE(f.ui.Label8->text(), labelJumlah(25003));
    }

    // The count line and the total always describe what the list shows: a
    // read that fails (a damaged file, or a database gone while the rows are
    // read as they are drawn) is told once and leaves no count or total.
    void aFailedReadLeavesNoCountOrTotal()
    {
        {
            Fixture fx;
            TokoPenjualan toko(fx);
            // 30000 extra sales make the first listing 30004 rows; the file is then damaged, and
            // the search must fail with one error message, an empty list, the zero count line and
            // no total.
            banyakPenjualan(fx, toko.ani, 100, 30000);
            fReportPenjualanProduk& f = bukaPenjualan(fx);
            QCOMPARE(f.ui.Label8->text(), labelJumlah(30004));
            fx.damageDb();
            pilihMode(f.ui.Combo1, 0);
            cari(f);
            QCOMPARE(fx.messages.size(), size_t(1));
            QVERIFY(fx.messages[0].text.startsWith(QStringLiteral("Nomor Error : ")));
            QCOMPARE(f.ui.ListView1->count(), 0);
            QCOMPARE(f.ui.Label8->text(), kLabelNol);
            QVERIFY(f.ui.Text2->text().isEmpty());
        }
        gui::Form::destroyAll();

        Fixture fx;
        TokoPenjualan toko(fx);
        // Second case: the list is shown, then the file is moved away and the rows drawn, so the
        // failure comes while rows are read for display; it too is told once and empties the list,
        // count and total.
        banyakPenjualan(fx, toko.ani, 100, 600);
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        QCOMPARE(f.ui.Label8->text(), labelJumlah(604));
        QVERIFY(!f.ui.Text2->text().isEmpty());
        fx.moveDbAway();
        drawRows(f.ui.ListView1);
        QCOMPARE(fx.messages.size(), size_t(1));
        QVERIFY(fx.messages[0].text.startsWith(QStringLiteral("File Database tidak ditemukan di ")));
        QCOMPARE(f.ui.ListView1->count(), 0);
        QCOMPARE(f.ui.Label8->text(), kLabelNol);
        QVERIFY(f.ui.Text2->text().isEmpty());
    }

    // A name that few customers share is read through the customer index, a
    // common one from every sale in key order: the same sales, count and total
    // either way, also on a database without that index. The list holds no
    // read open once it is shown.
    void customerSearchFindsTheSameByEitherRoad()
    {
        Fixture fx;
        TokoPenjualan toko(fx);
        std::vector<qint64> lain;
        // Seventy other customers and 400 sales keyed 100 to 499: every fifth sale goes to
        // toko.budi (80 sales), the rest are spread over the seventy, so names differ in how many
        // sales share them.
        for (int i = 0; i < 70; ++i) lain.push_back(TokoPenjualan::customer(fx, QStringLiteral("Pelanggan %1").arg(i)));
        for (int i = 0; i < 400; ++i)
            TokoPenjualan::penjualan(fx, 100 + i, QStringLiteral("P%1").arg(i), "2024-07-01 10:00:00",
                                     i % 5 == 0 ? toko.budi : lain[size_t(i % 70)], 1000 + i, 0);
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        // The expected result is worked out apart from the report: an inner join of sales on
        // customers filtered by the same %keyword% pattern, in key order, with the total formatted
        // by Angka::Rupiah and left empty when nothing matches.
        auto harapan = [&](const QString& kata) {
            QStringList k;
            qint64 jumlah = 0;
            db::Statement st = fx.db().prepare(
                "Select S.id_sales, S.total_harga From Sales S Inner Join Customer C On C.id_customer = S.id_customer "
                "Where C.nm_customer Like ? Order By S.id_sales");
            st.bind(1, QStringLiteral("%") + kata + QStringLiteral("%"));
            while (st.step()) {
                k << QString::number(st.columnInt64(0));
                jumlah += st.columnInt64(1);
            }
            return std::pair{k, k.isEmpty() ? QString() : Angka::Rupiah(jumlah)};
        };
        // Picks the customer mode, which clears Text1, types the keyword and presses Return, then
        // compares keys, count line and total with harapan.
        auto periksa = [&](const QString& kata) {
            pilihMode(f.ui.Combo1, 1);
            QTest::keyClicks(f.ui.Text1, kata);
            QTest::keyClick(f.ui.Text1, Qt::Key_Return);
            QApplication::processEvents();
            const auto [k, total] = harapan(kata);
            QCOMPARE(kunci(f.ui.ListView1), k);
            QCOMPARE(f.ui.Label8->text(), labelJumlah(int(k.size())));
            QCOMPARE(f.ui.Text2->text(), total);
        };
        // Keywords matching one customer, eleven, all seventy-odd, everyone through the empty
        // keyword, and no one.
        for (const QString& kata : {QStringLiteral("Santo"), QStringLiteral("Pelanggan 1"), QStringLiteral("Pelanggan"),
                                    QString(), QStringLiteral("zzz")})
            periksa(kata);
        // After a repaint draws the shown rows, an exclusive lock can be taken and released only
        // if the list holds no read open.
        f.ui.ListView1->viewport()->repaint();
        fx.db().execute("Begin Exclusive");
        fx.db().execute("Commit");
        // Without the customer index, the same search must still give the same sales, count and
        // total.
        fx.db().execute("Drop Index Sales_customer");
        periksa(QStringLiteral("Santo"));
        QVERIFY(fx.messages.empty());
    }

    void refusedSearchesKeepTheList()
    {
        Fixture fx;
        TokoPenjualan toko(fx);
        fReportPenjualanProduk& f = bukaPenjualan(fx);

        // No mode: told so, nothing listed anew.
        cari(f);
        // Searching with no mode chosen gives one Informasi message and puts focus back on Combo1;
        // the opening list of four and its count stay.
        QCOMPARE(fx.messages.size(), size_t(1));
        QCOMPARE(fx.messages[0].text, QStringLiteral("Kategori Pencarian Belum Diisi!"));
        QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
        QCOMPARE(focusName(&f), QStringLiteral("Combo1"));
        QCOMPARE(f.ui.ListView1->count(), 4);
        QCOMPARE(f.ui.Label8->text(), labelJumlah(4));

        // A first day after the last: told so; list and count stay, no total.
        pilihMode(f.ui.Combo1, 2);
        QTest::keyClicks(f.ui.Text1, QStringLiteral("NOTA-DUP"));
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        QCOMPARE(f.ui.ListView1->count(), 2);
        // The invoice search first leaves two rows. A period whose first day is after its last is
        // then refused with a message and focus on the first date, keeping those two rows and
        // their count but clearing the total.
        pilihMode(f.ui.Combo1, 3);
        f.ui.DTPicker1->setDate(QDate(2024, 5, 3));
        f.ui.DTPicker2->setDate(QDate(2024, 5, 2));
        cari(f);
        QCOMPARE(fx.messages.size(), size_t(2));
        QCOMPARE(fx.messages[1].text, QStringLiteral("Tanggal Awal tidak boleh lebih besar dari tanggal akhir!"));
        QCOMPARE(fx.messages[1].title, QStringLiteral("Informasi"));
        QCOMPARE(fx.messages[1].icon, gui::Icon::Information);
        QCOMPARE(focusName(&f), QStringLiteral("DTPicker1"));
        QCOMPARE(kunci(f.ui.ListView1), ids({7, kKunciBesar}));
        QCOMPARE(f.ui.Label8->text(), labelJumlah(2));
        QVERIFY(f.ui.Text2->text().isEmpty());
    }

    void doubleClickShowsTheSaleLines()
    {
        Fixture fx;
        TokoPenjualan toko(fx);
        fReportPenjualanProduk& f = bukaPenjualan(fx);

        // Lines by product key, amounts grouped, the total with ",-".
        dobelKlik(f.ui.ListView1, barisKunci(f.ui.ListView1, 3));
        // barisKunci finds the row by key, since row order alone does not name the sale. The
        // chosen sale's header is kept on the form: invoice, date, customer, price and amount
        // paid.
        QCOMPARE(f.idSales, qint64(3));
        QCOMPARE(f.ui.ListView2->count(), 2);
        QCOMPARE(baris(f.ui.ListView2, 0), (QStringList{"Kopi", "Minuman", "Pcs", "10", "100.000", "1.000.000", "3"}));
        QCOMPARE(baris(f.ui.ListView2, 1), (QStringList{"Teh", "Minuman", "Pcs", "5", "50.000", "250.000", "3"}));
        QCOMPARE(f.ui.ListView2->listModel()->row(0).icon, 1);
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("Rp. 1.250.000,-"));
        // totalDetail holds the formatted sum without the trailing ",-" that Text3 adds.
        QCOMPARE(f.totalDetail, QStringLiteral("Rp. 1.250.000"));
        QCOMPARE(f.noNota, QStringLiteral("010520241"));
        QCOMPARE(f.tglJual.toDateTime(), QDateTime(QDate(2024, 5, 2), QTime(9, 5)));
        QCOMPARE(f.namaCustomer.toString(), QStringLiteral("Budi Santoso"));
        QCOMPARE(f.totalHarga.toLongLong(), qint64(1250000));
        QCOMPARE(f.totalBayar.toLongLong(), qint64(1300000));

        // A key beyond 32 bits.
        dobelKlik(f.ui.ListView1, barisKunci(f.ui.ListView1, kKunciBesar));
        // A key above 32 bits is carried whole from the hidden column into idSales, and its single
        // line is listed.
        QCOMPARE(f.idSales, kKunciBesar);
        QCOMPARE(kolom(f.ui.ListView2, 0), QStringList{"Kopi"});
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("Rp. 300.000,-"));

        // A sale without lines: no lines, no totals.
        dobelKlik(f.ui.ListView1, barisKunci(f.ui.ListView1, 5));
        // Sale 5 has no lines, so the detail list and both detail totals are empty, while its
        // header is still read.
        QCOMPARE(f.idSales, qint64(5));
        QCOMPARE(f.ui.ListView2->count(), 0);
        QVERIFY(f.ui.Text3->text().isEmpty());
        QVERIFY(f.totalDetail.isEmpty());
        QCOMPARE(f.noNota, QStringLiteral("010520242"));

        // A double-click on an empty list empties the header and changes
        // nothing else.
        pilihMode(f.ui.Combo1, 1);
        QTest::keyClicks(f.ui.Text1, QStringLiteral("Kosong"));
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        QCOMPARE(f.ui.ListView1->count(), 0);
        // noNota is set by hand so the check shows that a double-click at (5, 5) in the empty
        // viewport clears it.
        f.noNota = QStringLiteral("sisa");
        QTest::mouseDClick(f.ui.ListView1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(f.noNota.isEmpty());
        QCOMPARE(f.idSales, qint64(0));
        QCOMPARE(f.ui.Label8->text(), kLabelNol);
        QVERIFY(fx.messages.empty());
    }

    // All sales listed and one double-clicked, then another database put in
    // use whose sales reuse the keys: the list, its count, both totals and
    // the lines empty at once (a page already drawn included); the next
    // search lists the new database's sales only.
    void anotherDatabaseNeverMixesIn_data()
    {
        // Rows come from barisCaraGanti, one per way of changing the database, read by the test as
        // the int column cara.
        barisCaraGanti();
    }
    void anotherDatabaseNeverMixesIn()
    {
        QFETCH(int, cara);
        Fixture fx;
        TokoPenjualan toko(fx);
        // The other file reuses keys 3, 5 and kKunciBesar with invoice numbers BARU-key and prices
        // of 10 under one customer, so any row kept from the old file would carry a matching key
        // but old values.
        const QString lain = buatDatabaseLain(fx, QStringLiteral("lain.db"), [](db::Connection& c) {
            c.execute("Insert Into Customer (id_customer, nm_customer) Values (1, 'Toko Lain')");
            for (qint64 id : {qint64(3), qint64(5), kKunciBesar})
                c.execute("Insert Into Sales (id_sales, no_nota, tgl_jual, id_customer, total_harga, total_bayar) "
                          "Values (?, ?, '2024-09-09 09:00:00', 1, 10, 10)",
                          {id, QStringLiteral("BARU-%1").arg(id)});
        });
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        pilihMode(f.ui.Combo1, 0);
        cari(f);
        QCOMPARE(f.ui.ListView1->count(), 4);
        // The first page is drawn before the change, so the checks also cover rows already drawn.
        drawRows(f.ui.ListView1, 0);
        dobelKlik(f.ui.ListView1, barisKunci(f.ui.ListView1, 3));
        QCOMPARE(f.ui.ListView2->count(), 2);

        gantiDatabase(fx, CaraGanti(cara), lain);
        QVERIFY(!QTest::currentTestFailed());
        fx.messages.clear();
        // Redrawing after the change must find nothing left: list, count, both totals, the lines
        // and the chosen key are all empty.
        drawRows(f.ui.ListView1, 0);
        QCOMPARE(f.ui.ListView1->count(), 0);
        QCOMPARE(f.ui.Label8->text(), kLabelNol);
        QVERIFY(f.ui.Text2->text().isEmpty());
        QCOMPARE(f.ui.ListView2->count(), 0);
        QVERIFY(f.ui.Text3->text().isEmpty());
        QCOMPARE(f.idSales, qint64(0));

        cari(f);
        // A search now lists the new file's three sales, 3 × 10 = 30, except after the Reset way,
        // which leaves nothing to list.
        const QStringList baru = CaraGanti(cara) == CaraGanti::Reset
                                     ? QStringList()
                                     : QStringList{"BARU-3", "BARU-5", QStringLiteral("BARU-%1").arg(kKunciBesar)};
        QCOMPARE(kolom(f.ui.ListView1, 0), baru);
        QCOMPARE(f.ui.Label8->text(), labelJumlah(int(baru.size())));
        QCOMPARE(f.ui.Text2->text(), baru.isEmpty() ? QString() : QStringLiteral("Rp. 30,-"));
        QVERIFY(fx.messages.empty());
    }

    // Amounts stored with decimals (data from elsewhere): the cells round
    // each, the total is the stored amounts' sum rounded once.
    // 1250000.5 + 75000 + 20000 + 300000.5 + 500 is 1.645.501: not the sum of
    // the cut amounts (1.645.500) nor of the rounded cells (1.645.502).
    void amountsNotWholeAreRounded()
    {
        Fixture fx;
        TokoPenjualan toko(fx);
        // Two prices get a half, so the cells and the total round differently.
        fx.db().execute("Update Sales Set total_harga = 1250000.5 Where id_sales = 3");
        fx.db().execute("Update Sales Set total_harga = 300000.5 Where id_sales = ?", {kKunciBesar});
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        // Each cell rounds its half up: 1250000.5 shows as 1.250.001, and the change 1300000 −
        // 1250000.5 = 49999.5 shows as 50.000.
        QCOMPARE(kolom(f.ui.ListView1, 3), (QStringList{"1.250.001", "75.000", "20.000", "300.001"}));
        QCOMPARE(baris(f.ui.ListView1, 0).mid(4, 2), (QStringList{"1.300.000", "50.000"}));   // change 49999.5

        const std::tuple<int, const char*, const char*> cari[] = {
            {0, "", "Rp. 1.645.501,-"},
            {1, "santo", "Rp. 1.270.001,-"},       // 1250000.5 + 20000
            {2, "NOTA-DUP", "Rp. 320.001,-"},      // 20000 + 300000.5
        };
        // Mode 0 uses no keyword; modes 1 and 2 get theirs typed into the box that the mode change
        // just cleared, and every mode is searched with the button.
        for (const auto& [mode, kata, total] : cari) {
            pilihMode(f.ui.Combo1, mode);
            QTest::keyClicks(f.ui.Text1, QString::fromUtf8(kata));
            QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
            QCOMPARE(f.ui.Text2->text(), QString::fromUtf8(total));
        }
        QVERIFY(fx.messages.empty());
    }

    void comingBackLeavesTheWindowAsItWas()
    {
        Fixture fx;
        TokoPenjualan toko(fx);
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        // Leaves the report on an invoice search with a sale chosen, then stores sale 11 under the
        // same invoice without the report knowing.
        pilihMode(f.ui.Combo1, 2);
        QTest::keyClicks(f.ui.Text1, QStringLiteral("NOTA-DUP"));
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        dobelKlik(f.ui.ListView1, barisKunci(f.ui.ListView1, kKunciBesar));
        TokoPenjualan::penjualan(fx, 11, "NOTA-DUP", "2024-07-01 08:00:00", toko.ani, 1000, 1000);

        // Another child window in front, then the menu item again.
        fUtama& w = fUtama::instance();
        // Another child window is put in front, so the menu item must bring the report back rather
        // than make a new one.
        QMdiSubWindow* lain = w.findChild<QMdiArea*>()->addSubWindow(new QWidget);
        lain->show();
        w.findChild<QMdiArea*>()->setActiveSubWindow(lain);
        QApplication::processEvents();
        w.ui.mLapSales->trigger();
        QApplication::processEvents();
        // The same instance, with its mode, list, the chosen sale's one line and its total as they
        // were left, still without sale 11.
        QCOMPARE(&fReportPenjualanProduk::instance(), &f);
        QCOMPARE(f.ui.Combo1->currentIndex(), 2);
        QCOMPARE(kunci(f.ui.ListView1), ids({7, kKunciBesar}));
        QCOMPARE(f.ui.ListView2->count(), 1);
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("Rp. 320.000,-"));

        // The next search finds the sale stored meanwhile.
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        // Sale 11 takes its place by key and adds 1.000: 320.000 + 1.000 = 321.000.
        QCOMPARE(kunci(f.ui.ListView1), ids({7, 11, kKunciBesar}));
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("Rp. 321.000,-"));
    }

    void resizeFollowsTheWindow()
    {
        Fixture fx;
        fReportPenjualanProduk& f = bukaPenjualan(fx);
        // Un-maximizes and sets a known size, so the layout is checked at a size the test chooses
        // rather than the screen's.
        f.subWindow()->showNormal();
        f.subWindow()->resize(900, 600);
        QApplication::processEvents();
        const int W = f.outerWidthTwips(), H = f.outerHeightTwips();
        auto tw = [](int px) { return gui::ToTwips(px); };
        // Within a pixel: twips are kept in whole pixels.
        auto dekat = [](int a, int b) { return std::abs(a - b) < 15; };
        // Each size is the window's outer size in twips less a fixed margin, checked to within 15
        // twips.
        QVERIFY(dekat(tw(f.ui.Frame1->width()), W - 345));
        QVERIFY(dekat(tw(f.ui.Frame3->width()), W - 525));
        QVERIFY(dekat(tw(f.ui.ListView2->width()), W - 705));
        QVERIFY(dekat(tw(f.ui.Frame1->height()), H - 1050));
        QVERIFY(dekat(tw(f.ui.Frame4->height()), H - 5460));
        QVERIFY(dekat(tw(f.ui.ListView2->height()), H - 6180));
        // These checks are in pixels: the upper list's frame keeps its height and Text2 its
        // position when the window grows.
        QCOMPARE(f.ui.Frame3->height(), 175);   // the upper list keeps its height
        // Buttons on the right edge of Frame1, level below it; totals end with their lists.
        QCOMPARE(f.ui.Command2->geometry().right(), f.ui.Frame1->geometry().right());
        QVERIFY(dekat(tw(f.ui.Command2->y()), tw(f.ui.Frame1->y() + f.ui.Frame1->height()) + 75));
        QCOMPARE(f.ui.Command3->y(), f.ui.Command2->y());
        QCOMPARE(f.ui.Label3->y(), f.ui.Command2->y());
        QCOMPARE(f.ui.Text2->geometry().right(), f.ui.ListView1->geometry().right());
        QCOMPARE(f.ui.Text3->geometry().right(), f.ui.ListView2->geometry().right());
        QVERIFY(dekat(tw(f.ui.Text3->y()), tw(f.ui.ListView2->y() + f.ui.ListView2->height()) + 75));
        QCOMPARE(f.ui.Text2->y(), 147);
    }
};

SARVEL_TEST_MAIN(FReportPenjualanProdukTest)
#include "test_fReportPenjualanProduk.moc"
