// The five product lists of the report menu (products, purchase prices,
// stock, prices with stock, selling prices) are one window in five
// configurations: each lists every product with its category and unit and its
// own numbers, narrows the list to a name search, and prints the whole list
// or the search result. The named windows are thin classes that give the
// family their configuration and their count label.
//
// On every activation the search is reset and the whole list is read again.
// A product whose category or unit row is gone is never listed or printed.
// The list holds only the listed products' keys (DaftarProduk::BacaKunci);
// their rows are read a page at a time when they are drawn.
#pragma once

#include "masterdata/DaftarProduk.h"
#include "platform/ui/Form.h"
#include "platform/ui/KomponenEksternal.h"
#include "platform/ui/ListView.h"
#include "reports/TataLetak.h"

#include <QLabel>
#include <QString>

#include <optional>
#include <vector>

// What tells the five product lists apart.
struct JenisLaporanProduk {
    // A number column of the list: the column of Barang B it reads, and
    // whether it is the stock (which may hold decimals) or an amount.
    struct Angka {
        const char* kolom;
        bool stok;
    };
    // How the print button decides what to print.
    enum class Cetak {
        Langsung,        // all products, or the last name search
        PerluPencarian,  // a name search needs a keyword and a non-empty list
        PerluDaftar,     // an empty list is refused with a message
    };

    QString item;                  // the one item of Combo1: the search by name
    std::vector<gui::Column> kolom;
    std::vector<Angka> angka;      // the number columns after name, category, unit
    QString akhiran;               // ending of the count line: " record." / " Record."
    std::optional<QString> teksAktivasi;   // count line set on activation, before the list

    Cetak aturanCetak;
    bool komponen;                 // calls the outside component before every print
    bool komponenSaatTutup;        // ... and its second method when the window closes
    QString desain;                // the report design
    QString perintah;              // its command of the report data
    // The columns the print of every product and the print of the name
    // search select (at least the fields of the design), from Barang joined
    // with its Kategori and Satuan rows, in the order of the products' ids.
    const char* kolomCetakSemua;
    const char* kolomCetakCari;
    bool ujiHitung;                // a print goes on when Barang has rows (else: when the print query has one)

    // Resize: margins of the outer size (twips) for Frame1, Frame2/Frame3 and
    // the list in width (a1, a2, a3) and in height (b1, b2, b3).
    tata::Tepi tepi;
    bool labelTambahTopFrame1;     // the count label's Top adds Frame1's Top to the buttons'
    bool lebarDaftarDulu;          // the list's width follows right after the frames' widths
};

template <class Self, class UiT>
class LaporanProduk : public gui::FormT<Self> {
public:
    // "&Cari!", also Enter in the keyword box
    void Command1_Click();
    // "&Keluar", also Esc
    void Command2_Click();
    // "Cetak!" ("C&etak!" in the product list)
    void Command3_Click();

    UiT ui;
    QString polaCari;   // "%" + keyword + "%" of the last press of "&Cari!"

protected:
    explicit LaporanProduk(const JenisLaporanProduk& jenis);
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;
    // The record-count label under the list (Label3 or Label5).
    virtual QLabel* LabelJumlah() = 0;

private:
    void AturKolom();
    gui::ListModel::FetchRows Halaman() const;
    void Isi(const QString* pola);
    void Bersihkan();
    void TampilData();
    void CariData();
    void TulisJumlah();
    void CetakLaporan();
    void CetakSemua();
    void CetakPencarian();
    void Cetak(bool pencarian);

    const JenisLaporanProduk& jenis_;
    gui::KomponenEksternal komponenEksternal;
};
