#include "reports/products/fReportStokBarang.h"

namespace {

const JenisLaporanProduk kJenis{
    .item = QStringLiteral("Nama Barang"),
    .kolom = {
        {QStringLiteral("Nama Barang"), 6000, Qt::AlignLeft},
        {QStringLiteral("Kategori"), 2000, Qt::AlignLeft},
        {QStringLiteral("Satuan"), 2000, Qt::AlignLeft},
        {QStringLiteral("Stok Barang"), 2000, Qt::AlignRight},
        {QStringLiteral("ID Barang"), 0, Qt::AlignLeft},
    },
    .angka = {{"B.stok", true}},
    .akhiran = QStringLiteral(" Record."),
    .teksAktivasi = QStringLiteral("Jumlah record = 0 record."),
    .aturanCetak = JenisLaporanProduk::Cetak::PerluDaftar,
    .komponen = true,
    .komponenSaatTutup = false,
    .desain = QStringLiteral("CetakStokProduk"),
    .perintah = QStringLiteral("StokProduk"),
    .cetakSemua = "Select Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.harga_beli, Barang.harga_jual, Barang.stok "
        "From Barang Inner Join Kategori On Kategori.id_kategori = Barang.id_kategori "
        "Inner Join Satuan On Satuan.id_satuan = Barang.id_satuan "
        "Order By Barang.id_barang",
    .cetakCari = "Select Barang.id_barang, Barang.nm_barang, Kategori.nm_kategori, Satuan.nm_satuan, Barang.stok "
        "From Barang Inner Join Kategori On Kategori.id_kategori = Barang.id_kategori "
        "Inner Join Satuan On Satuan.id_satuan = Barang.id_satuan "
        "Where Barang.nm_barang Like ? Order By Barang.id_barang",
    .ujiHitung = false,
    .a1 = 330,
    .a2 = 510,
    .a3 = 690,
    .b1 = 1065,
    .b2 = 2820,
    .b3 = 3135,
    .labelTambahTopFrame1 = true,
    .lebarDaftarDulu = true,
};

}  // namespace

fReportStokBarang::fReportStokBarang() : LaporanProduk(kJenis) {}
