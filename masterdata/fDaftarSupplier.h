// The supplier lookup of the purchase window: hands the chosen supplier to
// fSupply (idSupplier and the supplier-name box Text2).
#pragma once

#include "masterdata/DaftarMitra.h"
#include "ui_fDaftarSupplier.h"

class fDaftarSupplier : public DaftarMitra<fDaftarSupplier, Ui::fDaftarSupplier> {
    Q_OBJECT
public:
    fDaftarSupplier();

private:
    void Serahkan(qint64 id, const QString& nama) override;
};

extern template class DaftarMitra<fDaftarSupplier, Ui::fDaftarSupplier>;
