// Two tills storing sales and purchases while a report workstation goes
// through every report step of the program, on a large shop's database
// (100,000 products, 1,000,000 sales, 100,000 purchases; indexes on the
// sales' and purchases' dates as well, as the daily summary has them):
// - every workstation is a process of its own: the two tills (this program
//   with --kasir) each store a sale of 5 lines and a purchase of 10 lines in
//   turn, 20 ms apart, each save one transaction through the program's
//   database layer (its 30 s busy wait), timed from BEGIN IMMEDIATE to COMMIT;
// - the report workstation (--laporan) works the real windows as a user
//   would, with keys and clicks, one window open at a time: it opens each
//   window (its list as opening or activation fills it), scrolls its long list
//   to the end (End in the list), runs each search mode (the mode picked with
//   the arrow keys, the keyword typed, "&Cari!" clicked), double-clicks a row
//   and presses the print button for each print (the preview shown and its
//   first page drawn). The windows: the sales report, the purchase report,
//   the payables report, the saved-purchase list (from the purchase window's
//   "Update Data Purchasing", its double-click handing the purchase back),
//   the daily sales summary, the five product lists and the master-data
//   product list;
// - each step is timed from the key or click to the window (or preview)
//   drawn, with the statements it ran and the longest of them (SQLite's own
//   timing of a statement, first step to its end: how long the step held the
//   database at a stretch; with the tills at work it includes the statement's
//   own wait for their locks) and its text, and the longest save of the tills
//   begun during the step. Before each step a pause of 300 ms lets the saves
//   begun before end;
// - each list print is also run bare: the same query without its key ranges
//   as one statement on SQLCipher, every field of every row read, in the same
//   process; the ratio of the two and the longest save begun during the bare
//   statement (which no step of the program runs: left out of the overall
//   figures);
// - first the report workstation alone, then the tills alone, then both with
//   the report workstation at full speed, then at a third of its speed: this
//   process stops and continues it (SIGSTOP and SIGCONT) in a cycle of 30 ms,
//   10 ms running and 20 ms stopped, so it does everything, its statements
//   included, three times slower, holding whatever lock it holds meanwhile (a
//   slow PC, a database on a network share). For each phase: the saves stored
//   and failed, the longest save, and the steps that let a save wait more
//   than 1 s or fail;
// - the longest saves of each phase beside what ran meanwhile: how long the
//   save waited to begin (BEGIN IMMEDIATE: the write lock, which the other
//   till holds while its own commit waits) and to commit (every reader
//   gone), the report workstation's longest statements during it (every
//   statement of 1 ms or more is kept with its start, end and text) and the
//   other till's saves.
// The period prints' query plans are printed: with an index on the date they
// still read the table by key.
//
//   bench_laporan_kasir [runs] [folder]
// A folder that already holds a filled database is used as it is (and kept;
// the tills' rows are taken out again and the products they touched put
// back), so the slow generation runs once; give one outside the source tree.
#include "bench/IsiPembelian.h"
#include "bench/IsiPenjualan.h"
#include "bench/IsiToko.h"
#include "bench/UkurDaftar.h"
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Tanggal.h"
#include "masterdata/fBarang.h"
#include "platform/db/Database.h"
#include "platform/report/DataReport.h"
#include "platform/report/DeBarang.h"
#include "platform/report/Preview.h"
#include "platform/ui/Application.h"
#include "platform/ui/MsgBox.h"
#include "reports/products/fReportDataBarang.h"
#include "reports/products/fReportHargaBeliBarang.h"
#include "reports/products/fReportHargaJualProduk.h"
#include "reports/products/fReportHargaNStok.h"
#include "reports/products/fReportStokBarang.h"
#include "reports/transactions/fReportDailySales.h"
#include "reports/transactions/fReportHutang.h"
#include "reports/transactions/fReportPembelianProduk.h"
#include "reports/transactions/fReportPenjualanProduk.h"
#include "transactions/fDaftarSupply.h"
#include "transactions/fSupply.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

#include <signal.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using bench::Clock;
using bench::median;

// Steady-clock time in nanoseconds: the same clock in every process.
qint64 sekarangNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

constexpr int kBarangKasir = 1000;   // the tills sell and buy products 1..1000
constexpr double kTargetMs = 1000;   // no save may wait longer

// ------------------------------------------------------------------ a till

