#include "core/FileProgram.h"

#include "core/Home.h"
#include "core/Pesan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace FileProgram {

namespace {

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

}  // namespace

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

bool Termasuk(const QString& tujuan, const QString& database)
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

QString Teks()
{
    return QStringLiteral("File tujuan tidak boleh file pengaturan program (db.key / db.txt), jurnal database, "
                          "atau file lain di folder program selain file database (*.db).");
}

bool Terlarang(const QString& tujuan, const QString& database)
{
    return FileSama(tujuan, database) || Termasuk(tujuan, database);
}

bool BolehDitulis(const QString& tujuan, const QString& database)
{
    if (!Terlarang(tujuan, database)) return true;
    Pesan::Info(Teks() + QLatin1Char('\r') + QDir::toNativeSeparators(tujuan), QStringLiteral("Informasi"));
    return false;
}

}  // namespace FileProgram
