// The sign-in dialog.
#pragma once

#include "platform/ui/Form.h"
#include "ui_fLogin.h"

class fLogin : public gui::FormT<fLogin> {
    Q_OBJECT
public:
    fLogin();

    // Clears both boxes and resets idUser and namaUser, so cancelling the dialog leaves nobody
    // signed in.
    void Bersihkan();
    void Command1_Click();   // "Batal"
    void Command2_Click();   // "Login"

    Ui::fLogin ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
