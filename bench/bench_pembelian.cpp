// The purchase window on a large shop's database (100,000 products, 100,000
// stored purchases of 1 to 20 lines): storing a purchase of 20 lines, timed
// from the "Yes" to the underpaid question to the emptied window (header,
// lines, stock and purchase prices in one transaction, the success message
// answered, the window's boxes and list emptied), and again until the emptied
// window has been drawn (the events processed), beside the same statements as
// bare SQLCipher in one transaction: open the file, BEGIN IMMEDIATE, the
// invoice-number count, the Supply insert, 20 line inserts, 20 product
// updates, COMMIT, close; and the same on a connection kept open. Runs
// alternate window and bare SQL, so a busy machine slows both alike; the
// figures are medians.
//
// It also times the saved-purchase list filled with every stored purchase,
// and a purchase brought back from it with its lines.
//
//   bench_pembelian [runs]
#include "bench/IsiPembelian.h"
#include "bench/IsiToko.h"
#include "bench/Ukur.h"
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/db/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/MsgBox.h"
#include "transactions/fDaftarSupply.h"
#include "transactions/fSupply.h"

#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <vector>

namespace {

using bench::Clock;
using bench::median;
using bench::msSince;

constexpr int kBaris = 20;

struct Baris {
    qint64 id, jumlah, total;
};

std::vector<Baris> pilihBaris(std::mt19937_64& r, qint64 barang)
{
    std::set<qint64> ids;
    while (int(ids.size()) < kBaris) ids.insert(qint64(1 + r() % quint64(barang)));
    std::vector<Baris> out;
    for (qint64 id : ids) out.push_back({id, qint64(1 + r() % 48), qint64(1000 + r() % 2000000)});
    return out;
}

void kirimKunci(QWidget* w, Qt::Key k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

void cek(int rc, sqlite3* h, int want)
{
    if (rc != want) std::fprintf(stderr, "sqlite: %d %s\n", rc, sqlite3_errmsg(h));
}

// The window's statements as bare SQL in one transaction.
void simpanMentah(sqlite3* h, const QByteArray& nota, const std::vector<Baris>& baris)
{
    cek(sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), h, SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "Select count(*) From Supply Where no_nota = ?", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, nota.constData(), int(nota.size()), SQLITE_STATIC);
    cek(sqlite3_step(st), h, SQLITE_ROW);
    if (sqlite3_column_int64(st, 0) != 0) std::fprintf(stderr, "invoice number in use\n");
    sqlite3_finalize(st);

    qint64 total = 0;
    for (const Baris& b : baris) total += b.total;
    const QByteArray tgl = "2025-01-02 10:11:12";
    sqlite3_prepare_v2(h,
                       "Insert Into Supply (no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, kurang_bayar) "
                       "Values (?, ?, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, nota.constData(), int(nota.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 2, tgl.constData(), int(tgl.size()), SQLITE_STATIC);
    sqlite3_bind_int64(st, 3, 1);
    sqlite3_bind_int64(st, 4, total);
    sqlite3_bind_int64(st, 5, total / 2);
    sqlite3_bind_int64(st, 6, total - total / 2);
    cek(sqlite3_step(st), h, SQLITE_DONE);
    sqlite3_finalize(st);
    const sqlite3_int64 id = sqlite3_last_insert_rowid(h);

    sqlite3_prepare_v2(h,
                       "Insert Into Detail_Supply (id_supply, id_barang, jumlah_barang, harga_satuan, total_harga) "
                       "Values (?, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    for (const Baris& b : baris) {
        sqlite3_bind_int64(st, 1, id);
        sqlite3_bind_int64(st, 2, b.id);
        sqlite3_bind_int64(st, 3, b.jumlah);
        sqlite3_bind_int64(st, 4, (b.total + b.jumlah / 2) / b.jumlah);
        sqlite3_bind_int64(st, 5, b.total);
        cek(sqlite3_step(st), h, SQLITE_DONE);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(h, "Update Barang Set stok = stok + ?, harga_beli = ? Where id_barang = ?", -1, &st, nullptr);
    for (const Baris& b : baris) {
        sqlite3_bind_int64(st, 1, b.jumlah);
        sqlite3_bind_int64(st, 2, (b.total + b.jumlah / 2) / b.jumlah);
        sqlite3_bind_int64(st, 3, b.id);
        cek(sqlite3_step(st), h, SQLITE_DONE);
        if (sqlite3_changes(h) != 1) std::fprintf(stderr, "product %lld missing\n", b.id);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    cek(sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr), h, SQLITE_OK);
}

// Types a purchase into the window as the lookups and the keyboard fill it.
void isiJendela(fSupply& f, const QString& nota, const std::vector<Baris>& baris)
{
    f.ui.Text1->setText(nota);
    f.idSupplier = 1;
    f.ui.Text2->setText(QStringLiteral("Supplier"));
    for (const Baris& b : baris) {
        f.idBarang = b.id;
        f.ui.Text4->setText(QStringLiteral("Produk"));
        f.stokC = QStringLiteral("0");
        f.ui.Text5->setText(QString::number(b.jumlah));
        f.ui.Text9->setText(QString::number(b.total));
        kirimKunci(f.ui.Text9, Qt::Key_Return);
        f.Command1_Click();
    }
    f.ui.Text3->setText(QString::number(f.total / 2));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::Application app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;
    Pesan::InstallErrorReporter();
    Clock::time_point yaPada;
    gui::setMsgBoxHandler([&yaPada](const gui::MsgBoxCall& c) {
        if (c.buttons == gui::Buttons::YesNo) {
            yaPada = Clock::now();
            return gui::Answer::Yes;
        }
        if (c.text != QLatin1String("Data berhasil disimpan...")) std::fprintf(stderr, "message: %s\n", qPrintable(c.text));
        return gui::Answer::Ok;
    });

    QTemporaryDir dir;
    auto g0 = Clock::now();
    bench::SiapkanToko(dir.path());
    const double genToko = msSince(g0) / 1000;
    g0 = Clock::now();
    {
        db::Connection c;
        c.open(Home::defaultDatabasePath(), Home::databasePassword());
        bench::IsiPembelian(c, 100000);
    }
    const double genBeli = msSince(g0) / 1000;

    const QByteArray path = QFile::encodeName(Home::defaultDatabasePath());
    Module1::BukaKoneksi();   // the first opening derives and keeps the raw key, as in the program
    const qint64 jumlahBarang = Module1::koneksi.scalar("Select count(*) From Barang");
    const qint64 jumlahBaris = Module1::koneksi.scalar("Select count(*) From Detail_Supply");
    Module1::TutupKoneksi();
    const QByteArray key = bench::kunciMentah();

    fSupply& f = fSupply::instance();
    f.showStandalone();   // at its design size, as the menu opens it
    QApplication::processEvents();

    std::mt19937_64 r(7);
    std::vector<double> jendela, digambar, mentah, hangat, rasio, rasioGambar;
    sqlite3* terbuka = bench::bukaMentah(path, key);
    int salah = 0;
    for (int i = 0; i < runs; ++i) {
        isiJendela(f, QStringLiteral("BJ-%1").arg(i), pilihBaris(r, jumlahBarang));
        if (f.ui.ListView1->count() != kBaris) ++salah;
        QApplication::processEvents();   // the filled window drawn before the clock starts
        kirimKunci(f.ui.Text3, Qt::Key_F7);
        jendela.push_back(msSince(yaPada));
        QApplication::processEvents();
        digambar.push_back(msSince(yaPada));
        if (f.ui.ListView1->count() != 0 || f.ui.Text1->text() != QLatin1String("RQ-")) ++salah;

        const auto baris = pilihBaris(r, jumlahBarang);
        auto a = Clock::now();
        sqlite3* h = bench::bukaMentah(path, key);
        simpanMentah(h, QByteArray("BM-") + QByteArray::number(i), baris);
        sqlite3_close(h);
        mentah.push_back(msSince(a));

        a = Clock::now();
        simpanMentah(terbuka, QByteArray("BH-") + QByteArray::number(i), pilihBaris(r, jumlahBarang));
        hangat.push_back(msSince(a));
        rasio.push_back(jendela.back() / mentah.back());
        rasioGambar.push_back(digambar.back() / mentah.back());
    }
    sqlite3_close(terbuka);

    // The saved-purchase list with every stored purchase, and the last one
    // brought back with its lines.
    std::vector<double> daftar, kembali;
    Clock::time_point klik, terisi;
    gui::Form::setShowHook([&](gui::Form* w) {
        auto* d = dynamic_cast<fDaftarSupply*>(w);
        if (!d) return;
        terisi = Clock::now();
        d->ui.ListView1->selectRow(d->ui.ListView1->count() - 1);
        d->ListView1_DblClick();
    });
    int barisKembali = 0;
    for (int i = 0; i < 5; ++i) {
        klik = Clock::now();
        f.Command12_Click();
        QApplication::processEvents();
        kembali.push_back(msSince(klik));
        daftar.push_back(std::chrono::duration<double, std::milli>(terisi - klik).count());
        barisKembali = f.ui.ListView1->count();
    }

    std::printf("generator: large shop %.1f s, 100,000 purchases (%lld lines) %.1f s\n", genToko, jumlahBaris, genBeli);
    std::printf("runs %d, purchases of %d lines%s\n", runs, kBaris, salah ? " (SOME RUNS WENT WRONG)" : "");
    std::printf("                                           emptied   and drawn\n");
    std::printf("window, \"Yes\" to emptied window (ms)     %8.2f  %8.2f\n", median(jendela), median(digambar));
    std::printf("bare SQL, open+transaction+close (ms)    %8.2f\n", median(mentah));
    std::printf("bare SQL, open connection (ms)           %8.2f\n", median(hangat));
    std::printf("window / bare, run by run                %8.2f  %8.2f\n", median(rasio), median(rasioGambar));
    std::printf("window / bare, open connection           %8.2f  %8.2f\n", median(jendela) / median(hangat),
                median(digambar) / median(hangat));
    std::printf("saved-purchase list filled (ms)          %8.1f  (%lld purchases)\n", median(daftar),
                qint64(100000 + 3 * runs));
    std::printf("list, hand-back and lines shown (ms)     %8.1f  (%d lines)\n", median(kembali), barisKembali);
    f.discard();
    return 0;
}
