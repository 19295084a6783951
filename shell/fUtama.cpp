#include "shell/fUtama.h"

#include "core/Module1.h"
#include "core/Pesan.h"
#include "masterdata/fBarang.h"
#include "masterdata/fCustomer.h"
#include "masterdata/fHarga.h"
#include "masterdata/fKategori.h"
#include "masterdata/fSatuan.h"
#include "masterdata/fStokAwal.h"
#include "masterdata/fSupplier.h"
#include "platform/report/DataReport.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/Form.h"
#include "platform/ui/Handlers.h"
#include "reports/products/fReportDataBarang.h"
#include "reports/products/fReportHargaBeliBarang.h"
#include "reports/products/fReportHargaJualProduk.h"
#include "reports/products/fReportHargaNStok.h"
#include "reports/products/fReportStokBarang.h"
#include "reports/transactions/fReportHutang.h"
#include "reports/transactions/fReportPembelianProduk.h"
#include "reports/transactions/fReportPenjualanProduk.h"
#include "shell/frmSplash.h"
#include "shell/fLogin.h"
#include "shell/fBackupDB.h"
#include "shell/fClient_Server.h"
#include "shell/fResetDB.h"
#include "shell/fRestoreDB.h"
#include "shell/fUbahPassword.h"
#include "shell/fUser.h"
#include "transactions/fSales.h"
#include "transactions/fSupply.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>

using namespace Module1;

namespace {

QPointer<fUtama> g_instance;

const QString kTitle = QStringLiteral("Sarvel Point Of Sale");
const QString kTitleAfterLogout = QStringLiteral("Sarvel Point Of Sales");

// Opens a guarded window through the access check.
void buka(gui::Form* window, const QString& akses, const QString& mode = QString())
{
    modeForm = mode;
    namaAkses = akses;
    CekAkses(window);
}

}  // namespace

fUtama& fUtama::instance()
{
    if (!g_instance) g_instance = new fUtama();
    return *g_instance;
}

fUtama* fUtama::existing()
{
    return g_instance;
}

