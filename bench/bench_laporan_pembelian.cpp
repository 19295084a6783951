// The purchase lists on a large shop's database (`purchases` stored
// purchases of 1 to 20 lines, 100,000 by default):
// - the purchase report, the payables report and the saved-purchase list,
//   each opened (every purchase, or every unpaid one, listed with its count
//   and total) to its first screen painted, beside the bare count, total and
//   one screen of rows on one opening of the file; the heap each holds beside
//   the same window on an empty database; any screen of its list reached
//   (scrolled to and painted);
// - the purchase report's "Tampilkan Semua" and "&Cari!" to the filled list
//   with its count and its total (events processed), beside the same queries
//   run bare on SQLCipher: open the file, step over every row of the list
//   query reading its fields, close; open, count and sum, close (the window
//   once opened the connection once for the list and once for the total).
//   Also the same bare queries on a connection kept open.
// Runs alternate window and bare queries, so a busy machine slows both alike;
// the figures are medians.
//
//   bench_laporan_pembelian [runs] [purchases] [folder]
// A folder that already holds a filled database is used as it is (and kept),
// so the slow generation runs once a size.
#include "bench/IsiPembelian.h"
#include "bench/IsiToko.h"
#include "bench/UkurDaftar.h"
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/ui/Application.h"
#include "platform/ui/MsgBox.h"
#include "reports/transactions/fReportHutang.h"
#include "reports/transactions/fReportPembelianProduk.h"
#include "transactions/fDaftarSupply.h"

#include <QFile>

#include <sqlite3.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::median;
using bench::rssMB;
using bench::timeMs;

// Heap in use, in millions of bytes (freed memory not given back first).
double heapMB()
{
    return bench::heapBytes() / 1e6;
}

#define KOLOM                                                                                         \
    "Select S1.id_supply, S1.no_nota, S1.tgl_nota, S2.nm_supplier, S1.total_tagihan, S1.sudah_bayar, " \
    "S1.kurang_bayar "
#define DARI "From Supply S1 Inner Join Supplier S2 On S2.id_supplier = S1.id_supplier "

// A window of the purchase lists: how it is opened, its list, and the bare
// statements its first screen stands for, on one opening of the file: a
// count, the total, one screen of rows. The count is that of the table (as
// the sales report's benchmark counts) or that of the rows the list holds
// (the purchases whose supplier row exists: what the count line says).
struct Jendela {
    const char* nama;
    std::function<gui::Form*()> buka;
    std::function<gui::ListView*(gui::Form*)> daftar;
    std::function<QString(gui::Form*)> keterangan;
    const char* hitungTabel;
    const char* hitungDaftar;
    std::vector<const char*> bare;
};

