// The payables report, opened through the main window's menu and driven
// with keys and clicks: the unpaid list and the sum owed, the one-supplier
// search with its two refusals, the lines of a double-clicked purchase.
#include "core/Angka.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "reports/transactions/fReportHutang.h"
#include "shell/fUtama.h"
#include "tests/reports/Laporan.h"
#include "tests/reports/Toko.h"
#include "tests/support/GantiDatabase.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QMdiSubWindow>

using namespace test;

namespace {

const QString kTidakAda = QStringLiteral(". Silahkan melakukan pencarian kembali.");
const QString kLebihDariSatu = QStringLiteral(
    "Hasil pencarian lebih dari 1 (satu) data supplier. Kami tidak bisa mencari Total Tagihan bila hasil "
    "pencarian berdasar nama lebih dari satu. Silahkan melakukan pencarian kembali. ");

// The report as the menu item "Laporan Hutang" opens it for a user with these rights.
fReportHutang* buka(Fixture& fx, const QStringList& hak = {QStringLiteral("Report Hutang")})
{
    fx.signIn(fx.addUser(QStringLiteral("Kasir"), QStringLiteral("1"), hak, false), QStringLiteral("Kasir"));
    fUtama& w = fUtama::instance();
    w.show();
    w.ui.mLapHutang->trigger();
    return fReportHutang::existing() && fReportHutang::existing()->isVisible() ? fReportHutang::existing() : nullptr;
}

QString idTeks(qint64 id)
{
    return QString::number(id);
}

// Three suppliers' purchases: paid, unpaid, overpaid, orphaned.
struct Hutang : TokoLaporan {
    qint64 lunas = kBesar + 100, belum = kBesar + 101, lebih = kBesar + 102, yatimNota = kBesar + 103,
           nol = kBesar + 104;
    explicit Hutang(Fixture& f) : TokoLaporan(f)
    {
        supply(lunas, "L-1", "2024-05-02 09:05:00", sumber, 1500000, 1500000, 0);
        supply(belum, "B-1", "2024-06-30 00:00:00", sumber, 2500000, 0, 2500000);
        supply(lebih, "X-1", "2024-07-01 14:30:15", makmur, 100000, 125000, -25000);
        supply(yatimNota, "Y-1", "2024-07-02 10:00:00", 424242, 70000, 0, 70000);   // supplier row gone
        supply(nol, "N-0", "2024-07-03 08:00:00", makmur, 0, 0, 1000);
        detailSupply(belum, gula, 2.5, 400000, 1000000);
        detailSupply(belum, kopi, 100, 15000, 1500000);
        detailSupply(belum, yatim, 1, 5, 5);   // its category is gone: not listed, but in the total
    }
};

// n purchases of a supplier from key `dari` on, two keys apart, dated
// 2024-08-01: every other one still owes `kurang` (the first of them does),
// and every `yatim`-th one's supplier row is gone, the first of them too
// (0: none).
void banyakPembelian(Fixture& fx, qint64 idSupplier, qint64 dari, int n, qint64 kurang, int yatim = 0)
{
    db::Transaction tr(fx.db());
    db::Statement st = fx.db().prepare(
        "Insert Into Supply (id_supply, no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, kurang_bayar) "
        "Values (?, ?, '2024-08-01 12:00:00', ?, ?, ?, ?)");
    for (int i = 0; i < n; ++i) {
        const qint64 sisa = i % 2 ? 0 : kurang;
        st.execute({dari + 2 * i, QStringLiteral("H%1").arg(i), yatim && i % yatim == 0 ? 424242 : idSupplier,
                    qint64(1000), 1000 - sisa, sisa});
    }
    tr.commit();
}

// n unpaid purchases of one supplier (key 7), keys 1 to n, numbered
// awalan + "-" + i, each owing kurang, each with one line of a product.
void hutangDi(db::Connection& c, const QString& awalan, const QString& supplier, int n, qint64 kurang)
{
    db::Transaction tr(c);
    c.execute("Insert Into Kategori (id_kategori, nm_kategori) Values (1, 'K')");
    c.execute("Insert Into Satuan (id_satuan, nm_satuan) Values (1, 'S')");
    c.execute("Insert Into Barang (id_barang, nm_barang, id_kategori, id_satuan) Values (1, ?, 1, 1)",
              {awalan + QStringLiteral(" barang")});
    c.execute("Insert Into Supplier (id_supplier, nm_supplier) Values (7, ?)", {supplier});
    db::Statement st = c.prepare(
        "Insert Into Supply (id_supply, no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, kurang_bayar) "
        "Values (?, ?, '2024-08-01 12:00:00', 7, ?, 0, ?)");
    db::Statement d = c.prepare("Insert Into Detail_Supply Values (?, 1, 1, ?, ?)");
    for (int i = 0; i < n; ++i) {
        st.execute({qint64(i + 1), QStringLiteral("%1-%2").arg(awalan).arg(i), kurang, kurang});
        d.execute({qint64(i + 1), kurang, kurang});
    }
    tr.commit();
}

bool urutKunci(const gui::ListView* lv)
{
    for (int r = 1; r < lv->count(); ++r)
        if (lv->key(r - 1) >= lv->key(r)) return false;
    return true;
}

const QStringList kBelum = {"B-1", "30/06/2024", "CV Sumber", "2.500.000", "0", "2.500.000", idTeks(kBesar + 101)};
const QStringList kLebih = {"X-1", "01/07/2024 14:30:15", "PT Makmur", "100.000", "125.000", "-25.000",
                            idTeks(kBesar + 102)};
const QStringList kNol = {"N-0", "03/07/2024 08:00:00", "PT Makmur", "0", "0", "1.000", idTeks(kBesar + 104)};

}  // namespace

class FReportHutangTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuChecksTheRight()
    {
        {
            Fixture fx;
            QVERIFY(!buka(fx, {QStringLiteral("Report Pembelian Produk")}));
            QCOMPARE(fx.messages.size(), size_t(1));
            QCOMPARE(fx.messages[0].text, QStringLiteral("Anda tidak diijinkan untuk mengakses menu ini!"));
            QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        }
        {
            Fixture fx;
            fUtama& w = fUtama::instance();
            w.show();
            w.ui.mLapHutang->trigger();
            QCOMPARE(fx.lastMessage(), QStringLiteral("Anda Harus Login Terlebih Dahulu!"));
            QVERIFY(!fReportHutang::existing() || !fReportHutang::existing()->isVisible());
        }
    }

    void opensWithTheUnpaidListAndTheSumOwed()
    {
        Fixture fx;
        Hutang h(fx);
        fReportHutang* f = buka(fx);
        QVERIFY(f);
        QVERIFY(fx.messages.empty());
        QCOMPARE(f->windowTitle(), QStringLiteral("Report Hutang"));
        QVERIFY(f->subWindow());   // a child of the main window
        QVERIFY(f->subWindow()->isMaximized());

        const auto& ui = f->ui;
        QCOMPARE(ui.Frame2->title(), QStringLiteral("[ Pencarian ]"));
        QCOMPARE(ui.Frame3->title(), QStringLiteral("[ Daftar Hutang ]"));
        QCOMPARE(ui.Frame4->title(), QStringLiteral("[ Detail Pembelian Per Nota ]"));
        QCOMPARE(ui.Label3->text(), QStringLiteral("Dobel klik pada DAFTAR HUTANG untuk melihat DETAIL SUPPLY PER NOTA."));
        QCOMPARE(ui.Label6->text(), QStringLiteral("Total Hutang Pembelian"));
        QCOMPARE(ui.Label7->text(), QStringLiteral("Total Detail Pembelian"));
        for (QWidget* w : {static_cast<QWidget*>(ui.Label3), static_cast<QWidget*>(ui.Label6),
                           static_cast<QWidget*>(ui.Label7), static_cast<QWidget*>(ui.Text2),
                           static_cast<QWidget*>(ui.Text3)}) {
            QCOMPARE(w->font().weight(), QFont::Bold);
            QCOMPARE(w->font().pointSizeF(), 8.25);
        }
        QVERIFY(!ui.Label1->font().bold());
        QCOMPARE(ui.Command3->text(), QStringLiteral("Cetak!"));
        QCOMPARE(ui.Command2->text(), QStringLiteral("&Keluar"));

        QCOMPARE(kolom(ui.ListView1),
                 (QStringList{"Nomer Nota 2500 L", "Tanggal Supply 2000 L", "Nama Supplier 3000 L", "Total Tagihan 1500 R",
                              "Sudah Bayar 1500 R", "Kurang Bayar 1500 R", "KdSupply 0 L"}));
        QCOMPARE(kolom(ui.ListView2),
                 (QStringList{"Nama Barang 3000 L", "Kategori 2000 L", "Satuan 2000 L", "Qty Barang 2000 C",
                              "Harga Beli Satuan 2000 R", "Total Harga 2000 R", "ID Supply 0 L"}));
        QVERIFY(ui.ListView1->isColumnHidden(6) && ui.ListView2->isColumnHidden(6));

        QCOMPARE(ui.Combo1->currentIndex(), -1);
        QCOMPARE(ui.Combo1->count(), 4);
        QCOMPARE(ui.Combo1->itemText(0), QStringLiteral("Tampilkan Semua"));
        QCOMPARE(ui.Combo1->itemText(3), QStringLiteral("Periode"));
        QVERIFY(!ui.Combo1->isEditable());
        QVERIFY(!ui.Text1->isEnabled() && ui.Text1->text().isEmpty());
        QCOMPARE(ui.DTPicker1->date(), QDate::currentDate());
        QCOMPARE(ui.DTPicker2->date(), QDate::currentDate());
        QVERIFY(!ui.Text2->isEnabled() && !ui.Text3->isEnabled());

        // The orphaned purchase is summed, not listed; a negative amount owed
        // is listed and summed.
        QCOMPARE(semuaBaris(ui.ListView1), (QList<QStringList>{kBelum, kLebih, kNol}));
        QCOMPARE(ui.Text2->text(), QStringLiteral("Rp. 2.546.000,-"));
        QCOMPARE(ui.ListView2->count(), 0);
        QVERIFY(ui.Text3->text().isEmpty());

        // Esc closes it; the next opening starts afresh.
        QTest::keyClick(ui.ListView1, Qt::Key_Escape);
        QVERIFY(!fReportHutang::exists());
    }

    void nothingUnpaid_data()
    {
        QTest::addColumn<bool>("adaPembelian");
        QTest::newRow("no purchases") << false;
        QTest::newRow("every purchase paid") << true;
    }
    void nothingUnpaid()
    {
        QFETCH(bool, adaPembelian);
        Fixture fx;
        TokoLaporan toko(fx);
        if (adaPembelian) {
            toko.supply(1, "A", "2024-01-01 00:00:00", toko.sumber, 100, 100, 0);
            toko.supply(2, "B", "2024-01-01 00:00:00", 77, 100, 100, 0);
        }
        fReportHutang* f = buka(fx);
        QVERIFY(f);
        QCOMPARE(f->ui.ListView1->count(), 0);
        QVERIFY(f->ui.Text2->text().isEmpty());
        pilihMode(f->ui.Combo1, 0);
        QTest::mouseClick(f->ui.Command1, Qt::LeftButton);
        QCOMPARE(f->ui.ListView1->count(), 0);
        QVERIFY(f->ui.Text2->text().isEmpty());
        QVERIFY(fx.messages.empty());
    }

    // Unpaid amounts that cancel out still show the sum as "Rp. 0,-".
    void sumOfZero()
    {
        Fixture fx;
        TokoLaporan toko(fx);
        toko.supply(1, "A", "2024-01-01 00:00:00", toko.sumber, 100, 600, -500);
        toko.supply(2, "B", "2024-01-01 00:00:00", toko.makmur, 500, 0, 500);
        fReportHutang* f = buka(fx);
        QVERIFY(f);
        QCOMPARE(f->ui.ListView1->count(), 2);
        QCOMPARE(f->ui.Text2->text(), QStringLiteral("Rp. 0,-"));
    }

    // Amounts stored with decimals (data from elsewhere): the cells round
    // each, the sum owed is the stored amounts' sum rounded once.
    // 2500000.5 - 25000 + 70000.5 + 1000 is 2.546.001: not the sum of the cut
    // amounts (2.546.000) nor of the rounded ones (2.546.002).
    void amountsNotWholeAreRounded()
    {
        Fixture fx;
        Hutang h(fx);
        fx.db().execute("Update Supply Set total_tagihan = 2500000.5, kurang_bayar = 2500000.5 Where id_supply = ?",
                        {h.belum});
        fx.db().execute("Update Supply Set kurang_bayar = 70000.5 Where id_supply = ?", {h.yatimNota});
        fReportHutang* f = buka(fx);
        QVERIFY(f);
        auto& ui = f->ui;
        QCOMPARE(baris(ui.ListView1, 0),
                 (QStringList{"B-1", "30/06/2024", "CV Sumber", "2.500.001", "0", "2.500.001", idTeks(h.belum)}));
        QCOMPARE(ui.Text2->text(), QStringLiteral("Rp. 2.546.001,-"));
        pilihMode(ui.Combo1, 1);
        QTest::keyClicks(ui.Text1, QStringLiteral("sumber"));
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        QCOMPARE(ui.Text2->text(), QStringLiteral("Rp. 2.500.001,-"));
        QVERIFY(fx.messages.empty());
    }

    void modesPrepareTheirBoxes()
    {
        Fixture fx;
        Hutang h(fx);
        fReportHutang* f = buka(fx);
        QVERIFY(f);
        auto& ui = f->ui;
        struct Kasus {
            int mode;
            bool teks, tanggal;
            QString fokus;
        };
        const Kasus kasus[] = {{0, false, false, "Combo1"}, {1, true, false, "Text1"}, {3, false, true, "DTPicker1"},
                               {2, true, false, "Text1"}};
        for (const Kasus& k : kasus) {
            ui.Text1->setText("sisa");
            ui.DTPicker1->setDate(QDate(2020, 1, 1));
            pilihMode(ui.Combo1, k.mode);
            QCOMPARE(ui.Text1->isEnabled(), k.teks);
            QVERIFY(ui.Text1->text().isEmpty());
            QCOMPARE(ui.DTPicker1->isEnabled(), k.tanggal);
            QCOMPARE(ui.DTPicker2->isEnabled(), k.tanggal);
            QCOMPARE(ui.DTPicker1->date(), QDate::currentDate());
            QCOMPARE(focusName(f), k.fokus);
            QCOMPARE(ui.ListView1->count(), 3);   // choosing a mode lists nothing
        }
    }

    // "&Cari!" without a mode refuses; the unpaid list stays, the rest is emptied.
    void searchWithoutMode()
    {
        Fixture fx;
        Hutang h(fx);
        fReportHutang* f = buka(fx);
        QVERIFY(f);
        auto& ui = f->ui;
        dobelKlik(ui.ListView1, 0);
        QCOMPARE(ui.ListView2->count(), 2);
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        QCOMPARE(fx.messages.size(), size_t(1));
        QCOMPARE(fx.messages[0].text, QStringLiteral("Kategori Pencarian Belum Diisi!"));
        QCOMPARE(fx.messages[0].icon, gui::Icon::Information);
        QCOMPARE(fx.messages[0].title, QStringLiteral("Informasi"));
        QCOMPARE(focusName(f), QStringLiteral("Combo1"));
        QCOMPARE(ui.ListView1->count(), 3);
        QCOMPARE(ui.ListView2->count(), 0);
        QVERIFY(ui.Text2->text().isEmpty() && ui.Text3->text().isEmpty());

        // "Nomer Nota" and "Periode" filter nothing: they empty the lines and
        // totals and hand the focus back.
        pilihMode(ui.Combo1, 2);
        QTest::keyClicks(ui.Text1, "B-1");
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        QCOMPARE(focusName(f), QStringLiteral("Text1"));
        QCOMPARE(ui.Text1->selectedText(), QStringLiteral("B-1"));
        QCOMPARE(ui.ListView1->count(), 3);
        pilihMode(ui.Combo1, 3);
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        QCOMPARE(focusName(f), QStringLiteral("DTPicker1"));
        QCOMPARE(fx.messages.size(), size_t(1));
    }

    void supplierSearch_data()
    {
        QTest::addColumn<QString>("kunci");
        QTest::addColumn<QList<QStringList>>("daftar");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("one supplier") << "sumber" << QList<QStringList>{kBelum} << "Rp. 2.500.000,-" << "";
        QTest::newRow("one supplier, overpaid and owing") << "Makmur" << QList<QStringList>{kLebih, kNol}
                                                          << "Rp. -24.000,-" << "";
        QTest::newRow("one supplier owing nothing") << "Lunas" << QList<QStringList>{} << "" << "";
        QTest::newRow("no supplier") << "Abadi" << QList<QStringList>{} << ""
                                     << "Kami tidak menemukan data Nama Supplier Abadi" + kTidakAda;
        QTest::newRow("several suppliers") << "P" << QList<QStringList>{} << "" << kLebihDariSatu;
        QTest::newRow("empty keyword, several suppliers") << "" << QList<QStringList>{} << "" << kLebihDariSatu;
        QTest::newRow("a quote is matched as a character") << "O'Neil" << QList<QStringList>{} << ""
                                                           << "Kami tidak menemukan data Nama Supplier O'Neil" + kTidakAda;
    }
    void supplierSearch()
    {
        QFETCH(QString, kunci);
        QFETCH(QList<QStringList>, daftar);
        QFETCH(QString, total);
        QFETCH(QString, pesan);
        Fixture fx;
        Hutang h(fx);
        fx.db().execute("Insert Into Supplier (nm_supplier) Values ('UD Lunas')");
        fReportHutang* f = buka(fx);
        QVERIFY(f);
        auto& ui = f->ui;
        dobelKlik(ui.ListView1, 0);
        pilihMode(ui.Combo1, 1);
        QTest::keyClicks(ui.Text1, kunci);
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        QCOMPARE(semuaBaris(ui.ListView1), daftar);
        QCOMPARE(ui.Text2->text(), total);
        QCOMPARE(ui.ListView2->count(), 0);
        QVERIFY(ui.Text3->text().isEmpty());
        QCOMPARE(fx.lastMessage(), pesan);
        if (!pesan.isEmpty()) {
            QCOMPARE(fx.messages.back().icon, gui::Icon::None);
            QVERIFY(fx.messages.back().title.isEmpty());
        }
        QCOMPARE(focusName(f), QStringLiteral("Text1"));
        QCOMPARE(ui.Text1->selectedText(), kunci);
        QVERIFY(!Module1::koneksi.isOpen());
    }

    // An unpaid list and sums longer than the slices they are read in: whole,
    // in key order, once each, for every supplier and for the one a search
    // finds; the sum owed counts the purchases whose supplier row is gone.
    void aLongListIsWholeAndInOrder()
    {
        Fixture fx;
        Hutang h(fx);
        const int n = 45001;
        banyakPembelian(fx, h.makmur, 1000, n, 7, 1000);
        // Unpaid: 22.501, of them 46 with the supplier row gone.
        const int belum = (n + 1) / 2, yatim = 46;
        fReportHutang* f = buka(fx);
        QVERIFY(f);
        auto* lv = f->ui.ListView1;
        QCOMPARE(lv->count(), 3 + belum - yatim);
        QVERIFY(urutKunci(lv));
        QCOMPARE(baris(lv, 0), (QStringList{"H2", "01/08/2024 12:00:00", "PT Makmur", "1.000", "993", "7", "1004"}));
        QCOMPARE(baris(lv, belum - yatim - 1).first(), QStringLiteral("H%1").arg(n - 3));
        QCOMPARE(baris(lv, belum - yatim), kBelum);
        QCOMPARE(f->ui.Text2->text(), Angka::Rupiah(2546000 + 7 * belum));

        pilihMode(f->ui.Combo1, 1);
        QTest::keyClicks(f->ui.Text1, "Makmur");
        QTest::mouseClick(f->ui.Command1, Qt::LeftButton);
        QCOMPARE(lv->count(), 2 + belum - yatim);
        QVERIFY(urutKunci(lv));
        QCOMPARE(f->ui.Text2->text(), Angka::Rupiah(-24000 + 7 * (belum - yatim)));
        QVERIFY(fx.messages.empty());
    }

    // The list and the sum owed go together: a read that fails (a damaged
    // file, or a database gone while the rows are read as they are drawn)
    // is told once and leaves neither; a sum past the range of an amount is
    // told as the database tells a sum that overflows, with the list as read.
    void aFailedReadLeavesNoSum()
    {
        {
            Fixture fx;
            TokoLaporan toko(fx);
            banyakPembelian(fx, toko.sumber, 100, 30000, 1);
            fReportHutang* f = buka(fx);
            QVERIFY(f);
            QCOMPARE(f->ui.ListView1->count(), 15000);
            fx.damageDb();
            pilihMode(f->ui.Combo1, 0);
            QTest::mouseClick(f->ui.Command1, Qt::LeftButton);
            QCOMPARE(fx.messages.size(), size_t(1));
            QVERIFY(fx.messages[0].text.startsWith(QStringLiteral("Nomor Error : ")));
            QCOMPARE(f->ui.ListView1->count(), 0);
            QVERIFY(f->ui.Text2->text().isEmpty());
        }
        gui::Form::destroyAll();
        {
            Fixture fx;
            TokoLaporan toko(fx);
            banyakPembelian(fx, toko.sumber, 100, 1200, 1);
            fReportHutang* f = buka(fx);
            QVERIFY(f);
            QCOMPARE(f->ui.Text2->text(), QStringLiteral("Rp. 600,-"));
            QVERIFY(QTest::qWaitForWindowExposed(f));
            fx.moveDbAway();
            drawRows(f->ui.ListView1);
            QCOMPARE(fx.messages.size(), size_t(1));
            QVERIFY(fx.messages[0].text.startsWith(QStringLiteral("File Database tidak ditemukan di ")));
            QCOMPARE(f->ui.ListView1->count(), 0);
            QVERIFY(f->ui.Text2->text().isEmpty());
        }
        gui::Form::destroyAll();

        Fixture fx;
        TokoLaporan toko(fx);
        const qint64 besar = 5'000'000'000'000'000'000;
        toko.supply(1, "A", "2024-08-01 08:00:00", toko.sumber, besar, 0, besar);
        toko.supply(2, "B", "2024-08-01 09:00:00", toko.makmur, besar, 0, besar);
        QString pesanDatabase;
        try {
            fx.db().scalar("Select Sum(kurang_bayar) From Supply");
        } catch (const db::Error& e) {
            pesanDatabase = Pesan::ErrorText(e.number(), e.description());
        }
        QVERIFY(!pesanDatabase.isEmpty());
        fReportHutang* f = buka(fx);
        QVERIFY(f);
        QCOMPARE(fx.messageTexts(), QStringList{pesanDatabase});
        QCOMPARE(f->ui.ListView1->count(), 2);
        QVERIFY(f->ui.Text2->text().isEmpty());
    }

    // Another database put in use while the report shows the database
    // before, with the same keys: nothing of the database before is shown
    // (the rows, the sum, the lines, a double-click), and a search shows the
    // new one whole. db.txt written by hand to name another file: the list
    // empties itself when it next reads rows.
    void anotherDatabaseNeverMixesIn_data()
    {
        barisCaraGanti();
        QTest::newRow("db.txt written by hand") << -1;
    }
    void anotherDatabaseNeverMixesIn()
    {
        QFETCH(int, cara);
        Fixture fx;
        hutangDi(fx.db(), QStringLiteral("LAMA"), QStringLiteral("CV Sumber"), 601, 1500);
        const QString lain = buatDatabaseLain(fx, QStringLiteral("lain.db"), [](db::Connection& c) {
            hutangDi(c, QStringLiteral("BARU"), QStringLiteral("TOKO LAIN"), 601, 7);
        });
        fReportHutang* f = buka(fx);
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        auto& ui = f->ui;
        QCOMPARE(ui.ListView1->count(), 601);
        QCOMPARE(ui.Text2->text(), QStringLiteral("Rp. 901.500,-"));
        drawRows(ui.ListView1, 0);
        dobelKlik(ui.ListView1, 0);
        QCOMPARE(ui.ListView2->count(), 1);

        if (cara < 0) {
            fx.writeDbTxt(lain.toUtf8() + "\r\n");
            QCOMPARE(baris(ui.ListView1, 0).first(), QStringLiteral("LAMA-0"));   // a page held
            drawRows(ui.ListView1);   // a page read: from db.txt's file, which is not the list's
            QCOMPARE(ui.ListView1->count(), 0);
            QVERIFY(ui.Text2->text().isEmpty());
            QVERIFY(fx.messages.empty());
            return;
        }
        gantiDatabase(fx, CaraGanti(cara), lain);
        QVERIFY(!QTest::currentTestFailed());
        fx.messages.clear();
        drawRows(ui.ListView1, 0);
        drawRows(ui.ListView1, 300);
        QCOMPARE(ui.ListView1->count(), 0);
        QVERIFY(ui.Text2->text().isEmpty());
        QCOMPARE(ui.ListView2->count(), 0);
        QVERIFY(ui.Text3->text().isEmpty());
        QTest::mouseDClick(ui.ListView1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(ui.ListView2->count(), 0);

        pilihMode(ui.Combo1, 0);
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        if (CaraGanti(cara) == CaraGanti::Reset) {
            QCOMPARE(ui.ListView1->count(), 0);
        } else {
            QCOMPARE(ui.ListView1->count(), 601);
            QCOMPARE(baris(ui.ListView1, 0), (QStringList{"BARU-0", "01/08/2024 12:00:00", "TOKO LAIN", "7", "0", "7", "1"}));
            QCOMPARE(baris(ui.ListView1, 600).first(), QStringLiteral("BARU-600"));
            QCOMPARE(ui.Text2->text(), QStringLiteral("Rp. 4.207,-"));
            dobelKlik(ui.ListView1, 0);
            QCOMPARE(baris(ui.ListView2, 0).first(), QStringLiteral("BARU barang"));
        }
        QVERIFY(fx.messages.empty());
    }

    // An empty keyword with a single supplier in the table lists that supplier.
    void emptyKeywordWithOneSupplier()
    {
        Fixture fx;
        fx.db().execute("Insert Into Supplier (id_supplier, nm_supplier) Values (9, 'CV Tunggal')");
        fx.db().execute("Insert Into Supply (id_supply, no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, "
                        "kurang_bayar) Values (4, 'T-1', '2024-02-29 00:00:01', 9, 10, 0, 10)");
        fReportHutang* f = buka(fx);
        QVERIFY(f);
        pilihMode(f->ui.Combo1, 1);
        QTest::mouseClick(f->ui.Command1, Qt::LeftButton);
        QCOMPARE(semuaBaris(f->ui.ListView1),
                 (QList<QStringList>{{"T-1", "29/02/2024 00:00:01", "CV Tunggal", "10", "0", "10", "4"}}));
        QVERIFY(fx.messages.empty());
    }

    void doubleClickShowsTheLines()
    {
        Fixture fx;
        Hutang h(fx);
        h.detailSupply(h.lebih, h.teh, 1, 0, 0);
        fx.db().execute("Insert Into Supplier (nm_supplier) Values ('UD Lunas')");
        fReportHutang* f = buka(fx);
        QVERIFY(f);
        auto& ui = f->ui;
        dobelKlik(ui.ListView1, 0);
        // Stored order; the product without a category is left out of the
        // list but its stored total counts.
        QCOMPARE(semuaBaris(ui.ListView2),
                 (QList<QStringList>{{"Gula", "Sembako", "Kg", "2,5", "400.000", "1.000.000", idTeks(h.belum)},
                                     {"Kopi", "Minuman", "Pcs", "100", "15.000", "1.500.000", idTeks(h.belum)}}));
        QCOMPARE(ui.Text3->text(), QStringLiteral("Rp. 2.500.005,-"));

        dobelKlik(ui.ListView1, 1);
        QCOMPARE(semuaBaris(ui.ListView2),
                 (QList<QStringList>{{"Teh", "Minuman", "Pcs", "1", "0", "0", idTeks(h.lebih)}}));
        QCOMPARE(ui.Text3->text(), QStringLiteral("Rp. 0,-"));

        // A purchase without lines: both stay empty.
        dobelKlik(ui.ListView1, 2);
        QCOMPARE(ui.ListView2->count(), 0);
        QVERIFY(ui.Text3->text().isEmpty());

        // On an empty list a double-click only empties the lines.
        dobelKlik(ui.ListView1, 0);
        pilihMode(ui.Combo1, 1);
        QTest::keyClicks(ui.Text1, "Lunas");
        QTest::mouseClick(ui.Command1, Qt::LeftButton);
        QCOMPARE(ui.ListView1->count(), 0);
        QTest::mouseDClick(ui.ListView1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(ui.ListView2->count(), 0);
        QVERIFY(fx.messages.empty());
        QVERIFY(!Module1::koneksi.isOpen());
    }
};

SARVEL_TEST_MAIN(FReportHutangTest)
#include "test_fReportHutang.moc"
