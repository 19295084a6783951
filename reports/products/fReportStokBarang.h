// The stock list of the report menu: every product with its stock.
#pragma once

#include "reports/products/LaporanProduk.h"
#include "ui_fReportStokBarang.h"

class fReportStokBarang : public LaporanProduk<fReportStokBarang, Ui::fReportStokBarang> {
    Q_OBJECT
public:
    fReportStokBarang();

private:
    QLabel* LabelJumlah() override { return ui.Label5; }
};

extern template class LaporanProduk<fReportStokBarang, Ui::fReportStokBarang>;
