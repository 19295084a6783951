// Two tills storing sales and purchases while a report workstation prints the
// long lists of the report menu, on a large shop's database (100,000
// products, 1,000,000 sales, 100,000 purchases; indexes on the sales' and
// purchases' dates as well, as the daily summary has them):
// - every workstation is a process of its own: the two tills (this program
//   with --kasir) each store a sale of 5 lines and a purchase of 10 lines in
//   turn, 20 ms apart, each save one transaction through the program's
//   database layer (its 30 s busy wait), timed from BEGIN IMMEDIATE to COMMIT;
//   the report workstation (--laporan) opens the sales, purchase and product
//   report windows and presses "C&etak!" for each print;
// - each print is timed from the click to its preview shown, beside the same
//   query without the key ranges run bare as one statement on SQLCipher (every
//   field of every row read) in the same process: the ratio of the two, the
//   rows, the statements a print ran and the longest of them (SQLite's own
//   timing of a statement, first step to its end: how long the print held the
//   database at a stretch; with the tills at work it includes the statement's
//   own wait for their locks), and the longest save of the tills begun during
//   the print, and during the bare statement (each after a pause of 500 ms, so
//   no save begun before is counted);
// - first the report workstation alone, then the tills alone, then both with
//   the report workstation at full speed, then at a third of its speed: this process stops and continues it (SIGSTOP and
//   SIGCONT) in a cycle of 30 ms, 10 ms running and 20 ms stopped, so it does
//   everything, its statements included, three times slower, holding whatever
//   lock it holds meanwhile (a slow PC, a database on a network share).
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
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Tanggal.h"
#include "platform/db/Database.h"
#include "platform/report/DataReport.h"
#include "platform/report/DeBarang.h"
#include "platform/ui/Application.h"
#include "platform/ui/MsgBox.h"
#include "reports/products/fReportDataBarang.h"
#include "reports/transactions/fReportPembelianProduk.h"
#include "reports/transactions/fReportPenjualanProduk.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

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
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Steady-clock time in nanoseconds: the same clock in every process.
qint64 sekarangNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

constexpr int kBarangKasir = 1000;   // the tills sell and buy products 1..1000

// ------------------------------------------------------------------ a till

// Stores a sale and a purchase in turn until "stop" comes on stdin; then
// writes one line per save: start (ns), milliseconds, 1 stored / 0 failed,
// and the error of a failure.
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
        QString galat;
    };
    std::vector<Simpan> semua;
    std::mt19937 acak{unsigned(nomor)};
    const auto barang = [&] { return qint64(1 + acak() % kBarangKasir); };
    for (int urut = 1; jalan; ++urut) {
        const QString nota = QStringLiteral("K%1-%2").arg(nomor).arg(urut);
        const QString tgl = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const qint64 a = sekarangNs();
        Simpan s{a, 0, true, QString()};
        try {
            db::Transaction t(c);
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
            t.commit();
        } catch (const db::Error& e) {
            s.ok = false;
            s.galat = e.description();
        }
        s.ms = double(sekarangNs() - a) / 1e6;
        semua.push_back(s);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    perintah.join();
    for (const Simpan& s : semua)
        std::printf("%lld %.3f %d %s\n", s.mulai, s.ms, s.ok ? 1 : 0, qPrintable(s.galat));
    return 0;
}

// ------------------------------------------------------ the report workstation

// Every statement's own running time (first step to its end), as SQLite
// measures it: the longest since the last reset, and how many.
std::atomic<qint64> g_stmtMaksNs{0};
std::atomic<int> g_stmtJumlah{0};

int profil(unsigned jenis, void*, void*, void* x)
{
    if (jenis == SQLITE_TRACE_PROFILE) {
        const qint64 ns = *static_cast<sqlite3_int64*>(x);
        ++g_stmtJumlah;
        if (ns > g_stmtMaksNs) g_stmtMaksNs = ns;
    }
    return 0;
}