// Stores a sale and a purchase in turn until "stop" comes on stdin; then
// writes one line per save: start (ns), milliseconds, 1 stored / 0 failed,
// the milliseconds BEGIN IMMEDIATE took (the write lock: the other till) and
// COMMIT took (every reader gone), and the error of a failure.
int kasir(const QString& dir, int nomor)
{
    Home::setDir(dir);
    db::Connection c;
    c.open(Home::defaultDatabasePath(), Home::databasePassword());
    db::Statement jual = c.prepare(
        "Insert Into Sales (no_nota, tgl_jual, id_customer, total_harga, total_bayar) Values (?, ?, 1, 5000, 5000)");
    db::Statement rinciJual = c.prepare(
        "Insert Into Detail_Sales (id_sales, id_barang, cacah_jual, harga_satuan, total_harga) Values (?, ?, 1, 1000, 1000)");
    db::Statement stokJual = c.prepare("Update Barang Set stok = stok - 1 Where id_barang = ?");
    db::Statement beli = c.prepare(
        "Insert Into Supply (no_nota, tgl_nota, id_supplier, total_tagihan, sudah_bayar, kurang_bayar) "
        "Values (?, ?, 1, 10000, 10000, 0)");
    db::Statement rinciBeli = c.prepare(
        "Insert Into Detail_Supply (id_supply, id_barang, jumlah_barang, harga_satuan, total_harga) "
        "Values (?, ?, 2, 500, 1000)");
    db::Statement stokBeli = c.prepare("Update Barang Set stok = stok + 2, harga_beli = 500 Where id_barang = ?");

    std::atomic<bool> jalan{true};
    std::thread perintah([&] {
        std::string s;
        while (std::getline(std::cin, s) && s != "stop") {
        }
        jalan = false;
    });
    std::printf("siap\n");
    std::fflush(stdout);

    struct Simpan {
        qint64 mulai;
        double ms;
        bool ok;
        double mulaiMs, commitMs;
        QString galat;
    };
    std::vector<Simpan> semua;
    std::mt19937 acak{unsigned(nomor)};
    const auto barang = [&] { return qint64(1 + acak() % kBarangKasir); };
    for (int urut = 1; jalan; ++urut) {
        const QString nota = QStringLiteral("K%1-%2").arg(nomor).arg(urut);
        const QString tgl = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const qint64 a = sekarangNs();
        Simpan s{a, 0, true, 0, 0, QString()};
        qint64 dimulai = 0, commit = 0;
        try {
            db::Transaction t(c);
            dimulai = sekarangNs();
            if (urut % 2) {
                jual.execute({nota, tgl});
                const qint64 id = c.lastInsertId();
                for (int i = 0; i < 5; ++i) {
                    const qint64 b = barang();
                    rinciJual.execute({id, b});
                    stokJual.execute({b});
                }
            } else {
                beli.execute({nota, tgl});
                const qint64 id = c.lastInsertId();
                for (int i = 0; i < 10; ++i) {
                    const qint64 b = barang();
                    rinciBeli.execute({id, b});
                    stokBeli.execute({b});
                }
            }
            commit = sekarangNs();
            t.commit();
        } catch (const db::Error& e) {
            s.ok = false;
            s.galat = e.description();
        }
        const qint64 z = sekarangNs();
        s.ms = double(z - a) / 1e6;
        s.mulaiMs = double((dimulai ? dimulai : z) - a) / 1e6;
        s.commitMs = commit ? double(z - commit) / 1e6 : 0;
        semua.push_back(s);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    perintah.join();
    for (const Simpan& s : semua)
        std::printf("%lld %.3f %d %.3f %.3f %s\n", s.mulai, s.ms, s.ok ? 1 : 0, s.mulaiMs, s.commitMs,
                    qPrintable(s.galat));
    return 0;
}

// ------------------------------------------------------ the report workstation

// Every statement's own running time (first step to its end), as SQLite
// measures it: how many since the last reset, the longest and its text.
// Every statement of a phase is kept as well (its end, its time, its text),
// so a long save can be laid beside the statements that ran meanwhile.
struct Profil {
    std::mutex m;
    int jumlah = 0;
    qint64 maksNs = 0;
    QByteArray sql;
    struct Jejak {
        qint64 akhir, ns;
        int teks;
    };
    std::vector<Jejak> jejak;
    QHash<QByteArray, int> nomorTeks;
    std::vector<QByteArray> teks;
} g_profil;

int nomorTeks(const char* sql)
{
    const QByteArray t = sql ? QByteArray(sql).left(400) : QByteArray();
    auto i = g_profil.nomorTeks.find(t);
    if (i != g_profil.nomorTeks.end()) return i.value();
    g_profil.teks.push_back(t);
    return g_profil.nomorTeks[t] = int(g_profil.teks.size() - 1);
}

int profil(unsigned jenis, void*, void* p, void* x)
{
    if (jenis != SQLITE_TRACE_PROFILE) return 0;
    const qint64 akhir = sekarangNs();
    const qint64 ns = *static_cast<sqlite3_int64*>(x);
    const char* teks = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
    std::lock_guard<std::mutex> kunci(g_profil.m);
    ++g_profil.jumlah;
    if (ns > g_profil.maksNs) {
        g_profil.maksNs = ns;
        g_profil.sql = teks ? QByteArray(teks).left(400) : QByteArray();
    }
    if (ns >= 1000000) g_profil.jejak.push_back({akhir, ns, nomorTeks(teks)});
    return 0;
}

int pasangProfil(sqlite3* h, const char**, const sqlite3_api_routines*)
{
    sqlite3_trace_v2(h, SQLITE_TRACE_PROFILE, &profil, nullptr);
    return SQLITE_OK;
}

// The messages the windows showed during a step (answered OK).
QStringList g_pesan;

// A text as one field of a tab-separated line.
QByteArray satuBaris(QString s)
{
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s.simplified().toUtf8();
}

// The print's own query without its key ranges, as one statement.
QString tanpaIrisan(QString sql, const QString& kunci)
{
    sql.replace(QStringLiteral(" And %1 >= ? And %1 <= ?").arg(kunci), QString());
    sql.replace(QStringLiteral("Where %1 >= ? And %1 <= ? ").arg(kunci), QString());
    sql.replace(QStringLiteral(" Where %1 >= ? And %1 <= ?").arg(kunci), QString());
    return sql;
}

// sql run bare on h: every field of every row read; the rows.
qint64 bare(sqlite3* h, const QString& sql, const QVariantList& params)
{
    const QByteArray teks = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, teks.constData(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bare: %s\n", sqlite3_errmsg(h));
        return -1;
    }
    try {
        for (int i = 0; i < params.size(); ++i) db::bindParameter(h, st, i + 1, params[i]);
    } catch (const db::Error& e) {
        std::fprintf(stderr, "bare bind: %s\n", e.what());
        sqlite3_finalize(st);
        return -1;
    }
    qint64 n = 0, bytes = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++n;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            sqlite3_column_text(st, c);
            bytes += sqlite3_column_bytes(st, c);
        }
    }
    if (rc != SQLITE_DONE) std::fprintf(stderr, "bare step: %s\n", sqlite3_errmsg(h));
    sqlite3_finalize(st);
    return n + (bytes & 0);
}

QStringList rencana(sqlite3* h, const QString& sql)
{
    QStringList out;
    sqlite3_stmt* st = nullptr;
    const QByteArray teks = (QStringLiteral("Explain Query Plan ") + sql).toUtf8();
    if (sqlite3_prepare_v2(h, teks.constData(), -1, &st, nullptr) != SQLITE_OK) return {QString::fromUtf8(sqlite3_errmsg(h))};
    while (sqlite3_step(st) == SQLITE_ROW) out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
    return out;
}

// ---- what the user does, with keys and clicks

// Events processed and the window drawn (its lists read the rows they show).
void tampak(QWidget* w)
{
    QApplication::processEvents();
    if (w) w->repaint();
    QApplication::processEvents();
}

// A search mode picked in the drop-down list with the arrow keys.
void pilihMode(QComboBox* c, int n)
{
    c->setFocus();
    if (c->currentIndex() == n && c->count() > 1) QTest::keyClick(c, n > 0 ? Qt::Key_Up : Qt::Key_Down);
    for (int jaga = 0; c->currentIndex() < n && jaga < 20; ++jaga) QTest::keyClick(c, Qt::Key_Down);
    for (int jaga = 0; c->currentIndex() > n && jaga < 20; ++jaga) QTest::keyClick(c, Qt::Key_Up);
}

// A keyword typed over what the box holds.
void ketik(QLineEdit* kotak, const QString& teks)
{
    kotak->setFocus();
    kotak->selectAll();
    if (teks.isEmpty())
        QTest::keyClick(kotak, Qt::Key_Delete);
    else
        QTest::keyClicks(kotak, teks);
}

void klik(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

// End pressed in the list: its last row selected and shown. The rows.
qint64 keAkhir(gui::ListView* lv)
{
    lv->setFocus();
    QTest::keyClick(lv, Qt::Key_End);
    tampak(lv->window());
    if (lv->count() > 0 && lv->selectedRow() != lv->count() - 1)
        std::fprintf(stderr, "laporan: the end of the list not reached (%d of %d)\n", lv->selectedRow(), lv->count());
    return lv->count();
}

// A double-click on a row (scrolled into view first, as the user finds it).
void dobelKlik(gui::ListView* lv, int baris)
{
    const QModelIndex i = lv->listModel()->index(baris, 0);
    lv->scrollTo(i);
    QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, lv->visualRect(i).center());
}

