// A change of a product loaded into a window's boxes that never writes over
// what another workstation stored after the load: the window keeps the
// stored values of the columns it writes as they were when loaded
// (DaftarProduk::Baca), and the update is made only while the product still
// holds them. UbahRekaman over table Barang.
//
//   // loaded: p = daftar_->Baca(id, {"harga_beli", "harga_jual"}); dimuat_ = p->tersimpan;
//   switch (UbahProduk::Simpan(idBarang, {"harga_beli", "harga_jual"}, dimuat_, {beli, jual})) { ... }
#pragma once

#include "masterdata/UbahRekaman.h"

namespace UbahProduk {

using Hasil = UbahRekaman::Hasil;

inline constexpr UbahRekaman::Tabel kBarang{"Barang", "id_barang"};

// UbahRekaman::BilaTetap of product id: inside the caller's transaction on
// the open shared connection; errors are thrown.
inline Hasil BilaTetap(qint64 id, const QByteArrayList& kolom, const QVariantList& lama, const QVariantList& baru)
{
    return UbahRekaman::BilaTetap(kBarang, id, kolom, lama, baru);
}

// UbahRekaman::Simpan of product id: a save of its own; a failed opening or
// update is told (Gagal).
inline Hasil Simpan(qint64 id, const QByteArrayList& kolom, const QVariantList& lama, const QVariantList& baru)
{
    return UbahRekaman::Simpan(kBarang, id, kolom, lama, baru);
}

}  // namespace UbahProduk
