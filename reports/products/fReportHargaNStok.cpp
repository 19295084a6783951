/*
 * Sets up the price-and-stock list as a LaporanProduk. The constant kJenis gives seven headings
 * with three number columns (purchase price, selling price, stock), its print rule and its report
 * design, and the constructor hands kJenis to the shared template.
 */
#include "reports/products/fReportHargaNStok.h"

namespace {

// The three angka entries follow the order of the number headings, Harga Beli, Harga Jual and
// Stok. Unlike the data, purchase-price and selling-price lists, neither printed column list
// starts with Barang.id_barang.
const JenisLaporanProduk kJenis{
    .item = QStringLiteral("Nama Produk"),
    .kolom = {
        {QStringLiteral("Nama Produk"), 6000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 2000, Qt::AlignLeft},
        {QStringLiteral("Harga Beli"), 2000, Qt::AlignRight},
        {QStringLiteral("Harga Jual"), 2000, Qt::AlignRight},
        {QStringLiteral("Stok"), 2000, Qt::AlignRight},
        {QStringLiteral("ID Produk"), 0, Qt::AlignLeft},
    },
    .angka = {{"B.harga_beli", false}, {"B.harga_jual", false}, {"B.stok", true}},
    .akhiran = QStringLiteral(" record."),
    .teksAktivasi = QStringLiteral("Jumlah record = 0 record"),
    .aturanCetak = JenisLaporanProduk::Cetak::Langsung,
    .komponen = false,
    .komponenSaatTutup = false,
    .desain = QStringLiteral("CetakHargaDanStokProduk"),
    .perintah = QStringLiteral("HargaDanStokProduk"),
    .kolomCetakSemua = "Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.harga_jual, Barang.harga_beli, Barang.stok",
    .kolomCetakCari = "Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.harga_beli, Barang.harga_jual, Barang.stok",
    .ujiHitung = true,
    .tepi = {330, 510, 690, 1110, 2865, 3180},
    .labelTambahTopFrame1 = false,
    .lebarDaftarDulu = true,
};

}  // namespace

fReportHargaNStok::fReportHargaNStok() : LaporanProduk(kJenis) {}