// The print button: the preview shown and its first page drawn; the rows
// printed (-1 when no preview showed).
qint64 cetak(QAbstractButton* tombol, const QString& desain)
{
    klik(tombol);
    QApplication::processEvents();
    rpt::DataReport& r = rpt::Report(desain);
    if (!r.isShown() || !r.pagination()) return -1;
    if (rpt::PreviewWindow* pv = r.preview()) pv->repaint();
    QApplication::processEvents();
    return r.pagination()->rows()->rowCount();
}

void tutupPratinjau()
{
    rpt::CloseAllPreviews();
    QApplication::processEvents();
}

// The user comes back to the window from another window: it is active again
// (and may list its rows afresh). The rows of its main list.
template <class F>
qint64 kembali(F& f)
{
    gui::Form::setActiveForm(nullptr);
    gui::Form::setActiveForm(&f);
    tampak(&f);
    return f.ui.ListView1->count();
}

template <class F>
F& bukaJendela()
{
    F& f = F::instance();
    f.resize(1000, 700);
    f.showStandalone();
    tampak(&f);
    return f;
}

void tutup(gui::Form& f)
{
    f.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// ---- the steps, timed

// A list print's query run bare after the print: its recordset (whose source
// the print left), the key column of its ranges as the query names it, and
// its values before the ranges.
struct Bare {
    rpt::Recordset* rs;
    QString kunci;
    QVariantList param;
    bool tunjukRencana = false;
};

class Stasiun {
public:
    explicit Stasiun(sqlite3* mentah) : mentah_(mentah) {}

    // A step begun: a pause first, so the saves begun before have ended.
    void mulai(const char* jendela, const QString& nama)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        jendela_ = jendela;
        nama_ = nama;
        g_pesan.clear();
        {
            std::lock_guard<std::mutex> k(g_profil.m);
            g_profil.jumlah = 0;
            g_profil.maksNs = 0;
            g_profil.sql.clear();
        }
        a_ = sekarangNs();
    }

    // The step ended with what it shows (rows).
    void selesai(qint64 baris)
    {
        const qint64 b = sekarangNs();
        int jumlah;
        double stmtMs;
        QByteArray sql;
        {
            std::lock_guard<std::mutex> k(g_profil.m);
            jumlah = g_profil.jumlah;
            stmtMs = double(g_profil.maksNs) / 1e6;
            sql = g_profil.sql;
        }
        std::printf("langkah\t%s\t%s\t%lld\t%lld\t%d\t%.1f\t%lld\t%.0f\t%s\t%s\n", jendela_, satuBaris(nama_).constData(),
                    a_, b, jumlah, stmtMs, baris, bench::rssMB(), satuBaris(g_pesan.join(QStringLiteral(" | "))).constData(),
                    satuBaris(QString::fromUtf8(sql)).constData());
        std::fflush(stdout);
    }

    void langkah(const char* jendela, const QString& nama, const std::function<qint64()>& kerja,
                 const std::optional<Bare>& b = std::nullopt)
    {
        mulai(jendela, nama);
        selesai(kerja());
        if (b) jalankanBare(jendela, nama, *b);
    }

private:
    void jalankanBare(const char* jendela, const QString& nama, const Bare& b)
    {
        const QString sql = tanpaIrisan(b.rs->source(), b.kunci);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        {
            std::lock_guard<std::mutex> k(g_profil.m);
            g_profil.maksNs = 0;
        }
        const qint64 a = sekarangNs();
        const qint64 n = bare(mentah_, sql, b.param);
        const qint64 z = sekarangNs();
        double stmtMs;
        {
            std::lock_guard<std::mutex> k(g_profil.m);
            stmtMs = double(g_profil.maksNs) / 1e6;
        }
        std::printf("bare\t%s\t%s\t%lld\t%lld\t%lld\t%.1f\n", jendela, satuBaris(nama).constData(), a, z, n, stmtMs);
        if (b.tunjukRencana && !rencanaDicetak_.contains(nama)) {
            rencanaDicetak_ << nama;
            std::printf("rencana\t%s: %s\t%s\n", jendela, satuBaris(nama).constData(),
                        satuBaris(rencana(mentah_, b.rs->source()).join(QStringLiteral(" / "))).constData());
        }
        std::fflush(stdout);
    }

    sqlite3* mentah_;
    const char* jendela_ = "";
    QString nama_;
    qint64 a_ = 0;
    QStringList rencanaDicetak_;
};

// What the steps search for, found once before the runs.
struct Cari {
    QString satuPelanggan;   // one customer's full name (few sales)
    QString notaJual;        // an invoice number from the middle of the sales
    QString notaBeli;        // ... of the purchases
    QString satuSupplier;    // one supplier with unpaid purchases, whose name no other contains
    QDate hariTerakhir;      // the day of the last sale
    QString namaProduk;      // a word of about one product name in twenty
};

Cari siapkanCarian(db::Connection& c)
{
    Cari k;
    const auto teks = [&](const char* sql) { return bench::teksPertama(c, sql); };
    k.satuPelanggan = teks("Select nm_customer From Customer Where id_customer = 12345");
    k.notaJual = teks("Select no_nota From Sales Where id_sales = (Select max(id_sales) / 2 From Sales)");
    k.notaBeli = teks("Select no_nota From Supply Where id_supply = (Select max(id_supply) / 2 From Supply)");
    // A four-digit number ends the name: no other of the 5,000 contains it.
    k.satuSupplier = teks("Select S2.nm_supplier From Supply S1 Inner Join Supplier S2 On S2.id_supplier = "
                          "S1.id_supplier Where S1.kurang_bayar <> 0 And S2.id_supplier Between 1000 And 4999 "
                          "Order By S1.id_supply Limit 1");
    k.hariTerakhir = Tanggal::FromDb(teks("Select tgl_jual From Sales Where no_nota Not Glob 'K[0-9]*-*' "
                                          "Order By id_sales Desc Limit 1"))
                         .date();
    k.namaProduk = bench::KataCari(0);
    return k;
}

// ---- the windows, step by step

// The first steps of every list window: opened (its list as the opening
// fills it), then its list scrolled to the end.
template <class F>
F* bukaKeAkhir(Stasiun& s, const char* J, const QString& buka)
{
    F* f = nullptr;
    s.langkah(J, buka, [&] {
        f = &bukaJendela<F>();
        return qint64(f->ui.ListView1->count());
    });
    s.langkah(J, QStringLiteral("end of the list"), [&] { return keAkhir(f->ui.ListView1); });
    return f;
}

