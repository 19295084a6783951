// A change of a product loaded into a window's boxes that never writes over
// what another workstation stored after the load: the window keeps the
// stored values of the columns it writes as they were when loaded
// (DaftarProduk::Baca), and the update is made only while the product still
// holds them.
//
//   // loaded: p = daftar_->Baca(id, {"harga_beli", "harga_jual"}); dimuat_ = p->tersimpan;
//   switch (UbahProduk::Simpan(idBarang, {"harga_beli", "harga_jual"}, dimuat_, {beli, jual})) { ... }
#pragma once

#include <QByteArrayList>
#include <QVariantList>

namespace UbahProduk {

enum class Hasil {
    Tersimpan,   // stored
    Hilang,      // the product is gone: nothing stored
    Berubah,     // another workstation changed one of the columns meanwhile: nothing stored
    Gagal,       // the database did not open or the update failed, and the user has been told
};

// Inside the caller's transaction on the open shared connection (koneksi):
// writes baru into the columns kolom of product id when the product is there
// and those columns still hold lama, compared exactly (a name changed only in
// its letter case is changed). Returns Tersimpan, Hilang or Berubah; errors
// are thrown.
Hasil BilaTetap(qint64 id, const QByteArrayList& kolom, const QVariantList& lama, const QVariantList& baru);

// BilaTetap as a save of its own: the shared connection opened and closed,
// one transaction; a failed opening or update is told (Gagal).
Hasil Simpan(qint64 id, const QByteArrayList& kolom, const QVariantList& lama, const QVariantList& baru);

}  // namespace UbahProduk
