// What every benchmark measures with: times in ms and their medians, the
// heap and resident memory, and SQLCipher opened bare with the program's
// raw key, for the bare statements a window is laid beside.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <chrono>
#include <functional>
#include <vector>

struct sqlite3;

namespace db {
class Connection;
}

namespace bench {

using Clock = std::chrono::steady_clock;

inline double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}
inline double msSince(Clock::time_point a)
{
    return msBetween(a, Clock::now());
}
double timeMs(const std::function<void()>& op);
// The middle of the sorted values (the upper one of an even count); 0 for none.
double median(std::vector<double> v);

// Heap in use, in bytes (what the program holds, large blocks mapped on
// their own included). Freed memory is not given back first, so a resident
// memory figure read after it is not changed by it.
double heapBytes();
// The same in MB of 1024 x 1024 bytes, after giving freed memory back.
double heapMB();
// Resident memory, in MB.
double rssMB();

// The raw key the program derives for the database in use (Home), derived
// once per file.
QByteArray kunciMentah();
// The file at path opened bare with the raw key, with the program's 30 s
// busy timeout.
sqlite3* bukaMentah(const QByteArray& path, const QByteArray& key);
// The database in use opened bare (the program must have opened it once).
sqlite3* bukaBare();
// One statement with text values bound, stepped to its end with every field
// read; the first field of the last row, and the rows in *baris.
qint64 jalankan(sqlite3* h, const char* sql, const std::vector<QByteArray>& nilai = {}, qint64* baris = nullptr);

// The first field of the first row as text (empty for none), with nilai
// bound when given: what a benchmark looks up before it measures.
QString teksPertama(db::Connection& c, const char* sql, const QVariant& nilai = {});

// A search of a report window as the window once ran it, bare: the list (its
// test, then its rows) on one opening of the file, the total (its test, then
// the amount) on another; or both on tetap, a connection kept open.
struct CariBare {
    const char* nama;
    int mode;                // the window's search mode
    QString kata;
    const char* ujiDaftar;   // none: the rows read without a test
    const char* daftar;
    const char* ujiTotal;
    const char* total;
};
// The rows of the list (0 when its test found none).
qint64 jalankanCari(sqlite3* tetap, const QByteArray& path, const QByteArray& key, const CariBare& c,
                    const std::vector<QByteArray>& nilai);

}  // namespace bench
