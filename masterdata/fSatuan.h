// The unit editor: lists the units, adds one and changes the name
// and description of one. Nothing is deleted.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fSatuan.h"

class fSatuan : public gui::FormT<fSatuan> {
    Q_OBJECT
public:
    fSatuan();

    void Command1_Click();   // "&Simpan"
    void Command2_Click();   // "&Keluar"
    void ListView1_DblClick();

    Ui::fSatuan ui;

protected:
    void Form_Load() override;

private:
    void AturKolom();
    void Bersihkan();
    void TampilData();
    void TambahData();
    void UbahData();

    qint64 idSatuan = 0;   // the unit loaded by a double-click; 0: a save adds
};
