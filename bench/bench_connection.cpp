// One database operation as the windows run it (BukaKoneksi, which reads
// db.txt again, a count, TutupKoneksi) beside a bare SQLCipher open with a raw
// key and the same count, and beside an open with the passphrase (which pays
// for the key derivation every time).
//
//   bench_connection [iterations]
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Setup.h"
#include "platform/db/KeyCache.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMicros(int n, const std::function<void()>& op)
{
    std::vector<double> t;
    t.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const auto a = std::chrono::steady_clock::now();
        op();
        const auto b = std::chrono::steady_clock::now();
        t.push_back(std::chrono::duration<double, std::micro>(b - a).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

void bareCount(const QByteArray& path, const QByteArray& key)
{
    sqlite3* h = nullptr;
    sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_key(h, key.constData(), int(key.size()));
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "Select count(*) From Pengguna", -1, &st, nullptr);
    if (sqlite3_step(st) != SQLITE_ROW) std::fprintf(stderr, "bare count failed\n");
    sqlite3_finalize(st);
    sqlite3_close(h);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 2000;
    QTemporaryDir dir;
    Setup::layOutHome(dir.path());
    Home::setDir(dir.path());

    const QByteArray path = QFile::encodeName(Home::defaultDatabasePath());
    const QByteArray password = Home::databasePassword();
    QFile f(Home::defaultDatabasePath());
    f.open(QIODevice::ReadOnly);
    const QByteArray salt = f.read(16);
    f.close();

    // Warm up: the first opening derives and keeps the raw key.
    Module1::BukaKoneksi();
    Module1::TutupKoneksi();
    const QByteArray rawKey = db::KeyCache::rawKey(salt, password);

    const double op = medianMicros(n, [] {
        using namespace Module1;
        if (!BukaKoneksi()) std::abort();
        rs = koneksi.query("Select count(*) From Pengguna");
        TutupKoneksi();
    });
    const double bare = medianMicros(n, [&] { bareCount(path, rawKey); });
    const double pass = medianMicros(std::max(5, n / 100), [&] { bareCount(path, password); });

    std::printf("iterations                             %d\n", n);
    std::printf("database operation (median)            %.1f us\n", op);
    std::printf("bare SQLCipher, raw key (median)       %.1f us\n", bare);
    std::printf("bare SQLCipher, passphrase (median)    %.1f us\n", pass);
    std::printf("operation / bare raw-key open          %.2f\n", op / bare);
    return 0;
}