fUtama::fUtama(QWidget* parent) : QMainWindow(parent)
{
    if (!g_instance) g_instance = this;
    ui.setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    gui::Form::setMdiArea(ui.mdiArea);
    // The status bar's one panel: a fixed text that stays, also when a menu
    // item's status tip passes over the bar.
    auto* panel = new QLabel(QStringLiteral("Sarvel POS - Point Of Sale"), ui.StatusBar1);
    panel->setObjectName(QStringLiteral("Panel1"));
    ui.StatusBar1->addPermanentWidget(panel, 1);

    const struct {
        QAction* action;
        QStyle::StandardPixmap icon;
    } pictures[] = {
        {ui.ButtonLogin, QStyle::SP_DialogApplyButton},  {ui.ButtonProduk, QStyle::SP_FileIcon},
        {ui.ButtonStok, QStyle::SP_DirIcon},             {ui.ButtonHarga, QStyle::SP_FileDialogDetailedView},
        {ui.ButtonSupplier, QStyle::SP_DriveNetIcon},    {ui.ButtonPelanggan, QStyle::SP_DirHomeIcon},
        {ui.ButtonPembelian, QStyle::SP_ArrowDown},      {ui.ButtonPenjualan, QStyle::SP_ArrowUp},
        {ui.ButtonPengguna, QStyle::SP_ComputerIcon},    {ui.ButtonKeluar, QStyle::SP_DialogCloseButton},
    };
    // One picture size for every button, so the captions stand on one line.
    for (const auto& p : pictures)
        p.action->setIcon(gui::IconOfSize(style()->standardIcon(p.icon), ui.Toolbar1->iconSize()));

    const struct {
        QAction* action;
        void (fUtama::*handler)();
    } items[] = {
        {ui.mLogin, &fUtama::mLogin_Click},
        {ui.mKeluarx, &fUtama::mKeluarx_Click},
        {ui.mDataProduk, &fUtama::mDataProduk_Click},
        {ui.mDataStokAwal, &fUtama::mDataStokAwal_Click},
        {ui.mDataHargaJual, &fUtama::mDataHargaJual_Click},
        {ui.mKategori, &fUtama::mKategori_Click},
        {ui.mSatuan, &fUtama::mSatuan_Click},
        {ui.mSupplier, &fUtama::mSupplier_Click},
        {ui.mKustomer, &fUtama::mKustomer_Click},
        {ui.mSupply, &fUtama::mSupply_Click},
        {ui.mBarangKeluar, &fUtama::mBarangKeluar_Click},
        {ui.mDaftarProduk, &fUtama::mDaftarProduk_Click},
        {ui.mDaftarStok, &fUtama::mDaftarStok_Click},
        {ui.mDaftarHargaBeli, &fUtama::mDaftarHargaBeli_Click},
        {ui.mDaftarHargaJual, &fUtama::mDaftarHargaJual_Click},
        {ui.mDaftarHargaDanStok, &fUtama::mDaftarHargaDanStok_Click},
        {ui.mLapSupply, &fUtama::mLapSupply_Click},
        {ui.mLapSales, &fUtama::mLapSales_Click},
        {ui.mLapHutang, &fUtama::mLapHutang_Click},
        {ui.mDataUser, &fUtama::mDataUser_Click},
        {ui.mPassword, &fUtama::mPassword_Click},
        {ui.mSettingDB, &fUtama::mSettingDB_Click},
        {ui.mBackupDB, &fUtama::mBackupDB_Click},
        {ui.mResetDB, &fUtama::mResetDB_Click},
        {ui.mRestoreDB, &fUtama::mRestoreDB_Click},
        {ui.mHakCipta, &fUtama::mHakCipta_Click},
    };
    for (const auto& it : items) gui::on(it.action, &QAction::triggered, [this, h = it.handler] { (this->*h)(); });
    // "Laporan Piutang", "Setting Printer" and "Panduan Aplikasi" are present
    // and enabled, and do nothing.

    for (QAction* a : ui.Toolbar1->actions()) {
        gui::on(a, &QAction::triggered, [this, a] { Toolbar1_ButtonClick(a->property("key").toString()); });
    }

    // F10 opens the menu, as Alt alone does, also from inside a child window.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        if (!menuBar()->actions().isEmpty()) menuBar()->setActiveAction(menuBar()->actions().first());
    });

    // The menu shortcuts work whichever window is active, so a child window's
    // frame gives up those of its own that are also a menu item's.
    connect(ui.mdiArea, &QMdiArea::subWindowActivated, this, [this] { lepasShortcutBentrok(); });
}

// A child window's frame has a system menu with shortcuts of its own
// (Ctrl+F4 closes the child window). Where one is also a menu item's shortcut
// neither would work (an ambiguous shortcut): the frame's gives way.
void fUtama::lepasShortcutBentrok()
{
    QList<QKeySequence> punyaMenu;
    for (QAction* a : findChildren<QAction*>(Qt::FindDirectChildrenOnly)) punyaMenu += a->shortcuts();
    for (QMdiSubWindow* sw : ui.mdiArea->subWindowList()) {
        if (!sw->systemMenu()) continue;
        for (QAction* a : sw->systemMenu()->actions()) {
            QList<QKeySequence> tetap = a->shortcuts();
            if (tetap.removeIf([&](const QKeySequence& k) { return punyaMenu.contains(k); }) > 0)
                a->setShortcuts(tetap);
        }
    }
}

fUtama::~fUtama()
{
    // From here on the child windows are hidden and deleted with the area,
    // and each one that goes activates the next: nothing may answer that, not
    // this window's handler (by then no fUtama is left to run it) nor the
    // forms' activation (no child window is to be activated any more).
    QObject::disconnect(ui.mdiArea, &QMdiArea::subWindowActivated, nullptr, nullptr);
    if (gui::Form::mdiArea() == ui.mdiArea) gui::Form::setMdiArea(nullptr);
}

