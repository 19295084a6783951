// The daily sales summary: the sales (invoice, date, customer, total) with
// the sum of their totals, and a per-product summary (quantity sold and
// revenue of each product) with the sum of that revenue. It opens with every
// sale; "&Cari!" redoes both halves for one day, or the sales half for one
// calendar month of every year. It only reads the database. Both lists hold
// only their rows' keys (the per-product list with each product's sums) and
// read their rows a page at a time when drawn.
#pragma once

#include "core/Module1.h"
#include "platform/ui/Form.h"
#include "reports/transactions/Total.h"
#include "ui_fReportDailySales.h"

#include <QString>

#include <vector>

class fReportDailySales : public gui::FormT<fReportDailySales> {
    Q_OBJECT
public:
    fReportDailySales();

    void Combo1_Click();     // "Tanggal" or "Bulan" picked
    void Command1_Click();   // "&Cari!"
    void Command2_Click();   // "&Keluar", Esc

    Ui::fReportDailySales ui;

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void AturKolom();
    void Bersihkan();
    void TampilData();
    void TotalSemua();
    void TampilDetailSemua();
    void TotalDetailSemua();
    void CariPerHari();
    void TotalPerHari();
    void TampilDetailPerHari();
    void TotalDetailPerHari();
    void CariPerBulan();
    void TotalPerBulan();
    void BatasHari();
    void BulanDipilih();

    // Day mode: the first and last moment of the chosen day, as stored dates.
    // Month mode: tanggalAwal holds the chosen month as two digits ("04").
    QString tanggalAwal;
    QString tanggalAkhir;
    // The keys of the searched day's or month's sales, in ascending order:
    // found once per search through the date index (the search's count) and
    // read by its lists and totals.
    std::vector<qint64> kunciDicari;
    // The sales list's total (every sale it reads, with or without a customer
    // row) and the per-product list's, read with the list's keys.
    // None (the box stays empty), a value, or a sum past 64 bits (told as a
    // failed sum is, the box left empty); a pass that fails leaves none.
    laporan::Total totalSales;
    laporan::Total totalDetail;
    // Another database put in use: both lists, their totals and the keys
    // found by the last search were those of the database before.
    Module1::SaatDatabaseDiganti lupakan_{[this] { LupakanDatabase(); }};
    void LupakanDatabase();
};
