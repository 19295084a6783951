/*
 * Sets up the selling-price list as a LaporanProduk. The constant kJenis gives its headings, the
 * selling price as its one number column, its print rule and report design, and the constructor
 * hands kJenis to the shared template.
 */
#include "reports/products/fReportHargaJualProduk.h"

namespace {

// Matches the purchase-price list except for the number column, the design and command names, and
// the flags from komponen on.
const JenisLaporanProduk kJenis{
    .item = QStringLiteral("Nama Produk"),
    .kolom = {
        {QStringLiteral("Nama Produk"), 6000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 2000, Qt::AlignLeft},
        {QStringLiteral("Harga Jual Satuan"), 2000, Qt::AlignRight},
        {QStringLiteral("ID Produk"), 0, Qt::AlignLeft},
    },
    .angka = {{"B.harga_jual", false}},
    .akhiran = QStringLiteral(" Record."),
    .teksAktivasi = std::nullopt,
    .aturanCetak = JenisLaporanProduk::Cetak::Langsung,
    .komponen = false,
    .komponenSaatTutup = false,
    .desain = QStringLiteral("CetakHargaJualProduk"),
    .perintah = QStringLiteral("HargaJualProduk"),
    .kolomCetakSemua = "Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.harga_jual",
    .kolomCetakCari = "Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.harga_jual",
    .ujiHitung = false,
    .tepi = {345, 525, 705, 1110, 2865, 3180},
    .labelTambahTopFrame1 = true,
    .lebarDaftarDulu = true,
};

}  // namespace

fReportHargaJualProduk::fReportHargaJualProduk() : LaporanProduk(kJenis) {}
