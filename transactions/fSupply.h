// The purchase window.
//
// What exists so far: the window with its caption, its public variables and
// the read-only boxes that the supplier and product lookups write into
// (supplier name Text2, product name Text4, previous purchase price Text6,
// stock Text8). Purchase entry, its lines, totals and save come next.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fSupply.h"

#include <QString>

class fSupply : public gui::FormT<fSupply> {
    Q_OBJECT
public:
    fSupply();

    qint64 idSupplier = 0;   // id_supplier of the chosen supplier; 0: none
    qint64 idBarang = 0;     // id_barang of the product being entered or of the line last clicked; 0: none
    qint64 idSupply = 0;     // id_supply of the stored purchase being changed; 0: a new purchase
    QString stokC;           // the chosen product's stock, as the product lookup lists it
    qint64 total = 0;        // the invoice total in whole rupiah

    Ui::fSupply ui;
};
