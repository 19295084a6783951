// The purchase report as the user meets it: opened through the main window's
// menu, searched by every mode with keys, a purchase double-clicked, laid out
// on resize, closed with Esc; read against the real database file.
#include "tests/reports/LaporanPembelian.h"
#include "tests/support/GantiDatabase.h"
#include "tests/support/TestMain.h"
#include "reports/transactions/fMonthlyTrend.h"
#include "transactions/fSupply.h"

#include "core/Angka.h"
#include "core/Pesan.h"

#include <QCursor>
#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <tuple>

using namespace test;

// Drives the purchase report form as a user would, against a real database file that each test's
// Fixture builds. Most tests seed it through TokoLaporan with three listed purchases (keys 3, 5
// and kKunciBesar) and one purchase whose supplier row is gone. Tests open the form through
// bukaLaporan or the main window's menu and choose a mode in Combo1 (0 all, 1 supplier name, 2
// invoice number, 3 period). They search with Command1, Enter or Alt+C, then read back ListView1,
// the count line Label8, the total Text2, the detail list ListView2 and its total Text3. Forms are
// reached through static instance() and exists(), so cleanup destroys them after each test to keep
// one test's state out of the next.
Q_DECLARE_METATYPE(QDate)

namespace {

// Total of every seeded purchase. The listed rows give 1,250,000 + 0 + 300,000 = 1,550,000, and
// the purchase without a supplier row adds the other 500, which is why supplier searches show Rp.
// 1.550.000,- instead.
const QString kSemua = QStringLiteral("Rp. 1.550.500,-");

// Clicks the search button, then flushes the event queue so the list refresh, any message and the
// focus change are in place before the caller asserts.
void cari(fReportPembelianProduk& f)
{
    QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
    QApplication::processEvents();
}

// Builds the count line expected for n rows; labelJumlah(3) gives the same text the first test
// compares literally.
QString labelJumlah(int n)
{
    return QStringLiteral("Jumlah record data pembelian = %1 record.").arg(n);
}

// n purchases from key `dari` on, two keys apart, of `total` each, nothing
// paid, on 2024-08-01; every `yatim`-th one's supplier row is gone (0: none).
void banyakPembelian(Fixture& fx, qint64 idSupplier, qint64 dari, int n, qint64 total = 1, int yatim = 0)
{
    // All n inserts share one transaction and one prepared statement, so tens of thousands of rows
    // are written with a single commit.
    db::Transaction tr(fx.db());
    db::Statement st = fx.db().prepare(
        "Insert Into Supply (id_supply, no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, kurang_bayar) "
        "Values (?, ?, '2024-08-01 12:00:00', ?, ?, 0, ?)");
    // Keys run dari, dari+2, dari+4 and so on. With yatim 1000, rows i = 999, 1999, … get supplier
    // 999, so n = 45001 leaves 45 without a supplier row. total fills both total_tagihan and
    // kurang_bayar, while sudah_bayar stays 0.
    for (int i = 0; i < n; ++i)
        st.execute({dari + 2 * i, QStringLiteral("B%1").arg(i), yatim && i % yatim == yatim - 1 ? 999 : idSupplier,
                    total, total});
    tr.commit();
}

// The keys of the listed rows, in list order, read without reading the rows.
std::vector<qint64> kunci(const gui::ListView* lv)
{
    std::vector<qint64> out;
    // An empty list gives an empty vector.
    for (int r = 0; r < lv->count(); ++r) out.push_back(lv->key(r));
    return out;
}

}  // namespace

