/*
 * Changes the password of the user signed in as namaUser and idUser. The click handler first
 * checks that all three boxes are filled. On one connection it then finds the user by name, tests
 * the old password against the stored one, compares the two new entries, checks that the id still
 * exists and writes the hash. Every exit closes the connection, and only success clears the boxes
 * and closes the dialog.
 */
#include "shell/fUbahPassword.h"

#include "core/Module1.h"
#include "core/Password.h"
#include "core/Pesan.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Input.h"

#include <QStyle>

using namespace Module1;

fUbahPassword::fUbahPassword()
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);
    ui.Picture1->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(48, 48));
    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    // Enter moves through the boxes in the order old, new, confirmation (Text3, Text1, Text2) and
    // submits from the last.
    gui::OnEnter(ui.Text3, [this] { ui.Text1->setFocus(); });
    gui::OnEnter(ui.Text1, [this] { ui.Text2->setFocus(); });
    gui::OnEnter(ui.Text2, [this] { Command1_Click(); });
}

void fUbahPassword::Form_Load()
{
    Bersihkan();
}

void fUbahPassword::Bersihkan()
{
    ui.Text1->clear();
    ui.Text2->clear();
    ui.Text3->clear();
}

void fUbahPassword::Command1_Click()
{
    const QString lama = ui.Text3->text();
    const QString baru = ui.Text1->text();
    const QString informasi = QStringLiteral("Informasi");
    if (lama.isEmpty()) {
        Pesan::Info(QStringLiteral("Anda belum mengisi password lama anda!"), informasi);
        ui.Text3->setFocus();
        return;
    }
    if (baru.isEmpty()) {
        Pesan::Info(QStringLiteral("Password harus diisi!"), informasi);
        ui.Text1->setFocus();
        return;
    }
    if (ui.Text2->text().isEmpty()) {
        Pesan::Info(QStringLiteral("Password harus diisi!"), informasi);
        ui.Text2->setFocus();
        return;
    }

    if (!BukaKoneksi()) return;
    try {
        // The lookup goes by name but the update below goes by idUser; sign-in sets both from the
        // same row.
        rs = koneksi.query("Select Count(*) From Pengguna Where Nm_User = ?", {namaUser});
        if (rs.fields(0).toInt64() == 0) {
            TutupKoneksi();
            Pesan::Info(QStringLiteral("User ") + namaUser + QStringLiteral(" tidak ada."), informasi);
            return;
        }
        // When names repeat, the password tested is the one on the lowest Id_User, as at sign-in.
        rs = koneksi.query("Select Password From Pengguna Where Nm_User = ? Order By Id_User", {namaUser});
        if (!Password::matches(lama, rs.fields(0).toString())) {
            TutupKoneksi();
            Pesan::Info(QStringLiteral("Password lama salah!"), informasi);
            ui.Text3->setFocus();
            return;
        }
        // The two new entries are compared only after the old password checks out, so a wrong old
        // password is reported first.
        if (baru != ui.Text2->text()) {
            TutupKoneksi();
            Pesan::Info(QStringLiteral("Password tidak sama!"), QStringLiteral("Information"));
            ui.Text1->setFocus();
            return;
        }
        // Catches a user deleted elsewhere since sign-in; the update alone would change no row and
        // still report success.
        rs = koneksi.query("Select Count(*) From Pengguna Where Id_User = ?", {idUser});
        if (rs.fields(0).toInt64() == 0) {
            TutupKoneksi();
            Pesan::Notice(QStringLiteral("Data Tidak Ada"));
            return;
        }
        // Always the hashed form, also for a password an older file held as typed.
        koneksi.execute("Update Pengguna Set Password = ? Where Id_User = ?", {Password::hash(baru), idUser});
    } catch (const db::Error& e) {
        TutupKoneksi();
        Pesan::ShowError(e);
        return;
    }
    TutupKoneksi();
    Bersihkan();
    Pesan::Info(QStringLiteral("Password untuk user ") + namaUser + QStringLiteral(" telah diubah!"), informasi);
    unload();
}

void fUbahPassword::Command2_Click()
{
    unload();
}
