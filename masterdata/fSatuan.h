// The unit editor: lists the units, adds one and changes the name and
// description of one. Nothing is deleted.
#pragma once

#include "masterdata/NamaKeterangan.h"
#include "ui_fSatuan.h"

class fSatuan : public EditorNama<fSatuan, Ui::fSatuan> {
    Q_OBJECT
public:
    fSatuan();

private:
    qint64& idDimuat() override { return idSatuan; }
    qint64 idSatuan = 0;   // the unit loaded by a double-click; 0: a save adds
};

extern template class EditorNama<fSatuan, Ui::fSatuan>;
