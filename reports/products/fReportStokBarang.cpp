#include "reports/products/fReportStokBarang.h"

namespace {

const JenisLaporanProduk kJenis{
    QStringLiteral("Nama Barang"),
    {
        {QStringLiteral("Nama Barang"), 6000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 2000, Qt::AlignLeft},
        {QStringLiteral("Stok Barang"), 2000, Qt::AlignRight},
        {QStringLiteral("ID Barang"), 0, Qt::AlignLeft},
    },
    {{"B.stok", true}},
    QStringLiteral(" Record."),
    QStringLiteral("Jumlah record = 0 record."),
    JenisLaporanProduk::Cetak::PerluDaftar,
    true,
    false,
    QStringLiteral("CetakStokProduk"),
    QStringLiteral("StokProduk"),
    "Select Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.harga_beli, Barang.harga_jual, Barang.stok "
        "From Barang Inner Join Kategori On Kategori.id_kategori = Barang.id_kategori "
        "Inner Join Satuan On Satuan.id_satuan = Barang.id_satuan "
        "Order By Barang.id_barang",
    "Select Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.stok "
        "From Barang Inner Join Kategori On Kategori.id_kategori = Barang.id_kategori "
        "Inner Join Satuan On Satuan.id_satuan = Barang.id_satuan "
        "Where Barang.nm_barang Like ? Order By Barang.id_barang",
    false,
};

}  // namespace

fReportStokBarang::fReportStokBarang() : LaporanProduk(kJenis) {}
