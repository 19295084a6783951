// The price editor: lists every product with its purchase and selling price,
// the margin between them ("Rugi/Laba") and that margin as a percentage of the
// purchase price, colours the rows sold without a purchase price, at a loss or
// at no margin, finds products by a part of their name and overwrites the two
// prices of one product. The margin is worked out for the list only; no price
// history is kept.
#pragma once

#include "core/Module1.h"
#include "masterdata/DaftarProduk.h"
#include "masterdata/UbahProduk.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"
#include "ui_fHarga.h"

#include <optional>

class fHarga : public gui::FormT<fHarga> {
    Q_OBJECT
public:
    fHarga();

    void Command1_Click();   // "&Simpan"
    void Command3_Click();   // the product editor
    void Command4_Click();   // "&Keluar"
    void Command5_Click();   // "&Refresh"
    void ListView1_DblClick();

    Ui::fHarga ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

private:
    void AturKolom();
    void Bersihkan();
    void TampilData(bool diTempat = false);
    void CariData();
    void MuatBarang(qint64 id);
    UbahProduk::Hasil SimpanHarga(qint64 hargaBeli, qint64 hargaJual);

    qint64 idBarang = 0;      // the product loaded by a double-click; 0: a save stores nothing
    QVariantList hargaDimuat; // its two prices as stored when loaded
    qint64 jumlahRecord = 0;  // the count shown in Label5
    std::optional<DaftarProduk> daftar_;   // the list and its count line
    // Another database put in use: the loaded product was one of the database
    // before, and is forgotten with the boxes.
    Module1::SaatDatabaseDiganti lupakanProduk_{[this] { Bersihkan(); }};
};
