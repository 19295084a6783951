// Reset: empties the whole database or only its purchases and sales.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fResetDB.h"

class fResetDB : public gui::FormT<fResetDB> {
    Q_OBJECT
public:
    fResetDB();

    void Command1_Click();   // "&Batal"
    void Command7_Click();   // "&Reset"
    void HapusSemua();
    void HapusTransaksi();

    Ui::fResetDB ui;

private:
    bool Hapus(const std::initializer_list<const char*>& perintah);
};
