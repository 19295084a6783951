// The category editor: lists the categories, adds one and changes the name
// and description of one. Nothing is deleted.
#pragma once

#include "masterdata/NamaKeterangan.h"
#include "ui_fKategori.h"

class fKategori : public EditorNama<fKategori, Ui::fKategori> {
    Q_OBJECT
public:
    fKategori();

private:
    qint64& idDimuat() override { return idKategori; }
    qint64 idKategori = 0;   // the category loaded by a double-click; 0: a save adds
};

extern template class EditorNama<fKategori, Ui::fKategori>;