// A search: the mode picked, the boxes filled by isi, "&Cari!" clicked; the
// rows listed.
template <class F>
qint64 cariDi(F* f, int mode, const std::function<void()>& isi = {})
{
    pilihMode(f->ui.Combo1, mode);
    if (isi) isi();
    klik(f->ui.Command1);
    tampak(f);
    return qint64(f->ui.ListView1->count());
}

// The first row double-clicked: the lines of its invoice.
template <class F>
qint64 rincianPertama(F* f)
{
    dobelKlik(f->ui.ListView1, 0);
    tampak(f);
    return qint64(f->ui.ListView2->count());
}

// What tells the sales report and the purchase report apart: they share the
// report frame and go through the same steps.
struct LaporanTransaksiLangkah {
    const char* jendela;
    QString transaksi;       // "sale" / "purchase", in the step names
    QString pihak;           // "customer" / "supplier"
    QString desain;          // the list print
    QString desainNota;      // the print of one invoice
    rpt::Recordset* rs;      // the list print's recordset
    QString kunci;           // the key column of its ranges
    QString notaCari;        // the invoice number searched for
    QString satuPihak{};     // one party's full name, searched and printed (none: no such steps)
    bool rencanaA = false;   // the query plan of the print of the name part "a" shown
    bool aktifLagi = false;  // the window active again at the end
};

template <class F>
void laporanTransaksi(Stasiun& s, const LaporanTransaksiLangkah& l)
{
    const char* J = l.jendela;
    F* f = bukaKeAkhir<F>(s, J, QStringLiteral("open: every %1 listed").arg(l.transaksi));
    const auto cari = [&](int mode, const QString& kata) {
        return [=] {
            return cariDi(f, mode, [&] {
                if (mode == 1 || mode == 2) ketik(f->ui.Text1, kata);
                if (mode == 3) {
                    f->ui.DTPicker1->setDate(QDate::currentDate().addYears(-1));
                    f->ui.DTPicker2->setDate(QDate::currentDate());
                }
            });
        };
    };
    const auto cetakDaftar = [&] { return cetak(f->ui.Command3, l.desain); };
    const auto bare = [&](const QVariantList& param, bool rencana) { return Bare{l.rs, l.kunci, param, rencana}; };
    s.langkah(J, QStringLiteral("Tampilkan Semua"), cari(0, {}));
    s.langkah(J, QStringLiteral("print: every %1").arg(l.transaksi), cetakDaftar, bare({}, false));
    tutupPratinjau();
    s.langkah(J, QStringLiteral("%1 name \"a\"").arg(l.pihak), cari(1, QStringLiteral("a")));
    s.langkah(J, QStringLiteral("print: %1s \"a\"").arg(l.pihak), cetakDaftar,
              bare({QStringLiteral("%a%")}, l.rencanaA));
    tutupPratinjau();
    if (!l.satuPihak.isEmpty()) {
        s.langkah(J, QStringLiteral("%1 name, one %1").arg(l.pihak), cari(1, l.satuPihak));
        s.langkah(J, QStringLiteral("print: one %1").arg(l.pihak), cetakDaftar,
                  bare({QLatin1Char('%') + l.satuPihak + QLatin1Char('%')}, true));
        tutupPratinjau();
    }
    s.langkah(J, QStringLiteral("invoice number"), cari(2, l.notaCari));
    s.langkah(J, QStringLiteral("double-click: the %1's lines").arg(l.transaksi), [&] { return rincianPertama(f); });
    s.langkah(J, QStringLiteral("print: the %1").arg(l.transaksi), [&] { return cetak(f->ui.Command3, l.desainNota); });
    tutupPratinjau();
    s.langkah(J, QStringLiteral("period: the last year"), cari(3, {}));
    s.langkah(J, QStringLiteral("print: the period"), cetakDaftar,
              bare({Tanggal::DayStart(QDate::currentDate().addYears(-1)), Tanggal::DayEnd(QDate::currentDate())}, true));
    tutupPratinjau();
    if (l.aktifLagi)
        s.langkah(J, QStringLiteral("back from another window: every %1 listed again").arg(l.transaksi),
                  [&] { return kembali(*f); });
    tutup(*f);
}

void laporanPenjualan(Stasiun& s, const Cari& k)
{
    laporanTransaksi<fReportPenjualanProduk>(s, {.jendela = "sales report",
                                                 .transaksi = QStringLiteral("sale"),
                                                 .pihak = QStringLiteral("customer"),
                                                 .desain = QStringLiteral("CetakDaftarPenjualan"),
                                                 .desainNota = QStringLiteral("CetakPenjualanByNota"),
                                                 .rs = &rpt::DeBarang().rsDaftarPenjualan,
                                                 .kunci = QStringLiteral("S.id_sales"),
                                                 .notaCari = k.notaJual,
                                                 .satuPihak = k.satuPelanggan,
                                                 .rencanaA = true});
}

void laporanPembelian(Stasiun& s, const Cari& k)
{
    laporanTransaksi<fReportPembelianProduk>(s, {.jendela = "purchase report",
                                                 .transaksi = QStringLiteral("purchase"),
                                                 .pihak = QStringLiteral("supplier"),
                                                 .desain = QStringLiteral("CetakDaftarPembelian"),
                                                 .desainNota = QStringLiteral("CetakPembelianByNota"),
                                                 .rs = &rpt::DeBarang().rsDaftarPembelian,
                                                 .kunci = QStringLiteral("S1.id_supply"),
                                                 .notaCari = k.notaBeli,
                                                 .aktifLagi = true});
}

void laporanHutang(Stasiun& s, const Cari& k)
{
    const char* J = "payables report";
    fReportHutang* f = bukaKeAkhir<fReportHutang>(s, J, QStringLiteral("open: every unpaid purchase listed"));
    s.langkah(J, QStringLiteral("Tampilkan Semua"), [&] { return cariDi(f, 0); });
    s.langkah(J, QStringLiteral("supplier name, one supplier"),
              [&] { return cariDi(f, 1, [&] { ketik(f->ui.Text1, k.satuSupplier); }); });
    s.langkah(J, QStringLiteral("double-click: the purchase's lines"), [&] { return rincianPertama(f); });
    tutup(*f);
}

