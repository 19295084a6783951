// The add-user dialog: a new user's name and password (typed twice). The
// password is stored hashed; the new user holds no rights yet.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fTambahUser.h"

class fTambahUser : public gui::FormT<fTambahUser> {
    Q_OBJECT
public:
    fTambahUser();

    void Bersihkan();
    void Command1_Click();   // "&Simpan"
    void Command2_Click();   // "&Keluar"

    Ui::fTambahUser ui;

protected:
    void Form_Load() override;

private:
    void SimpanData();
};
