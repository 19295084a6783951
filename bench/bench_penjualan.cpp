// The sales window on a large shop's database (100,000 products, 20,000
// customers and 1,000,000 sales of 1 to 10 lines):
// - opening the window (its list columns, the emptied boxes and the proposed
//   invoice number, read from the last stored sale), to the shown window;
// - adding a line ("&Tambah (F4)" on a product as the lookup hands it over,
//   to the redrawn list);
// - storing a sale of 20 lines, from the "Yes" to "Simpan Data Penjualan?"
//   to the cleared window with the next number (the receipt is built and
//   handed to a printer that takes it at once);
// each beside the same SQL run bare on SQLCipher: open the file, the
// statements (the save's in one transaction, BEGIN IMMEDIATE to COMMIT, then
// the next number), close; and the same on a connection kept open. Runs
// alternate window and bare SQL, so a busy machine slows both alike; the
// figures are medians.
//
//   bench_penjualan [runs] [sales] [folder]
// A folder that already holds a filled database is used as it is (and kept).
#include "bench/IsiPenjualan.h"
#include "bench/IsiToko.h"
#include "bench/Ukur.h"
#include "core/Angka.h"
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/ui/Application.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Printer.h"
#include "transactions/fSales.h"

#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::Clock;
using bench::median;
using bench::msBetween;
using bench::timeMs;

void run(sqlite3* h, const char* sql)
{
    char* err = nullptr;
    if (sqlite3_exec(h, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, err);
        sqlite3_free(err);
    }
}

// Steps a prepared statement to its end; the first column of the last row.
qint64 langkah(sqlite3_stmt* st)
{
    qint64 v = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        v = sqlite3_column_int64(st, 0);
        for (int c = 1; c < sqlite3_column_count(st); ++c) sqlite3_column_text(st, c);
    }
    if (rc != SQLITE_DONE) std::fprintf(stderr, "step: %s\n", sqlite3_errmsg(sqlite3_db_handle(st)));
    sqlite3_reset(st);
    return v;
}

