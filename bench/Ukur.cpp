/*
 * Measurement helpers shared by the benchmarks: wall-clock timing, medians, glibc heap use,
 * process resident size, and raw SQLite access to the program's encrypted database. kunciMentah
 * derives the raw key once per database file and bukaMentah opens a file with it. jalankan runs
 * one statement to its end, so its cost can be set beside the program's windows. jalankanCari
 * chains these to replay a window's search, on a kept connection or on fresh openings.
 */
#include "bench/Ukur.h"

#include "core/Home.h"
#include "platform/db/Database.h"
#include "platform/db/KeyCache.h"

#include <QFile>

#include <sqlite3.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

namespace bench {

double timeMs(const std::function<void()>& op)
{
    const auto a = Clock::now();
    op();
    return msSince(a);
}

double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Example: {3, 1, 4, 2} sorts to {1, 2, 3, 4}, and index 2 gives 3.
    return v[v.size() / 2];
}

double heapBytes()
{
    const struct mallinfo2 m = mallinfo2();
    // uordblks counts what the arenas have handed out and hblkhd what sits in separately mapped
    // blocks; their sum is the bytes in use.
    return double(m.uordblks + m.hblkhd);
}

double heapMB()
{
    malloc_trim(0);
    return heapBytes() / (1024.0 * 1024.0);
}

double rssMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // The line reads like "VmRSS:   123456 kB"; the first number after the label is in kB, so
    // dividing by 1024 gives MB. The result is 0 when the file or line is missing.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

QByteArray kunciMentah()
{
    // Kept for the file it was derived for, as the program keeps it.
    static QString keyPath;
    static QByteArray key;
    const QString path = Home::defaultDatabasePath();
    // Derived again only when the home database path changes; both statics are shared by the whole
    // process.
    if (path != keyPath) {
        QByteArray salt;
        QFile f(path);
        // The salt is the file's first 16 bytes; if the file cannot be read it stays empty.
        if (f.open(QIODevice::ReadOnly)) salt = f.read(16);
        key = db::KeyCache::rawKey(salt, Home::databasePassword());
        keyPath = path;
    }
    return key;
}

sqlite3* bukaMentah(const QByteArray& path, const QByteArray& key)
{
    sqlite3* h = nullptr;
    // Opened read-write without create, so a missing file is not made here.
    sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_key(h, key.constData(), int(key.size()));
    sqlite3_busy_timeout(h, 30000);
    return h;
}

sqlite3* bukaBare()
{
    const QByteArray key = kunciMentah();
    return bukaMentah(QFile::encodeName(Home::defaultDatabasePath()), key);
}

qint64 jalankan(sqlite3* h, const char* sql, const std::vector<QByteArray>& nilai, qint64* baris)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(h));
        return 0;
    }
    for (size_t i = 0; i < nilai.size(); ++i)
        sqlite3_bind_text(st, int(i + 1), nilai[i].constData(), int(nilai[i].size()), SQLITE_TRANSIENT);
    qint64 v = 0, n = 0, bytes = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        v = sqlite3_column_int64(st, 0);
        // Columns after the first are fetched as text and their byte counts summed, so every field
        // is read and its conversion paid for.
        for (int c = 1; c < sqlite3_column_count(st); ++c) {
            sqlite3_column_text(st, c);
            bytes += sqlite3_column_bytes(st, c);
        }
        ++n;
    }
    if (rc != SQLITE_DONE) std::fprintf(stderr, "step: %s\n", sqlite3_errmsg(h));
    sqlite3_finalize(st);
    if (baris) *baris = n;
    // bytes & 0 is always 0, so the result is the first column of the last row alone, or 0 when no
    // row came.
    return v + (bytes & 0);
}

QString teksPertama(db::Connection& c, const char* sql, const QVariant& nilai)
{
    db::Statement st = c.prepare(sql);
    if (nilai.isValid()) st.bind(1, nilai);
    return st.step() ? st.columnText(0) : QString();
}

qint64 jalankanCari(sqlite3* tetap, const QByteArray& path, const QByteArray& key, const CariBare& c,
                    const std::vector<QByteArray>& nilai)
{
    qint64 baris = 0;
    // Without tetap, the list and the total each get a fresh opening of the file, so each pays the
    // key and open cost.
    sqlite3* h = tetap ? tetap : bukaMentah(path, key);
    // The list runs when it has no test, or when its test's last row begins above 0.
    if (!c.ujiDaftar || jalankan(h, c.ujiDaftar, nilai) > 0) jalankan(h, c.daftar, nilai, &baris);
    if (!tetap) {
        sqlite3_close(h);
        h = bukaMentah(path, key);
    }
    // ujiTotal is run without a null check, so every CariBare needs one.
    if (jalankan(h, c.ujiTotal, nilai) > 0) jalankan(h, c.total, nilai);
    if (!tetap) sqlite3_close(h);
    return baris;
}

}  // namespace bench
