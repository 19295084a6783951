// What the list benchmarks measure alike: a window opened to its first
// screen painted (the time, the heap it holds), beside the bare statements
// that give the same screen on a connection of their own; any screen of its
// list reached. The windows are opened as they open in the program; the bare
// statements run on SQLCipher directly with the program's raw key.
#pragma once

#include "bench/Ukur.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace gui {
class Form;
class ListView;
}  // namespace gui

namespace bench {

// A window with a long list, as a benchmark opens it.
struct JendelaDaftar {
    const char* nama;
    std::function<gui::Form*()> buka;          // the instance, not shown yet
    std::function<gui::ListView*(gui::Form*)> daftar;
    // The bare statements of its first screen: one screen of rows (of the
    // end of the list, for a list that stands at its end), after the count
    // of the products or after the count of the products the list holds
    // (those whose category and unit rows exist).
    QByteArray layar;
    QByteArray hitung = "Select count(*) From Barang";
    QByteArray hitungDaftar =
        "Select count(*) From Barang B Inner Join Kategori K On K.id_kategori = B.id_kategori "
        "Inner Join Satuan S On S.id_satuan = B.id_satuan";
};

struct HasilBuka {
    double bukaMs = 0;      // median: shown to its first screen painted
    double bareMs = 0;      // median: count and screen, bare, on a connection of their own
    double bareDaftarMs = 0;   // median: the same with the count of the products listed
    double kosongMs = 0;    // median: shown on an empty database
    double heapMB = 0;      // heap the open window holds on this database
    double heapKosongMB = 0;   // ... on an empty database
    double layarMs = 0;     // median: any screen reached (scrolled to, painted)
    double layarMaksMs = 0;
    int baris = 0;          // rows listed
};

// Opens the window runs times on the database in use (alternating with the
// bare statements), once before on an empty database in folder kosong for
// the heap it holds without rows; leaves the window closed.
HasilBuka UkurBuka(const JendelaDaftar& j, int runs, const QString& kosong);

// Any screen of a list reached: 40 times scrolled to a row (first the row
// pertama, then rows at random, the same ones on every run) and painted; the
// time of each, in ms (none for an empty list).
std::vector<double> UkurLayar(gui::ListView* lv, int pertama);

// Header and one line of UkurBuka's figures.
void CetakJudulBuka();
void CetakBuka(const JendelaDaftar& j, const HasilBuka& h);
void CetakKeteranganBuka();

// A folder for the benchmark's database: the one given (a filled database
// there is used as it is and kept), else a temporary one. Fills a new one
// with products products; returns the seconds the filling took (0 when kept).
double SiapkanFolder(const QString& folder, int produk);

}  // namespace bench
