// The password change of the signed-in user: the old password is tested, the
// new one typed twice and stored hashed. The user stays signed in.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fUbahPassword.h"

class fUbahPassword : public gui::FormT<fUbahPassword> {
    Q_OBJECT
public:
    fUbahPassword();

    void Bersihkan();
    void Command1_Click();   // "&Ganti"
    void Command2_Click();   // "&Keluar"

    Ui::fUbahPassword ui;

protected:
    void Form_Load() override;
};
