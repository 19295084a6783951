#include "shell/SalinDatabase.h"

#include "core/FileProgram.h"
#include "core/Home.h"
#include "core/Schema.h"
#include "platform/db/Database.h"
#include "platform/file/Disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace SalinDatabase {

namespace {

constexpr qint64 kPotongan = 1 << 20;

// Copies the whole of sumber into hasil and checks that every byte arrived.
void salinIsi(QFile& sumber, QSaveFile& hasil)
{
    const qint64 ukuran = sumber.size();
    QByteArray buf(kPotongan, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 n = sumber.read(buf.data(), buf.size());
        if (n < 0)
            throw Gagal(Alasan::GagalSalin, QStringLiteral("File %1 tidak bisa dibaca: %2")
                                                .arg(QDir::toNativeSeparators(sumber.fileName()), sumber.errorString()));
        if (n == 0) break;
        if (hasil.write(buf.constData(), n) != n)
            throw Gagal(Alasan::GagalSalin, QStringLiteral("File %1 tidak bisa ditulis: %2")
                                                .arg(QDir::toNativeSeparators(hasil.fileName()), hasil.errorString()));
        total += n;
    }
    if (total != ukuran)
        throw Gagal(Alasan::GagalSalin, QStringLiteral("File %1 tidak terbaca utuh.")
                                            .arg(QDir::toNativeSeparators(sumber.fileName())));
}

void buka(QFile& sumber)
{
    if (!sumber.open(QIODevice::ReadOnly))
        throw Gagal(Alasan::GagalSalin, QStringLiteral("File %1 tidak bisa dibaca: %2")
                                            .arg(QDir::toNativeSeparators(sumber.fileName()), sumber.errorString()));
}

void buka(QSaveFile& hasil)
{
    // Never falls back to writing into the target itself.
    hasil.setDirectWriteFallback(false);
    if (!hasil.open(QIODevice::WriteOnly))
        throw Gagal(Alasan::GagalSalin, QStringLiteral("File %1 tidak bisa ditulis: %2")
                                            .arg(QDir::toNativeSeparators(hasil.fileName()), hasil.errorString()));
}

void pasang(QSaveFile& hasil)
{
    // Flushed to disk, then renamed over the target in one step.
    if (!hasil.commit())
        throw Gagal(Alasan::GagalSalin, QStringLiteral("File %1 tidak bisa ditulis: %2")
                                            .arg(QDir::toNativeSeparators(hasil.fileName()), hasil.errorString()));
}

// Opens path with the password setting and starts a read transaction on it:
// from then on nobody can commit into the file until the connection closes.
// The first read also rolls back what a crashed writer left in its journal.
void tahanBaca(db::Connection& c, const QString& path)
{
    try {
        c.open(path, Home::databasePassword());
        c.execute("Begin");
        c.scalar("Select count(*) From sqlite_master");
    } catch (const db::Error& e) {
        c.close();
        // Busy past the waiting time: the file is fine, only not free now.
        if ((e.sqliteCode() & 0xff) == SQLITE_BUSY) throw Gagal(Alasan::GagalSalin, e.description());
        throw Gagal(Alasan::BukanDatabase, e.description());
    }
}

bool bukanDatabaseIni(const db::Error& e)
{
    const int kode = e.sqliteCode() & 0xff;
    return e.number() == db::ErrorNumber::Authentication || kode == SQLITE_NOTADB || kode == SQLITE_CORRUPT;
}

}  // namespace

Gagal::Gagal(Alasan alasan, const QString& rincian)
    : std::runtime_error(rincian.toStdString()), alasan_(alasan), rincian_(rincian)
{
}

void Backup(const QString& database, const QString& tujuan)
{
    if (FileProgram::FileSama(database, tujuan))
        throw Gagal(Alasan::FileSama, QDir::toNativeSeparators(tujuan));
    if (FileProgram::Termasuk(tujuan, database))
        throw Gagal(Alasan::FileProgram, QDir::toNativeSeparators(tujuan));

    // Declared before the connection, so it closes after it: closing any
    // descriptor of a file drops this process's locks on that file.
    QFile sumber(database);
    db::Connection kunci;
    tahanBaca(kunci, database);
    buka(sumber);
    QSaveFile hasil(tujuan);
    buka(hasil);
    salinIsi(sumber, hasil);
    pasang(hasil);
    // The rename is on disk only with the copy's folder: until then a power
    // cut may leave no backup, or the old one. A backup not known to be on
    // disk is not told as made.
    if (!disk::syncFolderOf(tujuan))
        throw Gagal(Alasan::GagalSalin,
                    QStringLiteral("File %1 tidak bisa ditulis: %2")
                        .arg(QDir::toNativeSeparators(tujuan), QString::fromLocal8Bit(std::strerror(errno))));
    kunci.close();
}

void Restore(const QString& backup, const QString& database)
{
    if (database.isEmpty()) throw Gagal(Alasan::GagalSalin, QStringLiteral("Lokasi file database kosong."));
    if (FileProgram::FileSama(backup, database))
        throw Gagal(Alasan::FileSama, QDir::toNativeSeparators(backup));
    if (FileProgram::Termasuk(database, database))
        throw Gagal(Alasan::FileProgram, QDir::toNativeSeparators(database));

    QFile sumber(backup);
    db::Connection periksa;
    tahanBaca(periksa, backup);
    try {
        db::Recordset r = periksa.query("PRAGMA integrity_check");
        QStringList temuan;
        for (; !r.eof(); r.moveNext()) temuan << r.fields(0).toString();
        if (temuan != QStringList{QStringLiteral("ok")})
            throw Gagal(Alasan::TidakUtuh, temuan.mid(0, 5).join(QLatin1Char('\r')));
    } catch (const db::Error& e) {
        throw Gagal(Alasan::TidakUtuh, e.description());
    }
    // Sound, but without the tables no window could work on it, the sign-in
    // and the access check included: nobody could restore again.
    try {
        if (!Schema::hasAllTables(periksa))
            throw Gagal(Alasan::BukanDatabase, QDir::toNativeSeparators(backup));
    } catch (const db::Error& e) {
        throw Gagal(Alasan::BukanDatabase, e.description());
    }

    buka(sumber);
    QSaveFile hasil(database);
    buka(hasil);
    salinIsi(sumber, hasil);

    // While the copy goes into place nobody may be working in the database
    // file. A database file that does not open with the password setting (the
    // reason for many a restore) is replaced all the same; a journal a crashed
    // writer left beside it belongs to that file and would spoil the new one.
    db::Connection kunci;
    if (QFileInfo::exists(database)) {
        try {
            kunci.open(database, Home::databasePassword());
            kunci.execute("Begin Exclusive");
        } catch (const db::Error& e) {
            kunci.close();
            if (!bukanDatabaseIni(e)) throw Gagal(Alasan::GagalSalin, e.description());
            const QString jurnal = database + QStringLiteral("-journal");
            if (QFileInfo::exists(jurnal) && !QFile::remove(jurnal))
                throw Gagal(Alasan::GagalSalin, QStringLiteral("File %1 tidak bisa dihapus.")
                                                    .arg(QDir::toNativeSeparators(jurnal)));
        }
    }
    pasang(hasil);
    // Its folder flushed too, so that the restored file outlives a power cut.
    // The copy is in place and is the database from now on whatever that
    // gives: a failure here cannot be told as a restore that left the
    // database as it was.
    disk::syncFolderOf(database);
    kunci.close();
    periksa.close();
}

}  // namespace SalinDatabase
