// The product editor: lists the products with their category and unit, finds
// them by a part of their name, adds a product and changes the name, category
// and unit of one. Stock and prices are set elsewhere.
#pragma once

#include "core/Module1.h"
#include "masterdata/DaftarProduk.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"
#include "ui_fBarang.h"

#include <optional>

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
    void TambahData();
    void UbahData();

    qint64 idBarang = 0;      // the product loaded by a double-click; 0: a save adds
    QString namaLama;         // its name as loaded
    QVariantList dataDimuat;  // its name, category and unit ids as stored when loaded
    qint64 jumlahRecord = 0;  // the count shown in Label5
    std::optional<DaftarProduk> daftar_;   // the list and its count line
    // Another database put in use: the loaded product was one of the database
    // before, and is forgotten with the boxes.
    Module1::SaatDatabaseDiganti lupakanProduk_{[this] { Bersihkan(); }};
};
