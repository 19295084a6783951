#include "shell/fLogin.h"

#include "core/Module1.h"
#include "core/Password.h"
#include "core/Pesan.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/Input.h"
#include "shell/fUtama.h"

#include <QStyle>

using namespace Module1;

fLogin::fLogin()
{
    ui.setupUi(this);
    setTopmost(true);
    setCancelButton(ui.Command1);
    ui.Picture1->setPixmap(style()->standardIcon(QStyle::SP_DialogYesButton).pixmap(64, 64));
    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::OnEnter(ui.Text1, [this] {
        ui.Text2->setFocus();
        ui.Text2->selectAll();
    });
    gui::OnEnter(ui.Text2, [this] { Command2_Click(); });
}

void fLogin::Form_Load()
{
    Bersihkan();
}

void fLogin::Form_Activate()
{
    ui.Text1->setFocus();
}

void fLogin::Bersihkan()
{
    ui.Text1->clear();
    ui.Text2->clear();
    idUser = 0;
    namaUser.clear();
}

void fLogin::Command1_Click()
{
    Bersihkan();
    unload();
}

void fLogin::Command2_Click()
{
    const QString nama = ui.Text1->text();
    const QString sandi = ui.Text2->text();
    if (nama.isEmpty()) {
        Pesan::Info(QStringLiteral("Anda belum mengisi nama pengguna!"), QStringLiteral("Info"));
        ui.Text1->setFocus();
        return;
    }
    if (sandi.isEmpty()) {
        Pesan::Info(QStringLiteral("Anda belum mengisi password!"), QStringLiteral("Info"));
        ui.Text2->setFocus();
        return;
    }

    qint64 id = 0;
    QString namaTersimpan;
    try {
        // A failed opening has shown its own message; the count on the closed
        // connection then fails and is reported below.
        BukaKoneksi();
        rs = koneksi.query("Select count(*) from Pengguna Where Nm_User = ?", {nama});
        if (rs.fields(0).toInt64() == 0) {
            Pesan::Info(QStringLiteral("User ") + nama + QStringLiteral(" tidak terdaftar!"), QStringLiteral("Information"));
            ui.Text1->setFocus();
            TutupKoneksi();
            return;
        }
        rs = koneksi.query("Select * From Pengguna Where Nm_User = ? Order By Id_User", {nama});
        id = rs.fields(0).toInt64();
        namaTersimpan = rs.fields(1).toString();
        const QString tersimpan = rs.fields(2).toString();
        if (!Password::matches(sandi, tersimpan)) {
            Pesan::Info(QStringLiteral("Password salah!"), QStringLiteral("Information"));
            ui.Text2->setFocus();
            TutupKoneksi();
            return;
        }
        // A password an older file still holds as typed is stored hashed from
        // this sign-in on. The sign-in does not depend on it: when the file
        // cannot be written now (read-only, or locked by another workstation
        // past the waiting time) the user is signed in all the same and the
        // next sign-in tries again.
        if (!Password::isHash(tersimpan)) {
            try {
                koneksi.execute("Update Pengguna Set Password = ? Where Id_User = ?", {Password::hash(sandi), id});
            } catch (const db::Error&) {
            }
        }
        TutupKoneksi();
    } catch (const db::Error& e) {
        TutupKoneksi();
        if (e.number() == db::ErrorNumber::StatementError) {
            Pesan::Notice(QStringLiteral("Jangan memasukkan karakter aneh!"));
            ui.Text1->setFocus();
        } else {
            Pesan::ShowError(e, QStringLiteral("Pesan Error : "));
        }
        return;
    }

    idUser = id;
    namaUser = namaTersimpan;
    unload();
    fUtama::instance().TampilkanLogin(namaTersimpan);
}
