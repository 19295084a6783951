// What reaches the disk, and in which order: every fsync, fdatasync, rename
// and linkat (a file written without a name gets one so) of the test program
// while a CatatDisk lives, with the paths concerned; a flush or a rename can
// be made to fail. It replaces those C library functions for the whole program
// (the program's own definitions come before the C library's), so include it
// in one source file of a test program only.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace test {

class CatatDisk {
public:
    CatatDisk() { aktif() = this; }
    ~CatatDisk() { aktif() = nullptr; }
    CatatDisk(const CatatDisk&) = delete;
    CatatDisk& operator=(const CatatDisk&) = delete;

    // "sync <path>", and "rename <from> -> <to>" and "link <from> -> <to>"
    // for each that succeeded, in order.
    QStringList langkah;
    // A flush of this path (a file or a folder) fails with EIO; empty: none.
    QString gagalkan;
    // A rename onto this path fails with EIO, so the file written beside it
    // never takes its place; empty: none.
    QString gagalkanRename;

    // The step index of the one rename (or, with link, rename or link) that
    // gave path its name; -1 when none or several.
    qsizetype renameKe(const QString& path, bool link = false) const
    {
        const QString tujuan = QStringLiteral(" -> ") + kanonik(path);
        qsizetype ke = -1;
        for (qsizetype i = 0; i < langkah.size(); ++i) {
            const bool nama = langkah[i].startsWith(QStringLiteral("rename ")) ||
                              (link && langkah[i].startsWith(QStringLiteral("link ")));
            if (!nama || !langkah[i].endsWith(tujuan)) continue;
            if (ke >= 0) return -1;
            ke = i;
        }
        return ke;
    }
    // The file took its name, and the folder that holds it was flushed after.
    bool diDisk(const QString& path) const
    {
        const qsizetype r = renameKe(path, true);
        return r >= 0 && langkah.mid(r + 1).contains(QStringLiteral("sync ") + kanonik(QFileInfo(path).absolutePath()));
    }

    static CatatDisk*& aktif()
    {
        static CatatDisk* c = nullptr;
        return c;
    }
    // The path as the system names it (no links, no "." or ".."), also of a
    // file that is not there (yet).
    static QString kanonik(const QString& path)
    {
        const QFileInfo f(path);
        if (f.exists()) return f.canonicalFilePath();
        const QString folder = QFileInfo(f.absolutePath()).canonicalFilePath();
        return folder.isEmpty() ? path : folder + QLatin1Char('/') + f.fileName();
    }
    static QString pathOf(int fd)
    {
        char buf[4096];
        const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), buf, sizeof buf);
        return n > 0 ? QFile::decodeName(QByteArray(buf, int(n))) : QString();
    }
    // Records a name given (rc 0: the call succeeded; a failed one gave none).
    static void nama(const char* jenis, int rc, const char* dari, const char* ke)
    {
        CatatDisk* c = aktif();
        if (!c || rc != 0) return;
        const int simpan = errno;
        c->langkah << QLatin1String(jenis) + QFile::decodeName(dari) + QStringLiteral(" -> ") +
                          kanonik(QFile::decodeName(ke));
        errno = simpan;
    }
    // Whether a rename onto ke is to fail.
    static bool renameGagal(const char* ke)
    {
        CatatDisk* c = aktif();
        if (!c || c->gagalkanRename.isEmpty()) return false;
        const int simpan = errno;
        const bool gagal = kanonik(QFile::decodeName(ke)) == kanonik(c->gagalkanRename);
        errno = simpan;
        return gagal;
    }
    // Records a flush of fd; false when it is to fail.
    static bool sync(int fd)
    {
        CatatDisk* c = aktif();
        if (!c) return true;
        const QString path = pathOf(fd);
        c->langkah << QStringLiteral("sync ") + path;
        return c->gagalkan.isEmpty() || path != kanonik(c->gagalkan);
    }
};

}  // namespace test

extern "C" int fsync(int fd)
{
    if (!test::CatatDisk::sync(fd)) {
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd)
{
    if (!test::CatatDisk::sync(fd)) {
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_fdatasync, fd));
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    if (test::CatatDisk::renameGagal(to)) {
        errno = EIO;
        return -1;
    }
    const int rc = ::renameat(AT_FDCWD, from, AT_FDCWD, to);
    test::CatatDisk::nama("rename ", rc, from, to);
    return rc;
}

extern "C" int linkat(int dariFolder, const char* dari, int keFolder, const char* ke, int flags) noexcept
{
    const int rc = int(::syscall(SYS_linkat, dariFolder, dari, keFolder, ke, flags));
    test::CatatDisk::nama("link ", rc, dari, ke);
    return rc;
}
