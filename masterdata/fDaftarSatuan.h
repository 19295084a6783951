// The unit lookup: lists the units; a double-click or Enter on one
// hands it to the product editor (fBarang.idSatuan and its unit box)
// and closes the lookup.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fDaftarSatuan.h"

class fDaftarSatuan : public gui::FormT<fDaftarSatuan> {
    Q_OBJECT
public:
    fDaftarSatuan();

    void Command2_Click();   // "&Keluar"
    void ListView1_DblClick();

    Ui::fDaftarSatuan ui;

protected:
    void Form_Load() override;

private:
    void AturKolom();
    void KosongkanDaftar();
    void TampilData();
};
