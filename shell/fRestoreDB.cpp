/*
 * Replaces the database file named in the first box with a backup copy chosen in the second. The
 * first box starts as lokasiDatabase, and the browse button fills the second. Restore closes the
 * connection, hands both paths to SalinDatabase::Restore and turns each failure reason it throws
 * into its own message, each saying the database was not changed. After success it reports the
 * changed database and the emptied entries, and the dialog stays open.
 */
#include "shell/fRestoreDB.h"

#include "core/FileProgram.h"
#include "core/Home.h"
#include "core/Module1.h"
#include "core/Pesan.h"
#include "platform/ui/Handlers.h"
#include "platform/ui/MsgBox.h"
#include "shell/SalinDatabase.h"

#include <QDir>
#include <QStyle>

using namespace Module1;

fRestoreDB::fRestoreDB()
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);
    ui.Picture1->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(48, 48));
    ui.Command3->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    gui::on(ui.Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    gui::on(ui.Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    gui::on(ui.Command3, &QPushButton::clicked, [this] { Command3_Click(); });
}

void fRestoreDB::Form_Load()
{
    ui.Text1->setText(lokasiDatabase);
    ui.Text2->clear();
}

void fRestoreDB::Command3_Click()
{
    // Cleared first, so cancelling the file dialog leaves no earlier backup path behind.
    ui.Text2->clear();
    // The file dialog starts from the path of the database being replaced.
    const QString nama = gui::OpenFileDialog(QString::fromLatin1(Home::kDatabaseFilter), ui.Text1->text());
    if (!nama.isEmpty()) ui.Text2->setText(nama);
}

void fRestoreDB::Command1_Click()
{
    const QString backup = ui.Text2->text();
    if (backup.isEmpty()) {
        Pesan::Info(QStringLiteral("Anda belum memilih file database yang akan di restore"), QStringLiteral("Informasi"));
        ui.Command3->setFocus();
        return;
    }

    // Nothing of the program may hold the file while it is replaced.
    TutupKoneksi();
    try {
        // The target is the path shown in the first box, not lokasiDatabase read again.
        SalinDatabase::Restore(backup, ui.Text1->text());
    } catch (const SalinDatabase::Gagal& e) {
        const QString tetap = QStringLiteral("Restore dibatalkan, database tidak diubah.");
        const QString file = QDir::toNativeSeparators(backup);
        // Every reason ends in a message and a return, so DatabaseDiganti is never reached after a
        // failure.
        switch (e.alasan()) {
        case SalinDatabase::Alasan::FileSama:
            Pesan::Info(QStringLiteral("File backup sama dengan file database!") + QLatin1Char('\r') + tetap,
                        QStringLiteral("Informasi"));
            break;
        case SalinDatabase::Alasan::FileProgram:
            // The database location (db.txt) names one of the program's own files.
            Pesan::Info(FileProgram::Teks() + QLatin1Char('\r') + e.rincian() + QLatin1Char('\r') + tetap,
                        QStringLiteral("Informasi"));
            break;
        case SalinDatabase::Alasan::BukanDatabase:
            Pesan::Info(QStringLiteral("File ") + file +
                            QStringLiteral(" bukan database Sarvel POS atau memakai password lain!") +
                            QLatin1Char('\r') + tetap,
                        QStringLiteral("Informasi"));
            break;
        case SalinDatabase::Alasan::TidakUtuh:
            Pesan::Info(QStringLiteral("File ") + file + QStringLiteral(" rusak (gagal pemeriksaan integritas)!") +
                            QLatin1Char('\r') + tetap,
                        QStringLiteral("Informasi"));
            break;
        case SalinDatabase::Alasan::GagalSalin:
            Pesan::Notice(QStringLiteral("Restore Database Gagal!") + QLatin1Char('\r') + tetap + QLatin1Char('\r') +
                          e.rincian());
            break;
        }
        return;
    }
    // Reached only when Restore did not throw.
    DatabaseDiganti();
    Pesan::Info(QStringLiteral("Restore Database Berhasil..."), QStringLiteral("Informasi"));
    KabarkanIsianDikosongkan();
}

void fRestoreDB::Command2_Click()
{
    unload();
}
