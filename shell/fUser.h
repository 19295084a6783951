// User management: the list of users, adding and deleting users, and the way
// into a user's rights. It is also the first-run window: while no user exists
// the main window shows it on its own, without sign-in. It refuses to close
// until a user, a right and a holder of "User Management" exist.
#pragma once

#include "core/Module1.h"
#include "platform/ui/Form.h"
#include "ui_fUser.h"

class fUser : public gui::FormT<fUser> {
    Q_OBJECT
public:
    fUser();

    void TampilData();
    void ListView1_ItemClick(int row);
    void ListView1_DblClick();
    void Command1_Click();   // "&Tambah User"
    void Command2_Click();   // "&Akses User"
    void Command6_Click();   // "&Hapus User"
    void Command7_Click();   // "&Refresh Daftar"
    void Command3_Click();   // "&Keluar"

    // The user name of the row last clicked; empty: no user chosen. The
    // rights editor reads it while it loads.
    QString Jebakan;

    Ui::fUser ui;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    bool HapusUser();
    void HapusAksesUser();

    qint64 idHapus = 0;   // Id_User of the user being deleted
    // Open on its own (the first run), the window can outlive a change of
    // database: the user chosen there is forgotten, as "&Refresh Daftar"
    // does, and the list shows the users of the database now in use.
    Module1::SaatDatabaseDiganti lupakanUser_{[this] {
        if (isLoaded() && !isUnloaded()) Command7_Click();
    }};
};
