// The payables report: every purchase not yet paid in full, with its
// supplier, and the sum the shop still owes; narrowed on request to the one
// supplier a name search finds. A double-click on a purchase shows its
// product lines and their total. The window only reads the database.
#pragma once

#include "core/Module1.h"
#include "platform/ui/Form.h"
#include "ui_fReportHutang.h"

#include <QString>
#include <QVariantList>

class fReportHutang : public gui::FormT<fReportHutang> {
    Q_OBJECT
public:
    fReportHutang();

    void Combo1_Click();        // a search mode picked
    void Command1_Click();      // "&Cari!"
    void ListView1_DblClick();  // the lines of the chosen purchase
    void Command2_Click();      // "&Keluar", Esc

    Ui::fReportHutang ui;

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void AturKolom();
    void Bersihkan();
    // The unpaid list and the sum in the total box, from one pass over the
    // purchases (whatever sqlIrisan gives; see the .cpp).
    void IsiDaftarDanTotal(const char* sqlIrisan, const QVariantList& param);
    void TampilData();
    void CariPerSupplier();
    void TampilDetailNota();
    void TotalDetailNota();

    QString polaCari;     // "%" + keyword + "%"
    qint64 idSupply = 0;  // the double-clicked purchase
    // Another database put in use: both lists, their totals and the chosen
    // purchase were those of the database before.
    Module1::SaatDatabaseDiganti lupakan_{[this] { LupakanDatabase(); }};
    void LupakanDatabase();
};
