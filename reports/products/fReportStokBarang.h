// The stock list of the report menu: every product with its stock.
#pragma once

#include "reports/products/LaporanProduk.h"
#include "ui_fReportStokBarang.h"

namespace xlsx {
class Workbook;
}

class fReportStokBarang : public LaporanProduk<fReportStokBarang, Ui::fReportStokBarang> {
    Q_OBJECT
public:
    fReportStokBarang();

    // The stock list written to a spreadsheet file (no button offers it):
    // every product, or those whose name matches polaCari, with category,
    // unit and stock under a title and headings. A count of 0 writes no
    // file. False when the database could not be read or the path is one of
    // the program's own files (the user has been told why), or when the file
    // could not be written (*error says why).
    bool EksporExcelSemua(const QString& path, QString* error = nullptr);
    bool EksporExcelCari(const QString& path, QString* error = nullptr);

private:
    QLabel* LabelJumlah() override { return ui.Label5; }
    bool EksporExcel(const QString* pola, const QString& path, QString* error);
    static void HeaderExcel(xlsx::Workbook& xlSheet);
};

extern template class LaporanProduk<fReportStokBarang, Ui::fReportStokBarang>;