// From the purchase window's "Update Data Purchasing": the list shown
// modally, scrolled to its end, its last purchase double-clicked and handed
// back, which the purchase window reads again with its lines.
void daftarPembelian(Stasiun& s)
{
    const char* J = "saved-purchase list";
    fSupply* p = nullptr;
    s.langkah(J, QStringLiteral("the purchase window opened"), [&] {
        p = &bukaJendela<fSupply>();
        return qint64(0);
    });
    bool dobel = false;
    gui::Form::setShowHook([&](gui::Form* form) {
        auto* d = dynamic_cast<fDaftarSupply*>(form);
        if (!d) return;
        tampak(d);
        s.selesai(d->ui.ListView1->count());
        s.langkah(J, QStringLiteral("end of the list"), [&] { return keAkhir(d->ui.ListView1); });
        s.mulai(J, QStringLiteral("double-click: the purchase handed back and read again"));
        if (d->ui.ListView1->count() > 0) {
            dobel = true;
            dobelKlik(d->ui.ListView1, d->ui.ListView1->count() - 1);
        }
        // Never left waiting in its own event loop.
        if (!d->isUnloaded()) d->unload();
    });
    s.mulai(J, QStringLiteral("open (Update Data Purchasing): every purchase listed"));
    klik(p->ui.Command12);
    tampak(p);
    gui::Form::setShowHook({});
    if (dobel)
        s.selesai(p->ui.ListView1->count());
    else
        s.selesai(-1);
    p->discard();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void ringkasanHarian(Stasiun& s, const Cari& k)
{
    const char* J = "daily sales summary";
    auto* f = bukaKeAkhir<fReportDailySales>(s, J, QStringLiteral("open: every sale, every line summed"));
    const auto hariTerakhir = [&] { f->ui.DTPicker1->setDate(k.hariTerakhir); };
    s.langkah(J, QStringLiteral("a day (the last sale's)"), [&] { return cariDi(f, 0, hariTerakhir); });
    s.langkah(J, QStringLiteral("a month (of every year)"), [&] { return cariDi(f, 1, hariTerakhir); });
    tutup(*f);
}

// A product list of the report menu: opened, scrolled to its end, a name
// searched and printed, then (the window active again lists every product)
// every product printed.
template <class F>
void daftarProduk(Stasiun& s, const char* J, const char* desain, const char* perintah, const Cari& k)
{
    auto& rs = rpt::DeBarang().byCommand(QString::fromLatin1(perintah));
    const QString kunci = QStringLiteral("Barang.id_barang");
    F* f = bukaKeAkhir<F>(s, J, QStringLiteral("open: every product listed"));
    s.langkah(J, QStringLiteral("name search"), [&] { return cariDi(f, 0, [&] { ketik(f->ui.Text1, k.namaProduk); }); });
    const QString d = QString::fromLatin1(desain);
    s.langkah(J, QStringLiteral("print: the name search"), [&] { return cetak(f->ui.Command3, d); },
              Bare{&rs, kunci, {QLatin1Char('%') + k.namaProduk + QLatin1Char('%')}});
    tutupPratinjau();
    // Back to the window, its search reset: the print of every product.
    s.langkah(J, QStringLiteral("back from another window: every product listed again"), [&] { return kembali(*f); });
    s.langkah(J, QStringLiteral("print: every product"), [&] { return cetak(f->ui.Command3, d); }, Bare{&rs, kunci, {}});
    tutupPratinjau();
    tutup(*f);
}

void produkMaster(Stasiun& s, const Cari& k)
{
    const char* J = "master-data product list";
    fBarang* f = bukaKeAkhir<fBarang>(s, J, QStringLiteral("open: every product listed"));
    s.langkah(J, QStringLiteral("name search (Enter)"), [&] {
        ketik(f->ui.Text1, k.namaProduk);
        QTest::keyClick(f->ui.Text1, Qt::Key_Return);
        tampak(f);
        return qint64(f->ui.ListView1->count());
    });
    s.langkah(J, QStringLiteral("double-click: the product loaded"), [&] {
        dobelKlik(f->ui.ListView1, 0);
        tampak(f);
        return qint64(f->ui.ListView1->count());
    });
    tutup(*f);
}

int stasiunLaporan(const QString& dir, int runs)
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&pasangProfil));
    Home::setDir(dir);
    Pesan::InstallErrorReporter();
    gui::setMsgBoxHandler([](const gui::MsgBoxCall& c) {
        g_pesan << c.text;
        std::fprintf(stderr, "laporan, message: %s\n", qPrintable(c.text));
        return gui::Answer::Ok;
    });

    db::Connection mentah;
    mentah.open(Home::defaultDatabasePath(), Home::databasePassword());
    const Cari k = siapkanCarian(mentah);
    Stasiun s(mentah.handle());

    std::printf("siap\n");
    std::fflush(stdout);
    std::string baris;
    while (std::getline(std::cin, baris) && baris != "stop") {
        for (int run = 0; run < runs; ++run) {
            laporanPenjualan(s, k);
            laporanPembelian(s, k);
            laporanHutang(s, k);
            daftarPembelian(s);
            ringkasanHarian(s, k);
            daftarProduk<fReportDataBarang>(s, "product list", "CetakDaftarProduk", "DaftarProduk", k);
            daftarProduk<fReportHargaBeliBarang>(s, "purchase-price list", "CetakHargaBeliProduk", "HargaBeliProduk", k);
            daftarProduk<fReportStokBarang>(s, "stock list", "CetakStokProduk", "StokProduk", k);
            daftarProduk<fReportHargaNStok>(s, "price-and-stock list", "CetakHargaDanStokProduk", "HargaDanStokProduk", k);
            daftarProduk<fReportHargaJualProduk>(s, "selling-price list", "CetakHargaJualProduk", "HargaJualProduk", k);
            produkMaster(s, k);
        }
        // The phase's statements of 1 ms or more: start, end, text.
        {
            std::lock_guard<std::mutex> kunci(g_profil.m);
            for (size_t i = 0; i < g_profil.teks.size(); ++i)
                std::printf("teks\t%zu\t%s\n", i, satuBaris(QString::fromUtf8(g_profil.teks[i])).constData());
            for (const Profil::Jejak& j : g_profil.jejak)
                std::printf("pernyataan\t%lld\t%lld\t%d\n", j.akhir - j.ns, j.akhir, j.teks);
            g_profil.jejak.clear();
        }
        std::printf("selesai\n");
        std::fflush(stdout);
    }
    return 0;
}

// ---------------------------------------------------------- the coordinator

struct Simpan {
    int kasir;
    qint64 mulai;
    double ms;
    bool ok;
    double mulaiMs, commitMs;   // BEGIN IMMEDIATE and COMMIT
    QString galat;
};

// A statement of the report workstation: start and end (ns), its text.
struct Pernyataan {
    qint64 a, b;
    int teks;
};

struct Hasil {
    QString jendela, nama;
    qint64 a, b;
    int stmt;
    double stmtMs;
    qint64 baris;
    double rss;
    QString pesan, sql;
    // The bare query after a print.
    bool adaBare = false;
    qint64 a2 = 0, b2 = 0, n2 = 0;
    double bareStmtMs = 0;
};