void fUtama::MDIForm_Load()
{
    frmSplash::instance().showModal();
    mLogin_Click();
}

bool fUtama::sudahLogin() const
{
    return ui.mLogin->text() == QStringLiteral("&Logout");
}

void fUtama::TampilkanLogin(const QString& nama)
{
    ui.mLogin->setText(QStringLiteral("&Logout"));
    ui.ButtonLogin->setText(QStringLiteral("Logout"));
    ui.ButtonLogin->setToolTip(QStringLiteral("Logout"));
    setWindowTitle(windowTitle() + QStringLiteral(" [ User: ") + nama + QStringLiteral(" ] "));
}

void fUtama::TampilkanLogout()
{
    ui.mLogin->setText(QStringLiteral("&Login"));
    ui.ButtonLogin->setText(QStringLiteral("Login"));
    ui.ButtonLogin->setToolTip(QStringLiteral("Login"));
    setWindowTitle(kTitleAfterLogout);
}

void fUtama::mLogin_Click()
{
    if (!BukaKoneksi()) return;
    qint64 jumlahUser = 0;
    try {
        rs = koneksi.query("Select count(*) From Pengguna");
        jumlahUser = rs.fields(0).toInt64();
    } catch (const db::Error& e) {
        TutupKoneksi();
        Pesan::ShowError(e);
        return;
    }
    TutupKoneksi();

    if (jumlahUser == 0) {
        // No user yet: the user-management window opens by itself, outside
        // the access check, so the first users and rights can be made.
        fUser::instance().showStandalone();
        return;
    }
    if (!sudahLogin()) {
        fLogin::instance().showModal();
        return;
    }
    if (!Pesan::Ask(QStringLiteral("Anda yakin ingin Logout?"))) return;
    // Nobody keeps working in a guarded window once nobody is signed in: the
    // open child windows close first, each through its own closing. A window
    // that refuses to close keeps the user signed in. A report's preview
    // shows what the user before printed: it goes too.
    if (!tutupJendelaAnak()) return;
    rpt::CloseAllPreviews();
    idUser = 0;
    TampilkanLogout();
    namaUser.clear();
}

bool fUtama::tutupJendelaAnak()
{
    // The first-run user management, a window of its own beside this one,
    // closes with the child windows and through its closing rule as they do:
    // until some user holds "User Management" it stays, in front, and so do
    // the child windows.
    if (fUser* u = fUser::existing(); u && u->isVisible() && !u->isShownModal() && !u->unload()) {
        u->showStandalone();
        return false;
    }
    ui.mdiArea->closeAllSubWindows();
    return ui.mdiArea->subWindowList().isEmpty();
}

void fUtama::closeEvent(QCloseEvent* e)
{
    if (!tutupJendelaAnak()) {
        e->ignore();
        return;
    }
    if (sudahLogin()) {
        Pesan::Notice(QStringLiteral("Tolong Logout terlebih dahulu sebelum keluar"));
        e->ignore();
        return;
    }
    if (!Pesan::Ask(QStringLiteral("Anda yakin ingin keluar?"))) {
        e->ignore();
        return;
    }
    e->accept();
}

bool fUtama::event(QEvent* e)
{
    // Coming back to the main window from a window of its own makes its
    // active child window the active window again.
    if (e->type() == QEvent::WindowActivate) {
        if (QMdiSubWindow* sw = ui.mdiArea->activeSubWindow())
            gui::Form::setActiveForm(qobject_cast<gui::Form*>(sw->widget()));
    }
    return QMainWindow::event(e);
}

void fUtama::mKeluarx_Click()
{
    close();
}

void fUtama::mHakCipta_Click()
{
    frmSplash::instance().showModal();
}

