// The sales report: every stored sale with its customer, or those of a
// customer name, an invoice number or a period; how many are listed and the
// total of the sales the search selects; the lines of a double-clicked sale
// with their total; and the prints of what is shown. It only reads the
// database.
//
// The lists change only on load and on "&Cari!": coming back to the window
// shows it as it was, so sales stored meanwhile appear with the next search.
#pragma once

#include "platform/ui/Form.h"
#include "reports/transactions/LaporanTransaksi.h"
#include "ui_fReportPenjualanProduk.h"

#include <QVariant>

class fReportPenjualanProduk : public gui::FormT<fReportPenjualanProduk>, public LaporanTransaksi {
    Q_OBJECT
public:
    fReportPenjualanProduk();

    void Command3_Click();   // "C&etak!"

    Ui::fReportPenjualanProduk ui;

    // The double-clicked sale; idSales 0 when none is chosen. The header
    // members are empty text until a sale with a customer row is chosen.
    qint64 idSales = 0;
    QString noNota;
    QVariant tglJual;        // a date, or empty text
    QVariant namaCustomer;
    QVariant totalHarga;     // a number, or empty text
    QVariant totalBayar;

    // The sales lists' select list and join; the list prints read the same
    // columns (tgl_jual there in the form the list shows), the customer's
    // print of few sales from the matching customers on.
    static const char* const kPilihDaftar;
    static const char* const kPilihCetak;
    static const char* const kPilihCetakPerPelanggan;
    // The double-clicked sale's header by its key (the change last), as the
    // double-click reads it and the print of that sale reads it again.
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
    // Each list procedure also sets the count line and the total of its
    // search, from the same pass over the sales.
    void IsiPerIrisan(const char* sqlIrisan, QVariantList param, const QString* pola = nullptr, bool sedikit = false);
    void TampilData();
    void CariPerPelanggan();
    void CariPerNota();
    bool CariPerPeriode();
    void AmbilDataNota();
    void TampilDetailNota();
    void TotalDetailNota();

    // Printing: the dispatch by search mode and its four prints.
    void CetakLaporan();
    void CetakSemua();
    void CetakPerPelanggan();
    void CetakPerNota();
    void CetakPerPeriode();

    bool dimaksimalkan_ = false;
};
