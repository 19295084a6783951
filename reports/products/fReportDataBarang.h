// The product list of the report menu: every product with its category and unit.
#pragma once

#include "reports/products/LaporanProduk.h"
#include "ui_fReportDataBarang.h"

class fReportDataBarang : public LaporanProduk<fReportDataBarang, Ui::fReportDataBarang> {
    Q_OBJECT
public:
    fReportDataBarang();

private:
    QLabel* LabelJumlah() override { return ui.Label3; }
};

extern template class LaporanProduk<fReportDataBarang, Ui::fReportDataBarang>;
