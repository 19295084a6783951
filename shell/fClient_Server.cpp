#include "shell/fClient_Server.h"

#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "core/Schema.h"
#include "core/Setup.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/MsgBox.h"

#include <QFileInfo>
#include <QStyle>

#include <sqlite3.h>

using namespace Module1;

namespace {

// Whether lokasi can serve as the database location: it opens as this
// program's database (the twelve tables) with this workstation's password
// setting. When not, tells the user why. Any other path would leave every
// window, this dialog and the sign-in refusing until db.txt is mended by hand.
// Opens a connection of its own, closed again at once; creates no file.
bool LokasiBisaDipakai(const QString& lokasi)
{
    const auto tolak = [](const QString& teks) {
        Pesan::Info(teks, QStringLiteral("Informasi"));
        return false;
    };
    const QString bukanDatabase = QStringLiteral("File yang dipilih bukan database Sarvel POS!");
    const QFileInfo info(lokasi);
    if (info.isDir()) return tolak(QStringLiteral("Lokasi yang dipilih adalah folder, bukan file database!"));
    if (!info.exists()) return tolak(QStringLiteral("File yang dipilih tidak ditemukan!"));
    // A database's journal holds pages of it, which may even open with the key.
    for (const char* akhiran : {"-journal", "-wal", "-shm"})
        if (info.fileName().endsWith(QLatin1String(akhiran), Qt::CaseInsensitive)) return tolak(bukanDatabase);
    bool lengkap = false;
    try {
        db::Connection c;
        c.open(lokasi, Home::databasePassword());
        lengkap = Schema::hasAllTables(c);
    } catch (const db::Error& e) {
        const int kode = e.sqliteCode() & 0xff;
        if (db::isBusy(e)) {
            Pesan::DatabaseSibuk();
            return false;
        }
        if (e.number() == db::ErrorNumber::Authentication)
            return tolak(
                QStringLiteral("File yang dipilih tidak bisa dibuka dengan kata sandi database komputer ini!"));
        if (kode == SQLITE_NOTADB || kode == SQLITE_CORRUPT) return tolak(bukanDatabase);
        if (kode == SQLITE_CANTOPEN) return tolak(QStringLiteral("File yang dipilih tidak bisa dibaca!"));
        Pesan::ShowError(e);
        return false;
    }
    if (!lengkap) return tolak(bukanDatabase);
    return true;
}

}  // namespace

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
    if (!LokasiBisaDipakai(lokasi)) {
        ui.Command1->setFocus();
        return;
    }
    const QString sebelum = LokasiDiDbTxt();
    const bool tersimpan = Setup::writeFileAtomically(Home::dbTxtPath(), lokasi.toUtf8() + "\r\n");
    // A failed save may have left the new db.txt in place all the same (only
    // its folder could not be flushed): db.txt, read again, tells which
    // database is in use now. What the windows hold goes only when that is
    // another database than before.
    const bool diganti = !DatabaseSama(sebelum, tersimpan ? lokasi : LokasiDiDbTxt());
    if (diganti) DatabaseDiganti();
    if (tersimpan)
        Pesan::Notice(QStringLiteral("Lokasi Database Server telah disimpan."));
    else
        Pesan::Notice(QStringLiteral("Lokasi Database Server gagal disimpan!") + QLatin1Char('\r') +
                      QStringLiteral("File ") + Home::dbTxtPath() + QStringLiteral(" tidak bisa ditulis."));
    if (diganti) KabarkanIsianDikosongkan();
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