// Each private slot is a test function. A slot ending in _data supplies the table rows for the
// slot of the same name, which reads them with QFETCH.
class FReportPembelianProdukTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function. Destroying every form keeps a form opened in one test from
    // carrying its list, focus or chosen purchase into the next.
    void cleanup() { gui::Form::destroyAll(); }

    void opensOnlyForTheRightAndShowsEveryPurchase()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        // The user of this first fixture holds only the sales report right, so the purchase report
        // menu item must refuse with the access message.
        fUtama& w = bukaUtama(fx, {QStringLiteral("Report Penjualan Produk")});
        w.ui.mLapSupply->trigger();
        QCOMPARE(fx.lastMessage(), QStringLiteral("Anda tidak diijinkan untuk mengakses menu ini!"));
        // The refused form may either never have been created or exist hidden; both pass.
        QVERIFY(!fReportPembelianProduk::exists() || !fReportPembelianProduk::instance().isVisible());
        // Forms from the refused attempt are dropped before a second fixture, whose user
        // bukaLaporan lets in, opens the report.
        gui::Form::destroyAll();

        Fixture fx2;
        TokoLaporan toko2(fx2);
        fReportPembelianProduk& f = bukaLaporan(fx2);
        QVERIFY(f.isVisible());
        QVERIFY(!f.isShownModal());
        // The report opens as a maximized MDI child of the main window, not as a modal dialog.
        QVERIFY(f.subWindow() && f.subWindow()->isMaximized());
        QCOMPARE(f.windowTitle(), QStringLiteral("Report Pembelian Produk"));
        QCOMPARE(focusName(&f), QStringLiteral("Combo1"));
        QStringList items;
        for (int i = 0; i < f.ui.Combo1->count(); ++i) items << f.ui.Combo1->itemText(i);
        QCOMPARE(items, (QStringList{"Tampilkan Semua", "Nama Supplier", "Nomer Nota", "Periode"}));
        // No mode is chosen on opening, so the keyword box starts disabled and empty and both
        // pickers start disabled at today's date.
        QCOMPARE(f.ui.Combo1->currentIndex(), -1);
        QVERIFY(!f.ui.Text1->isEnabled() && f.ui.Text1->text().isEmpty());
        QVERIFY(!f.ui.DTPicker1->isEnabled() && !f.ui.DTPicker2->isEnabled());
        QCOMPARE(f.ui.DTPicker1->date(), QDate::currentDate());
        QCOMPARE(f.ui.DTPicker2->date(), QDate::currentDate());
        QVERIFY(!f.ui.Text2->isEnabled() && !f.ui.Text3->isEnabled());
        const std::pair<QWidget*, const char*> teks[] = {
            {f.ui.Frame2, "[ Pencarian ]"},
            {f.ui.Frame3, "[ Daftar Pembelian Produk ]"},
            {f.ui.Frame4, "[ Detail Pembelian Produk Per Nota ]"},
            {f.ui.Label1, "Kategori Pencarian"},
            {f.ui.Label2, "Kata Kunci"},
            {f.ui.Label4, "Mulai Tanggal"},
            {f.ui.Label5, "Sampai Tanggal"},
            {f.ui.Label6, "Total Pembelian Produk"},
            {f.ui.Label7, "Total Detail Pembelian Produk Per Nota"},
            {f.ui.Label3, "Dobel klik pada daftar pembelian produk untuk melihat detail pembelian produk per nota."},
            {f.ui.Command1, "&Cari!"},
            {f.ui.Command3, "C&etak!"},
            {f.ui.Command2, "&Keluar"},
        };
        // Each listed widget is a group box, a label or a button, so exactly one cast fills ada. A
        // widget of any other kind would compare an empty string and fail.
        for (const auto& [w, t] : teks) {
            QString ada;
            if (auto* g = qobject_cast<QGroupBox*>(w)) ada = g->title();
            if (auto* l = qobject_cast<QLabel*>(w)) ada = l->text();
            if (auto* b = qobject_cast<QPushButton*>(w)) ada = b->text();
            QCOMPARE(ada, QString::fromUtf8(t));
        }

        // Columns: captions, twips, alignment; the key hidden at the end.
        struct Kol {
            const char* judul;
            int twips;
            Qt::Alignment align;
        };
        const Kol daftar[] = {{"Nomer Nota", 2500, Qt::AlignLeft},    {"Tanggal Supply", 2000, Qt::AlignHCenter},
                              {"Nama Supplier", 3000, Qt::AlignLeft}, {"Total Tagihan", 1500, Qt::AlignRight},
                              {"Sudah Bayar", 1500, Qt::AlignRight},  {"Kurang Bayar", 1500, Qt::AlignRight},
                              {"KdSupply", 0, Qt::AlignLeft}};
        const Kol detail[] = {{"Nama Produk", 6000, Qt::AlignLeft},        {"Kategori", 2000, Qt::AlignLeft},
                              {"Satuan", 2000, Qt::AlignLeft},             {"Qty Produk", 2000, Qt::AlignHCenter},
                              {"Harga Beli Satuan", 2000, Qt::AlignRight}, {"Total Harga", 2000, Qt::AlignRight},
                              {"ID Supply", 0, Qt::AlignLeft}};
        // Both lists have seven columns with widths in twips. The last column is a zero-width key
        // column that must also be hidden.
        for (auto [lv, kol] : {std::pair{f.ui.ListView1, daftar}, std::pair{f.ui.ListView2, detail}}) {
            const auto& cols = lv->listModel()->columns();
            QCOMPARE(cols.size(), size_t(7));
            for (int i = 0; i < 7; ++i) {
                QCOMPARE(cols[size_t(i)].caption, QString::fromUtf8(kol[i].judul));
                QCOMPARE(cols[size_t(i)].twips, kol[i].twips);
                QCOMPARE(cols[size_t(i)].align, kol[i].align);
            }
            QVERIFY(lv->isColumnHidden(6));
        }

        // Every purchase with a supplier row, in key order; the total of them all.
        auto* lv = f.ui.ListView1;
        // Opening already runs the show-all search. It lists three rows in key order 3, 5,
        // kKunciBesar, with amounts grouped by dots and the key's text in the hidden column.
        QCOMPARE(lv->count(), 3);
        QCOMPARE(baris(lv, 0), (QStringList{"N-001", "02 Mei 2024", "CV Sumber", "1.250.000", "1.250.000", "0", "3"}));
        QCOMPARE(baris(lv, 1), (QStringList{"N-002", "02 Mei 2024", "PT Makmur", "0", "0", "0", "5"}));
        QCOMPARE(baris(lv, 2), (QStringList{"O'Brien-7", "03 Mei 2024", "UD Sumber Jaya", "300.000", "0", "300.000",
                                            QString::number(kKunciBesar)}));
        QCOMPARE(f.ui.Label8->text(), QStringLiteral("Jumlah record data pembelian = 3 record."));
        // The total counts the purchase whose supplier is gone, as the list does not.
        QCOMPARE(f.ui.Text2->text(), kSemua);
        // No purchase has been double-clicked yet, so the detail list and its total start empty.
        QCOMPARE(f.ui.ListView2->count(), 0);
        QVERIFY(f.ui.Text3->text().isEmpty());
        QVERIFY(fx2.messages.empty());
    }

    // Alt+C presses "&Cari!", although the main menu has "&Control Panel".
    void altCSearches()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        fReportPembelianProduk& f = bukaLaporan(fx);
        // Invoice mode enables Text1. The quote inside the invoice number must not stop it from
        // matching exactly its one row.
        pilihMode(f.ui.Combo1, 2);
        QTest::keyClicks(f.ui.Text1, "O'Brien-7");
        QTest::keyClick(f.ui.Text1, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(kolom(f.ui.ListView1, 0), QStringList{"O'Brien-7"});
        // No active menu-bar action means Alt+C did not open the main window's menu.
        QVERIFY(!fUtama::instance().menuBar()->activeAction());
    }

    void aDatabaseThatCannotBeOpenedIsReported()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        fReportPembelianProduk& f = bukaLaporan(fx);
        // Points the database setting at a file that does not exist in the fixture's home, so the
        // next search cannot open it.
        fx.writeDbTxt(QFile::encodeName(fx.home() + QStringLiteral("/hilang.db")));
        pilihMode(f.ui.Combo1, 0);
        QTest::mouseClick(f.ui.Command1, Qt::LeftButton);
        // The failure comes as a message and leaves the list and total empty and the shared
        // connection closed, but the form itself stays loaded.
        QVERIFY(!fx.messages.empty());
        QVERIFY(fx.lastMessage().startsWith(QStringLiteral("File Database tidak ditemukan di ")));
        QCOMPARE(f.ui.ListView1->count(), 0);
        QVERIFY(f.ui.Text2->text().isEmpty());
        QVERIFY(!Module1::koneksi.isOpen());
        QVERIFY(!f.isUnloaded());
    }

    void emptyTablesShowNothing()
    {
        Fixture fx;
        // Without TokoLaporan every table is empty, so even the opening listing shows a zero count
        // and no total.
        fReportPembelianProduk& f = bukaLaporan(fx);
        QCOMPARE(f.ui.ListView1->count(), 0);
        QCOMPARE(f.ui.Label8->text(), QStringLiteral("Jumlah record data pembelian = 0 record."));
        QVERIFY(f.ui.Text2->text().isEmpty());
        for (int mode : {0, 1, 2, 3}) {
            pilihMode(f.ui.Combo1, mode);
            cari(f);
            QCOMPARE(f.ui.ListView1->count(), 0);
            // A search with no rows leaves the total empty rather than showing Rp. 0,-, in every
            // mode including the period one.
            QVERIFY(f.ui.Text2->text().isEmpty());
        }
        QVERIFY(fx.messages.empty());
    }

    // Each row gives the mode and the keyword typed. It also gives the period, which is an invalid
    // QDate when unused, the invoice column expected, the count line, the total text and the
    // widget that should hold focus after the search.
    void searchModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("kata");
        QTest::addColumn<QDate>("awal");
        QTest::addColumn<QDate>("akhir");
        QTest::addColumn<QStringList>("nota");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("fokus");
        const QString tiga = QStringLiteral("Jumlah record data pembelian = 3 record.");
        const QString nol = QStringLiteral("Jumlah record data pembelian = 0 record.");
        // A default-constructed QDate is invalid, so searchModes leaves the pickers alone for rows
        // that carry it.
        const QDate d;
        QTest::newRow("all") << 0 << "" << d << d << QStringList{"N-001", "N-002", "O'Brien-7"} << tiga << kSemua
                             << "Command1";
        // The keyword sumber matches CV Sumber and UD Sumber Jaya without regard to case, but not
        // PT Makmur. The total is 1,250,000 + 300,000 = 1,550,000, with the supplierless purchase
        // left out.
        QTest::newRow("two suppliers share the keyword")
            << 1 << "sumber" << d << d << QStringList{"N-001", "O'Brien-7"}
            << "Jumlah record data pembelian = 2 record." << "Rp. 1.550.000,-" << "Text1";
        // An empty keyword yields the pattern %%, which matches every listed supplier. The total
        // still lacks the 500 of the purchase with no supplier row.
        QTest::newRow("empty keyword: every supplier")
            << 1 << "" << d << d << QStringList{"N-001", "N-002", "O'Brien-7"} << tiga << "Rp. 1.550.000,-" << "Text1";
        // A supplier that exists but has no purchases gives no row and an empty total.
        QTest::newRow("only a supplier without purchases") << 1 << "Kosong" << d << d << QStringList{} << nol << ""
                                                           << "Text1";
        QTest::newRow("no supplier") << 1 << "zzz" << d << d << QStringList{} << nol << "" << "Text1";
        QTest::newRow("invoice with a quote") << 2 << "O'Brien-7" << d << d << QStringList{"O'Brien-7"}
                                              << "Jumlah record data pembelian = 1 record." << "Rp. 300.000,-"
                                              << "Text1";
        // N-002 totals zero. One row summing to zero shows Rp. 0,-, while no rows at all leave the
        // total empty.
        QTest::newRow("zero invoice") << 2 << "N-002" << d << d << QStringList{"N-002"}
                                      << "Jumlah record data pembelian = 1 record." << "Rp. 0,-" << "Text1";
        QTest::newRow("no such invoice") << 2 << "N-404" << d << d << QStringList{} << nol << "" << "Text1";
        // Invoice search expects the whole number, so the prefix N-00 finds nothing even though
        // polaCari still reads %N-00%.
        QTest::newRow("invoice part is no match") << 2 << "N-00" << d << d << QStringList{} << nol << "" << "Text1";
        // The period search leaves the count label as the activation set it.
        QTest::newRow("one whole day") << 3 << "" << QDate(2024, 5, 2) << QDate(2024, 5, 2)
                                       << QStringList{"N-001", "N-002"} << tiga << "Rp. 1.250.000,-" << "DTPicker1";
        // A one-day period must still take in a purchase at the very end of that day.
        QTest::newRow("last second of the day") << 3 << "" << QDate(2024, 5, 3) << QDate(2024, 5, 3)
                                                << QStringList{"O'Brien-7"} << tiga << "Rp. 300.000,-" << "DTPicker1";
        // An empty period lists nothing and leaves the total empty, yet the count line still reads
        // 3 from the opening.
        QTest::newRow("no purchase in the period") << 3 << "" << QDate(2025, 1, 1) << QDate(2025, 1, 31)
                                                   << QStringList{} << tiga << "" << "DTPicker1";
    }

    void searchModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, kata);
        QFETCH(QDate, awal);
        QFETCH(QDate, akhir);
        QFETCH(QStringList, nota);
        QFETCH(QString, label);
        QFETCH(QString, total);
        QFETCH(QString, fokus);
        Fixture fx;
        TokoLaporan toko(fx);
        fReportPembelianProduk& f = bukaLaporan(fx);
        pilihMode(f.ui.Combo1, mode);
        // Choosing the mode alone enables only the inputs that mode uses and moves focus to the
        // first of them.
        QCOMPARE(f.ui.Text1->isEnabled(), mode == 1 || mode == 2);
        QCOMPARE(f.ui.DTPicker1->isEnabled(), mode == 3);
        QCOMPARE(f.ui.DTPicker2->isEnabled(), mode == 3);
        QCOMPARE(focusName(&f), QString::fromLatin1(mode == 1 || mode == 2 ? "Text1" : mode == 3 ? "DTPicker1" : "Combo1"));
        // In show-all mode focus stays on Combo1. Moving it to the button matches the row's
        // expectation that focus is on Command1 after the search.
        if (mode == 0) f.ui.Command1->setFocus();
        // For modes 0 and 3 kata is empty, so nothing is typed into the disabled box.
        QTest::keyClicks(f.ui.Text1, kata);
        if (awal.isValid()) {
            f.ui.DTPicker1->setDate(awal);
            f.ui.DTPicker2->setDate(akhir);
        }
        // Enter in the keyword box searches as "&Cari!" does.
        if (mode == 1 || mode == 2)
            QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        else
            cari(f);
        QCOMPARE(kolom(f.ui.ListView1, 0), nota);
        QCOMPARE(f.ui.Label8->text(), label);
        QCOMPARE(f.ui.Text2->text(), total);
        QCOMPARE(focusName(&f), fokus);
        // A keyword search leaves the keyword selected, so the user's next typing replaces it.
        if (fokus == QLatin1String("Text1")) QCOMPARE(f.ui.Text1->selectedText(), kata);
        // The keyword is kept as typed, and the pattern wraps it in % on both sides whatever the
        // mode; N-404 gives %N-404%.
        QCOMPARE(f.kataKunci, kata);
        QCOMPARE(f.polaCari, QLatin1Char('%') + kata + QLatin1Char('%'));
        QVERIFY(fx.messages.empty());
    }

    // A list and sums longer than the slices they are read in: whole, in key
    // order, once each, in every mode that reads every purchase; the total
    // counts the purchases whose supplier row is gone, the list does not.
    void aLongListIsWholeAndInOrder()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        // n / yatim = 45 purchases lose their supplier row, so terdaftar = 44956 added purchases
        // are listed beside the seed's three.
        const int n = 45001, yatim = 1000, terdaftar = n - n / yatim;
        // Each added purchase totals 1. The show-all total becomes 1,550,500 + 45001, and each
        // listed added purchase adds 1 to the supplier search total.
        banyakPembelian(fx, toko.sumber, 1000, n, 1, yatim);
        fReportPembelianProduk& f = bukaLaporan(fx);
        auto* lv = f.ui.ListView1;
        // True when keys strictly rise. That rules out both disorder and a row read twice where
        // two slices meet.
        const auto urut = [&] {
            const std::vector<qint64> k = kunci(lv);
            return std::adjacent_find(k.begin(), k.end(), std::greater_equal<qint64>()) == k.end();
        };
        QCOMPARE(lv->count(), terdaftar + 3);
        QVERIFY(urut());
        QCOMPARE(f.ui.Label8->text(), labelJumlah(terdaftar + 3));
        QCOMPARE(f.ui.Text2->text(), Angka::Rupiah(1550500 + n));
        // kKunciBesar sorts after the last added key, 1000 + 2·45000 = 91000. So it is the final
        // row, and B45000 (45000 % 1000 is 0, so it has a supplier) comes just before it.
        QCOMPARE(lv->key(terdaftar + 2), kKunciBesar);
        QCOMPARE(baris(lv, terdaftar + 1), (QStringList{QStringLiteral("B%1").arg(n - 1), "01 Agustus 2024", "CV Sumber",
                                                         "1", "0", "1", QString::number(1000 + 2 * (n - 1))}));

        pilihMode(f.ui.Combo1, 1);
        QTest::keyClicks(f.ui.Text1, "sumber");
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        // sumber keeps the CV Sumber and UD Sumber Jaya rows and drops only N-002, giving 44956 +
        // 2 rows. The total is 1,550,000 + 44956, with the 45 supplierless purchases left out.
        QCOMPARE(lv->count(), terdaftar + 2);
        QVERIFY(urut());
        QCOMPARE(f.ui.Label8->text(), labelJumlah(terdaftar + 2));
        QCOMPARE(f.ui.Text2->text(), Angka::Rupiah(1550000 + terdaftar));

        pilihMode(f.ui.Combo1, 3);
        f.ui.DTPicker1->setDate(QDate(2024, 8, 1));
        f.ui.DTPicker2->setDate(QDate(2024, 8, 1));
        cari(f);
        // Only the added purchases fall on 1 August. All 45001 count toward Rupiah(n), while the
        // 45 without a supplier stay off the list.
        QCOMPARE(lv->count(), terdaftar);
        QVERIFY(urut());
        // B0 carries the lowest added key, 1000, so it leads the period list.
        QCOMPARE(lv->text(0, 0), QStringLiteral("B0"));
        QCOMPARE(f.ui.Text2->text(), Angka::Rupiah(n));
        QVERIFY(fx.messages.empty());
    }

    // A total past the range of an amount is told as the database tells a
    // sum that overflows, and shown nowhere; the list and its count stand.
    void aTotalPastTheRangeIsToldNotWrapped_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("baris");
        // Mode 0 lists the seed's three, A, the 25001 added and Z, for 25006 rows. CV Sumber drops
        // N-002 and O'Brien-7, leaving 25004. The 1 August period holds A, the added purchases and
        // Z, for 25003.
        QTest::newRow("all") << 0 << 25006;
        QTest::newRow("supplier") << 1 << 25004;
        QTest::newRow("period") << 3 << 25003;
    }
    void aTotalPastTheRangeIsToldNotWrapped()
    {
        QFETCH(int, mode);
        QFETCH(int, baris);
        Fixture fx;
        TokoLaporan toko(fx);
        // Two purchases of 5e18, more purchases apart than one slice holds.
        const qint64 besar = 5'000'000'000'000'000'000;
        TokoLaporan::pembelian(fx, 10, "A", "2024-08-01 08:00:00", toko.sumber, besar, 0, besar);
        // Zero-total purchases at keys 11 through 50011 sit between A at key 10 and Z at key
        // 60000, so the two large amounts are read far apart.
        banyakPembelian(fx, toko.sumber, 11, 25001, 0);
        TokoLaporan::pembelian(fx, 60000, "Z", "2024-08-01 20:00:00", toko.sumber, besar, 0, besar);
        QString pesanDatabase;
        try {
            // The same sum, asked of the database directly, must fail. Its error, formatted by
            // Pesan::ErrorText, is the one message the search must show.
            fx.db().scalar("Select Sum(total_tagihan) From Supply");
        } catch (const db::Error& e) {
            pesanDatabase = Pesan::ErrorText(e.number(), e.description());
        }
        QVERIFY(!pesanDatabase.isEmpty());

        fReportPembelianProduk& f = bukaLaporan(fx);
        // Messages raised while opening are dropped, so only the search's own are compared.
        fx.messages.clear();
        pilihMode(f.ui.Combo1, mode);
        // The typed name counts only in supplier mode and the dates only in period mode; other
        // modes ignore them.
        QTest::keyClicks(f.ui.Text1, "CV Sumber");
        f.ui.DTPicker1->setDate(QDate(2024, 8, 1));
        f.ui.DTPicker2->setDate(QDate(2024, 8, 1));
        cari(f);
        QCOMPARE(fx.messageTexts(), QStringList{pesanDatabase});
        QVERIFY(f.ui.Text2->text().isEmpty());
        QCOMPARE(f.ui.ListView1->count(), baris);
        // A period search leaves the count line as the opening set it, so the line is checked only
        // for the other modes.
        if (mode != 3) QCOMPARE(f.ui.Label8->text(), labelJumlah(baris));
    }

    // The count line and the total always describe what the list shows: a
    // read that fails (a damaged file, or a database gone while the rows are
    // read as they are drawn) is told once and leaves no count or total, the
    // period search's count line included.
    void aFailedReadLeavesNoCountOrTotal_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("all") << 0;
        QTest::newRow("period") << 3;
    }
    void aFailedReadLeavesNoCountOrTotal()
    {
        QFETCH(int, mode);
        // Both halves expect the count line to fall back to this zero text after the failure.
        const QString nol = labelJumlah(0);
        {
            Fixture fx;
            TokoLaporan toko(fx);
            banyakPembelian(fx, toko.sumber, 100, 30000);
            fReportPembelianProduk& f = bukaLaporan(fx);
            // 30000 added purchases plus the seed's three.
            QCOMPARE(f.ui.Label8->text(), labelJumlah(30003));
            // Damaging the file makes the next read fail with a numbered database error, which
            // must be reported only once.
            fx.damageDb();
            pilihMode(f.ui.Combo1, mode);
            // The start date matters only in period mode; the end date stays at today.
            f.ui.DTPicker1->setDate(QDate(2024, 5, 1));
            cari(f);
            QCOMPARE(fx.messages.size(), size_t(1));
            QVERIFY(fx.messages[0].text.startsWith(QStringLiteral("Nomor Error : ")));
            QCOMPARE(f.ui.ListView1->count(), 0);
            QCOMPARE(f.ui.Label8->text(), nol);
            QVERIFY(f.ui.Text2->text().isEmpty());
        }
        gui::Form::destroyAll();

        Fixture fx;
        TokoLaporan toko(fx);
        // 600 added purchases plus the seed's three give 603 rows, all dated between 1 May 2024
        // and today.
        banyakPembelian(fx, toko.sumber, 100, 600);
        fReportPembelianProduk& f = bukaLaporan(fx);
        pilihMode(f.ui.Combo1, mode);
        f.ui.DTPicker1->setDate(QDate(2024, 5, 1));
        cari(f);
        QCOMPARE(f.ui.ListView1->count(), 603);
        QVERIFY(!f.ui.Text2->text().isEmpty());
        // With the file moved away after the listing, drawing the rows is the next read. It
        // reports the missing file once and clears the list, count and total together.
        fx.moveDbAway();
        drawRows(f.ui.ListView1);
        QCOMPARE(fx.messages.size(), size_t(1));
        QVERIFY(fx.messages[0].text.startsWith(QStringLiteral("File Database tidak ditemukan di ")));
        QCOMPARE(f.ui.ListView1->count(), 0);
        QCOMPARE(f.ui.Label8->text(), nol);
        QVERIFY(f.ui.Text2->text().isEmpty());
    }

    void refusedSearchesKeepTheList()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        fReportPembelianProduk& f = bukaLaporan(fx);
        pilihMode(f.ui.Combo1, 1);
        QTest::keyClicks(f.ui.Text1, "Makmur");
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        QCOMPARE(kolom(f.ui.ListView1, 0), QStringList{"N-002"});
        // Choosing N-002 first sets idSupply to its key 5, so the refused period search can be
        // seen to clear it.
        dobelKlik(f.ui.ListView1, 0);
        QCOMPARE(f.idSupply, qint64(5));

        // A first day after the last: the message, the list and its count stay,
        // the total is empty, the focus goes to the first picker.
        pilihMode(f.ui.Combo1, 3);
        f.ui.DTPicker1->setDate(QDate(2024, 5, 3));
        f.ui.DTPicker2->setDate(QDate(2024, 5, 2));
        cari(f);
        QCOMPARE(fx.lastMessage(), QStringLiteral("Tanggal Awal tidak boleh lebih besar dari tanggal akhir!"));
        QCOMPARE(fx.messages.back().icon, gui::Icon::Information);
        QCOMPARE(fx.messages.back().title, QStringLiteral("Informasi"));
        QCOMPARE(kolom(f.ui.ListView1, 0), QStringList{"N-002"});
        QCOMPARE(f.ui.Label8->text(), QStringLiteral("Jumlah record data pembelian = 1 record."));
        QVERIFY(f.ui.Text2->text().isEmpty());
        QCOMPARE(focusName(&f), QStringLiteral("DTPicker1"));
        // Even a refused search forgets the chosen purchase, returning idSupply to 0.
        QCOMPARE(f.idSupply, qint64(0));

        // No mode chosen: the message, focus to Combo1, the list stays.
        f.ui.Combo1->setCurrentIndex(-1);
        cari(f);
        QCOMPARE(fx.lastMessage(), QStringLiteral("Kategori Pencarian Belum Diisi!"));
        QCOMPARE(fx.messages.back().title, QStringLiteral("Informasi"));
        QCOMPARE(focusName(&f), QStringLiteral("Combo1"));
        QCOMPARE(kolom(f.ui.ListView1, 0), QStringList{"N-002"});
        // One message per refused search gives two in all; the earlier supplier search added none.
        QCOMPARE(fx.messages.size(), size_t(2));
    }

    void doubleClickShowsThePurchaseLines()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        fReportPembelianProduk& f = bukaLaporan(fx);
        auto* lv1 = f.ui.ListView1;
        auto* lv2 = f.ui.ListView2;

        // Row 0 is N-001, key 3, whose two lines total 1,000,000 + 250,000 = 1,250,000.
        dobelKlik(lv1, 0);
        QCOMPARE(f.idSupply, qint64(3));
        QCOMPARE(lv2->count(), 2);
        QCOMPARE(baris(lv2, 0), (QStringList{"Kopi", "Minuman", "Pcs", "10", "100.000", "1.000.000", "3"}));
        // The quantity 2,5 is shown with a decimal comma, and 2.5 × 100,000 = 250,000.
        QCOMPARE(baris(lv2, 1), (QStringList{"Teh", "Minuman", "Pcs", "2,5", "100.000", "250.000", "3"}));
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("Rp. 1.250.000,-"));
        // totalDetail keeps the line total without the ,- suffix that Text3 shows.
        QCOMPARE(f.totalDetail, QStringLiteral("Rp. 1.250.000"));
        QCOMPARE(f.noNota, QStringLiteral("N-001"));
        QCOMPARE(f.tglNota.toDateTime(), QDateTime(QDate(2024, 5, 2), QTime(9, 5)));
        QCOMPARE(f.namaSupplier.toString(), QStringLiteral("CV Sumber"));
        QCOMPARE(f.totalTagihan.toLongLong(), qint64(1250000));
        QCOMPARE(f.sudahBayar.toLongLong(), qint64(1250000));
        // kurangBayar is kept as the formatted cell text, while the other header amounts are kept
        // as values.
        QCOMPARE(f.kurangBayar, QStringLiteral("0"));

        // A key beyond 32 bits.
        dobelKlik(lv1, 2);
        QCOMPARE(f.idSupply, kKunciBesar);
        QCOMPARE(kolom(lv2, 0), QStringList{"Kopi"});
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("Rp. 300.000,-"));
        QCOMPARE(f.noNota, QStringLiteral("O'Brien-7"));

        // A purchase without lines: header filled, no lines, no line total.
        dobelKlik(lv1, 1);
        QCOMPARE(f.idSupply, qint64(5));
        QCOMPARE(lv2->count(), 0);
        // A purchase without lines leaves Text3 and totalDetail empty, not at zero.
        QVERIFY(f.ui.Text3->text().isEmpty());
        QVERIFY(f.totalDetail.isEmpty());
        QCOMPARE(f.noNota, QStringLiteral("N-002"));
        QCOMPARE(f.totalTagihan.toLongLong(), qint64(0));

        // A search forgets the chosen purchase's key and lines, not its header.
        dobelKlik(lv1, 0);
        pilihMode(f.ui.Combo1, 2);
        QTest::keyClicks(f.ui.Text1, "N-404");
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        // N-404 matches nothing, so the key and lines must be reset even when the search finds no
        // row.
        QCOMPARE(f.idSupply, qint64(0));
        QCOMPARE(lv2->count(), 0);
        QVERIFY(f.ui.Text3->text().isEmpty());
        QCOMPARE(f.noNota, QStringLiteral("N-001"));
        QCOMPARE(f.totalDetail, QStringLiteral("Rp. 1.250.000"));

        // A double-click on the empty list empties the header and nothing else.
        QCOMPARE(lv1->count(), 0);
        // The point (5, 5) inside the empty viewport lies over no row.
        QTest::mouseDClick(lv1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(f.noNota.isEmpty());
        QVERIFY(f.namaSupplier.toString().isEmpty());
        QCOMPARE(f.ui.Label8->text(), QStringLiteral("Jumlah record data pembelian = 0 record."));
        QVERIFY(fx.messages.empty());
    }

    void returningToTheWindowStartsOver()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        // This user may also open the purchase transaction window, which the test needs as the
        // other child window.
        fReportPembelianProduk& f = bukaLaporan(fx, {QStringLiteral("Transaksi Pembelian Produk")});
        pilihMode(f.ui.Combo1, 1);
        QTest::keyClicks(f.ui.Text1, "Makmur");
        QTest::keyClick(f.ui.Text1, Qt::Key_Return);
        dobelKlik(f.ui.ListView1, 0);
        QCOMPARE(f.ui.ListView1->count(), 1);

        // Another child window of the main window, then back.
        fUtama::instance().ui.mSupply->trigger();
        QVERIFY(fSupply::exists());
        gui::Form::mdiArea()->setActiveSubWindow(f.subWindow());
        QCOMPARE(gui::Form::activeForm(), static_cast<gui::Form*>(&f));
        // Activation returns the form to its opening state: no mode chosen, an empty disabled
        // keyword box, the full listing with its total, no chosen purchase and no search pattern.
        QCOMPARE(f.ui.Combo1->currentIndex(), -1);
        QVERIFY(f.ui.Text1->text().isEmpty() && !f.ui.Text1->isEnabled());
        QCOMPARE(f.ui.ListView1->count(), 3);
        QCOMPARE(f.ui.Label8->text(), QStringLiteral("Jumlah record data pembelian = 3 record."));
        QCOMPARE(f.ui.Text2->text(), kSemua);
        QCOMPARE(f.ui.ListView2->count(), 0);
        QVERIFY(f.noNota.isEmpty());
        QVERIFY(f.polaCari.isEmpty() && f.kataKunci.isEmpty());

        // Esc closes it; the menu opens a fresh one.
        QTest::keyClick(f.ui.ListView1, Qt::Key_Escape);
        // Esc closes and destroys the form, so exists() stays false until the menu builds a new
        // one, which lists all three purchases again.
        QVERIFY(!fReportPembelianProduk::exists());
        fUtama::instance().ui.mLapSupply->trigger();
        QVERIFY(fReportPembelianProduk::exists());
        QCOMPARE(fReportPembelianProduk::instance().ui.ListView1->count(), 3);
    }

    // Another database put in use whose purchases reuse the keys: the list,
    // its count, both totals and the lines empty at once (a page drawn
    // included); coming back to the window lists the new database only.
    void anotherDatabaseNeverMixesIn_data()
    {
        // Each row names one way of switching the database, read by the test as cara.
        barisCaraGanti();
    }
    void anotherDatabaseNeverMixesIn()
    {
        QFETCH(int, cara);
        Fixture fx;
        TokoLaporan toko(fx);
        // The other database reuses key 3 for a different purchase, so any row or line kept by key
        // from the first database would show the wrong data.
        const QString lain = buatDatabaseLain(fx, QStringLiteral("lain.db"), [](db::Connection& c) {
            c.execute("Insert Into Supplier (id_supplier, nm_supplier) Values (1, 'Toko Lain')");
            c.execute("Insert Into Supply (id_supply, no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, "
                      "kurang_bayar) Values (3, 'BARU-3', '2024-09-09 09:00:00', 1, 9, 9, 0)");
        });
        fReportPembelianProduk& f = bukaLaporan(fx);
        QCOMPARE(f.ui.ListView1->count(), 3);
        // Drawing the first rows and choosing N-001 fill both lists before the switch.
        drawRows(f.ui.ListView1, 0);
        dobelKlik(f.ui.ListView1, 0);
        QCOMPARE(f.ui.ListView2->count(), 2);

        // The report is not the active window: it is not read again when
        // the dialog closes.
        pergiKeJendelaLain();
        gantiDatabase(fx, CaraGanti(cara), lain);
        // If the switch itself failed, stop here rather than report the failures that follow from
        // it.
        QVERIFY(!QTest::currentTestFailed());
        fx.messages.clear();
        // Drawing again after the switch must not bring rows of either database back into the
        // cleared list.
        drawRows(f.ui.ListView1, 0);
        QCOMPARE(f.ui.ListView1->count(), 0);
        QCOMPARE(f.ui.Label8->text(), labelJumlah(0));
        QVERIFY(f.ui.Text2->text().isEmpty());
        QCOMPARE(f.ui.ListView2->count(), 0);
        QVERIFY(f.ui.Text3->text().isEmpty());
        QCOMPARE(f.idSupply, qint64(0));

        kembali(f);
        // After a Reset switch the re-listing on return finds nothing. The other ways list only
        // BARU-3, with a total of 9.
        const bool reset = CaraGanti(cara) == CaraGanti::Reset;
        QCOMPARE(kolom(f.ui.ListView1, 0), reset ? QStringList() : QStringList{"BARU-3"});
        QCOMPARE(f.ui.Text2->text(), reset ? QString() : QStringLiteral("Rp. 9,-"));
        QVERIFY(fx.messages.empty());
    }

    // Scrolled down the list while another child window is active: a
    // double-click on a purchase the user sees makes the report active,
    // which lists every purchase again, and shows that purchase's lines.
    void aClickThatActivatesTheWindowShowsTheRowSeen()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        // 700 added purchases make the list long enough to scroll well past row 300.
        banyakPembelian(fx, toko.sumber, 100, 700);
        fReportPembelianProduk& f = bukaLaporan(fx);
        auto* lv = f.ui.ListView1;
        // Drawing from row 400 scrolls the view, and dilihat is the row now at its top edge.
        drawRows(lv, 400);
        const int dilihat = lv->indexAt(QPoint(0, 0)).row();
        QVERIFY(dilihat > 300);
        // The modeless trend form becomes the active child, so the report is inactive when it is
        // clicked.
        fMonthlyTrend::instance().showModeless();
        QCOMPARE(gui::Form::activeForm(), static_cast<gui::Form*>(&fMonthlyTrend::instance()));

        // Aims at the row three below the top of the view and moves the real cursor there, as well
        // as sending the synthetic double-click.
        const QPoint p = lv->visualRect(lv->listModel()->index(dilihat + 3, 0)).center();
        QCursor::setPos(lv->viewport()->mapToGlobal(p));
        QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(gui::Form::activeForm(), static_cast<gui::Form*>(&f));
        // The re-listing on activation keeps the scroll position, so the clicked point still lies
        // over the same row and that row's key is the one chosen.
        QCOMPARE(lv->indexAt(QPoint(0, 0)).row(), dilihat);
        QCOMPARE(f.idSupply, lv->key(dilihat + 3));
    }

    // Amounts stored with decimals (data from elsewhere) are rounded in the
    // cells, half away from zero, not cut. A total is the stored amounts'
    // sum, rounded once: 1250000.5 + 0 + 300000.5 + 500 is 1.550.501, not the
    // sum of the cut amounts (1.550.500) nor of the rounded cells (1.550.502).
    // The invoice search shows the one invoice's amount, rounded.
    void amountsNotWholeAreRounded()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        // Key 3's amounts 1250000.5, 999.5 and 0.75 round half away from zero to 1.250.001, 1.000
        // and 1.
        fx.db().execute("Update Supply Set total_tagihan = 1250000.5, sudah_bayar = 999.5, kurang_bayar = 0.75 "
                        "Where id_supply = 3");
        fx.db().execute("Update Supply Set total_tagihan = 300000.5 Where id_supply = ?", {kKunciBesar});
        // Kopi's line on purchase 3 gets 99999.5 and 999999.5, shown as 100.000 and 1.000.000. The
        // line total 999999.5 + 250000 = 1249999.5 is rounded once, to 1.250.000.
        fx.db().execute("Update Detail_Supply Set harga_satuan = 99999.5, total_harga = 999999.5 "
                        "Where id_supply = 3 And id_barang = ?",
                        {toko.kopi});
        fReportPembelianProduk& f = bukaLaporan(fx);
        QCOMPARE(baris(f.ui.ListView1, 0).mid(3, 3), (QStringList{"1.250.001", "1.000", "1"}));
        QCOMPARE(kolom(f.ui.ListView1, 3), (QStringList{"1.250.001", "0", "300.001"}));
        QCOMPARE(f.ui.Text2->text(), QStringLiteral("Rp. 1.550.501,-"));
        dobelKlik(f.ui.ListView1, 0);
        QCOMPARE(baris(f.ui.ListView2, 0).mid(4, 2), (QStringList{"100.000", "1.000.000"}));
        QCOMPARE(f.ui.Text3->text(), QStringLiteral("Rp. 1.250.000,-"));   // 999999.5 + 250000

        // In supplier mode the sum is taken before rounding. N-001 alone is 1250000.5, which
        // rounds to 1.250.001.
        const std::tuple<int, const char*, const char*> cari[] = {
            {1, "sumber", "Rp. 1.550.001,-"},   // 1250000.5 + 300000.5
            {2, "N-001", "Rp. 1.250.001,-"},
        };
        for (const auto& [mode, kata, total] : cari) {
            pilihMode(f.ui.Combo1, mode);
            QTest::keyClicks(f.ui.Text1, QString::fromUtf8(kata));
            QTest::keyClick(f.ui.Text1, Qt::Key_Return);
            QCOMPARE(f.ui.Text2->text(), QString::fromUtf8(total));
        }
        QVERIFY(fx.messages.empty());
    }

    // The list cells and totals: grouped by "." with no decimals, "0" for zero.
    void amountsAsTheShopWritesThem()
    {
        // Zero, both sides of a thousand, a negative and both qint64 extremes check grouping and
        // sign at the edges.
        const qint64 nilai[] = {0, 1, 999, 1000, 1250000, -1250000, 1000000000000, std::numeric_limits<qint64>::max(),
                                std::numeric_limits<qint64>::min()};
        for (qint64 v : nilai) {
            // Jumlah must match FormatOrZero with an all-# pattern, and Jumlah0 must match Format
            // with a pattern ending in 0.
            QCOMPARE(laporan::Jumlah(v), Angka::FormatOrZero(v, QStringLiteral("###,###,###")));
            QCOMPARE(laporan::Jumlah0(v), Angka::Format(v, QStringLiteral("###,###,##0")));
        }
        QCOMPARE(laporan::Jumlah(1250000), QStringLiteral("1.250.000"));
        QCOMPARE(laporan::TanggalPanjang(QStringLiteral("2018-04-14 10:00:00")), QStringLiteral("14 April 2018"));
        QCOMPARE(laporan::TanggalPanjang(QDate(2024, 12, 5)), QStringLiteral("05 Desember 2024"));
        // Text that does not parse as a date comes back unchanged.
        QCOMPARE(laporan::TanggalPanjang(QStringLiteral("kemarin")), QStringLiteral("kemarin"));
    }

    // Resizing: frames and lists follow the outer size less fixed margins; the
    // buttons, totals and captions follow the edges just sized.
    void resizeLaysOutFromTheOuterSize()
    {
        Fixture fx;
        fReportPembelianProduk& f = bukaLaporan(fx);
        QMdiSubWindow* sw = f.subWindow();
        // Leaving the maximized state lets the test set the size, and rangka is the frame around
        // the form's client area.
        sw->showNormal();
        const QSize rangka = sw->size() - f.size();
        sw->resize(QSize(767, 501) + rangka);   // the designed client area
        QApplication::processEvents();
        // Converts pixel geometry to twips at 15 per pixel, the unit in which the expected margins
        // are stated.
        auto twips = [](QWidget* w) {
            return QRect(w->x() * 15, w->y() * 15, w->width() * 15, w->height() * 15);
        };
        const int W = f.outerWidthTwips(), H = f.outerHeightTwips();
        // Each width and height is the outer size less a fixed margin in twips; for example,
        // Frame1 is W − 345 wide.
        QCOMPARE(twips(f.ui.Frame1).width(), W - 345);
        for (QWidget* w : {static_cast<QWidget*>(f.ui.Frame2), static_cast<QWidget*>(f.ui.Frame3),
                           static_cast<QWidget*>(f.ui.Frame4)})
            QCOMPARE(twips(w).width(), W - 525);
        QCOMPARE(twips(f.ui.ListView1).width(), W - 705);
        QCOMPARE(twips(f.ui.ListView2).width(), W - 705);
        QCOMPARE(twips(f.ui.Frame1).height(), H - 1065);
        QCOMPARE(twips(f.ui.Frame4).height(), H - 5475);
        QCOMPARE(twips(f.ui.ListView2).height(), H - 6195);
        const QRect frame1 = twips(f.ui.Frame1);
        // Command2 is right-aligned with Frame1 and sits 75 twips below it. Command3 sits 75 twips
        // to the left of Command2 on the same line.
        QCOMPARE(twips(f.ui.Command2).x(), frame1.x() + frame1.width() - twips(f.ui.Command2).width());
        QCOMPARE(twips(f.ui.Command2).y(), frame1.y() + frame1.height() + 75);
        QCOMPARE(twips(f.ui.Command3).x(), twips(f.ui.Command2).x() - 75 - twips(f.ui.Command3).width());
        QCOMPARE(twips(f.ui.Command3).y(), twips(f.ui.Command2).y());
        QCOMPARE(twips(f.ui.Label3).y(), twips(f.ui.Command2).y());
        const QRect lv1 = twips(f.ui.ListView1), lv2 = twips(f.ui.ListView2);
        QCOMPARE(twips(f.ui.Text2).x() + twips(f.ui.Text2).width(), lv1.x() + lv1.width());
        // Gaps that are no whole number of pixels come out within one pixel.
        QVERIFY(qAbs(twips(f.ui.Label6).x() + twips(f.ui.Label6).width() - (twips(f.ui.Text2).x() - 100)) < 15);
        QCOMPARE(twips(f.ui.Text3).x() + twips(f.ui.Text3).width(), lv2.x() + lv2.width());
        QCOMPARE(twips(f.ui.Text3).y(), lv2.y() + lv2.height() + 75);
        QVERIFY(qAbs(twips(f.ui.Label7).y() - (lv2.y() + lv2.height() + 100)) < 15);
        QVERIFY(qAbs(twips(f.ui.Label7).x() + twips(f.ui.Label7).width() - (twips(f.ui.Text3).x() - 100)) < 15);

        // 600 twips wider and 900 higher.
        std::map<QString, QRect> lama;
        const QList<QWidget*> semua = f.findChildren<QWidget*>(QRegularExpression("^(Frame|ListView|Command|Text|Label|Combo)\\d$"));
        for (QWidget* w : semua) lama[w->objectName()] = twips(w);
        // 40 px × 15 = 600 twips wider and 60 px × 15 = 900 twips higher.
        sw->resize(sw->size() + QSize(40, 60));
        QApplication::processEvents();
        QCOMPARE(f.outerWidthTwips(), W + 600);
        QCOMPARE(f.outerHeightTwips(), H + 900);
        struct Geser {
            const char* nama;
            int dx, dy, dw, dh;
        };
        // Every frame and list grows with the width, but only Frame1, Frame4 and ListView2 also
        // grow in height. Items pinned to the right or bottom edge move by the same amounts, and
        // the search controls and count line stay put.
        const Geser harap[] = {
            {"Frame1", 0, 0, 600, 900},   {"Frame2", 0, 0, 600, 0},     {"Frame3", 0, 0, 600, 0},
            {"Frame4", 0, 0, 600, 900},   {"ListView1", 0, 0, 600, 0},  {"ListView2", 0, 0, 600, 900},
            {"Command2", 600, 900, 0, 0}, {"Command3", 600, 900, 0, 0}, {"Label3", 0, 900, 0, 0},
            {"Text2", 600, 0, 0, 0},      {"Label6", 600, 0, 0, 0},     {"Text3", 600, 900, 0, 0},
            {"Label7", 600, 900, 0, 0},   {"Combo1", 0, 0, 0, 0},       {"Text1", 0, 0, 0, 0},
            {"Label8", 0, 0, 0, 0},       {"Command1", 0, 0, 0, 0},
        };
        for (const Geser& g : harap) {
            QWidget* w = f.findChild<QWidget*>(QString::fromLatin1(g.nama));
            QVERIFY2(w, g.nama);
            const QRect a = lama.at(w->objectName()), b = twips(w);
            QVERIFY2(b.x() - a.x() == g.dx && b.y() - a.y() == g.dy && b.width() - a.width() == g.dw &&
                         b.height() - a.height() == g.dh,
                     g.nama);
        }

        // So low that the detail list's height would come out below zero: that
        // step is skipped, the rest goes on.
        const QRect sebelum = twips(f.ui.ListView2);
        // 5775 / 15 = 385 px, a height at which Frame4's H − 5475 stays positive but ListView2's H
        // − 6195 would be negative.
        const int tinggi = (5475 + 300) / 15;   // an outer height between the two margins
        sw->resize(sw->width(), tinggi);
        QApplication::processEvents();
        // The window frame may refuse such a small height. Outside that band the check would not
        // reach the skipped step, so the test is skipped instead.
        if (f.outerHeightTwips() >= 6195 || f.outerHeightTwips() < 5475) QSKIP("the window frame will not go this low");
        QCOMPARE(twips(f.ui.ListView2).height(), sebelum.height());
        QCOMPARE(twips(f.ui.Frame4).height(), f.outerHeightTwips() - 5475);
        QCOMPARE(twips(f.ui.Command2).y(), twips(f.ui.Frame1).y() + twips(f.ui.Frame1).height() + 75);
    }
};

// Builds the test executable's main around this class.
SARVEL_TEST_MAIN(FReportPembelianProdukTest)
#include "test_fReportPembelianProduk.moc"
