// The purchase report: every stored purchase with its supplier, or those of a
// supplier name, an invoice number or a period; how many are listed and the
// total of their invoices; the lines of a double-clicked purchase with their
// total; and the prints of what is shown. It only reads the database.
//
// Every activation (the first showing, and each return from another child
// window) starts over: no search mode, every purchase listed again.
#pragma once

#include "platform/ui/Form.h"
#include "reports/transactions/LaporanTransaksi.h"
#include "ui_fReportPembelianProduk.h"

#include <QVariant>

class fReportPembelianProduk : public gui::FormT<fReportPembelianProduk>, public LaporanTransaksi {
    Q_OBJECT
public:
    fReportPembelianProduk();

    void Command3_Click();   // "C&etak!"

    Ui::fReportPembelianProduk ui;

    // The double-clicked purchase, as the prints and the export read it.
    qint64 idSupply = 0;
    QString noNota;
    QVariant tglNota;        // a date, or empty text
    QVariant namaSupplier;
    QVariant totalTagihan;   // a number, or empty text
    QVariant sudahBayar;
    QString kurangBayar;

    // The list queries' select list and join, for the prints that list the same.
    static const char* const kPilihDaftar;
    // The double-clicked purchase's header by its key, as the double-click
    // reads it and the print of that purchase reads it again.
    static const char* const kKepalaNota;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

    void LupakanPilihan() override;
    void BersihkanNota() override;
    void PilihNota(qint64 id) override;

private:
    void AturKolom();
    // Each list procedure also sets the total of its search (and, but for the
    // period's, the count line), from the same pass over the purchases.
    void IsiPembelian(const BacaDaftar& baca, bool setLabel = true);
    void TampilData();
    void CariPerSupplier();
    void CariPerNota();
    bool CariPerPeriode();
    void AmbilDataNota();
    void TampilDetailNota();
    void TotalDetailNota();

    // Printing: the dispatch by search mode and its four prints.
    void CetakLaporan();
    void CetakSemua();
    void CetakPerSupplier();
    void CetakPerNota();
    void CetakPerPeriode();

    bool dimaksimalkan_ = false;
};