// The longest save begun in [a, b], and how many of them failed.
std::pair<double, int> terlama(const std::vector<Simpan>& simpan, qint64 a, qint64 b)
{
    double m = 0;
    int gagal = 0;
    for (const Simpan& s : simpan)
        if (s.mulai >= a && s.mulai <= b) {
            m = std::max(m, s.ms);
            gagal += s.ok ? 0 : 1;
        }
    return {m, gagal};
}

std::unique_ptr<QProcess> mulai(const QStringList& args)
{
    auto p = std::make_unique<QProcess>();
    p->setProgram(QCoreApplication::applicationFilePath());
    p->setArguments(args);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start();
    return p;
}

QByteArray bacaBaris(QProcess& p)
{
    while (!p.canReadLine())
        if (!p.waitForReadyRead(600000)) return QByteArray();
    QByteArray l = p.readLine();
    while (l.endsWith('\n') || l.endsWith('\r')) l.chop(1);
    return l;
}

// Stops and continues a process: `jalanMs` running out of every `siklusMs`.
class Perlambat {
public:
    Perlambat(qint64 pid, int jalanMs, int siklusMs)
        : t_([this, pid, jalanMs, siklusMs] {
              timespec t;
              clock_gettime(CLOCK_MONOTONIC, &t);
              const auto tambah = [&t](int ms) {
                  t.tv_nsec += long(ms) * 1000000L;
                  while (t.tv_nsec >= 1000000000L) {
                      t.tv_nsec -= 1000000000L;
                      ++t.tv_sec;
                  }
              };
              while (jalan_) {
                  tambah(jalanMs);
                  clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr);
                  kill(pid_t(pid), SIGSTOP);
                  tambah(siklusMs - jalanMs);
                  clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr);
                  kill(pid_t(pid), SIGCONT);
              }
          })
    {
    }
    ~Perlambat()
    {
        jalan_ = false;
        t_.join();
    }

