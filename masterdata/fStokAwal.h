// The opening-stock editor: lists every product with its category, unit and
// stock, finds products by a part of their name and, after a confirmation,
// overwrites the stock of one product with the typed value. Nothing else of
// the product changes and no history is kept.
#pragma once

#include "core/Module1.h"
#include "masterdata/DaftarProduk.h"
#include "masterdata/UbahProduk.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"
#include "ui_fStokAwal.h"

#include <optional>

class fStokAwal : public gui::FormT<fStokAwal> {
    Q_OBJECT
public:
    fStokAwal();

    void Command1_Click();   // "&Simpan"
    void Command2_Click();   // "&Refresh"
    void Command3_Click();   // the product editor
    void Command4_Click();   // "&Keluar"
    void ListView1_DblClick();

    Ui::fStokAwal ui;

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
    UbahProduk::Hasil UbahStok(double stok);

    qint64 idBarang = 0;      // the product loaded by a double-click; 0: none
    QString stokLama;         // its stock as the list shows it, for the question
    QVariantList stokDimuat;  // its stock as stored when loaded
    qint64 jumlahRecord = 0;  // the count shown in Label5
    std::optional<DaftarProduk> daftar_;   // the list and its count line
    // Another database put in use: the loaded product was one of the database
    // before, and is forgotten with the boxes.
    Module1::SaatDatabaseDiganti lupakanProduk_{[this] { Bersihkan(); }};
};