struct Stmt {
    sqlite3_stmt* st = nullptr;
    Stmt(sqlite3* h, const char* sql) { sqlite3_prepare_v2(h, sql, -1, &st, nullptr); }
    ~Stmt() { sqlite3_finalize(st); }
    Stmt& i(int n, qint64 v)
    {
        sqlite3_bind_int64(st, n, v);
        return *this;
    }
    Stmt& t(int n, const QByteArray& v)
    {
        sqlite3_bind_text(st, n, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    qint64 go() { return langkah(st); }
};

const char* const kNomor = "Select no_nota From Sales Order By id_sales Desc Limit 1";

// The next number, bare: the last sale's no_nota read by the key.
void nomorBare(sqlite3* h)
{
    Stmt s(h, kNomor);
    s.go();
}

// Adding a line, bare: the product counted by its key, then read with its
// category and unit.
void barisBare(sqlite3* h, qint64 id)
{
    Stmt(h, "Select count(*) From Barang Where id_barang = ?").i(1, id).go();
    Stmt(h,
         "Select b.id_barang, b.nm_barang, k.nm_kategori, s.nm_satuan From Barang b "
         "Inner Join Kategori k On k.id_kategori = b.id_kategori "
         "Inner Join Satuan s On s.id_satuan = b.id_satuan Where b.id_barang = ? Order By b.id_barang")
        .i(1, id)
        .go();
}

struct Produk {
    qint64 id;
    QString nama;
    qint64 harga;
    double stok;
};

// The save, bare: one transaction with the number check, the sale, its lines
// and the stock, then the next number.
void simpanBare(sqlite3* h, const std::vector<Produk>& p, const QByteArray& nota)
{
    run(h, "BEGIN IMMEDIATE");
    Stmt(h, "Select count(*) From Sales Where no_nota = ?").t(1, nota).go();
    qint64 total = 0;
    for (const Produk& x : p) total += x.harga;
    Stmt(h, "Insert Into Sales (no_nota, tgl_jual, id_customer, total_harga, total_bayar) Values (?, ?, ?, ?, ?)")
        .t(1, nota)
        .t(2, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8())
        .i(3, 1)
        .i(4, total)
        .i(5, total)
        .go();
    const qint64 id = sqlite3_last_insert_rowid(h);
    Stmt rinci(h, "Insert Into Detail_Sales (id_sales, id_barang, cacah_jual, harga_satuan, total_harga) "
                  "Values (?, ?, ?, ?, ?)");
    for (const Produk& x : p) rinci.i(1, id).i(2, x.id).i(3, 1).i(4, x.harga).i(5, x.harga).go();
    Stmt stok(h, "Update Barang Set stok = stok - ? Where id_barang = ?");
    for (const Produk& x : p) stok.i(1, 1).i(2, x.id).go();
    run(h, "COMMIT");
    nomorBare(h);
}

// A product as the product lookup hands it to the window.
void serahkan(fSales& f, const Produk& p, const QString& qty)
{
    f.idBarang = p.id;
    f.ui.Text4->setText(p.nama);
    f.ui.Text6->setText(Angka::Format(p.harga, QStringLiteral("###,###,###")));
    f.ui.Text9->setText(Angka::Plain(p.stok));
    f.ui.Text5->setText(qty);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::Application app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const int jumlahNota = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000000;
    Pesan::InstallErrorReporter();

    const bench::Folder folder(argc > 3 ? argv[3] : nullptr);
    const QString& dir = folder.path();
    long long barisDetail = 0;
    const double genS =
        bench::BukaAtauBuat(dir, [&](db::Connection& c) { barisDetail = bench::IsiPenjualan(c, jumlahNota); });

    const QByteArray path = QFile::encodeName(Home::defaultDatabasePath());
    Module1::BukaKoneksi();   // derives and keeps the raw key, as the program's first opening does
    const qint64 nSales = Module1::koneksi.scalar("Select max(id_sales) From Sales");
    Module1::TutupKoneksi();
    const QByteArray key = bench::kunciMentah();

    // Products with stock enough for every run, 20 for the sale and one for
    // the single line.
    std::vector<Produk> produk;
    {
        sqlite3* h = bench::bukaMentah(path, key);
        Stmt s(h, "Select id_barang, nm_barang, harga_jual, stok From Barang b Where stok >= 1000 "
                  "And Exists (Select 1 From Kategori k Where k.id_kategori = b.id_kategori) "
                  "And Exists (Select 1 From Satuan t Where t.id_satuan = b.id_satuan) "
                  "Order By id_barang Limit 21");
        while (sqlite3_step(s.st) == SQLITE_ROW)
            produk.push_back({sqlite3_column_int64(s.st, 0),
                              QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 1))),
                              sqlite3_column_int64(s.st, 2), sqlite3_column_double(s.st, 3)});
        sqlite3_close(h);
    }
    if (produk.size() < 21) {
        std::fprintf(stderr, "not enough products with stock\n");
        return 1;
    }
    const std::vector<Produk> dua20(produk.begin(), produk.begin() + 20);
    const Produk& satu = produk[20];

    Clock::time_point ya;
    int lain = 0;
    gui::setMsgBoxHandler([&](const gui::MsgBoxCall& c) {
        if (c.text == QLatin1String("Simpan Data Penjualan?")) {
            ya = Clock::now();
            return gui::Answer::Yes;
        }
        if (c.text != QLatin1String("Data telah disimpan!")) {
            ++lain;
            std::fprintf(stderr, "message: %s\n", qPrintable(c.text));
        }
        return c.buttons == gui::Buttons::YesNo ? gui::Answer::Yes : gui::Answer::Ok;
    });
    int struk = 0;
    gui::setPrinterHandler([&struk](const gui::PrintJob& job) {
        struk += int(job.lines.size() > 0);
        return true;
    });

    // ---- opening
    std::vector<double> winBuka, bareBuka, warmBuka, ratioBuka;
    QString nomor;
    sqlite3* warm = bench::bukaMentah(path, key);
    for (int i = 0; i < runs; ++i) {
        winBuka.push_back(timeMs([&] {
            fSales& f = fSales::instance();
            f.showStandalone();
            QApplication::processEvents();
        }));
        nomor = fSales::instance().ui.Text1->text();
        fSales::instance().discard();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bareBuka.push_back(timeMs([&] {
            sqlite3* h = bench::bukaMentah(path, key);
            nomorBare(h);
            sqlite3_close(h);
        }));
        warmBuka.push_back(timeMs([&] { nomorBare(warm); }));
        ratioBuka.push_back(winBuka.back() / bareBuka.back());
    }
    const double hitung = timeMs([&] { Stmt(warm, "Select count(*) From Sales").go(); });

    fSales& f = fSales::instance();
    f.showStandalone();
    QApplication::processEvents();

    // ---- adding a line (taken out again, untimed, so the list stays the same)
    std::vector<double> winBaris, klikBaris, bareBaris, warmBaris, ratioBaris, ratioKlikBaris;
    for (int i = 0; i < runs; ++i) {
        serahkan(f, satu, QStringLiteral("2"));
        const auto a = Clock::now();
        f.ui.Command1->click();
        const auto b = Clock::now();
        QApplication::processEvents();
        klikBaris.push_back(msBetween(a, b));
        winBaris.push_back(msBetween(a, Clock::now()));
        if (f.ui.ListView1->count() != 1) std::fprintf(stderr, "the line was not added\n");
        f.ListView1_ItemClick(0);
        f.Command3_Click();
        bareBaris.push_back(timeMs([&] {
            sqlite3* h = bench::bukaMentah(path, key);
            barisBare(h, satu.id);
            sqlite3_close(h);
        }));
        warmBaris.push_back(timeMs([&] { barisBare(warm, satu.id); }));
        ratioBaris.push_back(winBaris.back() / bareBaris.back());
        ratioKlikBaris.push_back(klikBaris.back() / bareBaris.back());
    }

    // ---- storing a sale of 20 lines
    std::vector<double> winSimpan, klikSimpan, bareSimpan, warmSimpan, ratioSimpan, ratioKlikSimpan;
    int tersimpan = 0;
    for (int i = 0; i < runs; ++i) {
        f.idCustomer = 1;
        f.ui.Text2->setText(QStringLiteral("Pelanggan"));
        for (const Produk& p : dua20) {
            serahkan(f, p, QStringLiteral("1"));
            f.Command1_Click();
        }
        f.ui.Text7->setText(QStringLiteral("1000000000"));
        if (f.ui.ListView1->count() != 20) std::fprintf(stderr, "the sale has %d lines\n", f.ui.ListView1->count());
        f.ui.Command6->click();
        klikSimpan.push_back(msBetween(ya, Clock::now()));
        QApplication::processEvents();
        winSimpan.push_back(msBetween(ya, Clock::now()));
        tersimpan += int(f.ui.ListView1->count() == 0);

        // The bare sales take the window's next numbers, as another till would.
        const QString usul = f.ui.Text1->text();
        const QByteArray nota = usul.toUtf8();
        const QByteArray nota2 = (usul.left(8) + QString::number(usul.mid(8).toLongLong() + 1)).toUtf8();
        bareSimpan.push_back(timeMs([&] {
            sqlite3* h = bench::bukaMentah(path, key);
            simpanBare(h, dua20, nota);
            sqlite3_close(h);
        }));
        warmSimpan.push_back(timeMs([&] { simpanBare(warm, dua20, nota2); }));
        ratioSimpan.push_back(winSimpan.back() / bareSimpan.back());
        ratioKlikSimpan.push_back(klikSimpan.back() / bareSimpan.back());
    }
    sqlite3_close(warm);

    if (genS > 0)
        std::printf("generator: large shop + %d sales (%lld lines): %.1f s\n", jumlahNota, barisDetail, genS);
    std::printf("database: %lld sales, %.0f MB; runs %d\n", nSales,
                double(QFile(Home::defaultDatabasePath()).size()) / 1e6, runs);
    std::printf("proposed number: %s; a count(*) of Sales alone takes %.1f ms\n", qPrintable(nomor), hitung);
    std::printf("                                   open window   add line   save 20 lines\n");
    std::printf("window, handler only (ms)                       %9.2f  %14.2f\n", median(klikBaris),
                median(klikSimpan));
    std::printf("window, repainted (ms)             %11.2f  %9.2f  %14.2f\n", median(winBuka), median(winBaris),
                median(winSimpan));
    std::printf("bare SQL, open+statements+close    %11.2f  %9.2f  %14.2f\n", median(bareBuka), median(bareBaris),
                median(bareSimpan));
    std::printf("bare SQL, open connection          %11.2f  %9.2f  %14.2f\n", median(warmBuka), median(warmBaris),
                median(warmSimpan));
    std::printf("handler / bare, run by run                      %9.2f  %14.2f\n", median(ratioKlikBaris),
                median(ratioKlikSimpan));
    std::printf("repainted / bare, run by run       %11.2f  %9.2f  %14.2f\n", median(ratioBuka), median(ratioBaris),
                median(ratioSimpan));
    std::printf("sales stored by the window %d of %d, receipts %d, other messages %d\n", tersimpan, runs, struk, lain);
    f.discard();
    return 0;
}