private:
    std::atomic<bool> jalan_{true};
    std::thread t_;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 3 && std::string(argv[1]) == "--kasir") {
        QCoreApplication app(argc, argv);
        return kasir(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    }
    if (argc > 3 && std::string(argv[1]) == "--laporan") {
        gui::Application app(argc, argv);
        return stasiunLaporan(QString::fromLocal8Bit(argv[2]), std::max(1, std::atoi(argv[3])));
    }

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const bench::Folder folder(argc > 2 ? argv[2] : nullptr);
    const QString& dir = folder.path();

    // The database: generated once, then kept.
    const auto g0 = Clock::now();
    bench::BukaAtauBuat(dir, [](db::Connection& c) { bench::IsiPenjualan(c, 1000000); });
    db::Connection c;
    c.open(Home::defaultDatabasePath(), Home::databasePassword());
    if (c.scalar("Select count(*) From Supply") == 0) bench::IsiPembelian(c, 100000);
    for (const char* sql : {"Create Index If Not Exists Sales_customer On Sales (id_customer)",
                            "Create Index If Not Exists Sales_tgl On Sales (tgl_jual)",
                            "Create Index If Not Exists Supply_tgl On Supply (tgl_nota)"})
        c.execute(sql);
    const double genS = std::chrono::duration<double>(Clock::now() - g0).count();
    std::printf("database: %lld sales, %lld purchases (%lld unpaid), %lld products, %.0f MB (ready in %.0f s)\n",
                c.scalar("Select count(*) From Sales"), c.scalar("Select count(*) From Supply"),
                c.scalar("Select count(*) From Supply Where kurang_bayar <> 0"), c.scalar("Select count(*) From Barang"),
                double(QFile(Home::defaultDatabasePath()).size()) / 1e6, genS);
    // The products the tills change, to be put back.
    std::vector<std::array<QVariant, 3>> produkAwal;
    {
        db::Statement st = c.prepare("Select id_barang, stok, harga_beli From Barang Where id_barang <= ?");
        st.bind(1, qint64(kBarangKasir));
        while (st.step()) produkAwal.push_back({st.column(0), st.column(1), st.column(2)});
    }
    c.close();

    auto lap = mulai({QStringLiteral("--laporan"), dir, QString::number(runs)});
    if (bacaBaris(*lap) != "siap") {
        std::fprintf(stderr, "the report workstation did not start\n");
        return 1;
    }

    std::map<QString, std::vector<Hasil>> fase;
    std::map<QString, std::vector<Pernyataan>> pernyataanFase;
    std::map<QString, std::map<int, QString>> teksFase;
    std::vector<std::pair<QString, std::pair<qint64, qint64>>> masaFase;
    std::map<QString, QString> rencanaCetak;
    const auto jalankan = [&](const QString& namaFase) {
        const qint64 a = sekarangNs();
        lap->write("go\n");
        lap->waitForBytesWritten(10000);
        std::vector<Hasil>& hasil = fase[namaFase];
        for (;;) {
            const QByteArray l = bacaBaris(*lap);
            if (l.isEmpty() || l == "selesai") break;
            const QList<QByteArray> f = l.split('\t');
            if (f.value(0) == "pernyataan" && f.size() >= 4) {
                pernyataanFase[namaFase].push_back({f[1].toLongLong(), f[2].toLongLong(), f[3].toInt()});
                continue;
            }
            if (f.value(0) == "teks" && f.size() >= 3) {
                teksFase[namaFase][f[1].toInt()] = QString::fromUtf8(f[2]);
                continue;
            }
            if (f.value(0) == "rencana") {
                rencanaCetak[QString::fromUtf8(f.value(1))] = QString::fromUtf8(f.value(2));
                continue;
            }
            if (f.value(0) == "bare" && f.size() >= 7 && !hasil.empty()) {
                Hasil& h = hasil.back();
                h.adaBare = true;
                h.a2 = f[3].toLongLong();
                h.b2 = f[4].toLongLong();
                h.n2 = f[5].toLongLong();
                h.bareStmtMs = f[6].toDouble();
                continue;
            }
            if (f.value(0) != "langkah" || f.size() < 10) continue;
            hasil.push_back({QString::fromUtf8(f[1]), QString::fromUtf8(f[2]), f[3].toLongLong(), f[4].toLongLong(),
                             f[5].toInt(), f[6].toDouble(), f[7].toLongLong(), f[8].toDouble(), QString::fromUtf8(f[9]),
                             QString::fromUtf8(f.value(10))});
        }
        masaFase.push_back({namaFase, {a, sekarangNs()}});
    };
    jalankan(QStringLiteral("the report workstation alone"));

    std::vector<std::unique_ptr<QProcess>> kasirP;
    for (int i = 1; i <= 2; ++i) {
        kasirP.push_back(mulai({QStringLiteral("--kasir"), dir, QString::number(i)}));
        if (bacaBaris(*kasirP.back()) != "siap") {
            std::fprintf(stderr, "a till did not start\n");
            return 1;
        }
    }
    const qint64 sendiri0 = sekarangNs();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const qint64 sendiri1 = sekarangNs();

    jalankan(QStringLiteral("two tills, the report workstation at full speed"));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    {
        Perlambat p(lap->processId(), 10, 30);
        jalankan(QStringLiteral("two tills, the report workstation at a third of its speed (stopped 20 ms of every 30)"));
    }
    kill(pid_t(lap->processId()), SIGCONT);

    std::vector<Simpan> simpan;
    for (size_t i = 0; i < kasirP.size(); ++i) {
        QProcess& p = *kasirP[i];
        p.write("stop\n");
        p.waitForBytesWritten(10000);
        p.waitForFinished(120000);
        for (const QByteArray& l : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = l.split(' ');
            if (f.size() < 5) continue;
            qsizetype awalGalat = 0;
            for (int k = 0; k < 5; ++k) awalGalat += f[k].size() + 1;
            simpan.push_back({int(i + 1), f[0].toLongLong(), f[1].toDouble(), f[2] == "1", f[3].toDouble(),
                              f[4].toDouble(), QString::fromUtf8(l.mid(awalGalat))});
        }
    }
    lap->write("stop\n");
    lap->waitForFinished(120000);

    // ---- the report
    // Whether a save met a bare statement (run for comparison only: no step
    // of the program runs it).
    const auto diBare = [](const Simpan& s, const std::vector<Hasil>* hasil) {
        const qint64 akhir = s.mulai + qint64(s.ms * 1e6);
        if (hasil)
            for (const Hasil& h : *hasil)
                if (h.adaBare && s.mulai <= h.b2 && akhir >= h.a2) return true;
        return false;
    };
    // The saves begun in [a, b], but for those that met a bare statement.
    const auto ringkas = [&](qint64 a, qint64 b, const std::vector<Hasil>* hasil) {
        std::vector<double> ms;
        int gagal = 0, bareDitinggal = 0;
        double bareMaks = 0;
        QString galat;
        for (const Simpan& s : simpan) {
            if (s.mulai < a || s.mulai > b) continue;
            if (diBare(s, hasil)) {
                ++bareDitinggal;
                bareMaks = std::max(bareMaks, s.ms);
                continue;
            }
            ms.push_back(s.ms);
            if (!s.ok) {
                ++gagal;
                galat = s.galat;
            }
        }
        const double maks = ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end());
        QString t = QStringLiteral("%1 saves, %2 failed%3; median %4 ms, longest %5 ms")
                        .arg(ms.size())
                        .arg(gagal)
                        .arg(gagal ? QStringLiteral(" (") + galat + QLatin1Char(')') : QString())
                        .arg(median(ms), 0, 'f', 1)
                        .arg(maks, 0, 'f', 1);
        if (bareDitinggal)
            t += QStringLiteral(" (left out: %1 saves that met a bare statement, the longest %2 ms)")
                     .arg(bareDitinggal)
                     .arg(bareMaks, 0, 'f', 1);
        return std::make_tuple(t, maks, gagal);
    };
    std::printf("runs %d of every step per phase; times in ms (medians over the runs; long.stmt, save and RSS the "
                "largest of them)\n",
                runs);
    std::printf("the tills alone: %s\n", qPrintable(std::get<0>(ringkas(sendiri0, sendiri1, nullptr))));
    struct Lewat {
        QString fase, langkah, sql;
        double save, stmt;
        int gagal;
    };
    std::vector<Lewat> lewat;        // the steps that missed the target
    std::vector<Lewat> panjang;      // statements of 100 ms and more
    std::vector<QString> ringkasanFase;
    for (const auto& [namaFase, masa] : masaFase) {
        const std::vector<Hasil>& hasil = fase[namaFase];
        const auto [teks, maks, gagal] = ringkas(masa.first, masa.second, &hasil);
        std::printf("\n%s: %s\n", qPrintable(namaFase), qPrintable(teks));
        ringkasanFase.push_back(QStringLiteral("%1: longest save %2 ms, %3 failed")
                                    .arg(namaFase)
                                    .arg(maks, 0, 'f', 1)
                                    .arg(gagal));
        std::printf("  %-52s %8s %8s %6s %9s %8s %4s %5s | %8s %6s %9s\n", "step", "rows", "ms", "stmts", "long.stmt",
                    "save", "fail", "RSS", "bare", "ratio", "save:bare");
        std::map<QString, std::vector<const Hasil*>> perLangkah;
        std::vector<QString> urutan;
        for (const Hasil& h : hasil) {
            const QString id = h.jendela + QLatin1Char('\t') + h.nama;
            if (!perLangkah.count(id)) urutan.push_back(id);
            perLangkah[id].push_back(&h);
        }
        QString jendelaTadi;
        for (const QString& id : urutan) {
            const std::vector<const Hasil*>& hs = perLangkah[id];
            const Hasil& akhir = *hs.back();
            if (akhir.jendela != jendelaTadi) {
                std::printf("  %s\n", qPrintable(akhir.jendela));
                jendelaTadi = akhir.jendela;
            }
            std::vector<double> ms, mentah, rasio;
            double stmtMs = 0, simpanMaks = 0, simpanBare = 0, rss = 0;
            int gagalLangkah = 0;
            QString sql, pesan;
            for (const Hasil* h : hs) {
                ms.push_back(double(h->b - h->a) / 1e6);
                if (h->stmtMs >= stmtMs) {
                    stmtMs = h->stmtMs;
                    sql = h->sql;
                }
                const auto [sv, g] = terlama(simpan, h->a, h->b);
                simpanMaks = std::max(simpanMaks, sv);
                gagalLangkah += g;
                rss = std::max(rss, h->rss);
                if (!h->pesan.isEmpty()) pesan = h->pesan;
                if (h->adaBare) {
                    mentah.push_back(double(h->b2 - h->a2) / 1e6);
                    rasio.push_back(ms.back() / std::max(0.001, mentah.back()));
                    simpanBare = std::max(simpanBare, terlama(simpan, h->a2, h->b2).first);
                }
            }
            const QString nama = QStringLiteral("  ") + akhir.nama;
            std::printf("  %-52s %8lld %8.0f %6d %9.1f %8.1f %4d %5.0f |", qPrintable(nama.left(52)), akhir.baris,
                        median(ms), akhir.stmt, stmtMs, simpanMaks, gagalLangkah, rss);
            if (!mentah.empty())
                std::printf(" %8.0f %6.2f %9.1f", median(mentah), median(rasio), simpanBare);
            std::printf("\n");
            if (!pesan.isEmpty()) std::printf("  %-52s message: %s\n", "", qPrintable(pesan.left(150)));
            if (simpanMaks > kTargetMs || gagalLangkah > 0)
                lewat.push_back({namaFase, akhir.jendela + QStringLiteral(": ") + akhir.nama, sql, simpanMaks, stmtMs,
                                 gagalLangkah});
            if (stmtMs >= 100)
                panjang.push_back({namaFase, akhir.jendela + QStringLiteral(": ") + akhir.nama, sql, simpanMaks, stmtMs,
                                   gagalLangkah});
        }
    }
    std::printf("\nrows: what the step shows (the list's rows, the lines of a double-click, the rows printed);\n"
                "ms: key or click to the window or preview drawn; stmts: statements the step ran (the last run);\n"
                "long.stmt: its longest statement (the database held; with the tills at work, its wait for their\n"
                "locks included); save / fail: the longest save of the tills begun during the step, and the failed\n"
                "ones; RSS: the report workstation's resident memory after the step (MB);\n"
                "bare: a list print's query without its key ranges as one statement, ratio print / bare, and the\n"
                "longest save begun during it.\n");
    std::printf("\nthe longest statement of each step that ran one of 100 ms or more:\n");
    if (panjang.empty()) std::printf("  none\n");
    for (const Lewat& l : panjang)
        std::printf("  [%s] %s: %.1f ms: %s\n", qPrintable(l.fase.left(44)), qPrintable(l.langkah), l.stmt,
                    qPrintable(l.sql.left(220)));

    // The longest saves of each phase with the tills (the three longest, and
    // every one over half the target), beside what ran meanwhile: how long
    // the save waited to begin (the write lock, which the other till holds
    // while it waits for its own commit) and to commit (every reader gone),
    // the report workstation's longest statements during it, and the other
    // till's saves.
    std::printf("\nthe longest saves and what ran meanwhile:\n");
    for (const auto& [namaFase, masa] : masaFase) {
        const std::vector<Hasil>& hasil = fase[namaFase];
        std::vector<const Simpan*> urut;
        for (const Simpan& s : simpan)
            if (s.mulai >= masa.first && s.mulai <= masa.second && !diBare(s, &hasil)) urut.push_back(&s);
        if (urut.empty()) continue;
        std::sort(urut.begin(), urut.end(), [](const Simpan* x, const Simpan* y) { return x->ms > y->ms; });
        std::printf("  %s\n", qPrintable(namaFase));
        const std::vector<Pernyataan>& pern = pernyataanFase[namaFase];
        for (size_t i = 0; i < urut.size() && (i < 3 || urut[i]->ms > kTargetMs / 2); ++i) {
            const Simpan& s = *urut[i];
            const qint64 akhir = s.mulai + qint64(s.ms * 1e6);
            QString langkah = QStringLiteral("between steps");
            for (const Hasil& h : hasil)
                if (s.mulai >= h.a && s.mulai <= h.b) langkah = h.jendela + QStringLiteral(": ") + h.nama;
            std::printf("    till %d at +%.1f s (%s): %.1f ms: %.1f to begin, %.1f to commit%s\n", s.kasir,
                        double(s.mulai - masa.first) / 1e9, qPrintable(langkah), s.ms, s.mulaiMs, s.commitMs,
                        s.ok ? "" : qPrintable(QStringLiteral(", failed: ") + s.galat));
            std::vector<const Pernyataan*> tumpang;
            for (const Pernyataan& p : pern)
                if (p.a <= akhir && p.b >= s.mulai) tumpang.push_back(&p);
            std::sort(tumpang.begin(), tumpang.end(),
                      [](const Pernyataan* x, const Pernyataan* y) { return x->b - x->a > y->b - y->a; });
            std::printf("      the report's statements meanwhile: %zu of 1 ms or more\n", tumpang.size());
            for (size_t j = 0; j < tumpang.size() && j < 3; ++j)
                std::printf("        %.1f ms (from %+.1f ms): %s\n", double(tumpang[j]->b - tumpang[j]->a) / 1e6,
                            double(tumpang[j]->a - s.mulai) / 1e6,
                            qPrintable(teksFase[namaFase][tumpang[j]->teks].left(200)));
            // The other till holds the write lock from its BEGIN to the end
            // of its COMMIT: how much of this save's wait to begin.
            int lain = 0;
            double dipegang = 0;
            const Simpan* terlamaLain = nullptr;
            const qint64 tungguAkhir = s.mulai + qint64(s.mulaiMs * 1e6);
            for (const Simpan& o : simpan)
                if (o.kasir != s.kasir && o.mulai <= akhir && o.mulai + qint64(o.ms * 1e6) >= s.mulai) {
                    ++lain;
                    if (!terlamaLain || o.ms > terlamaLain->ms) terlamaLain = &o;
                    const qint64 kunciA = o.mulai + qint64(o.mulaiMs * 1e6), kunciB = o.mulai + qint64(o.ms * 1e6);
                    dipegang += double(std::max<qint64>(0, std::min(kunciB, tungguAkhir) - std::max(kunciA, s.mulai))) / 1e6;
                }
            if (terlamaLain)
                std::printf("      the other till's saves meanwhile: %d, the longest %.1f ms (%.1f to begin, %.1f to "
                            "commit, from %+.1f ms); it held the write lock %.1f ms of the %.1f this save waited to "
                            "begin\n",
                            lain, terlamaLain->ms, terlamaLain->mulaiMs, terlamaLain->commitMs,
                            double(terlamaLain->mulai - s.mulai) / 1e6, dipegang, s.mulaiMs);
        }
    }

    std::printf("\ntarget (no save over %.0f ms, none failed):\n", kTargetMs);
    for (const QString& r : ringkasanFase) std::printf("  %s\n", qPrintable(r));
    if (lewat.empty()) std::printf("  every step met it\n");
    for (const Lewat& l : lewat)
        std::printf("  MISSED [%s] %s: save %.1f ms, %d failed; its longest statement %.1f ms: %s\n",
                    qPrintable(l.fase.left(44)), qPrintable(l.langkah), l.save, l.gagal, l.stmt,
                    qPrintable(l.sql.left(220)));
    std::printf("\nquery plans (an index on the date present):\n");
    for (const auto& [nama, r] : rencanaCetak) std::printf("  %s: %s\n", qPrintable(nama), qPrintable(r));

    // The tills' rows out again, the products they touched put back.
    c.open(Home::defaultDatabasePath(), Home::databasePassword());
    {
        db::Transaction t(c);
        c.execute("Delete From Detail_Sales Where id_sales In (Select id_sales From Sales Where no_nota Glob 'K[12]-*')");
        c.execute("Delete From Sales Where no_nota Glob 'K[12]-*'");
        c.execute("Delete From Detail_Supply Where id_supply In (Select id_supply From Supply Where no_nota Glob 'K[12]-*')");
        c.execute("Delete From Supply Where no_nota Glob 'K[12]-*'");
        db::Statement st = c.prepare("Update Barang Set stok = ?, harga_beli = ? Where id_barang = ?");
        for (const auto& p : produkAwal) st.execute({p[1], p[2], p[0]});
        t.commit();
    }
    return 0;
}
