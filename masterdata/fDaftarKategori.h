// The category lookup: lists the categories; a double-click or Enter on one
// hands it to the product editor (fBarang.idKategori and its category box)
// and closes the lookup.
#pragma once

#include "masterdata/NamaKeterangan.h"
#include "ui_fDaftarKategori.h"

class fDaftarKategori : public DaftarNama<fDaftarKategori, Ui::fDaftarKategori> {
    Q_OBJECT
public:
    fDaftarKategori();

private:
    void Serahkan(qint64 id, const QString& nama) override;
};

extern template class DaftarNama<fDaftarKategori, Ui::fDaftarKategori>;
