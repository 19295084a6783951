// The sales window.
//
// What exists so far: the window with its caption, its public variables and
// the read-only boxes that the customer and product lookups write into
// (customer Text2, product name Text4, unit selling price Text6, stock Text9).
// Sale entry, its lines, payment, save and receipt come next.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fSales.h"

class fSales : public gui::FormT<fSales> {
    Q_OBJECT
public:
    fSales();

    qint64 idCustomer = 0;   // id_customer of the chosen customer; 0: none
    qint64 idBarang = 0;     // id_barang of the product being entered or of the line last clicked; 0: none
    qint64 idSales = 0;      // id_sales of the sale being stored

    Ui::fSales ui;
};
