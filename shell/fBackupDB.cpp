/*
 * Lets the user back up the database file. The load shows the current location; the save button
 * asks for a target, closes the program's shared connection, has SalinDatabase::Backup copy the
 * file and turns each failure reason into its own message.
 */
#include "shell/fBackupDB.h"

#include "core/FileProgram.h"
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/MsgBox.h"
#include "shell/SalinDatabase.h"

#include <QStyle>

using namespace Module1;

fBackupDB::fBackupDB()
{
    ui.setupUi(this);
    // The exit button also answers Esc.
    setCancelButton(ui.Command1);
    ui.Picture1->setPixmap(style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(48, 48));
    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
}

void fBackupDB::Form_Load()
{
    ui.Text1->setText(lokasiDatabase);
    ui.Text2->clear();
}

void fBackupDB::Command2_Click()
{
    ui.Text2->setText(gui::SaveFileDialog(QString::fromLatin1(Home::kDatabaseFilter)));
    // An empty path ends here, before the shared connection is closed, so nothing changes.
    if (ui.Text2->text().isEmpty()) return;

    // Nothing of the program may hold the file while it is copied.
    TutupKoneksi();
    try {
        SalinDatabase::Backup(ui.Text1->text(), ui.Text2->text());
    } catch (const SalinDatabase::Gagal& e) {
        switch (e.alasan()) {
        case SalinDatabase::Alasan::FileSama:
            Pesan::Info(QStringLiteral("File backup tidak boleh sama dengan file database!"), QStringLiteral("Informasi"));
            break;
        case SalinDatabase::Alasan::FileProgram:
            // The program's own files are listed first, then the refused target.
            Pesan::Info(FileProgram::Teks() + QLatin1Char('\r') + e.rincian(), QStringLiteral("Informasi"));
            break;
        // The source did not open with the password setting, and rincian holds the database
        // error's description.
        case SalinDatabase::Alasan::BukanDatabase:
            Pesan::Notice(QStringLiteral("Backup Database Gagal!") + QLatin1Char('\r') +
                          QStringLiteral("File database tidak bisa dibuka: ") + e.rincian());
            break;
        default:
            Pesan::Notice(QStringLiteral("Backup Database Gagal!") + QLatin1Char('\r') + e.rincian());
            break;
        }
        return;
    }
    Pesan::Info(QStringLiteral("Backup Database Berhasil..."), QStringLiteral("Informasi"));
}

void fBackupDB::Command1_Click()
{
    unload();
}
