// The category lookup: lists the categories; a double-click or Enter on one
// hands it to the product editor (fBarang.idKategori and its category box)
// and closes the lookup.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fDaftarKategori.h"

class fDaftarKategori : public gui::FormT<fDaftarKategori> {
    Q_OBJECT
public:
    fDaftarKategori();

    void Command2_Click();   // "&Keluar"
    void ListView1_DblClick();

    Ui::fDaftarKategori ui;

protected:
    void Form_Load() override;

private:
    void AturKolom();
    void KosongkanDaftar();
    void TampilData();
};
