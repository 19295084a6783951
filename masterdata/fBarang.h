// The product editor: lists the products with their category and unit, finds
// them by a part of their name, adds a product and changes the name, category
// and unit of one. Stock and prices are set elsewhere.
#pragma once

#include "platform/db/Database.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"
#include "ui_fBarang.h"

#include <functional>
#include <vector>

class fBarang : public gui::FormT<fBarang> {
    Q_OBJECT
public:
    fBarang();

    void Command1_Click();   // "&Simpan"
    void Command2_Click();   // "&Keluar"
    void Command3_Click();   // "&Refresh"
    void Command4_Click();   // category lookup
    void Command5_Click();   // unit lookup
    void Command6_Click();   // category editor
    void Command7_Click();   // unit editor
    void ListView1_DblClick();

    // Written by the category and unit lookups: the category and unit chosen
    // for the product being edited; 0 when none is chosen.
    qint64 idKategori = 0;
    qint64 idSatuan = 0;

    Ui::fBarang ui;

    // ---- The product list, shared with the price and opening-stock windows.
    //
    // Reads, on the open koneksi, every product (pola null) or the products
    // whose nm_barang matches pola with LIKE (pola goes in as a parameter, so
    // "%" and "_" are wildcards and a quote is a quote), in id order, with
    // their category and unit. jumlah counts every such product, but only the
    // products whose category and unit rows exist become list rows (a product
    // whose category or unit is gone drops out of the list, not out of the
    // count). Each listed product is made into a row by buatBaris.
    //
    // kolomLain adds further columns of the product table B to the query
    // ("B.harga_beli, B.harga_jual"); buatBaris reads them from
    // BarisProduk::kolom, the first of them at field 4.
    //
    // A catalogue may hold a hundred thousand products: the rows are read
    // straight from the statement, and the category and unit names, which
    // repeat, are shared between the rows instead of copied.
    struct BarisProduk {
        qint64 id = 0;
        QString nama;
        QString kategori;
        QString satuan;
        const db::Statement* kolom = nullptr;
    };
    struct DaftarProduk {
        qint64 jumlah = 0;
        std::vector<gui::ListModel::Row> baris;
    };
    using BuatBaris = std::function<gui::ListModel::Row(const BarisProduk&)>;
    static DaftarProduk BacaDaftarProduk(const QString* pola, const char* kolomLain, const BuatBaris& buatBaris);
    // The record-count line under the product lists: "Jumlah Record =  12
    // Record. " (the count with the blank of its sign position) and the hint
    // of the window; the opening-stock window writes its own hint.
    static QString TeksJumlahRecord(
        qint64 jumlah, const QString& petunjuk = QStringLiteral("Klik dobel pada daftar produk untuk mengubah data."));

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

private:
    void AturKolom();
    void Bersihkan();
    void TampilData();
    void CariData();
    void AmbilIdKategoriSatuan();
    void TambahData();
    void UbahData();
    void IsiDaftar(const QString* pola);

    qint64 idBarang = 0;      // the product loaded by a double-click; 0: a save adds
    QString namaLama;         // its name as loaded
    qint64 jumlahRecord = 0;  // the count shown in Label5
};
