// The main window: the MDI parent of the large windows, the menus and the
// toolbar through which every other window is opened, sign-in and sign-out,
// and the closing rule.
#pragma once

#include "ui_fUtama.h"

#include <QMainWindow>

class fUtama : public QMainWindow {
    Q_OBJECT
public:
    static fUtama& instance();
    static fUtama* existing();

    explicit fUtama(QWidget* parent = nullptr);
    ~fUtama() override;

    // Start-up: the about window, then mLogin_Click. Runs before the window is
    // first shown.
    void MDIForm_Load();

    // The signed-in presentation (set by the sign-in dialog) and back.
    void TampilkanLogin(const QString& nama);
    void TampilkanLogout();
    bool sudahLogin() const;

    void mLogin_Click();
    void mKeluarx_Click();
    void mDataProduk_Click();
    void mDataStokAwal_Click();
    void mDataHargaJual_Click();
    void mKategori_Click();
    void mSatuan_Click();
    void mSupplier_Click();
    void mKustomer_Click();
    void mSupply_Click();
    void mBarangKeluar_Click();
    void mDaftarProduk_Click();
    void mDaftarStok_Click();
    void mDaftarHargaBeli_Click();
    void mDaftarHargaJual_Click();
    void mDaftarHargaDanStok_Click();
    void mLapSupply_Click();
    void mLapSales_Click();
    void mLapHutang_Click();
    void mDataUser_Click();
    void mPassword_Click();
    void mSettingDB_Click();
    void mBackupDB_Click();
    void mResetDB_Click();
    void mRestoreDB_Click();
    void mHakCipta_Click();
    void Toolbar1_ButtonClick(const QString& key);

    Ui::fUtama ui;

protected:
    void closeEvent(QCloseEvent* e) override;   // MDIForm_Unload
    bool event(QEvent* e) override;

private:
    bool tutupJendelaAnak();
    void lepasShortcutBentrok();
};
