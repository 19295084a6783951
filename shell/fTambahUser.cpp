#include "shell/fTambahUser.h"

#include "core/Module1.h"
#include "core/Password.h"
#include "core/Pesan.h"
#include "masterdata/TambahNama.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Input.h"

#include <QStyle>

using namespace Module1;

fTambahUser::fTambahUser()
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);
    ui.Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogNewFolder).pixmap(48, 48));
    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::OnEnter(ui.Text1, [this] { ui.Text2->setFocus(); });
    gui::OnEnter(ui.Text2, [this] { ui.Text3->setFocus(); });
    gui::OnEnter(ui.Text3, [this] { Command1_Click(); });
}

void fTambahUser::Form_Load()
{
    Bersihkan();
}

void fTambahUser::Bersihkan()
{
    ui.Text1->clear();
    ui.Text2->clear();
    ui.Text3->clear();
}

void fTambahUser::Command1_Click()
{
    const QString nama = ui.Text1->text();
    const auto tolak = [](const QString& pesan, QLineEdit* box) {
        Pesan::Info(pesan, QStringLiteral("Information!"));
        box->setFocus();
    };
    // A name or password of spaces only counts as filled.
    if (nama.isEmpty()) return tolak(QStringLiteral("Nama user belum diisi!"), ui.Text1);
    if (ui.Text2->text().isEmpty()) return tolak(QStringLiteral("Password belum diisi!"), ui.Text2);
    if (ui.Text3->text().isEmpty()) return tolak(QStringLiteral("Konfirmasi belum diisi!"), ui.Text3);
    if (ui.Text2->text() != ui.Text3->text()) return tolak(QStringLiteral("Password tidak sama!"), ui.Text3);

    SimpanData();
}

// The name test and the insert are one write transaction: two workstations
// adding the same name at once cannot both store it (sign-in would only ever
// find the first). The password is hashed before, outside the lock.
void fTambahUser::SimpanData()
{
    const QString nama = ui.Text1->text();
    const QString tersimpan = Password::hash(ui.Text2->text());
    HasilTambah hasil = HasilTambah::TidakTerbuka;
    try {
        // Nm_User compares without regard to letter case.
        hasil = TambahBilaNamaBaru("Select count(*) From Pengguna Where Nm_User = ?", nama,
                                   "Insert Into Pengguna (Nm_User, Password) Values (?, ?)", {nama, tersimpan});
    } catch (const db::Error& e) {
        Pesan::ShowError(e);
        return;
    }
    if (hasil == HasilTambah::TidakTerbuka) return;
    if (hasil == HasilTambah::SudahAda) {
        Pesan::Info(QStringLiteral("User ") + nama + QStringLiteral(" sudah ada! Masukkan nama lain!"),
                    QStringLiteral("Informasi"));
        ui.Text1->setFocus();
        return;
    }
    Bersihkan();
    unload();
}

void fTambahUser::Command2_Click()
{
    unload();
}
