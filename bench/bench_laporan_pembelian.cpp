// The purchase report on a large shop's database (100,000 stored purchases):
// "Tampilkan Semua" and "&Cari!" to the filled list with its count and its
// total (events processed), beside the same queries run bare on SQLCipher:
// open the file, step over every row of the list query reading its fields,
// close; open, count and sum, close (the window opens the connection once for
// the list and once for the total). Also the same bare queries on a
// connection kept open. Runs alternate window and bare queries, so a busy
// machine slows both alike; the figures are medians.
//
//   bench_laporan_pembelian [runs]
#include "bench/IsiPembelian.h"
#include "bench/IsiToko.h"
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/db/KeyCache.h"
#include "platform/ui/Application.h"
#include "platform/ui/MsgBox.h"
#include "reports/transactions/fReportPembelianProduk.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point a)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - a).count();
}

double timeMs(const std::function<void()>& op)
{
    const auto a = Clock::now();
    op();
    return msSince(a);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

const char* const kDaftar =
    "Select S1.id_supply, S1.no_nota, S1.tgl_nota, S2.nm_supplier, S1.total_tagihan, S1.sudah_bayar, "
    "S1.kurang_bayar From Supply S1 Inner Join Supplier S2 On S2.id_supplier = S1.id_supplier Order By S1.id_supply";

sqlite3* openRaw(const QByteArray& path, const QByteArray& key)
{
    sqlite3* h = nullptr;
    sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_key(h, key.constData(), int(key.size()));
    return h;
}

// The list query, every row stepped over and its fields read; the row count.
qint64 daftar(sqlite3* h)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, kDaftar, -1, &st, nullptr);
    qint64 rows = 0, sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        sum += sqlite3_column_int64(st, 0);
        for (int c : {1, 2, 3}) {
            sqlite3_column_text(st, c);
            sum += sqlite3_column_bytes(st, c);
        }
        for (int c : {4, 5, 6}) sum += sqlite3_column_int64(st, c);
        ++rows;
    }
    sqlite3_finalize(st);
    if (sum == 0) std::fprintf(stderr, "nothing read\n");
    return rows;
}

qint64 scalar(sqlite3* h, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    const qint64 v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
    sqlite3_finalize(st);
    return v;
}

// The total: the test that decides, then the sum.
qint64 total(sqlite3* h)
{
    if (scalar(h, "Select Exists (Select 1 From Supply)") == 0) return 0;
    return scalar(h, "Select Sum(total_tagihan) From Supply");
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::Application app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    Pesan::InstallErrorReporter();
    gui::setMsgBoxHandler([](const gui::MsgBoxCall& c) {
        std::fprintf(stderr, "message: %s\n", qPrintable(c.text));
        return gui::Answer::Ok;
    });

    QTemporaryDir dir;
    auto g0 = Clock::now();
    bench::SiapkanToko(dir.path());
    {
        db::Connection c;
        c.open(Home::defaultDatabasePath(), Home::databasePassword());
        bench::IsiPembelian(c, 100000);
    }
    const double genS = msSince(g0) / 1000;

    const QByteArray path = QFile::encodeName(Home::defaultDatabasePath());
    Module1::BukaKoneksi();   // the first opening derives and keeps the raw key, as in the program
    Module1::TutupKoneksi();
    QByteArray salt;
    {
        QFile f(Home::defaultDatabasePath());
        f.open(QIODevice::ReadOnly);
        salt = f.read(16);
    }
    const QByteArray key = db::KeyCache::rawKey(salt, Home::databasePassword());

    fReportPembelianProduk& f = fReportPembelianProduk::instance();
    f.resize(1000, 700);
    f.showStandalone();   // loads, activates: every purchase listed once
    QApplication::processEvents();
    f.ui.Combo1->setCurrentIndex(0);
    f.Combo1_Click();

    std::vector<double> win, bare, warm, ratio;
    qint64 n = 0, jumlah = 0;
    sqlite3* w = openRaw(path, key);
    for (int i = 0; i < runs; ++i) {
        win.push_back(timeMs([&] {
            f.ui.Command1->click();
            QApplication::processEvents();
        }));
        bare.push_back(timeMs([&] {
            sqlite3* h = openRaw(path, key);
            n = daftar(h);
            sqlite3_close(h);
            h = openRaw(path, key);
            jumlah = total(h);
            sqlite3_close(h);
        }));
        warm.push_back(timeMs([&] {
            daftar(w);
            total(w);
        }));
        ratio.push_back(win.back() / bare.back());
    }
    sqlite3_close(w);

    std::printf("generator (large shop and 100,000 purchases): %.1f s\n", genS);
    std::printf("runs %d, \"Tampilkan Semua\"\n", runs);
    std::printf("rows listed                           %9d  (%s)\n", f.ui.ListView1->count(),
                qPrintable(f.ui.Label8->text()));
    std::printf("bare query rows                       %9lld  total %lld (%s)\n", n, jumlah,
                qPrintable(f.ui.Text2->text()));
    std::printf("window, click to list and total (ms)  %9.1f\n", median(win));
    std::printf("bare queries, open+step+close (ms)    %9.1f\n", median(bare));
    std::printf("bare queries, open connection (ms)    %9.1f\n", median(warm));
    std::printf("window / bare, run by run             %9.2f\n", median(ratio));
    std::printf("window / bare, open connection        %9.2f\n", median(win) / median(warm));
    f.unload();
    return 0;
}
