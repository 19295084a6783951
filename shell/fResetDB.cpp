/*
 * Empties either every table of the database or only the purchase and sale tables, once the user
 * picks an option and confirms. Both choices go through Hapus, which runs the deletes together and
 * then reports the changed database. On success the dialog announces the result, reports the
 * emptied entries and closes itself. On failure it stays open and shows the error.
 */
#include "shell/fResetDB.h"

#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/ui/Handlers.h"

#include <QStyle>

using namespace Module1;

fResetDB::fResetDB()
{
    ui.setupUi(this);
    setCancelButton(ui.Command1);
    ui.Picture1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command7, &QPushButton::clicked, [this] { Command7_Click(); });
}

void fResetDB::Command7_Click()
{
    // With neither option chosen, nothing is deleted.
    if (ui.Option1->isChecked()) {
        if (Pesan::Ask(QStringLiteral("Anda yakin ingin menghapus seluruh isi database?"))) HapusSemua();
    } else if (ui.Option2->isChecked()) {
        if (Pesan::Ask(QStringLiteral("Anda yakin ingin menghapus data transaksi?"))) HapusTransaksi();
    } else {
        Pesan::Info(QStringLiteral("Anda belum memilih opsi apapun."), QStringLiteral("Informasi"));
    }
}

// Empties the tables in one transaction: all of them or none. The keys the
// database gives later rows go on from where they were (never reused).
bool fResetDB::Hapus(const std::initializer_list<const char*>& perintah)
{
    if (!BukaKoneksi()) return false;
    try {
        db::Transaction t(koneksi);
        // The statements run in list order; the first one that throws skips the rest.
        for (const char* sql : perintah) koneksi.execute(sql);
        t.commit();
    } catch (const db::Error& e) {
        TutupKoneksi();
        Pesan::Notice(QStringLiteral("Reset Database Gagal, tidak ada data yang dihapus.") + QLatin1Char('\r') +
                      Pesan::ErrorText(e.number(), e.description()));
        return false;
    }
    TutupKoneksi();
    // DatabaseDiganti runs only after the commit, never after a failed reset.
    DatabaseDiganti();
    return true;
}

void fResetDB::HapusSemua()
{
    // Pengguna and Akses are emptied too, so no sign-in succeeds until users are added again.
    if (!Hapus({"Delete From Barang", "Delete From Kategori", "Delete From Satuan", "Delete From Supplier",
                "Delete From Customer", "Delete From Supply", "Delete From Detail_Supply", "Delete From Sales",
                "Delete From Detail_Sales", "Delete From Harga", "Delete From Pengguna", "Delete From Akses"}))
        return;
    Pesan::Notice(QStringLiteral("Reset Seluruh Database Berhasil..."));
    KabarkanIsianDikosongkan();
    Command1_Click();
}

void fResetDB::HapusTransaksi()
{
    // Users, rights and master data stay; only Supply, Sales and their detail tables are emptied.
    if (!Hapus({"Delete From Supply", "Delete From Detail_Supply", "Delete From Sales", "Delete From Detail_Sales"}))
        return;
    Pesan::Notice(QStringLiteral("Reset Data Transaksi Berhasil..."));
    KabarkanIsianDikosongkan();
    Command1_Click();
}

void fResetDB::Command1_Click()
{
    unload();
}
