// The customer lookup of the sales window: hands the chosen customer to
// fSales (idCustomer and the customer box Text2).
#pragma once

#include "masterdata/DaftarMitra.h"
#include "ui_fDaftarCustomer.h"

class fDaftarCustomer : public DaftarMitra<fDaftarCustomer, Ui::fDaftarCustomer> {
    Q_OBJECT
public:
    fDaftarCustomer();

private:
    void Serahkan(qint64 id, const QString& nama) override;
};

extern template class DaftarMitra<fDaftarCustomer, Ui::fDaftarCustomer>;
