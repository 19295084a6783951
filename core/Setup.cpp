#include "core/Setup.h"

#include "core/Home.h"
#include "core/Schema.h"
#include "platform/file/Disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sodium.h>
#include <sys/stat.h>

#include <stdexcept>

namespace Setup {

namespace {

// A 14-character password from letters and digits.
QByteArray randomPassword()
{
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    constexpr uint32_t n = sizeof(alphabet) - 1;
    QByteArray p;
    for (int i = 0; i < 14; ++i) p.append(alphabet[randombytes_uniform(n)]);
    return p;
}

}  // namespace

bool writeFileAtomically(const QString& path, const QByteArray& content, int mode)
{
    // A file readable by its owner only must never exist readable by others,
    // not even as the temporary file that is renamed into place.
    const mode_t oldMask = mode != 0 ? ::umask(mode_t(0777 & ~mode)) : 0;
    QSaveFile f(path);
    bool ok = f.open(QIODevice::WriteOnly);
    if (ok && f.write(content) != content.size()) {
        f.cancelWriting();
        ok = false;
    }
    if (ok) ok = f.commit();
    if (mode != 0) ::umask(oldMask);
    // The rename is on disk only with its folder.
    return ok && disk::syncFolderOf(path);
}

Result layOutHome(const QString& dir)
{
    Result r;
    if (!QDir().mkpath(dir)) throw std::runtime_error("cannot create the home folder " + dir.toStdString());
    const QString previous = Home::dir();
    Home::setDir(dir);
    struct Restore {
        QString d;
        ~Restore() { Home::setDir(d); }
    } restore{previous};

    if (!QFileInfo::exists(Home::passwordPath())) {
        if (!writeFileAtomically(Home::passwordPath(), randomPassword() + "\n", 0600))
            throw std::runtime_error("cannot write the database password setting");
        r.createdPassword = true;
    }
    const bool databaseMissing = !QFileInfo::exists(Home::defaultDatabasePath());
    if (databaseMissing && Home::databasePassword().isEmpty()) {
        // Checked before anything is made: a database is never made without
        // its password, and nothing is left half laid out.
        throw std::runtime_error(
            Home::passwordPath().toStdString() +
            " holds no database password (the file is empty or cannot be read), so no database can be made. "
            "Write the password into it (one line, readable by its owner only), or remove the file to have "
            "a new random password made, then run sarvel-setup again.");
    }
    if (!QFileInfo::exists(Home::dbTxtPath())) {
        if (!writeFileAtomically(Home::dbTxtPath(), Home::defaultDatabasePath().toUtf8() + "\r\n"))
            throw std::runtime_error("cannot write db.txt");
        r.createdDbTxt = true;
    }
    if (databaseMissing) {
        Schema::createDatabase(Home::defaultDatabasePath(), Home::databasePassword());
        ::chmod(QFile::encodeName(Home::defaultDatabasePath()).constData(), 0600);
        r.createdDatabase = true;
    }
    return r;
}

}  // namespace Setup
