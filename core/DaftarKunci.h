// The database side of a long list filled by keys (gui::ListView::setKeys):
// its keys read in slices, and its rows read a page at a time when drawn.
//
//   // the keys (and whatever the window adds up), on the open connection
//   std::vector<qint64> kunci;
//   DaftarKunci::PerIrisan("Select id_barang From Barang Where id_barang > ? "
//                          "Order By id_barang Limit ?", {},
//                          [&](qint64 k, const db::Statement&) { kunci.push_back(k); });
//   // the list: eight bytes a row; the rows are read when they are drawn
//   ui.ListView1->setKeys(std::move(kunci),
//       DaftarKunci::Halaman("Select id_barang, nm_barang From Barang Where id_barang In {kunci}",
//                            [](const db::Statement& st) {
//                                return gui::ListModel::Row{{st.columnText(1), QString::number(st.columnInt64(0))}, 1};
//                            }));
#pragma once

#include "platform/db/Database.h"
#include "platform/ui/ListView.h"

#include <QByteArray>
#include <QVariantList>

#include <functional>
#include <vector>

namespace DaftarKunci {

// Rows of a slice: a till that stores meanwhile waits for one slice at most.
inline constexpr qint64 kIrisan = 20000;

// One statement row as the list's row (cells, icon, colour).
using BuatBaris = std::function<gui::ListModel::Row(const db::Statement&)>;

// The fetch of a list's rows. Each page of keys is one short read: a
// connection of its own opened on the database db.txt names, sql run once,
// the connection closed, so no read stays open between the list's events.
// sql gives a row's columns with the key first, and holds "{kunci}" where
// the page's keys go (written "(?, ?, ...)"); its other values, param, are
// bound before the keys. A row that sql does not give shows empty cells. A
// failed opening or read empties the list and is told once by the list:
// the opening with BukaKoneksi's own message, a read as "Nomor Error : ...".
// The keys belong to the database in use when Halaman is made (the path
// db.txt names then, and Module1::GenerasiDatabase): once db.txt names
// another file or this workstation has put another database in use, a page
// is not read from it; the list empties itself without a word.
gui::ListModel::FetchRows Halaman(const QByteArray& sql, BuatBaris baris, const QVariantList& param = {});

// The type-ahead finder (gui::ListView::setTypeAheadFinder) of a list whose
// rows are rows of tabel, its keys kolomKunci in ascending order, its first
// column the text kolomTeks as stored (a TEXT COLLATE NOCASE column with an
// index of its own). Each call is one short read on a connection of its own,
// as a page is: the index is read by prefix ranges, one for each way the
// typed text's first letters are written with another case (Qt's case
// folding, e.g. "k", "K" and the Kelvin sign; under NOCASE an ASCII letter's
// two cases are one range), as many letters as keep the ranges few; the list
// compares the rest. Failures as Halaman's.
gui::ListModel::FindByPrefix Awalan(const char* tabel, const char* kolomKunci, const char* kolomTeks);

// Reads a result by key, slice by slice, on the open shared connection
// (koneksi), each slice its own statement, so a till's save waits for one
// slice at most. sqlIrisan gives the rows after a key, ordered by that key,
// key first, at most a slice of them: its values are param, then the last
// key read (the lowest qint64 at first) and the slice size. Every row goes
// to baca with its key; the pass ends at a slice that comes back short.
// Errors are thrown.
using BacaBaris = std::function<void(qint64 kunci, const db::Statement&)>;
void PerIrisan(const char* sqlIrisan, const QVariantList& param, const BacaBaris& baca, qint64 irisan = kIrisan);

// A set of keys asked a million times in a pass (whether a sale's customer
// row exists): a bitmap while the keys are dense enough, else a sorted list.
class Himpunan {
public:
    // Keys in ascending order (as PerIrisan reads them).
    void tambah(qint64 k) { urut_.push_back(k); }
    // After the last tambah: the bitmap, where it pays.
    void siap();
    bool ada(qint64 k) const;
    size_t ukuran() const { return urut_.size(); }

private:
    std::vector<qint64> urut_;
    std::vector<bool> bit_;
};

}  // namespace DaftarKunci
