// The selling-price list of the report menu: every product with its selling price.
#pragma once

#include "reports/products/LaporanProduk.h"
#include "ui_fReportHargaJualProduk.h"

class fReportHargaJualProduk : public LaporanProduk<fReportHargaJualProduk, Ui::fReportHargaJualProduk> {
    Q_OBJECT
public:
    fReportHargaJualProduk();

private:
    QLabel* LabelJumlah() override { return ui.Label5; }
};

extern template class LaporanProduk<fReportHargaJualProduk, Ui::fReportHargaJualProduk>;
