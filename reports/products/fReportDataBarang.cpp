/*
 * Sets up the plain product list as a LaporanProduk. The constant kJenis holds all that sets this
 * list apart: headings and widths, print rule, report design and command, and printed columns. The
 * constructor hands kJenis to the shared template.
 */
#include "reports/products/fReportDataBarang.h"

namespace {

// Designated initializers must follow the declaration order of JenisLaporanProduk's fields, and a
// field left out takes its default.
const JenisLaporanProduk kJenis{
    .item = QStringLiteral("Nama Barang"),
    .kolom = {
        {QStringLiteral("Nama Barang"), 6000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 2000, Qt::AlignLeft},
        {QStringLiteral("ID Barang"), 0, Qt::AlignLeft},
    },
    .angka = {},
    .akhiran = QStringLiteral(" record."),
    .teksAktivasi = QStringLiteral("Jumlah record = 0"),
    .aturanCetak = JenisLaporanProduk::Cetak::PerluPencarian,
    .komponen = false,
    .komponenSaatTutup = false,
    .desain = QStringLiteral("CetakDaftarProduk"),
    .perintah = QStringLiteral("DaftarProduk"),
    .kolomCetakSemua = "Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan",
    .kolomCetakCari = "Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan",
    .ujiHitung = true,
    .tepi = {330, 510, 690, 1110, 2865, 3180},
    .labelTambahTopFrame1 = false,
    .lebarDaftarDulu = false,
};

}  // namespace

fReportDataBarang::fReportDataBarang() : LaporanProduk(kJenis) {}
