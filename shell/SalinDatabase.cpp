#include "shell/SalinDatabase.h"

#include "core/Home.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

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

// Where a write to a path lands, as the file system resolves it: links of
// the last part followed (those of the folders on the way, and "..", the
// system resolves itself), then the folder and the name in it, and the file
// when it exists.
struct Letak {
    QByteArray path;           // the path after its links
    QString nama;              // the last part
    bool folderAda = false;
    struct stat folder {};
    bool ada = false;
    struct stat file {};
};

bool sama(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

Letak letak(const QString& path)
{
    Letak l;
    l.path = QFile::encodeName(path);
    for (int i = 0; i < 40; ++i) {
        struct stat st {};
        if (::lstat(l.path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        QByteArray isi(4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(l.path.constData(), isi.data(), size_t(isi.size()));
        if (n <= 0 || n >= isi.size()) break;
        isi.truncate(n);
        if (isi.startsWith('/')) {
            l.path = isi;
        } else {
            const qsizetype garis = l.path.lastIndexOf('/');
            l.path = (garis >= 0 ? l.path.left(garis + 1) : QByteArray()) + isi;
        }
    }
    const qsizetype garis = l.path.lastIndexOf('/');
    const QByteArray folder = garis < 0 ? QByteArray(".") : garis == 0 ? QByteArray("/") : l.path.left(garis);
    l.nama = QFile::decodeName(l.path.mid(garis + 1));
    l.folderAda = ::stat(folder.constData(), &l.folder) == 0;
    l.ada = ::stat(l.path.constData(), &l.file) == 0;
    return l;
}

// Whether t and f are one file: the same file (hard links included) when
// both exist, otherwise the same name in the same folder. Names are compared without regard to letter
// case, which refuses a little more on a file system that tells cases apart
// and nothing too little on one that does not.
bool tempatSama(const Letak& t, const Letak& f)
{
    if (t.ada && f.ada) return sama(t.file, f.file);
    return t.folderAda && f.folderAda && sama(t.folder, f.folder) &&
           t.nama.compare(f.nama, Qt::CaseInsensitive) == 0;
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

bool FileSama(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) return false;
    struct stat sa {};
    struct stat sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    if (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino) return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

bool FileProgram(const QString& tujuan, const QString& database)
{
    const Letak t = letak(tujuan);
    std::vector<Letak> milikProgram = {letak(Home::passwordPath()), letak(Home::dbTxtPath())};
    if (!database.isEmpty()) {
        // The journal lies beside the database file that its links lead to;
        // the spelling through the link is refused as well.
        const QString asli = QFile::decodeName(letak(database).path);
        for (const char* akhiran : {"-journal", "-wal", "-shm"}) {
            milikProgram.push_back(letak(asli + QLatin1String(akhiran)));
            milikProgram.push_back(letak(database + QLatin1String(akhiran)));
        }
    }
    for (const Letak& f : milikProgram)
        if (tempatSama(t, f)) return true;

    // In the home folder only database files: *.db, or the database in use.
    struct stat home {};
    if (!t.folderAda || ::stat(QFile::encodeName(Home::dir()).constData(), &home) != 0 || !sama(t.folder, home))
        return false;
    if (t.nama.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)) return false;
    return !(t.ada && !database.isEmpty() && tempatSama(t, letak(database)));
}

QString TeksFileProgram()
{
    return QStringLiteral("File tujuan tidak boleh file pengaturan program (db.key / db.txt), jurnal database, "
                          "atau file lain di folder program selain file database (*.db).");
}

void Backup(const QString& database, const QString& tujuan)
{
    if (FileSama(database, tujuan))
        throw Gagal(Alasan::FileSama, QDir::toNativeSeparators(tujuan));
    if (FileProgram(tujuan, database))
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
    kunci.close();
}

void Restore(const QString& backup, const QString& database)
{
    if (database.isEmpty()) throw Gagal(Alasan::GagalSalin, QStringLiteral("Lokasi file database kosong."));
    if (FileSama(backup, database))
        throw Gagal(Alasan::FileSama, QDir::toNativeSeparators(backup));
    if (FileProgram(database, database))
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
    kunci.close();
    periksa.close();
}

}  // namespace SalinDatabase
