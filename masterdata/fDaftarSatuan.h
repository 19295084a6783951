// The unit lookup: lists the units; a double-click or Enter on one hands it to
// the product editor (fBarang.idSatuan and its unit box) and closes the lookup.
#pragma once

#include "masterdata/NamaKeterangan.h"
#include "ui_fDaftarSatuan.h"

class fDaftarSatuan : public DaftarNama<fDaftarSatuan, Ui::fDaftarSatuan> {
    Q_OBJECT
public:
    fDaftarSatuan();

private:
    void Serahkan(qint64 id, const QString& nama) override;
};

extern template class DaftarNama<fDaftarSatuan, Ui::fDaftarSatuan>;