int pasangProfil(sqlite3* h, const char**, const sqlite3_api_routines*)
{
    sqlite3_trace_v2(h, SQLITE_TRACE_PROFILE, &profil, nullptr);
    return SQLITE_OK;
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

struct Cetakan {
    const char* nama;
    std::function<void()> siapkan;   // the window's mode, keyword or period, as the search left them
    QPushButton* tombol;             // "C&etak!"
    rpt::Recordset* rs;
    QString desain;
    QString kunci;                   // the key column of the ranges, as the query names it
    QVariantList param;              // the values of the print's query, before the ranges
    bool tunjukRencana = false;      // print its query plan
};

int stasiunLaporan(const QString& dir, int runs)
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&pasangProfil));
    Home::setDir(dir);
    Pesan::InstallErrorReporter();
    gui::setMsgBoxHandler([](const gui::MsgBoxCall& c) {
        std::fprintf(stderr, "laporan, message: %s\n", qPrintable(c.text));
        return gui::Answer::Ok;
    });

    // The windows as the menu opens them (their lists, on load or
    // activation, are not timed).
    fReportPenjualanProduk& jual = fReportPenjualanProduk::instance();
    jual.resize(1000, 700);
    jual.showStandalone();
    fReportPembelianProduk& beli = fReportPembelianProduk::instance();
    beli.resize(1000, 700);
    beli.showStandalone();
    fReportDataBarang& produk = fReportDataBarang::instance();
    produk.resize(1000, 700);
    produk.showStandalone();
    QApplication::processEvents();

    db::Connection mentah;
    mentah.open(Home::defaultDatabasePath(), Home::databasePassword());
    QString satuPelanggan;
    {
        db::Statement st = mentah.prepare("Select nm_customer From Customer Where id_customer = 12345");
        if (st.step()) satuPelanggan = st.columnText(0);
    }
    const QDate hari = QDate::currentDate();
    const auto periode = [&](QDateTimeEdit* awal, QDateTimeEdit* akhir) {
        awal->setDate(hari.addYears(-1));
        akhir->setDate(hari);
    };
    const QVariantList setahun{Tanggal::DayStart(hari.addYears(-1)), Tanggal::DayEnd(hari)};
    auto& de = rpt::DeBarang();
    const QString kJual = QStringLiteral("CetakDaftarPenjualan");
    const QString kBeli = QStringLiteral("CetakDaftarPembelian");
    const QString kProduk = QStringLiteral("CetakDaftarProduk");
    const QString pola = QStringLiteral("%a%");
    const QString polaSatu = QLatin1Char('%') + satuPelanggan + QLatin1Char('%');
    const QString polaSupplier = QStringLiteral("%Jaya%");
    const QString polaProduk = QLatin1Char('%') + bench::KataCari(0) + QLatin1Char('%');
    const std::vector<Cetakan> cetakan{
        {"sales: every sale", [&] { jual.ui.Combo1->setCurrentIndex(0); }, jual.ui.Command3, &de.rsDaftarPenjualan,
         kJual, QStringLiteral("S.id_sales"), {}},
        {"sales: customers \"a\" (many)",
         [&] {
             jual.ui.Combo1->setCurrentIndex(1);
             jual.polaCari = pola;
         },
         jual.ui.Command3, &de.rsDaftarPenjualan, kJual, QStringLiteral("S.id_sales"), {pola}, true},
        {"sales: one customer (few)",
         [&] {
             jual.ui.Combo1->setCurrentIndex(1);
             jual.polaCari = polaSatu;
         },
         jual.ui.Command3, &de.rsDaftarPenjualan, kJual, QStringLiteral("S.id_sales"), {polaSatu}, true},
        {"sales: the last year",
         [&] {
             jual.ui.Combo1->setCurrentIndex(3);
             periode(jual.ui.DTPicker1, jual.ui.DTPicker2);
         },
         jual.ui.Command3, &de.rsDaftarPenjualan, kJual, QStringLiteral("S.id_sales"), setahun, true},
        {"purchases: every purchase", [&] { beli.ui.Combo1->setCurrentIndex(0); }, beli.ui.Command3,
         &de.rsDaftarPembelian, kBeli, QStringLiteral("S1.id_supply"), {}},
        {"purchases: suppliers \"Jaya\"",
         [&] {
             beli.ui.Combo1->setCurrentIndex(1);
             beli.polaCari = polaSupplier;
         },
         beli.ui.Command3, &de.rsDaftarPembelian, kBeli, QStringLiteral("S1.id_supply"), {polaSupplier}},
        {"purchases: the last year",
         [&] {
             beli.ui.Combo1->setCurrentIndex(3);
             periode(beli.ui.DTPicker1, beli.ui.DTPicker2);
         },
         beli.ui.Command3, &de.rsDaftarPembelian, kBeli, QStringLiteral("S1.id_supply"), setahun, true},
        {"products: every product", [&] { produk.ui.Combo1->setCurrentIndex(-1); }, produk.ui.Command3,
         &de.rsDaftarProduk, kProduk, QStringLiteral("Barang.id_barang"), {}},
        {"products: a name search",
         [&] {
             produk.ui.Combo1->setCurrentIndex(0);
             produk.ui.Text1->setText(bench::KataCari(0));
             produk.polaCari = polaProduk;
         },
         produk.ui.Command3, &de.rsDaftarProduk, kProduk, QStringLiteral("Barang.id_barang"), {polaProduk}},
    };

    std::printf("siap\n");
    std::fflush(stdout);
    std::string baris;
    bool rencanaDicetak = false;
    while (std::getline(std::cin, baris) && baris != "stop") {
        for (int run = 0; run < runs; ++run) {
            for (const Cetakan& c : cetakan) {
                // The last preview closed first: a window active again may
                // list its rows afresh and forget its mode.
                rpt::CloseAllPreviews();
                QApplication::processEvents();
                c.siapkan();
                // A pause: the saves begun before have ended.
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                g_stmtMaksNs = 0;
                g_stmtJumlah = 0;
                const qint64 a = sekarangNs();
                c.tombol->click();
                QApplication::processEvents();
                const qint64 b = sekarangNs();
                const double stmtMs = double(g_stmtMaksNs) / 1e6;
                const int stmt = g_stmtJumlah;
                auto& r = rpt::Report(c.desain);
                const qint64 n = r.isShown() && r.pagination() ? r.pagination()->rows()->rowCount() : -1;
                const QString sql = c.rs->source();
                rpt::CloseAllPreviews();
                QApplication::processEvents();

                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                g_stmtMaksNs = 0;
                const qint64 a2 = sekarangNs();
                const qint64 n2 = bare(mentah.handle(), tanpaIrisan(sql, c.kunci), c.param);
                const qint64 b2 = sekarangNs();
                const double bareStmtMs = double(g_stmtMaksNs) / 1e6;
                std::printf("cetak\t%s\t%lld\t%lld\t%lld\t%d\t%.1f\t%lld\t%lld\t%lld\t%.1f\n", c.nama, a, b, n, stmt,
                            stmtMs, a2, b2, n2, bareStmtMs);
                if (c.tunjukRencana && !rencanaDicetak)
                    std::printf("rencana\t%s\t%s\n", c.nama, qPrintable(rencana(mentah.handle(), sql).join(" / ")));
                std::fflush(stdout);
            }
            rencanaDicetak = true;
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
    QString galat;
};

struct Hasil {
    QString nama;
    qint64 a, b, n;
    int stmt;
    double stmtMs;
    qint64 a2, b2, n2;
    double bareStmtMs;
};

// The longest save begun in [a, b].
double terlama(const std::vector<Simpan>& simpan, qint64 a, qint64 b)
{
    double m = 0;
    for (const Simpan& s : simpan)
        if (s.mulai >= a && s.mulai <= b) m = std::max(m, s.ms);
    return m;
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
    return p.readLine().trimmed();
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
    std::unique_ptr<QTemporaryDir> tmp;
    QString dir;
    if (argc > 2) {
        dir = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(dir);
    } else {
        tmp = std::make_unique<QTemporaryDir>();
        dir = tmp->path();
    }

    // The database: generated once, then kept.
    const auto g0 = Clock::now();
    if (!QFile::exists(dir + QStringLiteral("/sarvel.db"))) {
        bench::SiapkanToko(dir);
        db::Connection c;
        c.open(Home::defaultDatabasePath(), Home::databasePassword());
        bench::IsiPenjualan(c, 1000000);
    }
    Home::setDir(dir);
    db::Connection c;
    c.open(Home::defaultDatabasePath(), Home::databasePassword());
    if (c.scalar("Select count(*) From Supply") == 0) bench::IsiPembelian(c, 100000);
    for (const char* sql : {"Create Index If Not Exists Sales_customer On Sales (id_customer)",
                            "Create Index If Not Exists Sales_tgl On Sales (tgl_jual)",
                            "Create Index If Not Exists Supply_tgl On Supply (tgl_nota)"})
        c.execute(sql);
    const double genS = std::chrono::duration<double>(Clock::now() - g0).count();
    std::printf("database: %lld sales, %lld purchases, %lld products, %.0f MB (ready in %.0f s)\n",
                c.scalar("Select count(*) From Sales"), c.scalar("Select count(*) From Supply"),
                c.scalar("Select count(*) From Barang"),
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
    std::vector<std::pair<QString, std::pair<qint64, qint64>>> masaFase;
    std::map<QString, QString> rencanaCetak;
    const auto jalankan = [&](const QString& namaFase) {
        const qint64 a = sekarangNs();
        lap->write("go\n");
        lap->waitForBytesWritten(10000);
        for (;;) {
            const QByteArray l = bacaBaris(*lap);
            if (l.isEmpty() || l == "selesai") break;
            const QList<QByteArray> f = l.split('\t');
            if (f.value(0) == "rencana") {
                rencanaCetak[QString::fromUtf8(f.value(1))] = QString::fromUtf8(f.value(2));
                continue;
            }
            if (f.value(0) != "cetak" || f.size() < 11) continue;
            fase[namaFase].push_back({QString::fromUtf8(f[1]), f[2].toLongLong(), f[3].toLongLong(),
                                      f[4].toLongLong(), f[5].toInt(), f[6].toDouble(), f[7].toLongLong(),
                                      f[8].toLongLong(), f[9].toLongLong(), f[10].toDouble()});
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
            if (f.size() < 3) continue;
            simpan.push_back({int(i + 1), f[0].toLongLong(), f[1].toDouble(), f[2] == "1",
                              QString::fromUtf8(l.mid(f[0].size() + f[1].size() + f[2].size() + 3))});
        }
    }
    lap->write("stop\n");
    lap->waitForFinished(120000);

    // The report.
    const auto ringkas = [&](qint64 a, qint64 b) {
        std::vector<double> ms;
        int gagal = 0;
        QString galat;
        for (const Simpan& s : simpan)
            if (s.mulai >= a && s.mulai <= b) {
                ms.push_back(s.ms);
                if (!s.ok) {
                    ++gagal;
                    galat = s.galat;
                }
            }
        return QStringLiteral("%1 saves, %2 failed%3, median %4 ms, longest %5 ms")
            .arg(ms.size())
            .arg(gagal)
            .arg(gagal ? QStringLiteral(" (") + galat + QLatin1Char(')') : QString())
            .arg(median(ms), 0, 'f', 1)
            .arg(ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()), 0, 'f', 1);
    };
    std::printf("runs %d of each print per phase; times in ms (medians over the runs; \"longest\" the longest of them)\n",
                runs);
    std::printf("the tills alone: %s\n", qPrintable(ringkas(sendiri0, sendiri1)));
    for (const auto& [namaFase, masa] : masaFase) {
        std::printf("\n%s: %s\n", qPrintable(namaFase), qPrintable(ringkas(masa.first, masa.second)));
        std::printf("  %-32s %8s %9s %9s %6s %6s %10s %10s %10s %10s\n", "print", "rows", "print", "bare", "ratio",
                    "stmts", "long.stmt", "bare stmt", "save:print", "save:bare");
        std::map<QString, std::vector<const Hasil*>> perCetak;
        std::vector<QString> urutan;
        for (const Hasil& h : fase[namaFase]) {
            if (!perCetak.count(h.nama)) urutan.push_back(h.nama);
            perCetak[h.nama].push_back(&h);
        }
        for (const QString& nama : urutan) {
            std::vector<double> cetak, mentah, rasio;
            double stmtMs = 0, bareStmt = 0, simpanCetak = 0, simpanBare = 0;
            qint64 n = 0;
            int stmt = 0;
            for (const Hasil* h : perCetak[nama]) {
                cetak.push_back(double(h->b - h->a) / 1e6);
                mentah.push_back(double(h->b2 - h->a2) / 1e6);
                rasio.push_back(cetak.back() / std::max(0.001, mentah.back()));
                stmtMs = std::max(stmtMs, h->stmtMs);
                bareStmt = std::max(bareStmt, h->bareStmtMs);
                simpanCetak = std::max(simpanCetak, terlama(simpan, h->a, h->b));
                simpanBare = std::max(simpanBare, terlama(simpan, h->a2, h->b2));
                n = h->n;
                stmt = h->stmt;
            }
            std::printf("  %-32s %8lld %9.0f %9.0f %6.2f %6d %10.1f %10.1f %10.1f %10.1f\n", qPrintable(nama), n,
                        median(cetak), median(mentah), median(rasio), stmt, stmtMs, bareStmt, simpanCetak, simpanBare);
        }
    }
    std::printf("\nprint: click to preview shown; bare: the print's query without its key ranges as one statement;\n"
                "stmts: statements the print ran; long.stmt / bare stmt: the longest statement (the database held;\n"
                "with the tills at work, its wait for their locks included);\n"
                "save:print / save:bare: the longest save of the tills begun during the print / the bare statement.\n");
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
