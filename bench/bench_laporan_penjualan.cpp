// The sales report on a large shop's database (100,000 products, 20,000
// customers, 1,000,000 sales of 1 to 10 lines):
// - the window opened (it lists every sale with the count and the total) to
//   its first screen painted, beside the bare count, total and one screen of
//   rows; the heap it holds beside the same window on an empty database; any
//   screen of the list reached (scrolled to and painted);
// - "Tampilkan Semua", customer-name searches and an invoice-number search,
//   from "&Cari!" to the filled list with its count and total (events
//   processed), beside the same queries run bare on SQLCipher (open, count,
//   rows stepped with every field read, close; open, count, sum, close) and
//   on a connection kept open. Runs alternate window and bare queries; the
//   figures are medians.
// - the print of "Tampilkan Semua": the rows read into the recordset, then
//   the landscape preview to its first page painted; any page reached (laid
//   out and drawn); the memory the preview adds, for the million rows and for
//   a smaller print, per row.
// - two tills storing sales (a sale of 5 lines every 20 ms each, BEGIN
//   IMMEDIATE to COMMIT on their own connections, the program's 30 s busy
//   timeout), first alone, then while the report lists and prints the million
//   sales: failures ("database is locked") and the longest save alone, while
//   listing, while searching the customer name "a" and while printing,
//   beside the report's own time; and, for comparison, while the print's rows
//   are read by one statement.
//
//   bench_laporan_penjualan [runs] [sales] [folder] [daftar]
// A folder that already holds a filled database is used as it is (and kept),
// so the slow generation runs once. "daftar" times the opening and the
// searches only (for the smaller sizes).
#include "bench/IsiPenjualan.h"
#include "bench/IsiToko.h"
#include "bench/Kasir.h"
#include "bench/UkurDaftar.h"
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/report/DataReport.h"
#include "platform/report/DeBarang.h"
#include "platform/report/Pagination.h"
#include "platform/report/Preview.h"
#include "platform/ui/Application.h"
#include "platform/ui/MsgBox.h"
#include "reports/transactions/fReportPenjualanProduk.h"

#include <QFile>

#include <sqlite3.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

using bench::Clock;
using bench::median;
using bench::rssMB;
using bench::timeMs;

// Heap in use, in millions of bytes (freed memory not given back first).
double heapMB()
{
    return bench::heapBytes() / 1e6;
}

// The values a search binds: the name part within %...% or the invoice number.
std::vector<QByteArray> nilaiCari(const bench::CariBare& c)
{
    if (c.mode == 0) return {};
    return {(c.mode == 1 ? QLatin1Char('%') + c.kata + QLatin1Char('%') : c.kata).toUtf8()};
}

#define KOLOM                                                                                           \
    "Select S.id_sales, S.no_nota, S.tgl_jual, C.nm_customer, S.total_harga, S.total_bayar, "          \
    "S.total_bayar - S.total_harga As angsul "
