#include "reports/products/fReportDataBarang.h"

namespace {

const JenisLaporanProduk kJenis{
    QStringLiteral("Nama Barang"),
    {
        {QStringLiteral("Nama Barang"), 6000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 2000, Qt::AlignLeft},
        {QStringLiteral("ID Barang"), 0, Qt::AlignLeft},
    },
    {},
    QStringLiteral(" record."),
    QStringLiteral("Jumlah record = 0"),
    JenisLaporanProduk::Cetak::PerluPencarian,
    false,
    false,
    QStringLiteral("CetakDaftarProduk"),
    QStringLiteral("DaftarProduk"),
    "Select Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan "
        "From Barang Inner Join Kategori On Kategori.id_kategori = Barang.id_kategori "
        "Inner Join Satuan On Satuan.id_satuan = Barang.id_satuan "
        "Order By Barang.id_barang",
    "Select Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan "
        "From Barang Inner Join Kategori On Kategori.id_kategori = Barang.id_kategori "
        "Inner Join Satuan On Satuan.id_satuan = Barang.id_satuan "
        "Where Barang.nm_barang Like ? Order By Barang.id_barang",
    true,
};

}  // namespace

fReportDataBarang::fReportDataBarang() : LaporanProduk(kJenis) {}
