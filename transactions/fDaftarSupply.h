// The saved-purchase list: every stored purchase with its supplier and its
// three amounts. A double-click hands the chosen purchase's header back into
// the purchase window (fSupply), which then reads the purchase again, header
// and lines together (the list may be older than the database by then), so
// the purchase can be changed and stored again. The list itself changes no
// data.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fDaftarSupply.h"

#include <QDateTime>
#include <QString>

class fDaftarSupply : public gui::FormT<fDaftarSupply> {
    Q_OBJECT
public:
    fDaftarSupply();

    void Command2_Click();      // "&Keluar", Esc: closes without a choice
    void ListView1_DblClick();  // the hand-back of the selected row

    Ui::fDaftarSupply ui;

    // The invoice date as the list shows it ("dd/MM/yyyy HH:mm:ss", the date
    // alone at midnight), and back.
    static QString TeksTanggal(const QString& tglNota);
    static QDateTime BacaTeksTanggal(const QString& teks);

protected:
    void Form_Activate() override;

private:
    void AturKolom();
    void TampilData();
};
