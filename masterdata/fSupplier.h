// The supplier editor: lists, adds and changes the rows of Supplier.
#pragma once

#include "masterdata/EditorMitra.h"
#include "ui_fSupplier.h"

class fSupplier : public EditorMitra<fSupplier, Ui::fSupplier> {
    Q_OBJECT
public:
    fSupplier();

private:
    qint64& idDimuat() override { return idSupplier; }
    qint64 idSupplier = 0;   // id_supplier of the row loaded from the list; 0: a save adds
};

extern template class EditorMitra<fSupplier, Ui::fSupplier>;
