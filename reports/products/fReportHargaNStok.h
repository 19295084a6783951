// The price-and-stock list of the report menu: every product with both prices and its stock.
#pragma once

#include "reports/products/LaporanProduk.h"
#include "ui_fReportHargaNStok.h"

class fReportHargaNStok : public LaporanProduk<fReportHargaNStok, Ui::fReportHargaNStok> {
    Q_OBJECT
public:
    fReportHargaNStok();

private:
    QLabel* LabelJumlah() override { return ui.Label3; }
};

extern template class LaporanProduk<fReportHargaNStok, Ui::fReportHargaNStok>;
