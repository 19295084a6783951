/*
 * Sets up the purchase-price list as a LaporanProduk. The constant kJenis gives its five headings,
 * one number column (the purchase price), its print rule and report design, and the constructor
 * hands kJenis to the shared template.
 */
#include "reports/products/fReportHargaBeliBarang.h"

namespace {

// Given by position, not by name: each value lands in the field of the same place in
// JenisLaporanProduk's declaration, so this order must follow it. The fields after ujiHitung
// (tepi, labelTambahTopFrame1, lebarDaftarDulu) are not given and take their defaults.
const JenisLaporanProduk kJenis{
    QStringLiteral("Nama Produk"),
    {
        {QStringLiteral("Nama Produk"), 6000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 2000, Qt::AlignLeft},
        {QStringLiteral("Harga Beli Satuan"), 2000, Qt::AlignRight},
        {QStringLiteral("ID Produk"), 0, Qt::AlignLeft},
    },
    {{"B.harga_beli", false}},
    QStringLiteral(" Record."),
    std::nullopt,
    JenisLaporanProduk::Cetak::Langsung,
    true,
    true,
    QStringLiteral("CetakHargaBeliProduk"),
    QStringLiteral("HargaBeliProduk"),
    "Select Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.harga_beli "
        "From Barang Inner Join Kategori On Kategori.id_kategori = Barang.id_kategori "
        "Inner Join Satuan On Satuan.id_satuan = Barang.id_satuan "
        "Order By Barang.id_barang",
    "Select Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.harga_beli "
        "From Barang Inner Join Kategori On Kategori.id_kategori = Barang.id_kategori "
        "Inner Join Satuan On Satuan.id_satuan = Barang.id_satuan "
        "Where Barang.nm_barang Like ? Order By Barang.id_barang",
    false,
};

}  // namespace

fReportHargaBeliBarang::fReportHargaBeliBarang() : LaporanProduk(kJenis) {}
