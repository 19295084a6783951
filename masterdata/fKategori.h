// The category editor: lists the categories, adds one and changes the name
// and description of one. Nothing is deleted.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fKategori.h"

class fKategori : public gui::FormT<fKategori> {
    Q_OBJECT
public:
    fKategori();

    void Command1_Click();   // "&Simpan"
    void Command2_Click();   // "&Keluar"
    void ListView1_DblClick();

    Ui::fKategori ui;

protected:
    void Form_Load() override;

private:
    void AturKolom();
    void Bersihkan();
    void TampilData();
    void TambahData();
    void UbahData();

    qint64 idKategori = 0;   // the category loaded by a double-click; 0: a save adds
};