void tutup(gui::Form* w)
{
    w->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Shown at 1000 x 700 as a window of its own, its list painted.
template <class F>
F* tampil()
{
    F* w = &F::instance();
    w->resize(1000, 700);
    w->showStandalone();
    QApplication::processEvents();
    return w;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::Application app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int jumlah = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100000;
    Pesan::InstallErrorReporter();
    gui::setMsgBoxHandler([](const gui::MsgBoxCall& c) {
        std::fprintf(stderr, "message: %s\n", qPrintable(c.text));
        return gui::Answer::Ok;
    });

    const bench::Folder folder(argc > 3 ? argv[3] : nullptr);
    const QString& dir = folder.path();
    const double genS = bench::BukaAtauBuat(dir, [&](db::Connection& c) { bench::IsiPembelian(c, jumlah); });

    const QByteArray path = QFile::encodeName(Home::defaultDatabasePath());
    Module1::BukaKoneksi();   // the first opening derives and keeps the raw key, as in the program
    const qint64 nSupply = Module1::koneksi.scalar("Select count(*) From Supply");
    const qint64 nHutang = Module1::koneksi.scalar("Select count(*) From Supply Where kurang_bayar <> 0");
    // One supplier's full name, an invoice number from the middle, the
    // period of the last year.
    const QString satuSupplier =
        bench::teksPertama(Module1::koneksi, "Select nm_supplier From Supplier Where id_supplier = 1234");
    const QString nota =
        bench::teksPertama(Module1::koneksi, "Select no_nota From Supply Where id_supply = ?", nSupply / 2);
    Module1::TutupKoneksi();
    const QByteArray key = bench::kunciMentah();

    std::printf("database: %lld purchases (%lld unpaid), %.0f MB%s; runs %d\n", nSupply, nHutang,
                double(QFile(Home::defaultDatabasePath()).size()) / 1e6,
                genS > 0 ? qPrintable(QStringLiteral(" (generated in %1 s)").arg(genS, 0, 'f', 1)) : "", runs);

    // ---- each window opened to its first screen
    const std::vector<Jendela> jendela{
        {"purchase report",
         [] { return static_cast<gui::Form*>(tampil<fReportPembelianProduk>()); },
         [](gui::Form* w) { return static_cast<fReportPembelianProduk*>(w)->ui.ListView1; },
         [](gui::Form* w) {
             auto* f = static_cast<fReportPembelianProduk*>(w);
             return f->ui.Label8->text() + QStringLiteral(", ") + f->ui.Text2->text();
         },
         "Select count(*) From Supply", "Select count(*) " DARI,
         {"Select Sum(total_tagihan) From Supply", KOLOM DARI "Order By S1.id_supply Limit 40"}},
        {"payables report",
         [] { return static_cast<gui::Form*>(tampil<fReportHutang>()); },
         [](gui::Form* w) { return static_cast<fReportHutang*>(w)->ui.ListView1; },
         [](gui::Form* w) { return static_cast<fReportHutang*>(w)->ui.Text2->text(); },
         "Select count(*) From Supply Where kurang_bayar <> 0", "Select count(*) " DARI "Where S1.kurang_bayar <> 0",
         {"Select Sum(kurang_bayar) From Supply", KOLOM DARI "Where S1.kurang_bayar <> 0 Order By S1.id_supply Limit 40"}},
        {"saved-purchase list",
         [] { return static_cast<gui::Form*>(tampil<fDaftarSupply>()); },
         [](gui::Form* w) { return static_cast<fDaftarSupply*>(w)->ui.ListView1; },
         [](gui::Form*) { return QString(); },
         "Select count(*) From Supply", "Select count(*) " DARI,
         {KOLOM ", S1.id_supplier " DARI "Order By S1.id_supply Limit 40"}},
    };
    std::printf("opening to the first screen, medians: the window (ms; on an empty database), the bare statements "
                "with the table's count and with the list's (ms; window / bare), the heap the window holds (MB; on an "
                "empty database), resident memory it adds (MB), any screen of the list reached (ms median, max), rows\n");
    for (const Jendela& j : jendela) {
        // The same window on an empty database first (once to warm up, then
        // measured), for the heap the window holds without rows.
        double heapKosong = 0, msKosong = 0;
        {
            const bench::TokoKosong kosong;
            for (int i = 0; i < 2; ++i) {
                malloc_trim(0);
                const double h0 = heapMB();
                gui::Form* w = nullptr;
                msKosong = timeMs([&] {
                    w = j.buka();
                    j.daftar(w)->viewport()->repaint();
                });
                heapKosong = heapMB() - h0;
                tutup(w);
            }
        }
        std::vector<double> bukaMs, bukaBare, bukaBareDaftar;
        double heap = 0, rss = 0;
        gui::Form* w = nullptr;
        for (int i = 0; i < runs; ++i) {
            malloc_trim(0);
            const double h0 = heapMB(), r0 = rssMB();
            bukaMs.push_back(timeMs([&] {
                w = j.buka();
                j.daftar(w)->viewport()->repaint();
            }));
            heap = heapMB() - h0;
            rss = rssMB() - r0;
            if (i + 1 < runs) tutup(w);
            for (auto [hitung, ms] : {std::pair{j.hitungTabel, &bukaBare}, std::pair{j.hitungDaftar, &bukaBareDaftar}})
                ms->push_back(timeMs([&] {
                    sqlite3* h = bench::bukaMentah(path, key);
                    bench::jalankan(h, hitung);
                    for (const char* sql : j.bare) bench::jalankan(h, sql);
                    sqlite3_close(h);
                }));
        }
        // Any screen of the list reached: scrolled to a row and painted.
        gui::ListView* lv = j.daftar(w);
        const int n = lv->count();
        const std::vector<double> layarMs = bench::UkurLayar(lv, n - 1);
        std::printf("%-20s window %7.1f (%5.1f)  bare %7.1f (%4.2f), list's count %7.1f (%4.2f)  heap %6.0f (%4.1f)  "
                    "resident +%4.0f  screen %5.1f (%5.1f)  %7d  %s\n",
                    j.nama, median(bukaMs), msKosong, median(bukaBare), median(bukaMs) / median(bukaBare),
                    median(bukaBareDaftar), median(bukaMs) / median(bukaBareDaftar), heap, heapKosong, rss,
                    layarMs.empty() ? 0.0 : median(layarMs),
                    layarMs.empty() ? 0.0 : *std::max_element(layarMs.begin(), layarMs.end()), n,
                    qPrintable(j.keterangan(w)));
        tutup(w);
    }

    // ---- the purchase report's searches
    const std::vector<bench::CariBare> cari{
        {"Tampilkan Semua", 0, QString(), nullptr, KOLOM DARI "Order By S1.id_supply",
         "Select Exists (Select 1 From Supply)", "Select Sum(total_tagihan) From Supply"},
        {"supplier, one full name", 1, satuSupplier, "Select count(*) From Supplier Where nm_supplier Like ?",
         KOLOM DARI "Where S2.nm_supplier Like ? Order By S1.id_supply",
         "Select count(*) From Supplier Where nm_supplier Like ?",
         "Select Sum(S1.total_tagihan) " DARI "Where S2.nm_supplier Like ?"},
        {"supplier \"a\"", 1, QStringLiteral("a"), "Select count(*) From Supplier Where nm_supplier Like ?",
         KOLOM DARI "Where S2.nm_supplier Like ? Order By S1.id_supply",
         "Select count(*) From Supplier Where nm_supplier Like ?",
         "Select Sum(S1.total_tagihan) " DARI "Where S2.nm_supplier Like ?"},
        {"invoice number", 2, nota, "Select count(*) From Supply Where no_nota = ?",
         KOLOM DARI "Where S1.no_nota = ? Order By S1.id_supply", "Select count(*) From Supply Where no_nota = ?",
         "Select total_tagihan From Supply Where no_nota = ? Order By id_supply Limit 1"},
        {"period, the last year", 3, QString(), "Select count(*) From Supply Where tgl_nota Between ? And ?",
         KOLOM DARI "Where S1.tgl_nota Between ? And ? Order By S1.id_supply",
         "Select Exists (Select 1 From Supply Where tgl_nota Between ? And ?)",
         "Select Sum(total_tagihan) From Supply Where tgl_nota Between ? And ?"},
    };
    const QDate akhir = QDate::currentDate(), awal = akhir.addYears(-1);
    fReportPembelianProduk& f = *tampil<fReportPembelianProduk>();
    std::printf("runs %d; medians in ms               window     bare  bare open  window/bare   rows  count, total\n",
                runs);
    sqlite3* tetap = bench::bukaMentah(path, key);
    for (const bench::CariBare& c : cari) {
        std::vector<QByteArray> nilai;
        if (c.mode == 1) nilai = {(QLatin1Char('%') + c.kata + QLatin1Char('%')).toUtf8()};
        if (c.mode == 2) nilai = {c.kata.toUtf8()};
        if (c.mode == 3)
            nilai = {(awal.toString(Qt::ISODate) + QStringLiteral(" 00:00:00")).toUtf8(),
                     (akhir.toString(Qt::ISODate) + QStringLiteral(" 23:59:59")).toUtf8()};
        std::vector<double> win, b, w, ratio;
        qint64 rows = 0;
        for (int i = 0; i < runs; ++i) {
            f.ui.Combo1->setCurrentIndex(c.mode);
            f.Combo1_Click();
            f.ui.Text1->setText(c.kata);
            f.ui.DTPicker1->setDate(awal);
            f.ui.DTPicker2->setDate(akhir);
            win.push_back(timeMs([&] {
                f.ui.Command1->click();
                QApplication::processEvents();
            }));
            b.push_back(timeMs([&] { rows = bench::jalankanCari(nullptr, path, key, c, nilai); }));
            w.push_back(timeMs([&] { bench::jalankanCari(tetap, path, key, c, nilai); }));
            ratio.push_back(win.back() / b.back());
        }
        if (rows != f.ui.ListView1->count())
            std::fprintf(stderr, "%s: the window lists %d, the bare query %lld\n", c.nama, f.ui.ListView1->count(), rows);
        std::printf("%-36s %8.1f %8.1f %10.1f %10.2f %8d  %s, %s\n", c.nama, median(win), median(b), median(w),
                    median(ratio), f.ui.ListView1->count(), qPrintable(f.ui.Label8->text()),
                    qPrintable(f.ui.Text2->text()));
    }
    sqlite3_close(tetap);
    f.unload();
    return 0;
}