#define DAFTAR KOLOM "From Sales S Inner Join Customer C On C.id_customer = S.id_customer "
// The customer search reads from the matching customers through the customer index.
#define PER_PELANGGAN KOLOM "From Customer C Cross Join Sales S On S.id_customer = C.id_customer "
#define HITUNG_PELANGGAN "From Customer C Cross Join Sales S On S.id_customer = C.id_customer Where C.nm_customer Like ?"
// A name part that most customers share: every sale read in key order, each
// joined to its customer by key.
#define DARI_PENJUALAN "From Sales S Cross Join Customer C On C.id_customer = S.id_customer Where C.nm_customer Like ?"

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::Application app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int jumlahNota = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000000;
    const bool daftarSaja = argc > 4 && std::strcmp(argv[4], "daftar") == 0;
    Pesan::InstallErrorReporter();
    gui::setMsgBoxHandler([](const gui::MsgBoxCall& c) {
        std::fprintf(stderr, "message: %s\n", qPrintable(c.text));
        return gui::Answer::Ok;
    });

    const bench::Folder folder(argc > 3 ? argv[3] : nullptr);
    const QString& dir = folder.path();
    const double genS = bench::BukaAtauBuat(dir, [&](db::Connection& c) { bench::IsiPenjualan(c, jumlahNota); });

    const QByteArray path = QFile::encodeName(Home::defaultDatabasePath());
    Module1::BukaKoneksi();   // the first opening derives and keeps the raw key, as in the program
    // A database kept from before the customer index gets it, as a new one has it.
    if (Module1::koneksi.scalar("Select count(*) From sqlite_master Where name = 'Sales_customer'") == 0) {
        std::printf("adding the customer index to the kept database\n");
        Module1::koneksi.execute("Create Index Sales_customer On Sales (id_customer)");
    }
    const qint64 nSales = Module1::koneksi.scalar("Select count(*) From Sales");
    // One customer's full name, and an invoice number from the middle.
    const QString satuPelanggan =
        bench::teksPertama(Module1::koneksi, "Select nm_customer From Customer Where id_customer = 12345");
    const QString nota = bench::teksPertama(Module1::koneksi, "Select no_nota From Sales Where id_sales = ?", nSales / 2);
    Module1::TutupKoneksi();
    const QByteArray key = bench::kunciMentah();

    const std::vector<bench::CariBare> cari{
        {"Tampilkan Semua", 0, QString(), "Select count(*) From Sales", DAFTAR "Order By S.id_sales",
         "Select count(*) From Sales", "Select Sum(total_harga) From Sales"},
        {"customer \"Budi Santoso\"", 1, QStringLiteral("Budi Santoso"),
         "Select count(*) From Customer Where nm_customer Like ?", PER_PELANGGAN "Where C.nm_customer Like ? Order By S.id_sales",
         "Select count(*) " HITUNG_PELANGGAN, "Select Sum(S.total_harga) " HITUNG_PELANGGAN},
        {"customer, one full name", 1, satuPelanggan, "Select count(*) From Customer Where nm_customer Like ?",
         PER_PELANGGAN "Where C.nm_customer Like ? Order By S.id_sales", "Select count(*) " HITUNG_PELANGGAN,
         "Select Sum(S.total_harga) " HITUNG_PELANGGAN},
        {"customer \"a\" (from every sale)", 1, QStringLiteral("a"), "Select count(*) From Customer Where nm_customer Like ?",
         KOLOM DARI_PENJUALAN " Order By S.id_sales", "Select count(*) " DARI_PENJUALAN,
         "Select Sum(S.total_harga) " DARI_PENJUALAN},
        {"invoice number", 2, nota, "Select count(*) From Sales Where no_nota = ?",
         DAFTAR "Where S.no_nota = ? Order By S.id_sales", "Select count(*) From Sales Where no_nota = ?",
         "Select Sum(total_harga) From Sales Where no_nota = ?"},
    };

    // ---- opening: every sale listed with the total
    // The same window on an empty database first (once to warm up, then
    // measured), for the heap the window holds without rows.
    const auto bukaJendela = [](fReportPenjualanProduk*& w) {
        w = &fReportPenjualanProduk::instance();
        w->resize(1000, 700);
        w->showStandalone();
        QApplication::processEvents();
    };
    const auto tutupJendela = [](fReportPenjualanProduk* w) {
        w->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    };
    fReportPenjualanProduk* f = nullptr;
    double heapKosong = 0;
    {
        const bench::TokoKosong kosong;
        for (int i = 0; i < 2; ++i) {
            malloc_trim(0);
            const double h0 = heapMB();
            bukaJendela(f);
            heapKosong = heapMB() - h0;
            tutupJendela(f);
        }
    }
    // Opened on the sales, to the first screen painted, beside the bare
    // count, total and one screen of rows (one opening); runs alternate.
    std::vector<double> bukaMs, bukaBare;
    double heapDaftar = 0, rssDaftar = 0;
    for (int i = 0; i < runs; ++i) {
        malloc_trim(0);
        const double h0 = heapMB(), r0 = rssMB();
        bukaMs.push_back(timeMs([&] { bukaJendela(f); }));
        heapDaftar = heapMB() - h0;
        rssDaftar = rssMB() - r0;
        if (i + 1 < runs) tutupJendela(f);
        bukaBare.push_back(timeMs([&] {
            sqlite3* h = bench::bukaMentah(path, key);
            bench::jalankan(h, "Select count(*) From Sales", {});
            bench::jalankan(h, "Select Sum(total_harga) From Sales", {});
            bench::jalankan(h, DAFTAR "Order By S.id_sales Limit 40", {});
            sqlite3_close(h);
        }));
    }
    // Any screen of the list reached: scrolled to a row and painted.
    const std::vector<double> layarMs = bench::UkurLayar(f->ui.ListView1, f->ui.ListView1->count() - 1);

    std::printf("database: %lld sales, %.0f MB%s\n", nSales, double(QFile(Home::defaultDatabasePath()).size()) / 1e6,
                genS > 0 ? qPrintable(QStringLiteral(" (generated in %1 s)").arg(genS, 0, 'f', 1)) : "");
    std::printf("opening the window (load lists every sale, count and total), to its first screen: %.0f ms median; "
                "bare count, total and one screen %.0f ms; ratio %.2f\n",
                median(bukaMs), median(bukaBare), median(bukaMs) / median(bukaBare));
    std::printf("  heap the window holds: %.0f MB (on an empty database %.0f MB: %.0f MB for the rows); resident +%.0f MB\n",
                heapDaftar, heapKosong, heapDaftar - heapKosong, rssDaftar);
    if (!layarMs.empty())
        std::printf("  any screen of the list reached: %.1f ms median, %.1f ms max of %zu\n", median(layarMs),
                    *std::max_element(layarMs.begin(), layarMs.end()), layarMs.size());
    std::printf("runs %d; medians in ms               window    bare      bare open  window/bare  rows  total\n",
                runs);

    sqlite3* tetap = bench::bukaMentah(path, key);
    for (const bench::CariBare& c : cari) {
        std::vector<double> win, b, w, ratio;
        for (int i = 0; i < runs; ++i) {
            f->ui.Combo1->setCurrentIndex(c.mode);
            f->Combo1_Click();
            f->ui.Text1->setText(c.kata);
            win.push_back(timeMs([&] {
                f->ui.Command1->click();
                QApplication::processEvents();
            }));
            b.push_back(timeMs([&] { bench::jalankanCari(nullptr, path, key, c, nilaiCari(c)); }));
            w.push_back(timeMs([&] { bench::jalankanCari(tetap, path, key, c, nilaiCari(c)); }));
            ratio.push_back(win.back() / b.back());
        }
        std::printf("%-36s %8.1f %8.1f %10.1f %10.2f %7d  %s\n", c.nama, median(win), median(b), median(w),
                    median(ratio), f->ui.ListView1->count(), qPrintable(f->ui.Text2->text()));
    }
    sqlite3_close(tetap);
    if (daftarSaja) {
        f->unload();
        return 0;
    }

    // ---- printing every sale
    f->ui.Combo1->setCurrentIndex(0);
    f->Combo1_Click();
    f->ui.Command1->click();
    QApplication::processEvents();
    {
        auto& rs = rpt::DeBarang().rsDaftarPenjualan;
        auto& r = rpt::Report(QStringLiteral("CetakDaftarPenjualan"));
        std::vector<double> baca, bacaSatu, pertama, segar, klik;
        double tambahMB = 0;
        qint64 baris = 0;
        int halaman = 0;
        for (int i = 0; i < runs; ++i) {
            rpt::CloseAllPreviews();
            QApplication::processEvents();
            // The print's steps one by one, as the window takes them.
            const double m0 = heapMB();
            Module1::BukaKoneksi();
            // The rows by one statement (the lock held throughout), then by
            // key slices as the print reads them.
            bacaSatu.push_back(timeMs([&] {
                if (rs.isOpen()) rs.close();
                rs.open(Module1::koneksi,
                        QString::fromUtf8(fReportPenjualanProduk::kPilihCetak) + QStringLiteral("Order By S.id_sales"));
            }));
            const qint64 satu = rs.rows()->rowCount();
            baca.push_back(timeMs([&] {
                if (rs.isOpen()) rs.close();
                (void)rs.openSliced(Module1::koneksi, {"Sales", "id_sales"},
                                    QString::fromUtf8(fReportPenjualanProduk::kPilihCetak) +
                                        QStringLiteral("Where S.id_sales >= ? And S.id_sales <= ? Order By S.id_sales"));
            }));
            if (rs.rows()->rowCount() != satu) std::fprintf(stderr, "sliced read: %lld rows, one statement %lld\n",
                                                            rs.rows()->rowCount(), satu);
            pertama.push_back(timeMs([&] {
                r.setLandscape();
                r.Show();
                QApplication::processEvents();
            }));
            segar.push_back(timeMs([&] {
                r.Refresh();
                QApplication::processEvents();
            }));
            rs.close();
            Module1::TutupKoneksi();
            tambahMB = heapMB() - m0;
            baris = r.pagination()->rows()->rowCount();
            halaman = r.pagination()->pageCount();
            // The same print from "C&etak!".
            rpt::CloseAllPreviews();
            QApplication::processEvents();
            klik.push_back(timeMs([&] {
                f->ui.Command3->click();
                QApplication::processEvents();
            }));
        }
        // Any page reached in the open preview (laid out and painted): the
        // last, the middle and pages spread over the report.
        const rpt::Pagination* p = r.pagination();
        rpt::PreviewWindow* pv = r.preview();
        std::vector<double> halamanMs;
        double halamanMaks = 0;
        std::mt19937 acak{7u};
        std::vector<int> pilih{halaman - 1, halaman / 2, 0};
        for (int i = 0; i < 30; ++i) pilih.push_back(int(acak() % unsigned(halaman)));
        for (int h : pilih) {
            const double ms = timeMs([&] {
                pv->goToPage(h);
                pv->repaint();
                QApplication::processEvents();
            });
            if (pv->currentPage() != h) std::fprintf(stderr, "page %d not reached\n", h);
            halamanMs.push_back(ms);
            halamanMaks = std::max(halamanMaks, ms);
        }
        (void)p;
        std::printf("print \"Tampilkan Semua\": %lld rows, %d pages (landscape)\n", baris, halaman);
        std::printf("  rows read by one statement         %8.1f ms\n", median(bacaSatu));
        std::printf("  rows read into the recordset       %8.1f ms (key ranges of about %lld ms, as the print reads)\n",
                    median(baca), rpt::Recordset::kSliceMs);
        std::printf("  then first page on screen          %8.1f ms (Show, events processed)\n", median(pertama));
        std::printf("  refresh (rows read again, redrawn) %8.1f ms\n", median(segar));
        std::printf("  \"C&etak!\" end to end               %8.1f ms\n", median(klik));
        std::printf("  any page reached in the preview    %8.1f ms median, %.1f ms max of %zu pages\n",
                    median(halamanMs), halamanMaks, halamanMs.size());
        std::printf("  heap the preview adds              %8.0f MB (%.0f bytes a row)\n", tambahMB,
                    tambahMB * 1e6 / double(std::max<qint64>(1, baris)));

        // A smaller print: the customer search's rows.
        rpt::CloseAllPreviews();
        QApplication::processEvents();
        f->ui.Combo1->setCurrentIndex(3);
        f->Combo1_Click();
        f->ui.DTPicker1->setDate(QDate::currentDate().addYears(-1));
        f->ui.DTPicker2->setDate(QDate::currentDate());
        f->ui.Command1->click();
        QApplication::processEvents();
        const double m0 = heapMB();
        f->ui.Command3->click();
        QApplication::processEvents();
        const double kecilMB = heapMB() - m0;
        const qint64 kecil = r.pagination()->rows()->rowCount();
        std::printf("  a period print of %lld rows adds %8.0f MB (%.0f bytes a row)\n", kecil, kecilMB,
                    kecilMB * 1e6 / double(std::max<qint64>(1, kecil)));
        rpt::CloseAllPreviews();
        QApplication::processEvents();

        // The customer print's rows for a name part that many customers
        // share, and for one customer: by one statement from the matching
        // customers through the customer index, and by key ranges from the
        // sales (the print takes the first for few sales, the second for many).
        Module1::BukaKoneksi();
        const QString perPelanggan = QString::fromUtf8(fReportPenjualanProduk::kPilihCetakPerPelanggan);
        for (const QString& pola : {QStringLiteral("%a%"), QLatin1Char('%') + satuPelanggan + QLatin1Char('%')}) {
            std::vector<double> satuMs, irisMs;
            qint64 n = 0;
            for (int i = 0; i < runs; ++i) {
                satuMs.push_back(timeMs([&] {
                    rs.open(Module1::koneksi, perPelanggan + QStringLiteral("Where C.nm_customer Like ? Order By S.id_sales"),
                            {pola});
                }));
                n = rs.rows()->rowCount();
                rs.close();
                irisMs.push_back(timeMs([&] {
                    (void)rs.openSliced(Module1::koneksi, {"Sales", "id_sales"},
                                        QString::fromUtf8(fReportPenjualanProduk::kPilihCetak) +
                                            QStringLiteral("Where C.nm_customer Like ? And S.id_sales >= ? And "
                                                           "S.id_sales <= ? Order By S.id_sales"),
                                        {pola});
                }));
                if (rs.rows()->rowCount() != n) std::fprintf(stderr, "customer print: sliced rows differ\n");
                rs.close();
            }
            std::printf("  customer print \"%s\": %lld rows read by one statement %.1f ms, by key ranges %.1f ms\n",
                        qPrintable(pola), n, median(satuMs), median(irisMs));
        }
        Module1::TutupKoneksi();
    }

    // ---- two tills storing sales while the million sales are listed and printed
    {
        bench::Kasir a(path, key, 1), b(path, key, 2);
        // First the tills alone, for their own longest save.
        const Clock::time_point sendiri0 = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(4000));
        const Clock::time_point sendiri1 = Clock::now();
        std::vector<double> daftarMs, cetakMs, satuMs, pelangganMs;
        std::vector<bench::Kasir::Masa> masaDaftar, masaCetak, masaSatu, masaPelanggan;
        for (int i = 0; i < runs; ++i) {
            // The customer name "a" (most sales).
            f->ui.Combo1->setCurrentIndex(1);
            f->Combo1_Click();
            f->ui.Text1->setText(QStringLiteral("a"));
            pelangganMs.push_back(bench::Kasir::ukur(masaPelanggan, [&] {
                f->ui.Command1->click();
                QApplication::processEvents();
            }));
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            f->ui.Combo1->setCurrentIndex(0);
            f->Combo1_Click();
            daftarMs.push_back(bench::Kasir::ukur(masaDaftar, [&] {
                f->ui.Command1->click();
                QApplication::processEvents();
            }));
            // A pause, so the saves begun during the list end before the print starts.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            cetakMs.push_back(bench::Kasir::ukur(masaCetak, [&] {
                f->ui.Command3->click();
                QApplication::processEvents();
            }));
            rpt::CloseAllPreviews();
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            // For comparison: the print's rows read by one statement.
            satuMs.push_back(bench::Kasir::ukur(masaSatu, [&] {
                auto& rs = rpt::DeBarang().rsDaftarPenjualan;
                Module1::BukaKoneksi();
                rs.open(Module1::koneksi,
                        QString::fromUtf8(fReportPenjualanProduk::kPilihCetak) + QStringLiteral("Order By S.id_sales"));
                rs.close();
                Module1::TutupKoneksi();
            }));
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        a.berhenti();
        b.berhenti();
        std::vector<double> semua = a.simpan();
        semua.insert(semua.end(), b.simpan().begin(), b.simpan().end());
        const double maks = *std::max_element(semua.begin(), semua.end());
        std::printf("two tills while the report lists and prints every sale (%d times each):\n", runs);
        std::printf("  sales stored %zu, failed %d%s\n", semua.size(), a.gagal() + b.gagal(),
                    a.gagal() + b.gagal()
                        ? qPrintable(QStringLiteral(" (") + a.pesanGagal() + b.pesanGagal() + QLatin1Char(')'))
                        : "");
        std::printf("  a save: median %.1f ms, longest %.1f ms\n", median(semua), maks);
        // The longest save begun while the list was read, and while the print read.
        const auto terlama = [&](const std::vector<bench::Kasir::Masa>& masa) {
            return bench::Kasir::terlama({&a, &b}, masa);
        };
        std::printf("  longest save begun with the tills alone %.1f ms, while listing %.1f ms, while printing %.1f ms\n",
                    terlama({{sendiri0, sendiri1}}), terlama(masaDaftar), terlama(masaCetak));
        std::printf("  the report: list+total %.1f ms, print %.1f ms (medians)\n", median(daftarMs), median(cetakMs));
        std::printf("  customer search \"a\": %.1f ms (median), longest save begun meanwhile %.1f ms\n",
                    median(pelangganMs), terlama(masaPelanggan));
        std::printf("  for comparison, the print's rows read by one statement: %.1f ms (median), longest save begun "
                    "meanwhile %.1f ms\n",
                    median(satuMs), terlama(masaSatu));

        // The tills' sales out again, so the kept database stays as generated.
        bench::Kasir::hapusJualan(path, key);
    }
    f->unload();
    return 0;
}
