// The product list of the product, price and opening-stock windows and of
// the product lookup: every product, or the products whose name contains a
// search text, with its category and unit, and the record-count line under
// the list.
//
// The count takes every product, but only the products whose category and
// unit rows exist become list rows (a product whose category or unit is gone
// drops out of the list, not out of the count). A catalogue may hold a
// hundred thousand products and more: the list holds only the listed
// products' keys, read in one pass of key slices (each slice its own
// statement, the count from the same pass), and a row's cells are read a
// page at a time when the row is drawn or read (gui::ListView::setKeys).
#pragma once

#include "platform/db/Database.h"
#include "platform/ui/ListView.h"

#include <QByteArrayList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

class DaftarProduk {
public:
    // One product as the query gives it; kolom reads the window's further
    // columns (kolomLain), the first of them at field 4.
    struct Baris {
        qint64 id = 0;
        QString nama;
        QString kategori;
        QString satuan;
        const db::Statement* kolom = nullptr;
    };
    using BuatBaris = std::function<gui::ListModel::Row(const Baris&)>;
    // What a listing found.
    struct Kunci {
        qint64 jumlah = 0;           // every product found, listed or not
        std::vector<qint64> kunci;   // the products listed, in the order of their ids
    };

    inline static const QString kPetunjukUbah = QStringLiteral("Klik dobel pada daftar produk untuk mengubah data.");

    // kolomLain: further columns of the product table B ("B.harga_beli,
    // B.harga_jual"), or null. petunjuk follows the count in the label; a
    // list without a count line has no label (null). gulirKeAkhir: the full
    // list stands scrolled to its last row (a search result always shows its
    // first rows).
    DaftarProduk(gui::ListView* list, QLabel* label, const char* kolomLain, BuatBaris buatBaris,
                 QString petunjuk = kPetunjukUbah, bool gulirKeAkhir = false);
    // The list's failed reads are connected to this object: it stays where it is made.
    DaftarProduk(const DaftarProduk&) = delete;
    DaftarProduk& operator=(const DaftarProduk&) = delete;

    // Empties the list and fills it with every product; the label shows the
    // count (and keeps its text when there is no product). Returns the count.
    // A read that fails leaves the list empty and the count at 0, and is
    // thrown on. diTempat: the list stands where the user was in it
    // (gui::ListView::place), the selected product still selected.
    qint64 Tampil(bool diTempat = false);
    // The name search: the label shows "0 Record.", the list is emptied and
    // filled with the products whose name is LIKE "%" + the box's text + "%"
    // (the text a parameter: "%" and "_" stay wildcards, a quote is plain
    // text). An error is told with the name searches' mapping and leaves the
    // list empty; for "Jangan memasukkan karakter aneh!" the focus goes back
    // to kotak. Returns the count.
    qint64 Cari(QLineEdit* kotak);

    // Reads the keys of the products (pola null: all; else those whose name
    // is LIKE pola) on the open shared connection, by key slices; errors are
    // thrown.
    static Kunci BacaKunci(const QString* pola);
    // How a page of the listed products is read: B.id_barang, B.nm_barang,
    // K.nm_kategori, S.nm_satuan and kolomLain, each row made by buatBaris.
    static gui::ListModel::FetchRows Halaman(const char* kolomLain, BuatBaris buatBaris);
    // One product read by its key as this list shows it, from what is stored
    // now (a drawn page of the list may be older): its row made by the
    // list's own query and row function, and the stored values, as they are,
    // of the product columns ditulis names ("harga_beli") for a save that
    // must find them unchanged (UbahProduk). None when the product is gone
    // or would not be listed. Opens and closes the shared connection; none
    // when it does not open (BukaKoneksi has told why); a failed read is
    // thrown.
    struct Produk {
        gui::ListModel::Row baris;
        QVariantList tersimpan;   // one value for each column of ditulis, a text as its bytes (db::StoredText)
    };
    std::optional<Produk> Baca(qint64 id, const QByteArrayList& ditulis) const;

    // The type-ahead finder of a list of products by key whose first column
    // is the name as stored (gui::ListView::setTypeAheadFinder).
    static gui::ListModel::FindByPrefix Awalan();
    // "Jumlah Record = " + the count with the blank of its sign position +
    // " Record. " + petunjuk.
    static QString TeksJumlahRecord(qint64 jumlah, const QString& petunjuk = kPetunjukUbah);

private:
    qint64 Isi(const QString* pola);
    void TulisKosong();

    gui::ListView* list_;
    QLabel* label_;
    const char* kolomLain_;
    BuatBaris buatBaris_;
    QString petunjuk_;
    bool gulirKeAkhir_;
    bool cari_ = false;   // the list holds a search result
};