void fUtama::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QStringLiteral("Login")) mLogin_Click();
    else if (key == QStringLiteral("Produk")) mDataProduk_Click();
    else if (key == QStringLiteral("Stok")) mDataStokAwal_Click();
    else if (key == QStringLiteral("Harga")) mDataHargaJual_Click();
    else if (key == QStringLiteral("Supplier")) mSupplier_Click();
    else if (key == QStringLiteral("Pelanggan")) mKustomer_Click();
    else if (key == QStringLiteral("Pembelian")) mSupply_Click();
    else if (key == QStringLiteral("Penjualan")) mBarangKeluar_Click();
    else if (key == QStringLiteral("Pengguna")) mDataUser_Click();
    else if (key == QStringLiteral("Keluar")) mKeluarx_Click();
}

// The guarded windows. A window not built yet passes the access check and
// opens nothing.
void fUtama::mDataProduk_Click() { buka(&fBarang::instance(), QStringLiteral("Data Produk"), kFormBesar); }
void fUtama::mDataStokAwal_Click() { buka(&fStokAwal::instance(), QStringLiteral("Data Stok Awal"), kFormBesar); }
void fUtama::mDataHargaJual_Click() { buka(&fHarga::instance(), QStringLiteral("Data Harga Jual"), kFormBesar); }
void fUtama::mKategori_Click() { buka(&fKategori::instance(), QStringLiteral("Data Kategori"), kFormKecil); }
void fUtama::mSatuan_Click() { buka(&fSatuan::instance(), QStringLiteral("Data Satuan"), kFormKecil); }
void fUtama::mSupplier_Click() { buka(&fSupplier::instance(), QStringLiteral("Data Supplier"), kFormBesar); }
void fUtama::mKustomer_Click() { buka(&fCustomer::instance(), QStringLiteral("Data Kustomer"), kFormBesar); }
void fUtama::mSupply_Click() { buka(&fSupply::instance(), QStringLiteral("Transaksi Pembelian Produk"), kFormBesar); }
void fUtama::mBarangKeluar_Click() { buka(&fSales::instance(), QStringLiteral("Transaksi Penjualan Produk"), kFormBesar); }
void fUtama::mDaftarProduk_Click() { buka(&fReportDataBarang::instance(), QStringLiteral("Report Daftar Produk")); }
void fUtama::mDaftarStok_Click() { buka(&fReportStokBarang::instance(), QStringLiteral("Report Daftar Stok Produk")); }
void fUtama::mDaftarHargaBeli_Click() { buka(&fReportHargaBeliBarang::instance(), QStringLiteral("Report Daftar Harga Beli Produk")); }
void fUtama::mDaftarHargaJual_Click() { buka(&fReportHargaJualProduk::instance(), QStringLiteral("Report Daftar Harga Jual Produk")); }
void fUtama::mDaftarHargaDanStok_Click() { buka(&fReportHargaNStok::instance(), QStringLiteral("Report Harga dan Stok Produk")); }
void fUtama::mLapSupply_Click() { buka(&fReportPembelianProduk::instance(), QStringLiteral("Report Pembelian Produk")); }
void fUtama::mLapSales_Click() { buka(&fReportPenjualanProduk::instance(), QStringLiteral("Report Penjualan Produk")); }
void fUtama::mLapHutang_Click() { buka(&fReportHutang::instance(), QStringLiteral("Report Hutang")); }
void fUtama::mDataUser_Click() { buka(&fUser::instance(), QStringLiteral("User Management"), kFormKecil); }
void fUtama::mPassword_Click() { buka(&fUbahPassword::instance(), QStringLiteral("Ubah Password"), kFormKecil); }
void fUtama::mSettingDB_Click() { buka(&fClient_Server::instance(), QStringLiteral("Setting Database"), kFormKecil); }
void fUtama::mBackupDB_Click() { buka(&fBackupDB::instance(), QStringLiteral("Backup Database"), kFormKecil); }
void fUtama::mResetDB_Click() { buka(&fResetDB::instance(), QStringLiteral("Reset Database"), kFormKecil); }
void fUtama::mRestoreDB_Click() { buka(&fRestoreDB::instance(), QStringLiteral("Restore Database"), kFormKecil); }
