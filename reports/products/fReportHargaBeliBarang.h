// The purchase-price list of the report menu: every product with its purchase price.
#pragma once

#include "reports/products/LaporanProduk.h"
#include "ui_fReportHargaBeliBarang.h"

class fReportHargaBeliBarang : public LaporanProduk<fReportHargaBeliBarang, Ui::fReportHargaBeliBarang> {
    Q_OBJECT
public:
    fReportHargaBeliBarang();

private:
    QLabel* LabelJumlah() override { return ui.Label5; }
};

extern template class LaporanProduk<fReportHargaBeliBarang, Ui::fReportHargaBeliBarang>;
