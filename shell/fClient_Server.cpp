#include "shell/fClient_Server.h"

#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Setup.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/MsgBox.h"

#include <QStyle>

using namespace Module1;

fClient_Server::fClient_Server()
{
    ui.setupUi(this);
    // No cancel button: Esc does nothing here.
    ui.Picture1->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(48, 48));
    ui.Command1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::on(ui.Command3, &QPushButton::clicked, [this] { Command3_Click(); });
    gui::on(ui.Command4, &QPushButton::clicked, [this] { Command4_Click(); });
}

void fClient_Server::Form_Load()
{
    ui.Text1->clear();
    TampilLokasi();
}

void fClient_Server::TampilLokasi()
{
    // A failed opening has told the user why; the path read is shown anyway.
    BukaKoneksi();
    ui.Text1->setText(lokasiDatabase);
    TutupKoneksi();
}

void fClient_Server::Command1_Click()
{
    const QString nama = gui::OpenFileDialog(QString::fromLatin1(Home::kDefaultDatabaseFilter), ui.Text1->text());
    if (!nama.isEmpty()) ui.Text1->setText(nama);
}

void fClient_Server::Command4_Click()
{
    ui.Text1->setText(Home::defaultDatabasePath());
}

void fClient_Server::Command3_Click()
{
    SimpanLokasi();
}

void fClient_Server::SimpanLokasi()
{
    const QString lokasi = ui.Text1->text();
    if (lokasi.isEmpty()) {
        Pesan::Info(QStringLiteral("Lokasi Database Server tidak boleh kosong!"), QStringLiteral("Informasi"));
        ui.Command1->setFocus();
        return;
    }
    // db.txt holds one path per line: a path with a line end in it would be
    // read back as another path.
    if (lokasi.contains(QLatin1Char('\r')) || lokasi.contains(QLatin1Char('\n'))) {
        Pesan::Info(QStringLiteral("Lokasi Database Server tidak boleh mengandung baris baru!"),
                    QStringLiteral("Informasi"));
        ui.Command1->setFocus();
        return;
    }
    if (!Setup::writeFileAtomically(Home::dbTxtPath(), lokasi.toUtf8() + "\r\n")) {
        Pesan::Notice(QStringLiteral("Lokasi Database Server gagal disimpan!") + QLatin1Char('\r') +
                      QStringLiteral("File ") + Home::dbTxtPath() + QStringLiteral(" tidak bisa ditulis."));
        return;
    }
    DatabaseDiganti();
    Pesan::Notice(QStringLiteral("Lokasi Database Server telah disimpan."));
}

void fClient_Server::Command2_Click()
{
    unload();
}

void fClient_Server::Form_Unload(bool& cancel)
{
    if (ui.Text1->text().isEmpty()) {
        Pesan::Info(QStringLiteral("Anda belum menentukan Lokasi File Database."), QStringLiteral("Informasi"));
        ui.Command1->setFocus();
        cancel = true;
    }
}
