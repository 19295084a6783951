// The sales window "Point Of Sales": one sale at a time. It proposes the
// invoice number, takes the customer (F2) and one line per product (F3, the
// quantity, F4) tested against the stock, keeps the total, takes the payment
// and shows the change. F7 stores the sale in one transaction (the Sales row,
// its Detail_Sales rows and every stock decrement together), then prints the
// 30-column receipt and empties the window for the next sale.
//
// The list is the working copy of the sale: the save and the receipt read its
// cells. The customer and product lookups write idCustomer / Text2 and
// idBarang / Text4, Text6, Text9. When this workstation puts another database
// in use, the window starts a new sale numbered from it; a sale being entered
// is dropped unsaved and the user is told (Module1::IsianDikosongkan).
#pragma once

#include "core/Module1.h"
#include "platform/ui/Form.h"
#include "ui_fSales.h"

#include <QStringList>

class fSales : public gui::FormT<fSales> {
    Q_OBJECT
public:
    fSales();

    void Command1_Click();    // "&Tambah (F4)": adds the line
    void Command2_Click();    // customer lookup (F2)
    void Command3_Click();    // "&Hapus (F5)": removes the line the user picked
    void Command4_Click();    // "&Keluar (Esc)"
    void Command5_Click();    // product lookup (F3)
    void Command6_Click();    // "&Simpan (F7)": tests, question, save, receipt
    void Command7_Click();    // "&Batal (F8)": empties the window
    void Command8_Click();    // price editor, then the latest dated price (F9)
    void Command9_Click();    // customer editor
    void Command10_Click();   // opening-stock editor
    void Command11_Click();   // product editor
    void Command12_Click();   // reads the selling price again
    void Command13_Click();   // reads the stock again
    void ListView1_ItemClick(int row);
    void Text7_Change();

    // The receipt of the sale in the window, line by line, 30 columns wide.
    QStringList BarisNota() const;

    qint64 idCustomer = 0;   // id_customer of the chosen customer; 0: none
    qint64 idBarang = 0;     // id_barang of the product being entered or of the line last clicked; 0: none
    qint64 idSales = 0;      // id_sales of the sale being stored

    Ui::fSales ui;

    // The list's columns, by position.
    enum Kolom { kNama, kKategori, kSatuan, kQty, kHarga, kJumlah, kIdBarang, kStokAwal };

    // Lines 1 and 3 of the receipt.
    static const QString kNamaToko;
    static const QString kAlamatWeb;
    // Told after the save's message when the printer gave no receipt.
    static const QString kNotaTidakTercetak;

protected:
    void Form_Load() override;
    bool Form_KeyDown(QKeyEvent* e) override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

private:
    void AturKolom();
    void Bersihkan();
    void BuatNomorNota();
    void AmbilHargaJualTerbaru();
    void ResetBaris(const QString& kosong);
    void HitungTotal();
    void HitungKembali();
    void TampilTotal();
    bool SimpanData();
    void SimpanDetail();
    int KurangiStok();
    bool CetakNota();
    bool AdaIsian() const;
    void LupakanDatabase();

    qint64 totalHarga = 0;       // the sum of the line totals, whole rupiah
    bool barisDipilih = false;   // idBarang comes from a line the user picked in the list
    QString notaBerikut;         // the next number, read by the save that just stored a sale
    // Another database put in use: the sale in progress (its customer, its
    // lines, the product being entered) and its proposed number belong to
    // the database before.
    Module1::SaatDatabaseDiganti lupakan_{[this] { LupakanDatabase(); }};
};
